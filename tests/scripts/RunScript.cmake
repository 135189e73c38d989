# Runs bloomwear headless on SCRIPT with shots into OUT and checks that the
# script passed and wrote at least one screenshot. When the file SAVE exists
# (the script's <name>.save), SAVE_TOOL first writes the save it describes
# into the script's data directory.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
if(SAVE AND EXISTS ${SAVE})
  execute_process(COMMAND ${SAVE_TOOL} ${SAVE} --data-dir ${OUT}/data RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the save fixture ${SAVE} could not be written (exit ${rc})")
  endif()
endif()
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
