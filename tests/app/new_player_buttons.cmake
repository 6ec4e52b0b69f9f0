# A new player's first levels in both modes (tests/app/new_player/buttons.txt) from an empty
# data folder: every press of the script finds its button shown, so it ends with exit 0.
# Run as: cmake -DSTRANDIX=<binary> -DSCRIPT=<buttons.txt> -DWORK_DIR=<scratch> -P new_player_buttons.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
execute_process(
  COMMAND "${STRANDIX}" --headless --data-dir "${WORK_DIR}/data" --ui-script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script exited with ${rc}:\n${out}")
endif()
