# One library per source folder, one test program per test folder, one benchmark per bench file.

set(BRISORA_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

# Precompiled headers. Only headers from outside this tree go in, so editing our own headers never
# rebuilds them: the standard headers nearly every file reaches, and GoogleTest for the test programs.
# A carrier target per kind compiles its header once and every target of that kind reuses it; the
# flags match because all of them take theirs from brisora_compile_flags. nlohmann/json.hpp stays
# out: its inline code costs each file that pulls it in close to a second, used or not, and most
# files do not use it. gmock stays out until a test includes it.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without (clang-tidy needs that).
set(BRISORA_PCH_STD <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <cstdlib> <cstring> <deque>
  <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <span> <sstream> <stdexcept> <string>
  <string_view> <system_error> <tuple> <type_traits> <unordered_map> <utility> <variant> <vector>)
set(BRISORA_PCH_TEST ${BRISORA_PCH_STD} <gtest/gtest.h>)
set(BRISORA_PCH_TEST_DEPS GTest::gmock GTest::gtest)
# With <string> precompiled, GCC 12 inlines std::string copies differently and reports memcpy calls
# inside libstdc++ as out of bounds (-Warray-bounds, -Wstringop-overflow, -Wstringop-overread): false
# positives. Builds without the pch keep these warnings; the sanitizer builds catch real overflows.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  list(APPEND BRISORA_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

function(brisora_compile_flags target)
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

# Adds the carrier targets brisora_pch_std and brisora_pch_test; call once, after the dependencies.
function(brisora_add_pch_carriers)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  foreach(kind STD TEST)
    string(TOLOWER ${kind} name)
    set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the ${name} precompiled header.\n")
    add_library(brisora_pch_${name} OBJECT ${source})
    brisora_compile_flags(brisora_pch_${name})
    target_link_libraries(brisora_pch_${name} PRIVATE ${BRISORA_PCH_${kind}_DEPS})
    target_precompile_headers(brisora_pch_${name} PRIVATE ${BRISORA_PCH_${kind}})
  endforeach()
endfunction()

# brisora_apply_common(TARGET [test]): warnings, include root, sanitizers, and the precompiled
# header (the test one with `test`).
function(brisora_apply_common target)
  set(kind std)
  if(ARGC GREATER 1)
    set(kind ${ARGV1})
  endif()
  brisora_compile_flags(${target})
  if(TARGET brisora_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM brisora_pch_${kind})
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

# brisora_library_with_core(NAME CORE_NAME [RECURSE] CORE files... [CORE_DEPS targets...] [DEPS targets...]):
# the folder's *.cpp (with RECURSE, its subfolders' too) as two libraries, CORE_NAME of the CORE
# files (paths from the folder, without .cpp) and NAME of the rest on top of it, so that code which
# needs only the core part does not build the rest.
function(brisora_library_with_core name core_name)
  cmake_parse_arguments(ARG "RECURSE" "" "CORE;CORE_DEPS;DEPS" ${ARGN})
  list(TRANSFORM ARG_CORE REPLACE "(.+)" "${CMAKE_CURRENT_SOURCE_DIR}/\\1.cpp" OUTPUT_VARIABLE core)
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  list(REMOVE_ITEM sources ${core})
  add_library(${core_name} STATIC ${core})
  brisora_apply_common(${core_name})
  target_link_libraries(${core_name} PUBLIC ${ARG_CORE_DEPS})
  add_library(${name} STATIC ${sources})
  brisora_apply_common(${name})
  target_link_libraries(${name} PUBLIC ${core_name} ${ARG_DEPS})
endfunction()

# brisora_library_part(NAME FROM library FILES files... [DEPS targets...]): takes the FILES (paths from
# the folder, without .cpp) out of FROM into a library of their own, NAME, linking DEPS (FROM when
# none are given), so that only the code that uses them builds them.
function(brisora_library_part name)
  cmake_parse_arguments(ARG "" "FROM" "FILES;DEPS" ${ARGN})
  list(TRANSFORM ARG_FILES REPLACE "(.+)" "${CMAKE_CURRENT_SOURCE_DIR}/\\1.cpp" OUTPUT_VARIABLE files)
  get_target_property(rest ${ARG_FROM} SOURCES)
  list(REMOVE_ITEM rest ${files})
  set_property(TARGET ${ARG_FROM} PROPERTY SOURCES ${rest})
  add_library(${name} STATIC ${files})
  brisora_apply_common(${name})
  if(NOT ARG_DEPS)
    set(ARG_DEPS ${ARG_FROM})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A program that reads the generated pictures and sounds is built after them.
function(brisora_uses_assets target)
  if(TARGET brisora_assets)
    add_dependencies(${target} brisora_assets)
  endif()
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
  brisora_apply_common(${name} test)
  brisora_uses_assets(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # The test folder, for fixtures beside the tests (__FILE__ may be relative under compile caching).
  target_compile_definitions(${name} PRIVATE BRISORA_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRISORA_RESOURCES=${CMAKE_SOURCE_DIR}/resources"
    TIMEOUT 900  # a hung test fails instead of holding the run
    TEST_PREFIX "${name}.")
endfunction()

# brisora_benchmark(NAME SOURCE [DEPS targets...]): a Google Benchmark program, run briefly by ctest.
function(brisora_benchmark name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  brisora_apply_common(${name})
  brisora_uses_assets(${name})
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
