# The page's dependencies: the libraries scripts/web-deps.sh built for WebAssembly into
# STRANDIX_WEB_PREFIX, and the header-only ones of the installed Debian packages. The targets
# carry the names the desktop build finds, so the libraries' own CMake files stay as they are.
set(STRANDIX_WEB_PREFIX "$ENV{HOME}/.cache/strandix-web/prefix" CACHE PATH
    "Prefix of the libraries built for the page")
if(NOT EXISTS "${STRANDIX_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no libraries for the page in ${STRANDIX_WEB_PREFIX}: run scripts/web-deps.sh")
endif()

function(strandix_web_target name)
  cmake_parse_arguments(arg "" "" "LIBS;DEFINES;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM arg_LIBS PREPEND "${STRANDIX_WEB_PREFIX}/lib/lib")
  list(TRANSFORM arg_LIBS APPEND ".a")
  set_target_properties(${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}")
endfunction()

set(web_include "${STRANDIX_WEB_PREFIX}/include")
set(host_headers "${STRANDIX_WEB_PREFIX}/hostheaders")
# Order matters for static linking: each library before the ones it uses.
strandix_web_target(PkgConfig::SDL2
  LIBS SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype SDL2
  INCLUDES "${web_include};${web_include}/SDL2")
strandix_web_target(GIF::GIF LIBS gif INCLUDES "${web_include}")
strandix_web_target(PkgConfig::UNIBREAK LIBS unibreak INCLUDES "${web_include}")
strandix_web_target(simdjson::simdjson LIBS simdjson INCLUDES "${web_include}")
# Its header says at every include that wasm32 gets the portable kernels; that is known.
set_property(TARGET simdjson::simdjson PROPERTY INTERFACE_COMPILE_OPTIONS "-Wno-#pragma-messages")
strandix_web_target(nlohmann_json::nlohmann_json INCLUDES "${host_headers}")
strandix_web_target(fmt::fmt DEFINES FMT_HEADER_ONLY INCLUDES "${host_headers}")
strandix_web_target(spdlog::spdlog DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL
  INCLUDES "${host_headers}")
strandix_web_target(CLI11::CLI11 INCLUDES "${host_headers}")
# The browser does the work of these: fetch for web requests, shipped fonts for texts.
strandix_web_target(CURL::libcurl)
strandix_web_target(PkgConfig::FONTCONFIG)
# Frames, web requests and decoding run on the browser's one thread.
strandix_web_target(Threads::Threads)

# C++20 coroutines through the compiler's coroutine support and platform/web/compat's header.
target_include_directories(strandix_options SYSTEM INTERFACE
  ${CMAKE_SOURCE_DIR}/platform/web/compat)
# The compiler names the library's std::experimental home of them as soon to go; known.
target_compile_options(strandix_options INTERFACE -fcoroutines-ts
  -Wno-deprecated-experimental-coroutine)
