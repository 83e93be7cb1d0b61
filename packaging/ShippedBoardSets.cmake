# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes OUTPUT: the SHA-256 of the board set BOARDS and those listed in EARLIER, one a line,
# each once. The launcher reads it to know which board sets in a player's folder are ours.
# Usage: cmake -DBOARDS=... -DEARLIER=... -DOUTPUT=... -P ShippedBoardSets.cmake
file(SHA256 ${BOARDS} current)
file(STRINGS ${EARLIER} earlier REGEX "^[0-9a-f]+")
set(sums ${current})
foreach(line IN LISTS earlier)
  string(REGEX MATCH "^[0-9a-f]+" sum "${line}")
  string(LENGTH "${sum}" length)
  if(NOT length EQUAL 64)
    message(FATAL_ERROR "${EARLIER}: not a SHA-256 checksum: ${line}")
  endif()
  list(APPEND sums ${sum})
endforeach()
list(REMOVE_DUPLICATES sums)
list(JOIN sums "\n" text)
file(WRITE ${OUTPUT}.new "${text}\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
