# Runs bloomwear headless with --first-frame into OUT and checks that it
# exited 0 and wrote the first frame as a screenshot.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${BLOOMWEAR} --headless --first-frame --shots ${OUT} --data-dir ${OUT}/data RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run failed (exit ${rc})")
endif()
if(NOT EXISTS ${OUT}/first-frame.png)
  message(FATAL_ERROR "no first-frame.png in ${OUT}")
endif()
file(SIZE ${OUT}/first-frame.png n)
if(n LESS 1000)
  message(FATAL_ERROR "first-frame.png is too small (${n} bytes)")
endif()
