# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# Cross build of the programs for 64-bit ARM (the Raspberry Pi package):
# the compiler and C library of aarch64-linux-gnu.cmake, and Debian's
# multiarch arm64 libraries (qt6-base-dev:arm64 and the xcb ones) from
# /usr/lib/aarch64-linux-gnu and /usr/include/aarch64-linux-gnu. Qt's code
# generators (moc, uic, rcc) are the build machine's, from /usr.
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
list(APPEND CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} /)
