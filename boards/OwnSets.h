// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A player's own board sets: 1 ... 100 boards each, kept in the text form (readable, and plain to
// compare line by line) in the folder "Zestawy" beside the data files, and exported as a board
// file of exactly 100 boards that any copy of the game loads.

#include "boards/BoardText.h"
#include "core/Board.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace obrotki::boards {

inline constexpr char kSetFolderName[] = "Zestawy";
inline constexpr char kSetFileExtension[] = ".txt";

// Why a set cannot be stored or played; the message names the board and the cell where there
// is one.
class SetRefused : public std::runtime_error {
public:
    SetRefused(const std::string& message, SourcePlace place);
    const SourcePlace& Place() const { return place_; }

private:
    SourcePlace place_;
};

// The set of a text. Refused is only what cannot be stored (a bad cell token, a wrong count of
// rows or cells, no board or more than 100) or played (a cell the board cannot show, a board
// with no active junction); whatever else the board rules say about a set is advice.
BoardList ReadOwnSet(std::string_view text);
// ReadOwnSet of a text file; a file that cannot be read is refused too.
BoardList LoadOwnSet(const std::filesystem::path& file);

// The 100 boards of the exported board file: the set's boards over and over from board 1, so
// that every board the game may draw from the file is one of the set. The leading field is the
// set's.
BoardSet ExportedBoards(const BoardList& set);
// The exported board file's bytes, sizeof(BoardSet) of them: trailing bytes are not exported.
std::vector<std::uint8_t> ExportBytes(const BoardList& set);
void ExportOwnSet(const BoardList& set, const std::filesystem::path& file);
// The fingerprint that names a set in the history and in its boards' codes: that of its exported
// board file.
std::uint32_t SetFingerprint(const BoardList& set);

// A set of the folder with its name.
struct NamedSet {
    std::string Name;
    BoardList Set;
};

// The folder of a player's sets, each a text file named after its set.
class SetFolder {
public:
    explicit SetFolder(std::filesystem::path folder = kSetFolderName);

    const std::filesystem::path& Folder() const { return folder_; }
    // The names of the sets in the folder, sorted; none while there is no folder.
    std::vector<std::string> Names() const;
    std::filesystem::path FileOf(const std::string& name) const;
    BoardList Load(const std::string& name) const;
    // Reads and checks a set's text file, then keeps a copy of it in the folder under the file's
    // own name, replacing a set of that name; returns the name. A refused file changes nothing.
    std::string Import(const std::filesystem::path& file) const;
    bool Has(const std::string& name) const;
    // Keeps `boards` (board n at index n - 1) as the set `name`, replacing a set of that name. A
    // list that cannot be stored or played is refused (SetRefused) and changes nothing.
    void Save(const std::string& name, const std::vector<TBoard>& boards) const;
    // The set whose fingerprint (SetFingerprint) is `fingerprint`; a set that cannot be read is
    // passed over.
    std::optional<NamedSet> FindByFingerprint(std::uint32_t fingerprint) const;

private:
    // Writes the text under a temporary name beside its place first and renames it over the set,
    // so that the folder never holds half a set.
    void Keep(const std::string& name, const std::string& text) const;

    std::filesystem::path folder_;
};

} // namespace obrotki::boards
