# One library per source folder, one test program per test folder, one benchmark per bench file.

set(BRISORA_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

function(brisora_apply_common target)
  target_compile_options(${target} PRIVATE ${BRISORA_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(BRISORA_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(BRISORA_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link)  # coverage for libFuzzer
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
      # clang 14 cannot emit that coverage together with UBSan's function check ("Cannot
      # represent a difference across sections"), so that one check is left out there.
      target_compile_options(${target} PUBLIC -fno-sanitize=function)
    endif()
  endif()
  if(BRISORA_DEVELOPER)
    target_compile_definitions(${target} PUBLIC BRISORA_DEVELOPER=1)
  endif()
endfunction()

# brisora_library(NAME [RECURSE] [DEPS targets...]): all *.cpp of the current folder (and, with
# RECURSE, of its subfolders: one library whose subfolders are concerns, not libraries).
function(brisora_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_library(${name} STATIC ${sources})
  brisora_apply_common(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# brisora_test(NAME [DEPS targets...]): one GoogleTest program of all *.cpp of the current folder.
function(brisora_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_executable(${name} ${sources})
  brisora_apply_common(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # The test folder, for fixtures beside the tests (__FILE__ may be relative under compile caching).
  target_compile_definitions(${name} PRIVATE BRISORA_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRISORA_RESOURCES=${CMAKE_SOURCE_DIR}/resources"
    TEST_PREFIX "${name}.")
endfunction()

# brisora_benchmark(NAME SOURCE [DEPS targets...]): a Google Benchmark program, run briefly by ctest.
function(brisora_benchmark name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  brisora_apply_common(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(bench.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRISORA_RESOURCES=${CMAKE_SOURCE_DIR}/resources")
endfunction()

# Adds every direct subfolder of DIR that has a CMakeLists.txt.
function(brisora_add_subdirs dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
