# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# One program's Windows exe: Brisel.exe or Quarnet.exe (the application
# title comes from the exe's name), with its icon made from the program's
# SVG at build time, a version resource and the application manifest.
find_program(BQ_RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(BQ_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(bq_win32_program name form_library)
  string(SUBSTRING ${name} 0 1 first)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(BQ_TITLE ${first}${rest})
  set(BQ_PROGRAM ${name})
  set(BQ_DESCRIPTION "${BQ_TITLE}: Zeigermodell eines Gitters")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/windows)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/org.briselquarnet.${name}.svg)
  set(pngs)
  foreach(size 16 24 32 48 256)
    add_custom_command(
      OUTPUT ${out}/icon-${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${BQ_RSVG_CONVERT} --width ${size} --height ${size} --output ${out}/icon-${size}.png
              ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND pngs ${out}/icon-${size}.png)
  endforeach()
  set(BQ_ICON ${out}/${name}.ico)
  add_custom_command(
    OUTPUT ${BQ_ICON}
    COMMAND Python3::Interpreter ${BQ_WINDOWS_DIR}/make_icon.py ${BQ_ICON} ${pngs}
    DEPENDS ${pngs} ${BQ_WINDOWS_DIR}/make_icon.py
    VERBATIM)
  set(BQ_MANIFEST ${out}/${name}.manifest)
  configure_file(${BQ_WINDOWS_DIR}/program.manifest ${BQ_MANIFEST} @ONLY)
  configure_file(${BQ_WINDOWS_DIR}/program.rc.in ${out}/${name}.rc @ONLY)
  set_source_files_properties(${out}/${name}.rc PROPERTIES OBJECT_DEPENDS "${BQ_ICON};${BQ_MANIFEST}")
  add_executable(${name}_exe WIN32 main_win32.cpp ${out}/${name}.rc)
  set_target_properties(${name}_exe PROPERTIES OUTPUT_NAME ${BQ_TITLE})
  target_link_libraries(${name}_exe PRIVATE ${form_library} bq_win32)
  target_link_options(${name}_exe PRIVATE -municode)
endfunction()
