# Runs bloomwear headless on SCRIPT with shots into OUT and checks that the
# script passed and wrote at least one screenshot.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${BLOOMWEAR} --headless --script ${SCRIPT} --shots ${OUT} --data-dir ${OUT}/data
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script failed (exit ${rc})")
endif()
file(GLOB shots ${OUT}/*.png)
if(NOT shots)
  message(FATAL_ERROR "the script wrote no screenshot into ${OUT}")
endif()
foreach(s ${shots})
  file(SIZE ${s} n)
  if(n LESS 1000)
    message(FATAL_ERROR "screenshot ${s} is too small (${n} bytes)")
  endif()
endforeach()
