// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as a sequence of the board editor's commands on a list of boards: painting,
// filling, junctions, boards taken from the game's set, boards added and removed, strokes,
// undo and redo, and the rules' check; at the end the list is saved as a set of the folder
// "Zestawy" and loaded back.
//
// Each command is one byte (its kind, modulo the count of kinds) and the bytes of its arguments;
// a cell is one byte: below 240 one of the editor's twelve (the digits, "*" and empty), else
// the next two bytes as the cell's length and character, as a damaged board file holds them.

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunEditorInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
