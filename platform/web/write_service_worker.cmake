# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSITE= -DTEMPLATE= -P write_service_worker.cmake
# Writes SITE/service-worker.js from the template: the list of the site's
# files and a digest of their contents as the cache's version. Rewrites it
# only when that changes, so that an unchanged site keeps its worker.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(listing "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND listing "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 BQ_SITE_VERSION)
list(JOIN quoted ", " BQ_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
