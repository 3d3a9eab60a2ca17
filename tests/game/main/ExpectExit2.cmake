# Runs the game with options it must refuse: it must exit with 2 and say why.
# ARGS: the options, separated by '|' (default: an unknown --lang); SAYS: a pattern of the message.
if(NOT DEFINED ARGS)
  set(ARGS "--lang|xx_nowhere")
  set(SAYS "unknown language")
endif()
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${PROGRAM} --headless --frames 1 ${args} RESULT_VARIABLE code ERROR_VARIABLE err
  TIMEOUT 50)
if(NOT code EQUAL 2 OR NOT err MATCHES "${SAYS}")
  message(FATAL_ERROR "${ARGS}: exit code ${code}, expected 2; said: ${err}")
endif()
