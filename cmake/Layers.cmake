# Each library sees only the folders it may include. A library's include path is a folder of
# its own in the build tree holding links to just those source folders (or single headers), so
# an include that runs up a layer (servicelib/ including game/, say) does not compile. The
# layer test (tests/layers/) reads every source against the same table and names the line.
#
#   strandix_include_view(<target> <folder-or-header>...)
#
# adds a PUBLIC include folder to <target> in which each named path of the source tree exists;
# the targets that link <target> see the same paths.
function(strandix_include_view target)
  set(view ${CMAKE_BINARY_DIR}/include-views/${target})
  file(REMOVE_RECURSE ${view})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${view}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${view}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# The folders of DIR that hold sources, except those named in ARGN (relative to the source root).
function(strandix_subfolders out dir)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*)
  set(result "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${entry} AND NOT entry IN_LIST ARGN)
      list(APPEND result ${entry})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
