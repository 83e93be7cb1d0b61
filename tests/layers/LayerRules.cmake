# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file includes what its layer may not: a header of a folder below which it
# does not stand, or a Qt module its layer does not use. Every quoted include of a layer names
# the header's path from the source root ("core/Board.h"), so the folder is read off the line.
#   cmake -DSOURCE_DIR=<source root> -DQT_HEADERS=<folder of QtCore, QtGui, ...> -P LayerRules.cmake
cmake_minimum_required(VERSION 3.25)

# What each folder may include besides itself and the system's headers: project folders, and
# Qt modules (their folder names under QT_HEADERS). "*" allows any Qt module.
set(folders core boards records draw sound history resources ui tools)
set(core_folders)
set(core_qt)
set(boards_folders core)
set(boards_qt)
set(records_folders core)
set(records_qt QtCore)
set(draw_folders core resources)
set(draw_qt QtCore QtGui)
set(sound_folders core)
set(sound_qt QtCore QtMultimedia)
set(history_folders core records)
set(history_qt QtCore QtSql)
set(resources_folders)
set(resources_qt QtCore)
set(ui_folders core boards records draw sound history resources)
set(ui_qt *)
set(tools_folders core boards draw resources)
set(tools_qt QtCore QtGui)

file(GLOB qt_modules RELATIVE ${QT_HEADERS} LIST_DIRECTORIES true ${QT_HEADERS}/Qt*)

# The Qt module that holds the header NAME (<QImage>, <QtGui/QImage>, <qimage.h>, <QtGui>), or
# nothing for a header that is not Qt's.
function(qt_module_of name out)
  set(module "")
  if(name MATCHES "^(Qt[A-Za-z0-9]+)(/|$)" AND CMAKE_MATCH_1 IN_LIST qt_modules)
    set(module ${CMAKE_MATCH_1})
  else()
    foreach(candidate IN LISTS qt_modules)
      if(EXISTS ${QT_HEADERS}/${candidate}/${name} AND NOT IS_DIRECTORY ${QT_HEADERS}/${candidate}/${name})
        set(module ${candidate})
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

set(faults)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    list(APPEND faults "${folder}/: no sources found")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        if(NOT EXISTS ${SOURCE_DIR}/${header})
          list(APPEND faults "${source}: \"${header}\" is not a path from the source root")
        elseif(NOT header MATCHES "^${folder}/")
          string(REGEX REPLACE "/.*" "" target_folder ${header})
          if(NOT target_folder IN_LIST ${folder}_folders)
            list(APPEND faults "${source}: ${folder}/ may not include \"${header}\"")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(header ${CMAKE_MATCH_1})
        qt_module_of(${header} module)
        if(module AND NOT "*" IN_LIST ${folder}_qt AND NOT module IN_LIST ${folder}_qt)
          list(APPEND faults "${source}: ${folder}/ may not include <${header}> (${module})")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Includes that break the layers of docs/architecture.md:\n  ${report}")
endif()
