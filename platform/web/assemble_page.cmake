# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# cmake -DTEMPLATE= -DSTYLE= -DSCRIPT= -DICON= -DSITE=yes|no -DOUTPUT= -P assemble_page.cmake
# Puts the minified style, the bundled script and the icon (as a data address)
# into the page template; SITE=yes marks the page as part of the site (its
# index, manifest and service worker beside it). Plain text replacement: the bundle may hold any
# character sequence except one that would end its <script> element early.
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${ICON} icon)

string(TOLOWER "${script}" lowered)
foreach(ending "</script" "<!--")
  string(FIND "${lowered}" "${ending}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} holds \"${ending}\" at ${at}: it cannot stand inside <script>")
  endif()
endforeach()

# The icon as data:image/svg+xml, one line, with the characters that a data
# address or a double-quoted attribute cannot hold escaped.
string(REGEX REPLACE "<!--[^>]*-->" "" icon "${icon}")
string(REGEX REPLACE "[\r\n]+ *" " " icon "${icon}")
string(REPLACE "%" "%25" icon "${icon}")
string(REPLACE "#" "%23" icon "${icon}")
string(REPLACE "\"" "'" icon "${icon}")
string(STRIP "${icon}" icon)
string(STRIP "${style}" style)
string(STRIP "${script}" script)

string(REPLACE "@BQ_ICON@" "data:image/svg+xml,${icon}" page "${page}")
string(REPLACE "@BQ_STYLE@" "${style}" page "${page}")
if(SITE)
  string(REPLACE "@BQ_SITE@" " data-site=\"yes\"" page "${page}")
else()
  string(REPLACE "@BQ_SITE@" "" page "${page}")
endif()
string(REPLACE "@BQ_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
