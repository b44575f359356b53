# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# The static site in build/web/site: one self-contained page per program
# (style, scripts and the WebAssembly module inside the HTML file), the index
# page, and what installs the site as an app: a manifest and icons per
# program and one service worker that keeps every file for offline use.
find_program(BQ_ESBUILD esbuild REQUIRED)
find_program(BQ_RSVG_CONVERT rsvg-convert REQUIRED)
# zopfli writes the same gzip format as gzip -9, about 6 % smaller.
find_program(BQ_ZOPFLI zopfli REQUIRED)

set(BQ_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE INTERNAL "")
set(BQ_WEB_WORK ${CMAKE_BINARY_DIR}/page_parts CACHE INTERNAL "")
# The single files to hand out: the same pages, but not marked as part of
# the site, so they never ask for its service worker or manifest.
set(BQ_WEB_SINGLE ${CMAKE_BINARY_DIR}/single CACHE INTERNAL "")
set(BQ_WEB_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR} CACHE INTERNAL "")
# -Oz at the link, its passes run until they gain nothing more (--converge:
# 1.3 KB off the module): the module's final optimisation favours size (the single
# file has a budget); what a tick runs through was compiled at full speed
# (the root CMakeLists.txt's list), the rest for size.
set(BQ_WEB_LINK_OPTIONS
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createProgram
  -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc
  -sINCOMING_MODULE_JS_API=instantiateWasm,noInitialRun,locateFile
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString -sTEXTDECODER=2 -Oz
  -sBINARYEN_EXTRA_PASSES=--converge
  CACHE INTERNAL "")
file(GLOB BQ_WEB_PAGE_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/page/*.js)
set(BQ_WEB_PAGE_SCRIPTS ${BQ_WEB_PAGE_SCRIPTS} CACHE INTERNAL "")

configure_file(site/index.html ${BQ_WEB_SITE}/index.html COPYONLY)

# The service worker lists the site's files (each program adds its own to
# the target's BQ_SITE_FILES) and carries a digest of them, so that a
# changed site replaces the cached one.
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${BQ_WEB_SITE}
          "-DFILES=$<JOIN:$<TARGET_PROPERTY:web_site,BQ_SITE_FILES>,,>"
          -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/site/service-worker.js.in
          -P ${CMAKE_CURRENT_SOURCE_DIR}/write_service_worker.cmake
  COMMENT "The service worker of ${BQ_WEB_SITE}"
  VERBATIM)
set_property(TARGET web_site PROPERTY BQ_SITE_FILES index.html)

# <program>.html: the program's module (<program>.mjs and .wasm, built into
# page_parts/) bundled with the page's scripts by esbuild, the module's
# bytes gzipped (the page unpacks them with DecompressionStream, or with
# its own gunzip where that is missing) and as
# base64 in the bundle, then style and script put into the page: once for
# the site (marked as its part) and once as the single file to hand out.
# One plain script without imports or import.meta: the page's worker runs
# the same text as a classic worker (a module worker does not start from a
# page opened as a file in chromium).
function(bq_web_program program form_library)
  set(BQ_PROGRAM ${program})
  string(SUBSTRING ${program} 0 1 first)
  string(SUBSTRING ${program} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(BQ_CAPTION "${first}${rest}")
  set(work ${BQ_WEB_WORK})
  set(page ${BQ_WEB_SOURCE_DIR}/page)
  set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/org.briselquarnet.${program}.svg)

  add_executable(${program}_web ${CMAKE_CURRENT_SOURCE_DIR}/main_web.cpp)
  target_link_libraries(${program}_web PRIVATE ${form_library} bq_web)
  target_link_options(${program}_web PRIVATE ${BQ_WEB_LINK_OPTIONS})
  set_target_properties(${program}_web PROPERTIES
    OUTPUT_NAME ${program} SUFFIX ".mjs" RUNTIME_OUTPUT_DIRECTORY ${work})

  # Filled in at build time by assemble_page.cmake.
  set(BQ_ICON "@BQ_ICON@")
  set(BQ_STYLE "@BQ_STYLE@")
  set(BQ_SCRIPT "@BQ_SCRIPT@")
  set(BQ_SITE "@BQ_SITE@")
  configure_file(${BQ_WEB_SOURCE_DIR}/templates/entry.js.in ${work}/${program}.entry.js @ONLY)
  configure_file(${BQ_WEB_SOURCE_DIR}/templates/program.html.in ${work}/${program}.html.in @ONLY)
  add_custom_command(
    OUTPUT ${work}/${program}.wasm.gz
    COMMAND ${BQ_ZOPFLI} --gzip --i15 ${work}/${program}.wasm
    DEPENDS ${program}_web
    VERBATIM)
  add_custom_command(
    OUTPUT ${BQ_WEB_SITE}/${program}.html ${BQ_WEB_SINGLE}/${program}.html
    COMMAND ${BQ_ESBUILD} ${work}/${program}.entry.js --bundle --format=iife --minify
            --define:import.meta.url=undefined
            --loader:.gz=base64 --legal-comments=none --log-level=warning
            --outfile=${work}/${program}.js
    COMMAND ${BQ_ESBUILD} ${page}/page.css --minify --log-level=warning
            --outfile=${work}/${program}.css
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${work}/${program}.html.in
            -DSTYLE=${work}/${program}.css -DSCRIPT=${work}/${program}.js -DICON=${icon}
            -DSITE=yes -DOUTPUT=${BQ_WEB_SITE}/${program}.html
            -P ${BQ_WEB_SOURCE_DIR}/assemble_page.cmake
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${work}/${program}.html.in
            -DSTYLE=${work}/${program}.css -DSCRIPT=${work}/${program}.js -DICON=${icon}
            -DSITE=no -DOUTPUT=${BQ_WEB_SINGLE}/${program}.html
            -P ${BQ_WEB_SOURCE_DIR}/assemble_page.cmake
    DEPENDS ${work}/${program}.wasm.gz ${work}/${program}.entry.js ${work}/${program}.html.in
            ${page}/page.css ${BQ_WEB_PAGE_SCRIPTS} ${icon}
            ${BQ_WEB_SOURCE_DIR}/assemble_page.cmake
    COMMENT "The single-file page ${program}.html"
    VERBATIM)

  # Installing: the manifest with the program's German name, its icons.
  configure_file(${BQ_WEB_SOURCE_DIR}/templates/manifest.webmanifest.in
                 ${BQ_WEB_SITE}/${program}.webmanifest @ONLY)
  set(icons ${BQ_WEB_SITE}/icons/${program}.svg)
  add_custom_command(
    OUTPUT ${BQ_WEB_SITE}/icons/${program}.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${BQ_WEB_SITE}/icons/${program}.svg
    DEPENDS ${icon}
    VERBATIM)
  foreach(size 192 512)
    set(png ${BQ_WEB_SITE}/icons/${program}-${size}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BQ_WEB_SITE}/icons
      COMMAND ${BQ_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon}
      DEPENDS ${icon}
      VERBATIM)
    list(APPEND icons ${png})
  endforeach()

  add_custom_target(${program}_page DEPENDS ${BQ_WEB_SITE}/${program}.html
                    ${BQ_WEB_SINGLE}/${program}.html ${icons})
  add_dependencies(web_site ${program}_page)
  set_property(TARGET web_site APPEND PROPERTY BQ_SITE_FILES
    ${program}.html ${program}.webmanifest
    icons/${program}.svg icons/${program}-192.png icons/${program}-512.png)
endfunction()
