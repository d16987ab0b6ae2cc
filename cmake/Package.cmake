# `cpack` in a build folder makes ludo_VERSION_ARCH.deb: the installed game under /usr, with
# the packages of its shared libraries as its dependencies (libc6, libstdc++6, libgcc-s1 and
# SDL2 with its image, font and mixer libraries), each with the lowest version the program
# needs, as dpkg-shlibdeps (dpkg-dev) reads them from the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ludo)
set(CPACK_PACKAGE_VENDOR "The Ludo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ludo for two to four players, on one device or against the computer")
set(CPACK_PACKAGE_DESCRIPTION "Race four pieces each from the yard round the board and home. \
A six brings a piece out, and a piece that lands on an opponent sends it back. Everyone plays \
on one device, passing it round, or against computer players; bright and dark themes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ludo developers <ludo@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
