# Runs bloomwear headless on SCRIPT with shots into OUT and checks that the
# script passed and wrote at least one screenshot. When the file SAVE exists
# (the script's <name>.save), SAVE_TOOL first writes the save it describes
# into the script's data directory. A script with the line
# "# service: verify" is played beside the development verification service
# (VERIFY, through tools/with-verify-service), which the game is pointed at.
# When the file EXPECT exists (the script's <name>.expect), the save the
# script left must already be what it describes (bloomwear-save --check).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
if(SAVE AND EXISTS ${SAVE})
  execute_process(COMMAND ${SAVE_TOOL} ${SAVE} --data-dir ${OUT}/data RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the save fixture ${SAVE} could not be written (exit ${rc})")
  endif()
endif()
# A fixed random seed: a script plays the same draws in every run.
set(game ${BLOOMWEAR} --headless --script ${SCRIPT} --shots ${OUT} --data-dir ${OUT}/data --random-seed 1)
file(STRINGS ${SCRIPT} uses_service REGEX "^# *service: *verify *$")
if(uses_service)
  get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
  set(game bash ${root}/tools/with-verify-service ${VERIFY} -- ${game})
endif()
execute_process(COMMAND ${game} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script failed (exit ${rc})")
endif()
if(EXPECT AND EXISTS ${EXPECT})
  execute_process(COMMAND ${SAVE_TOOL} --check ${EXPECT} --data-dir ${OUT}/data RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the save the script left is not what ${EXPECT} describes (exit ${rc})")
  endif()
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
