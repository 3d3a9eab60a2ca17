# Runs PROGRAM with ARGS (a ;-list): it must exit with CODE and say SAYS on stderr; a path given as
# NOT_MADE must not exist afterwards.
if(NOT_MADE)
  file(REMOVE_RECURSE ${NOT_MADE})
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL CODE OR NOT err MATCHES "${SAYS}")
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}; said: ${err}${out}")
endif()
if(NOT_MADE AND EXISTS ${NOT_MADE})
  message(FATAL_ERROR "${NOT_MADE} was made")
endif()
