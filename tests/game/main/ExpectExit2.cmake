# Runs the game with an unknown --lang: it must exit with 2 and say why.
execute_process(COMMAND ${PROGRAM} --headless --frames 1 --lang xx_nowhere RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "unknown language")
  message(FATAL_ERROR "exit code ${code}, expected 2; said: ${err}")
endif()
