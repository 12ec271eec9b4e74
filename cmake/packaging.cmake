# `make package`: a Debian package of the installed files, built by CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plenzo)
set(CPACK_PACKAGE_VENDOR "Plenzo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Notenrechner für Lehrkräfte: Punkte einer Klassenarbeit in Noten umrechnen")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Plenzo-Team <team@plenzo.de>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the binary links come from dpkg-shlibdeps. Named here as
# well: the window-system plugins (only recommended by libqt6gui6, yet the
# program cannot open a window without them), Qt's German texts and the
# fonts the layout is made for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-liberation")
include(CPack)
