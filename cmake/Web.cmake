# The browser build's page: vornhold.js, vornhold.wasm and vornhold.data (the game's data/, the
# fonts and their configuration) beside index.html, in VH_WEB_OUT (README.md, "In a browser").
set(VH_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page and its files are written")

configure_file(${CMAKE_SOURCE_DIR}/app/Version.h.in ${CMAKE_BINARY_DIR}/generated/app/Version.h
               @ONLY)
target_include_directories(vornhold PRIVATE ${CMAKE_BINARY_DIR}/generated)

# The files the game opens by their desktop paths: its data beside the program, its catalogues
# beside the data (the browser's language reaches the game as LANG), the DejaVu fonts where
# Debian keeps them, and fontconfig's configuration naming that folder.
set(VH_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(VH_WEB_FILES ${CMAKE_SOURCE_DIR}/data@/data ${VH_LOCALE_DIR}@/locale
    ${VH_FONT_DIR}/DejaVuSans.ttf@${VH_FONT_DIR}/DejaVuSans.ttf
    ${VH_FONT_DIR}/DejaVuSans-Bold.ttf@${VH_FONT_DIR}/DejaVuSans-Bold.ttf
    ${CMAKE_SOURCE_DIR}/web/fonts.conf@/etc/fonts/fonts.conf)
set(preload)
foreach(entry IN LISTS VH_WEB_FILES)
  list(APPEND preload "SHELL:--preload-file ${entry}")
endforeach()
file(GLOB_RECURSE VH_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)

target_link_options(vornhold PRIVATE
  ${preload}
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sFETCH=1
  -sEXPORTED_FUNCTIONS=[_main,_vh_page_hidden]
  -sEXPORTED_RUNTIME_METHODS=[ccall]
  # SDL's audio resumes the browser's AudioContext after the first gesture with these helpers;
  # their names start with $, so they are read from a file rather than through the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json)
set_target_properties(vornhold PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${VH_WEB_OUT})
set_property(TARGET vornhold APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js
             ${CMAKE_SOURCE_DIR}/web/fonts.conf ${VH_DATA_FILES} ${VH_CATALOGUES})
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${VH_WEB_OUT}/index.html COPYONLY)
