# A headless run at a landscape size draws the portrait reference frame fitted into it, as a window
# does: the screenshot is the fitted frame (WIDTH x HEIGHT), not the whole landscape surface.
file(REMOVE ${SHOT})
execute_process(COMMAND ${PROGRAM} --headless --frames 5 --size ${SIZE} --data-dir ${DATA_DIR} --screenshot ${SHOT}
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${SHOT})
  message(FATAL_ERROR "exit code ${code}; said: ${err}")
endif()
file(READ ${SHOT} header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${header} 0 8 w)
string(SUBSTRING ${header} 8 8 h)
math(EXPR w "0x${w}")
math(EXPR h "0x${h}")
if(NOT w EQUAL WIDTH OR NOT h EQUAL HEIGHT)
  message(FATAL_ERROR "the frame is ${w}x${h}, expected ${WIDTH}x${HEIGHT}")
endif()
