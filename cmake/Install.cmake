# Installing the game like any desktop program: `cmake --install` (make install) honours
# CMAKE_INSTALL_PREFIX and DESTDIR, and CPack builds a .deb from the same rules.
#
#   games/vornhold                                  the game, where Debian puts games
#   games/vornhold-timeserver                       the daily gift's time server, beside it
#   share/vornhold/                                 its data: levels, enemies, towers, settings
#   share/applications/ID.desktop                   the launcher entry
#   share/icons/hicolor/NxN/apps/ID.png             icons painted by the game's own art code
#   share/metainfo/ID.metainfo.xml                  the software-centre description
#   share/vornhold/screenshots/battle.png           a battle, captured by the game itself
#   share/man/man6/vornhold.6.gz                    the manual pages (and vornhold-timeserver.6.gz)
#   share/doc/vornhold/copyright, changelog.gz      the licence and the release notes
include(GNUInstallDirs)

set(VH_APP_ID org.vornhold.Vornhold)
set(VH_RELEASE_DATE 2026-12-24)
# Where the metainfo says the screenshot and the home page are published.
set(VH_HOMEPAGE "https://vornhold.example" CACHE STRING "Home page named in the metainfo")
set(VH_MAINTAINER "Vornhold developers <dev@vornhold.example>")
set(VH_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vornhold)
# Games go to games/ beside bin/ (/usr/games, /usr/local/games), as Debian's policy has it.
set(VH_GAMES_INSTALL_DIR games)

# The release notes say which version they are for; the package must not ship the notes of
# another release.
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog VH_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VH_CHANGELOG_TOP MATCHES "^vornhold \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog begins with \"${VH_CHANGELOG_TOP}\": its newest entry must "
                      "be for ${PROJECT_VERSION}, the version in project(); add one at the top")
endif()

# The installed binary finds its data relative to itself, so the same package runs from any
# prefix (and from a DESTDIR staging tree).
file(RELATIVE_PATH VH_INSTALLED_DATA_DIR /prefix/${VH_GAMES_INSTALL_DIR}
     /prefix/${VH_DATA_INSTALL_DIR})
target_compile_definitions(vh_game PRIVATE VH_INSTALLED_DATA_DIR="${VH_INSTALLED_DATA_DIR}")

configure_file(${CMAKE_SOURCE_DIR}/app/Version.h.in ${CMAKE_BINARY_DIR}/generated/app/Version.h
               @ONLY)
target_include_directories(vornhold PRIVATE ${CMAKE_BINARY_DIR}/generated)

# Icons: painted at each size rather than scaled, so the small ones stay sharp.
add_executable(vornhold-paint-icon ${CMAKE_SOURCE_DIR}/tools/icon/PaintIcon.cpp)
target_link_libraries(vornhold-paint-icon PRIVATE vh_game)
set(VH_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icons)
foreach(size IN LISTS VH_ICON_SIZES)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${VH_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps
    COMMAND vornhold-paint-icon ${size} ${icon}
    DEPENDS vornhold-paint-icon
    COMMENT "Painting the ${size}x${size} icon" VERBATIM)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(vh_icons ALL DEPENDS ${icons})

# The software-centre screenshot, taken by the game headless. It depends on the script and the
# data, not on the binary, so relinking the game does not retake it.
set(VH_SCREENSHOT ${CMAKE_BINARY_DIR}/dist/screenshots/battle.png)
file(GLOB_RECURSE VH_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
add_custom_command(OUTPUT ${VH_SCREENSHOT}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/dist/screenshot-home
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist/screenshots
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${CMAKE_BINARY_DIR}/dist/screenshot-home
          XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/dist/screenshot-home SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:vornhold> --headless --level 2 --grade 1
          --store ${CMAKE_BINARY_DIR}/dist/screenshot-home/progress.json
          --script ${CMAKE_SOURCE_DIR}/dist/screenshot.vhs
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/dist/screenshots
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/screenshot.vhs ${VH_DATA_FILES}
  COMMENT "Taking the screenshot of the metainfo" VERBATIM)
# A sanitizer build checks memory, not packaging: it takes no screenshot and runs no install
# tests.
if(VH_SANITIZE)
  add_custom_target(vh_screenshot DEPENDS ${VH_SCREENSHOT})
else()
  add_custom_target(vh_screenshot ALL DEPENDS ${VH_SCREENSHOT})
endif()
add_dependencies(vh_screenshot vornhold)

configure_file(${CMAKE_SOURCE_DIR}/dist/vornhold.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${VH_APP_ID}.metainfo.xml @ONLY)
# The manual pages and the changelog, compressed as Debian ships them (-n: no time stamp, so
# the same sources give the same package).
set(VH_COMPRESSED)
foreach(page vornhold.6 vornhold-timeserver.6)
  configure_file(${CMAKE_SOURCE_DIR}/dist/${page}.in ${CMAKE_BINARY_DIR}/dist/${page} @ONLY)
  list(APPEND VH_COMPRESSED ${CMAKE_BINARY_DIR}/dist/${page})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog ${CMAKE_BINARY_DIR}/dist/changelog COPYONLY)
list(APPEND VH_COMPRESSED ${CMAKE_BINARY_DIR}/dist/changelog)
set(VH_GZIPPED)
foreach(file IN LISTS VH_COMPRESSED)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND sh -c "gzip -9nc '${file}' > '${file}.gz'"
    DEPENDS ${file} VERBATIM)
  list(APPEND VH_GZIPPED ${file}.gz)
endforeach()
add_custom_target(vh_manpage ALL DEPENDS ${VH_GZIPPED})

# The licence in Debian's machine-readable form: the MIT text of LICENSE (Debian calls it
# Expat), each line indented, empty ones as " .".
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE VH_LICENSE_LINES)
list(FILTER VH_LICENSE_LINES EXCLUDE REGEX "^(MIT License|Copyright .*)$")
set(VH_LICENSE_TEXT)
set(started OFF)
foreach(line IN LISTS VH_LICENSE_LINES)
  if(line STREQUAL "" AND NOT started)
    continue()
  endif()
  set(started ON)
  if(line STREQUAL "")
    string(APPEND VH_LICENSE_TEXT " .\n")
  else()
    string(APPEND VH_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(STRIP "${VH_LICENSE_TEXT}" VH_LICENSE_TEXT)
string(PREPEND VH_LICENSE_TEXT " ")
configure_file(${CMAKE_SOURCE_DIR}/dist/copyright.in ${CMAKE_BINARY_DIR}/dist/copyright @ONLY)

# The folders an install may have to make, where other programs' files live too. The install
# notes which of them (and of the folders above them) it made, before it copies the first file,
# so that uninstalling removes those again once they are empty. A destination added below
# belongs here; the install test fails on a folder an uninstall leaves behind.
set(VH_SHARED_DESTINATIONS ${VH_GAMES_INSTALL_DIR} ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_DOCDIR}
    ${VH_DATA_INSTALL_DIR})
foreach(size IN LISTS VH_ICON_SIZES)
  list(APPEND VH_SHARED_DESTINATIONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
foreach(language IN LISTS VH_LANGUAGES)
  list(APPEND VH_SHARED_DESTINATIONS ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
install(CODE "set(vh_destinations \"${VH_SHARED_DESTINATIONS}\")
              set(vh_data_dir \"${VH_DATA_INSTALL_DIR}\")")
install(CODE [[
  set(vh_made_folders)
  # What an earlier install into the same place made is still ours to remove.
  set(old "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${vh_data_dir}/install_manifest.txt")
  if(EXISTS "${old}")
    file(STRINGS "${old}" vh_made_folders REGEX "/$")
    list(TRANSFORM vh_made_folders REPLACE "/$" "")
  endif()
  foreach(destination IN LISTS vh_destinations)
    set(folder "${CMAKE_INSTALL_PREFIX}/${destination}")
    while(NOT folder STREQUAL "/" AND NOT folder STREQUAL "" AND
          NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      list(APPEND vh_made_folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES vh_made_folders)
]])
install(TARGETS vornhold RUNTIME DESTINATION ${VH_GAMES_INSTALL_DIR})
install(TARGETS vornhold-timeserver RUNTIME DESTINATION ${VH_GAMES_INSTALL_DIR})
# A stripped install (make install, the .deb) also drops the compiler's notes in .comment, as
# Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program vornhold vornhold-timeserver)
      execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VH_GAMES_INSTALL_DIR}/\${program}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"objcopy could not remove .comment from \${program}\")
      endif()
    endforeach()
  endif()
")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${VH_DATA_INSTALL_DIR}
        FILES_MATCHING PATTERN "*.json")
install(DIRECTORY ${VH_LOCALE_DIR}/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/levels/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME levels.md)
install(FILES ${VH_SCREENSHOT} DESTINATION ${VH_DATA_INSTALL_DIR}/screenshots OPTIONAL)
foreach(size IN LISTS VH_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${VH_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/dist/${VH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/vornhold.6.gz ${CMAKE_BINARY_DIR}/dist/vornhold-timeserver.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The launcher names the installed binary by its full path, which is known only at install
# time (cmake --install --prefix, CPack's /usr). Each install writes its own copy, so installs
# into different staging trees may run side by side.
install(CODE "
  set(VH_EXEC \"\${CMAKE_INSTALL_PREFIX}/${VH_GAMES_INSTALL_DIR}/vornhold\")
  set(VH_APP_ID ${VH_APP_ID})
  string(MD5 stage \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/dist/vornhold.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/dist/desktop-\${stage}/${VH_APP_ID}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/dist/desktop-\${stage}/${VH_APP_ID}.desktop\")
")

# The install's own list of what it wrote, kept with the data so that uninstalling needs
# neither the build folder nor a guess at the prefix: the files, the manifest itself, then the
# folders the install made, each with a trailing slash. A .deb's files are dpkg's business, so
# CPack's staging install writes none.
install(CODE [[
  if(NOT "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" MATCHES "/_CPack_Packages/")
    set(record "${CMAKE_INSTALL_PREFIX}/${vh_data_dir}/install_manifest.txt")
    set(listed ${CMAKE_INSTALL_MANIFEST_FILES} "${record}")
    foreach(folder IN LISTS vh_made_folders)
      list(APPEND listed "${folder}/")
    endforeach()
    list(JOIN listed "\n" listed)
    file(WRITE "$ENV{DESTDIR}${record}" "${listed}\n")
  endif()
]])

# `cmake --build build --target uninstall` (and `make uninstall`): removes what the install
# into this prefix (under $DESTDIR) wrote.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DPREFIX=${CMAKE_INSTALL_PREFIX} -DDATA_DIR=${VH_DATA_INSTALL_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  VERBATIM)

# `make package`: a .deb that installs under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornhold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vornhold")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D tower-defense game: twenty levels, ten towers")
# Lines of at most 80 characters, as Debian's tools want them.
set(CPACK_PACKAGE_DESCRIPTION "\
Waves of enemies walk their paths towards your castle while you build,
upgrade and sell towers on the build spots beside them. Twenty levels, each
played at one of three grades, ten kinds of towers with three levels each,
from machine guns and cannons to slowing and pulsing aura towers, an upgrade
shop for their damage and fire rate, a special weapon that strikes across the
map, a daily gift, achievements and local leaderboards.

Every picture is painted and every sound synthesised by the game's own code;
the package also holds vornhold-timeserver, the HTTPS time server the daily
gift is timed by.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VH_HOMEPAGE})
# The library packages the binaries link against, found by dpkg-shlibdeps; the fonts the
# game draws its text with are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

# Install into a temporary DESTDIR and play from there; the .deb's contents and lintian's
# verdict; --help against the README and the manual pages.
add_test(NAME install.options_documented
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/options_documented_test.sh
                 $<TARGET_FILE:vornhold> $<TARGET_FILE:vornhold-timeserver> ${CMAKE_SOURCE_DIR})
if(NOT VH_SANITIZE)
  add_test(NAME install.destdir_play_uninstall
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${VH_APP_ID})
  set_tests_properties(install.destdir_play_uninstall PROPERTIES ENVIRONMENT "${VH_TEST_LOCALE}")
  add_test(NAME install.deb_contents
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/package_test.sh ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION} ${VH_APP_ID})
endif()
