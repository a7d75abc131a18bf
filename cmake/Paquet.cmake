# The Debian package: `cpack -G DEB` in the build folder writes norva_<version>_<arch>.deb.
# Libraries come from dpkg-shlibdeps; the Qt plugins and fonts the program loads at run time are
# named here, as no library link shows them.
set(CPACK_PACKAGE_NAME norva)
set(CPACK_PACKAGE_VENDOR "L'équipe NORVA")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reading training for primary school children")
set(CPACK_PACKAGE_DESCRIPTION
  "NORVA trains children of French-speaking primary schools to read: lessons played as eight
small games, and questionnaires of library books. Each user's program folder (~/Norva) is made
at first start and brought up to date by each new version without losing a teacher's lessons.")
set(CPACK_PACKAGE_CONTACT "L'équipe NORVA <norva@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35")
include(CPack)
