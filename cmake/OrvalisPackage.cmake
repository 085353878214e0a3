# The Debian package (cpack -G DEB; tools/make-deb.sh or `cmake --workflow --preset package`):
# everything the install rules put under the prefix /usr, plus Debian's copyright file and
# changelog. Dependencies on shared libraries come from dpkg-shlibdeps.
if(NOT UNIX OR APPLE)
  return()
endif()

set(ORVALIS_PACKAGE_MAINTAINER "Orvalis developers <orvalis@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

# The changelog names the version it describes; a package of another version would carry a
# changelog that says something else.
file(STRINGS ${CMAKE_SOURCE_DIR}/resources/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^orvalis \\(${PROJECT_VERSION}\\) ")
  message(WARNING "resources/debian/changelog does not start with version ${PROJECT_VERSION}: "
                  "add an entry for it before making the package")
endif()

# Debian's own files (copyright, changelog, lintian's notes) and its compressed manual pages
# and stripped binaries are made in the package's staging folder only, never by `cmake --install`.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStage.cmake)
set(CPACK_ORVALIS_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_ORVALIS_INSTALL_DIR ${ORVALIS_INSTALL_DIR})
find_program(ORVALIS_GZIP gzip)
find_program(ORVALIS_STRIP NAMES strip)
set(CPACK_ORVALIS_GZIP ${ORVALIS_GZIP})
set(CPACK_ORVALIS_STRIP ${ORVALIS_STRIP})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvalis developers")
set(CPACK_PACKAGE_CONTACT "${ORVALIS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi (Othello) program to play and study games")
set(CPACK_PACKAGE_DESCRIPTION [=[
Orvalis plays Reversi (Othello) on the 8 x 8 board: a person against a
computer, two people on one board, or two computers while the user watches.
Games are stepped through, set up by hand, saved and opened as game records,
exchanged as move lists through the clipboard and studied with an opening
book, an exact endgame solver and an evaluation of every legal move.

The package holds the program, the computer players Nimbo, Pelko, Rilo and
Pipa (plug-ins), the opening book DEFAULT.JSK and the help pages in
/usr/lib/games/orvalis, and the desktop entry, the icon and the file
types of game records (.kif, .ggf).]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries it links: the Japanese face the board and the menus are drawn with, and
# Qt's own translations for the standard buttons' texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package has no maintainer scripts, so that removing it leaves nothing (dpkg keeps a
# package with a postrm in the state "rc" until it is purged). CPack would add postinst and
# postrm scripts calling ldconfig for shared objects in /usr/lib or a folder right below it; the
# plug-ins, loaded by path, are therefore kept two levels down (ORVALIS_INSTALL_DIR
# lib/games/orvalis, Debian's place for a game's private files).
if(NOT ORVALIS_INSTALL_DIR MATCHES "^lib/[^/]+/")
  message(WARNING "ORVALIS_INSTALL_DIR ${ORVALIS_INSTALL_DIR}: the Debian package would get "
                  "ldconfig scripts; the preset \"package\" uses lib/games/orvalis")
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
