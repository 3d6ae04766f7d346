# The Debian package that `cpack` builds from what `cmake --install` installs:
# interpolazione_<version>_<arch>.deb in the build folder (scripts/package.sh
# makes build/package/, for `sudo apt install ./build/package/interpolazione_*.deb`).
if(NOT TARGET interpolazione)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Identity.cmake)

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
       "polynomial through them, or through the sine at their abscissae, to compare.\n"
       "interpolazione-replay runs scripts of user actions on its window.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# dpkg-shlibdeps (dpkg-dev) reads the libraries the program links, Qt 6's
# among them, and declares their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's captions are sized for Liberation Sans (see
# platform/qt/FontSubstitutes.cpp), which nothing linked brings in; Qt's own
# texts come in the system's language from Qt's translations. The sound
# plays through Qt Multimedia, named here too, as dpkg-shlibdeps names it only
# while the program's own code calls it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libqt6multimedia6")
# No Recommends of qt6-wayland: it would pull nine packages (QML, Quick, a
# compositor: 17.5 MB installed, for a program of 0.5 MB), and without it Qt
# runs through XWayland on a Wayland desktop, which works.
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${INTERPOLAZIONE_HOMEPAGE})

# A cross build's package is for the target's architecture, and depends on
# the target's libraries, found in its sysroot. CPack runs dpkg-shlibdeps
# through the wrapper that the project config file names.
if(CMAKE_CROSSCOMPILING)
  if(NOT INTERPOLAZIONE_DEBIAN_ARCH OR NOT INTERPOLAZIONE_MULTIARCH)
    message(FATAL_ERROR "The toolchain file names no INTERPOLAZIONE_DEBIAN_ARCH and INTERPOLAZIONE_MULTIARCH")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${INTERPOLAZIONE_DEBIAN_ARCH})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/cross-shlibdeps.sh.in ${CMAKE_BINARY_DIR}/cross-shlibdeps.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  file(WRITE ${CMAKE_BINARY_DIR}/CPackCross.cmake
       "set(SHLIBDEPS_EXECUTABLE \"${CMAKE_BINARY_DIR}/cross-shlibdeps.sh\")\n")
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackCross.cmake)
endif()

include(CPack)
