# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file includes what its layer may not: a header of a folder below which it
# does not stand, or a Qt module its layer does not use. Every quoted include of a layer names
# the header's path from the source root ("core/Board.h"), so the folder is read off the line.
#   cmake -DSOURCE_DIR=<source root> -DQT_HEADERS=<folder of QtCore, QtGui, ...> -P LayerRules.cmake
cmake_minimum_required(VERSION 3.25)

# What each folder may include besides itself and the system's headers: project folders, and
# Qt modules (their folder names under QT_HEADERS). "*" allows any Qt module. A folder of ui/ is
# a layer of its own, named with its parent ("ui/main").
set(folders core boards records draw sound history resources session
  ui/widgets ui/scale ui/windows ui/editor ui/history ui/main app tools)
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
# The game without its windows: no widget, no message box.
set(session_folders core boards records sound history resources)
set(session_qt QtCore)
set(below_windows core boards records draw sound history resources session)
set(ui/widgets_folders ${below_windows})
set(ui/widgets_qt QtCore QtGui QtWidgets)
set(ui/scale_folders ${below_windows})
set(ui/scale_qt QtCore QtGui QtWidgets)
set(ui/windows_folders ${below_windows} ui/widgets ui/scale)
set(ui/windows_qt QtCore QtGui QtWidgets)
set(ui/editor_folders ${below_windows} ui/widgets ui/scale)
set(ui/editor_qt QtCore QtGui QtWidgets)
set(ui/history_folders ${below_windows} ui/widgets ui/scale)
set(ui/history_qt QtCore QtGui QtWidgets QtCharts)
set(ui/main_folders ${below_windows} ui/widgets ui/scale ui/windows ui/editor ui/history)
set(ui/main_qt QtCore QtGui QtWidgets)
# The program: the application, the command line, the plug-ins, the test-event log.
set(app_folders ${below_windows} ui/widgets ui/scale ui/windows ui/editor ui/history ui/main)
set(app_qt *)
set(tools_folders core boards draw resources)
set(tools_qt QtCore QtGui)

# Includes that break the rules above while the window layer is being taken apart: each names
# the including file and the header, "file|header". The list only shrinks.
set(pending_exceptions
  "session/Game.cpp|app/Plugins.h"
  "session/Game.cpp|ui/history/HistoryTexts.h"
  "session/Game.cpp|ui/widgets/ErrorReport.h"
  "session/Game.cpp|<QApplication>"
  "session/Game.h|app/TestEvents.h"
  "ui/editor/EdytorPlansz.cpp|app/TestEvents.h"
  "ui/editor/EdytorPlansz.cpp|ui/windows/BoardSetsWindow.h"
  "ui/scale/LayoutScale.cpp|ui/widgets/Fonts.h"
  "ui/scale/SharpPictures.cpp|ui/widgets/Widgets.h"
  "ui/widgets/ClrBevel.cpp|ui/scale/LayoutScale.h"
  "ui/widgets/StringGrid.cpp|ui/scale/LayoutScale.h"
  "ui/widgets/Widgets.cpp|ui/scale/LayoutScale.h"
  "ui/widgets/Widgets.h|ui/scale/LayoutScale.h"
)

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

# The layer that holds the project header PATH: the longest folder of the list it lies in.
function(folder_of path out)
  set(found "")
  foreach(candidate IN LISTS folders)
    string(LENGTH "${candidate}" length)
    string(LENGTH "${found}" found_length)
    if(path MATCHES "^${candidate}/" AND length GREATER found_length)
      set(found ${candidate})
    endif()
  endforeach()
  if(NOT found)
    string(REGEX REPLACE "/.*" "" found ${path})
  endif()
  set(${out} "${found}" PARENT_SCOPE)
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
        elseif(NOT header MATCHES "^${folder}/" AND NOT "${source}|${header}" IN_LIST pending_exceptions)
          folder_of(${header} target_folder)
          if(NOT target_folder IN_LIST ${folder}_folders)
            list(APPEND faults "${source}: ${folder}/ may not include \"${header}\"")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(header ${CMAKE_MATCH_1})
        qt_module_of(${header} module)
        if(module AND NOT "*" IN_LIST ${folder}_qt AND NOT module IN_LIST ${folder}_qt
           AND NOT "${source}|<${header}>" IN_LIST pending_exceptions)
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
