# A first run draws three cells of a fill level and ends; a second run on the same data folder
# finds those three cells and finishes the level.
# Run as: cmake -DSTRANDIX=<binary> -DWORK_DIR=<scratch> -DSCRIPTS=<folder of the .ui files>
#   -P resume_two_runs.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# A returning player: the fill tutorial passed, Easy open to level 3.
execute_process(COMMAND "${STRANDIX}" --headless --consent allow --frames 2 --data-dir "${WORK_DIR}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(WRITE "${WORK_DIR}/prefs.json" "{\"FillTeach\": 1, \"Prompt\": 3}")
file(READ "${WORK_DIR}/FillFileName.json" progress)
string(JSON progress SET "${progress}" Items 0 OpenLevel 3)
string(JSON progress SET "${progress}" Items 0 PassLevel 2)
file(WRITE "${WORK_DIR}/FillFileName.json" "${progress}")

execute_process(COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${WORK_DIR}"
                        --ui-script "${SCRIPTS}/first_run.ui"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out WORKING_DIRECTORY "${WORK_DIR}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "first run exited with ${rc}: ${out}")
endif()
file(READ "${WORK_DIR}/ResumeFileName.json" saved)
string(JSON cells LENGTH "${saved}" path)
string(JSON level GET "${saved}" level)
if(NOT cells EQUAL 3 OR NOT level EQUAL 3)
  message(FATAL_ERROR "the first run saved ${cells} cells of level ${level}: ${saved}")
endif()

execute_process(COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${WORK_DIR}"
                        --ui-script "${SCRIPTS}/second_run.ui"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out WORKING_DIRECTORY "${WORK_DIR}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "second run exited with ${rc}: ${out}")
endif()
if(NOT out MATCHES "resumed fill level 3 of pack 0 with 3 steps drawn")
  message(FATAL_ERROR "the second run did not resume the board: ${out}")
endif()
file(READ "${WORK_DIR}/FillFileName.json" progress)
string(JSON passed GET "${progress}" Items 0 PassLevel)
if(NOT passed EQUAL 3)
  message(FATAL_ERROR "level 3 was not finished (PassLevel ${passed})")
endif()
if(EXISTS "${WORK_DIR}/ResumeFileName.json")
  message(FATAL_ERROR "the finished board is still saved for resuming")
endif()
