# The Debian package that `make deb` builds with CPack from a release build: everything
# `cmake --install` puts under the prefix, installed under /usr. Its Depends come from the
# programs' shared libraries (dpkg-shlibdeps) plus the font packages whose faces the game
# substitutes for the ones it asks for (ui/drawing/fonts.cpp).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolomix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${KOLOMIX_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four in a row against the computer")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KOLOMIX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-comic-neue")
# Qt's own texts (a message box's button, an edit field's menu) in Dutch, when the game speaks it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-translations-l10n")
# At most 80 columns a line, as Debian's control format wants; CPack indents the lines and marks
# the empty one.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KOLOMIX is four in a row on a board of seven columns and six rows, for one\n"
    "player against the computer, in Dutch or English as the desktop's language\n"
    "says. Before a game you choose how far ahead the computer looks (levels 1 to\n"
    "8), which of eight strategies it plays and who moves first. During a game\n"
    "you may take moves back and switch on an analysis that shows above each\n"
    "column whether your next disc there wins or loses, and how soon. A clean win\n"
    "puts your name in the hall of fame.\n"
    "\n"
    "The package also holds kolomix-engine, which answers the computer's move\n"
    "for any position given on the command line.")

include(CPack)
