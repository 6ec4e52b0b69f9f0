# A first run goes to the level list of line mode's Hard pack and ends; a second run on the same
# data folder starts on that list, and a level pressed there is a level of that pack.
# Run as: cmake -DSTRANDIX=<binary> -DWORK_DIR=<scratch> -DSCRIPTS=<folder of the .ui files>
#   -P resume_list_two_runs.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# A returning player: the line tutorial passed, Hard open.
execute_process(COMMAND "${STRANDIX}" --headless --consent allow --frames 2 --data-dir "${WORK_DIR}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(WRITE "${WORK_DIR}/prefs.json" "{\"LineTeach\": 1, \"Prompt\": 3}")
file(READ "${WORK_DIR}/LineFileName.json" progress)
string(JSON progress SET "${progress}" Items 4 Lock false)
file(WRITE "${WORK_DIR}/LineFileName.json" "${progress}")

execute_process(COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${WORK_DIR}"
                        --ui-script "${SCRIPTS}/first_run.ui"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out WORKING_DIRECTORY "${WORK_DIR}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "first run exited with ${rc}: ${out}")
endif()
file(READ "${WORK_DIR}/ResumeListFileName.json" saved)
string(JSON mode GET "${saved}" mode)
string(JSON pack GET "${saved}" pack)
if(NOT mode STREQUAL "line" OR NOT pack EQUAL 4)
  message(FATAL_ERROR "the first run saved the list ${saved}")
endif()

execute_process(COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${WORK_DIR}"
                        --ui-script "${SCRIPTS}/second_run.ui"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out WORKING_DIRECTORY "${WORK_DIR}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "second run exited with ${rc} (no level list to press on?): ${out}")
endif()
if(NOT out MATCHES "returned to the level list of line pack 4")
  message(FATAL_ERROR "the second run did not return to the list: ${out}")
endif()
# The level pressed is being played, and it is the first level of line mode's Hard pack.
file(READ "${WORK_DIR}/ResumeFileName.json" board)
string(JSON mode GET "${board}" mode)
string(JSON pack GET "${board}" pack)
string(JSON level GET "${board}" level)
if(NOT mode STREQUAL "line" OR NOT pack EQUAL 4 OR NOT level EQUAL 1)
  message(FATAL_ERROR "the level pressed on the relaunch is not Hard 1 of line mode: ${board}")
endif()
