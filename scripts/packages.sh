# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian packages the game needs, sourced by the other scripts.
# To build and play (Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not
# bring along; Qt's Linguist tools make the English catalogue, and Qt's own catalogues give its
# dialogs and menus in the player's language; SQLite's own headers for the history's move):
OBROTKI_PLAY_PACKAGES="cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libqt6multimedia6 libqt6sql6-sqlite libsqlite3-dev fonts-wine fonts-freefont-ttf libgtest-dev googletest
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n"
# To run every test as well: a virtual X server and its tools, a window manager with the fonts it
# needs, screenshots, a desktop colour scheme tool (qt6ct, whose dark schemes the looks are
# tested on), a sound server for the real audio path, sound measuring, a screen reader's
# view (the accessibility bus, its Python client and a private session bus), and the desktop-file
# checkers; the Debian package build (dpkg-buildpackage with debhelper, as root under fakeroot),
# its checker lintian, autopkgtest, which runs the package's own test, the licence checker
# reuse, and git, which exports the source tree for the package build.
OBROTKI_TEST_PACKAGES="xvfb xauth xdotool xclip x11-xkb-utils x11-utils twm xfonts-base xfonts-75dpi weston qt6-wayland imagemagick qt6ct pulseaudio pulseaudio-utils sox
  at-spi2-core python3-pyatspi dbus
  clang libclang-rt-14-dev libbenchmark-dev libxcb1-dev desktop-file-utils appstream libxml2-utils
  build-essential dpkg-dev debhelper fakeroot lintian autopkgtest reuse git file"
