# The browser build's libraries under the names the desktop build gets from find_package and
# pkg-config, so the targets below link the same way on both. The compiled ones come from
# web/deps.sh's prefix (VH_WEB_DEPS); the header-only ones are Debian's own headers, each folder
# linked alone into the build tree so that no host system header is ever on the include path.
set(VH_WEB_DEPS "" CACHE PATH "The prefix web/deps.sh installed the browser build's libraries into")
if(NOT EXISTS "${VH_WEB_DEPS}/lib/libcairo.a")
  message(FATAL_ERROR "VH_WEB_DEPS (${VH_WEB_DEPS}) holds no libraries; make web builds them first")
endif()

set(VH_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${VH_WEB_HEADERS})
foreach(dir nlohmann spdlog fmt CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: make deps installs the headers")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${VH_WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

function(vh_web_target name)
  add_library(${name} INTERFACE IMPORTED)
  cmake_parse_arguments(ARG "" "" "INCLUDES;DEFINES;LIBS;OPTIONS" ${ARGN})
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                        INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
                        INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
                        INTERFACE_COMPILE_OPTIONS "${ARG_OPTIONS}")
endfunction()

set(lib ${VH_WEB_DEPS}/lib)
vh_web_target(nlohmann_json::nlohmann_json INCLUDES ${VH_WEB_HEADERS})
# spdlog and fmt as header-only libraries: Debian compiles them for the host alone.
vh_web_target(spdlog::spdlog INCLUDES ${VH_WEB_HEADERS} DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
vh_web_target(CLI11::CLI11 INCLUDES ${VH_WEB_HEADERS})
# The page runs on one thread (engine/core/Concurrency.h): std::thread is never started there.
vh_web_target(Threads::Threads)
vh_web_target(PkgConfig::CAIRO
  INCLUDES ${VH_WEB_DEPS}/include/cairo ${VH_WEB_DEPS}/include/freetype2 ${VH_WEB_DEPS}/include
  LIBS ${lib}/libcairo.a ${lib}/libpixman-1.a ${lib}/libfontconfig.a ${lib}/libexpat.a
       ${lib}/libfreetype.a ${lib}/libpng16.a ${lib}/libz.a)
# The page keeps no asset cache (its files live in memory), so nothing is packed for one.
vh_web_target(PkgConfig::LZMA)
vh_web_target(PkgConfig::ZLIB)
vh_web_target(PkgConfig::SDL
  INCLUDES ${VH_WEB_DEPS}/include ${VH_WEB_DEPS}/include/SDL2
  LIBS ${lib}/libSDL2_ttf.a ${lib}/libSDL2_image.a ${lib}/libSDL2.a ${lib}/libfreetype.a
       ${lib}/libpng16.a ${lib}/libz.a)

# C++ exceptions are off in emscripten unless asked for (the first throw would abort), and its
# built-in SDL 1 emulation must stay out of the way of the real SDL2 above.
add_compile_options(-fexceptions -sUSE_SDL=0 -sUSE_SDL_TTF=0)
# The routines use the coroutine types libc++ 13 has (see engine/routine/Coroutine.h); clang 14
# warns that its next version will want the standard ones. The desktop build's compiler is the
# one whose warnings stop a build: clang's extra ones (missing braces, an unused constant) are
# shown here but do not stop the browser build, as they do not stop the fuzz build.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-error)
add_link_options(-fexceptions -sUSE_SDL=0 -sUSE_SDL_TTF=0)
