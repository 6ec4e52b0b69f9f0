# One place for compiler flags shared by every target of the project.
add_library(strandix_options INTERFACE)
target_compile_options(strandix_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(STRANDIX_WERROR)
  target_compile_options(strandix_options INTERFACE -Werror)
endif()
if(STRANDIX_FUZZ)
  # Every library is instrumented for the fuzzer; only the fuzz targets link its main.
  target_compile_options(strandix_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    # clang 14 cannot emit the function-type checks next to the fuzzer's counters in code
    # with coroutines ("cannot represent a difference across sections").
    -fno-sanitize=function -fno-omit-frame-pointer)
  target_link_options(strandix_options INTERFACE -fsanitize=address,undefined)
endif()
if(STRANDIX_SANITIZE)
  target_compile_options(strandix_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(strandix_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a library made of every source below DIR (so new files need no CMake edit).
function(strandix_glob_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()
