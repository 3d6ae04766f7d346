# The Debian package that `cpack` builds from what `cmake --install` installs:
# build/<preset>/interpolazione_<version>_<arch>.deb, for
# `sudo apt install ./build/<preset>/interpolazione_*.deb`.
if(NOT TARGET interpolazione)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME interpolazione)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# No address of its own yet: .invalid says so rather than pointing at someone.
set(CPACK_PACKAGE_CONTACT "Interpolazione developers <interpolazione@maintainers.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaches polynomial interpolation on a plot")
# Lines of at most 80 characters, as dpkg shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A small desktop program, with Italian captions, that plots sin x as a dotted\n"
       "curve, lets you enter points on the plot with the mouse and draws the Lagrange\n"
       "polynomial through them, or through the sine at their abscissae, to compare.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# dpkg-shlibdeps (dpkg-dev) reads the libraries the program links, Qt 6's
# among them, and declares their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's captions are sized for Liberation Sans (see
# platform/FontSubstitutes.cpp), which nothing linked brings in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Without it Qt runs through XWayland on a Wayland desktop, which works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
