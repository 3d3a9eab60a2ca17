# Runs PROGRAM headless with --trace along SCRIPT and fails on any "art missing" line, or when
# the run does not reach every scene of SCENES (comma separated).
file(REMOVE_RECURSE ${DATA_DIR})  # a first start: the title offers the guest button
execute_process(COMMAND ${PROGRAM} --headless --trace --data-dir ${DATA_DIR} --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run failed (${rc}): ${err}")
endif()
string(REGEX MATCHALL "art missing [^\n]*" missing "${out}")
if(missing)
  message(FATAL_ERROR "pictures missing:\n${missing}")
endif()
string(REPLACE "," ";" scenes "${SCENES}")
foreach(scene IN LISTS scenes)
  if(NOT out MATCHES "scene ${scene}")
    message(FATAL_ERROR "the run never reached ${scene}:\n${out}")
  endif()
endforeach()
