# The test home's two steps (cmake/TestHome.cmake): STEP=make empties ROOT and makes its
# folders; STEP=check fails on what the tests left there of ours, then removes ROOT.
#   cmake -DROOT=DIR -DSTEP=make|check -P TestHomeStep.cmake
set(folders home data config cache state tmp)
if(STEP STREQUAL "make")
  file(REMOVE_RECURSE "${ROOT}")
  foreach(folder IN LISTS folders)
    file(MAKE_DIRECTORY "${ROOT}/${folder}")
  endforeach()
  return()
endif()

# Ours: anything in the temporary directory or straight in $HOME, and the game's folder in any
# XDG folder. Other programs' caches (fontconfig, Mesa) may be made there and are not counted.
file(GLOB left LIST_DIRECTORIES true "${ROOT}/tmp/*" "${ROOT}/tmp/.*" "${ROOT}/home/*"
     "${ROOT}/home/.*" "${ROOT}/*/vornhold")
file(REMOVE_RECURSE "${ROOT}")
if(left)
  list(JOIN left "\n  " listed)
  message(FATAL_ERROR "The tests left these behind (each test removes what it makes):\n"
                      "  ${listed}")
endif()
message(STATUS "The tests left nothing behind in ${ROOT}")
