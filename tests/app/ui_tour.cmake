# The README's interface tour, run as a new player would: an empty data folder, the script as
# shipped. It must end with exit 0 and leave its screenshot.
# Run as: cmake -DSTRANDIX=<binary> -DTOUR=<docs/ui-tour.txt> -DWORK_DIR=<scratch> -P ui_tour.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
execute_process(
  COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${WORK_DIR}/data" --ui-script "${TOUR}"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the tour exited with ${rc}:\n${out}")
endif()
# Its screenshot goes to the folder it runs in, never over the checkout's pictures.
if(NOT EXISTS "${WORK_DIR}/line-from-menus.png")
  message(FATAL_ERROR "the tour left no screenshot")
endif()
