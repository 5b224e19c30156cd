# The Debian package: cpack -G DEB in the build folder makes
# orvanti-dozel_<version>_<arch>.deb from the install rules.
set(ORVANTI_DEB_SECTION "utils" CACHE STRING "The Debian package's section")
set(ORVANTI_DEB_PRIORITY "optional" CACHE STRING "The Debian package's priority")
set(ORVANTI_DEB_MAINTAINER "Orvanti <${ORVANTI_EMAIL}>" CACHE STRING
    "The Debian package's maintainer, \"Name <address>\"")
# The changelog in the package names the same maintainer.
set(ORVANTI_MAINTAINER_ADDRESS "${ORVANTI_DEB_MAINTAINER}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanti-dozel)
set(CPACK_PACKAGE_VENDOR Orvanti)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ORVANTI_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reminder to take regular breaks from the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanti Dozel sits in the panel's status area and alternates work and break
periods of the lengths you choose. Its title shows the mode and the time left,
such as Work 59m or Break 15m. At each change it can play a sound, speak a
message and show a message window that closes itself after 30 seconds.

From its menu you can pause the count, reset it, postpone the next change or
switch between work and break. It can start when you log in.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "${ORVANTI_DEB_SECTION}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "${ORVANTI_DEB_PRIORITY}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANTI_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ORVANTI_WEBSITE}")
# The libraries the program and its audio helper link (the audio server's
# and the speech service's client libraries, libsndfile), found by
# dpkg-shlibdeps; then what they use at run time without linking it: the
# display's platform plug-ins and the sound theme whose "bell" is the alert
# sound. No audio server: the desktop brings its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, sound-theme-freedesktop")
# Wayland sessions, speech in the user's chosen voice, the built-in voice
# (libflite, loaded by the audio helper when it is installed) for when the
# speech service cannot speak, xdg-open, through which the desktop opens the
# manual and the web site, and the toolkit's own dialogs (the colour picker)
# in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, speech-dispatcher, libflite1, xdg-utils, qt6-translations-l10n")
# GNOME Shell shows the status item only through its AppIndicator extension.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-shell-extension-appindicator")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
