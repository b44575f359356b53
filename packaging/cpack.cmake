# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# One Debian package, brisel-quarnet, with both programs: they share their
# icons' style, manual pages, licence and changelog, and a school installs
# both or neither. Build it with scripts/package (a stripped release build
# installed under /usr).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisel-quarnet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Brisel-Projekt <maintainers@briselquarnet.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phasor model of interference at gratings for school lessons")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://briselquarnet.org/)
# Dependencies come from the binaries' NEEDED libraries (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The synopsis comes from the summary above; CPack indents these lines as
# the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Two small interactive programs for wave optics lessons. A point source
sends waves to a grating; for every target point the user sets, the window
draws the pointer (phasor) model: a chain of short pointers, one for each
path from the source over one grating element to the target, each turned
by the phase of its path, and the resultant. A timer turns every pointer,
so the chains rotate about their targets.
.
brisel shows a column of 15 grating elements, quarnet a square lattice of
15 x 15 elements. Both are used with the mouse alone; their texts are
German.")

include(CPack)
