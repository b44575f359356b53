# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# cmake -DSITE= -DFILES=a,b,... -DTEMPLATE= -P write_service_worker.cmake
# Writes SITE/service-worker.js from the template: the list of the site's
# files (FILES, paths within SITE) and a digest of their contents as the
# cache's version. Rewrites it only when that changes, so that an unchanged
# site keeps its worker. Any other file in SITE (left by an older build) is
# removed: the folder is what gets copied to a web server.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST files AND NOT file STREQUAL "service-worker.js")
    file(REMOVE ${SITE}/${file})
  endif()
endforeach()
set(listing "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND listing "${file} ${digest}\n")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 BQ_SITE_VERSION)
list(JOIN files " " BQ_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
