# `strandix --headless --play MODE:PACK:LEVEL --screenshot FILE --frames N` draws offscreen with no
# display (the environment even asks for X11) and writes a PNG of the window's size.
# Run as: cmake -DSTRANDIX=<binary> -DWORK_DIR=<scratch folder> -P offscreen_screenshot.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(shot "${WORK_DIR}/board.png")
execute_process(
  COMMAND "${STRANDIX}" --headless --play fill:easy:5 --screenshot "${shot}" --frames 30
          --data-dir "${WORK_DIR}/data"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "strandix exited with ${rc}")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "no screenshot written")
endif()
file(READ "${shot}" head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "not a PNG file: ${signature}")
endif()
if(NOT size STREQUAL "000001c200000320")  # 450 x 800
  message(FATAL_ERROR "unexpected image size (width, height in hex): ${size}")
endif()
# A broken destination fails the command.
execute_process(
  COMMAND "${STRANDIX}" --headless --screenshot "${WORK_DIR}/missing/folder/x.png" --frames 2
          --data-dir "${WORK_DIR}/data"
  RESULT_VARIABLE rc ERROR_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "an unwritable screenshot was reported as success")
endif()
