# `cpack -G DEB` in the build folder makes the Debian package of what `cmake --install` puts in place.
# Its Depends are read off the program's own libraries by dpkg-shlibdeps, plus what it opens by name
# at run time: the fonts, EGL (which SDL loads itself) and the Mesa drivers. Nothing of the bake (FluidSynth, the soundfont,
# librsvg) is among them, since the content ships baked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marimbola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Marimbola developers <marimbola@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rhythm game: a cat hops along a level in time with a song")
set(CPACK_PACKAGE_DESCRIPTION
    "Drag the cat from side to side so that it lands on the pads as the song plays. Twenty songs, four themes, roles and followers to unlock, and a cat house to furnish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-lato, fonts-noto-core, fonts-noto-cjk, libegl1, libgl1-mesa-dri")
include(CPack)
