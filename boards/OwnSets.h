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
// is one, and the line of the text where the text breaks its form (0 otherwise).
class SetRefused : public std::runtime_error {
public:
    explicit SetRefused(FaultDetail fault, SourcePlace place = {}, int line = 0);
    // A text that does not follow the form.
    explicit SetRefused(const SourceError& error);
    const SourcePlace& Place() const { return place_; }
    const FaultDetail& Detail() const { return fault_; }
    int Line() const { return line_; }

private:
    SourcePlace place_;
    FaultDetail fault_;
    int line_;
};

// The most bytes a set file may hold. The text form of a set of 100 boards takes about 100 KiB
// at most (every cell and junction flag written as an escape, about 1 KiB a board); the rest
// leaves room for titles, notes and comments. A larger file is refused before it is read.
inline constexpr std::size_t kSetFileLimit = 1024 * 1024;

// The set of a text. Refused is only what cannot be stored (a bad cell token, a wrong count of
// rows or cells, no board or more than 100) or played (a cell the board cannot show, a board
// with no active junction); whatever else the board rules say about a set is advice.
BoardList ReadOwnSet(std::string_view text);
// The text of a set file: a regular file of at most kSetFileLimit bytes (a FIFO, a device or a
// directory is refused without waiting for it). A file that cannot be read is refused too.
std::string ReadSetFile(const std::filesystem::path& file);
// ReadOwnSet of ReadSetFile.
BoardList LoadOwnSet(const std::filesystem::path& file);
// The set of a board file's bytes: exactly sizeof(BoardSet) of them holding a zero byte, which
// no text holds, are the binary form of Plansze.dat and its 100 boards; any other bytes are the
// text form (ReadOwnSet). Unplayable boards are refused in both forms.
BoardList ReadSetOfEitherForm(std::string_view bytes);
// ReadSetOfEitherForm of ReadSetFile.
BoardList LoadSetOfEitherForm(const std::filesystem::path& file);

// The 100 boards of the exported board file: the set's boards over and over from board 1, so
// that every board the game may draw from the file is one of the set. The leading field is the
// set's.
BoardSet ExportedBoards(const BoardList& set);
// The exported board file's bytes, sizeof(BoardSet) of them: trailing bytes are not exported.
std::vector<std::uint8_t> ExportBytes(const BoardList& set);

// Why an export is not written: its target is one of the game's own files, or something there
// is no regular file (a directory, a device, a link to one).
class ExportRefused : public std::runtime_error {
public:
    enum class Reason { GameFile, NotAFile };
    ExportRefused(Reason reason, const std::filesystem::path& file);
    Reason Why() const { return reason_; }

private:
    Reason reason_;
};

// Whether `target` is, or would become, one of `gameFiles`: the same file through any link or
// other name, or the same name in the same folder in any letter case (the game finds its files so).
bool IsOneOf(const std::filesystem::path& target, const std::vector<std::filesystem::path>& gameFiles);
// Writes the exported board file at `file` under a temporary name and renames it over the file,
// so a failure leaves the file that was there whole (ReplaceOutsideFile, which also takes away the
// copies of exports killed in the middle). A target that IsOneOf `gameFiles` or is no regular
// file is refused (ExportRefused) and nothing is written.
void ExportOwnSet(const BoardList& set, const std::filesystem::path& file,
                  const std::vector<std::filesystem::path>& gameFiles = {});
// The fingerprint that names a set in the history and in its boards' codes: that of its exported
// board file.
std::uint32_t SetFingerprint(const BoardList& set);

// A set of the folder with its name.
struct NamedSet {
    std::string Name;
    BoardList Set;
};

// The sets of the folder, and how many of its set files were left out because their names are
// no names of a set (not valid UTF-8, or holding a control character).
struct SetListing {
    std::vector<std::string> Names;
    int LeftOut = 0;
};

// A set file read and checked for import, not kept yet.
struct ImportedSet {
    std::string Name;
    std::string Text;
};

// The folder of a player's sets, each a text file named after its set. Only regular files that
// lie in the folder itself are sets: a link to anywhere else is neither listed nor read.
class SetFolder {
public:
    explicit SetFolder(std::filesystem::path folder = kSetFolderName);

    const std::filesystem::path& Folder() const { return folder_; }
    // The names of the sets in the folder, sorted; none while there is no folder.
    SetListing List() const;
    std::vector<std::string> Names() const;
    // The set file of `name`. A name is a plain file name of valid UTF-8 without control
    // characters, as only such a name can be listed, typed and kept in the settings file; any
    // other raises std::invalid_argument.
    std::filesystem::path FileOf(const std::string& name) const;
    BoardList Load(const std::string& name) const;
    // Reads and checks a set's text file, which the folder keeps under the file's own name.
    ImportedSet ReadImport(const std::filesystem::path& file) const;
    // Keeps a copy of a file read by ReadImport in the folder, replacing a set of its name;
    // returns the name.
    std::string Import(const ImportedSet& imported) const;
    // ReadImport, then Import. A refused file changes nothing.
    std::string Import(const std::filesystem::path& file) const;
    bool Has(const std::string& name) const;
    // Keeps `boards` (board n at index n - 1) as the set `name`, replacing a set of that name. A
    // list that cannot be stored or played is refused (SetRefused) and changes nothing.
    void Save(const std::string& name, const std::vector<TBoard>& boards) const;
    // Takes the set `name` out of the folder. A name the folder does not hold as a set of its own
    // is refused (SetRefused), and nothing changes.
    void Remove(const std::string& name) const;
    // The set `from` is named `to` from now on, replacing a set of that name; its text stays as it
    // is. Refused as Remove is; a name that names no set raises std::invalid_argument.
    void Rename(const std::string& from, const std::string& to) const;
    // The set whose fingerprint (SetFingerprint) is `fingerprint`; a set that cannot be read is
    // passed over.
    std::optional<NamedSet> FindByFingerprint(std::uint32_t fingerprint) const;

private:
    // Writes the text under a temporary name beside its place first and renames it over the set,
    // so that the folder never holds half a set. Under the folder's lock, which every copy of the
    // game takes for a change in it, so that copies left by one killed in the middle of a change
    // are known to be stale and removed.
    void Keep(const std::string& name, const std::string& text) const;
    void RemoveCopiesLeftBehind() const;
    // The set file of `name`, which must lie in the folder itself; SetRefused otherwise.
    std::filesystem::path SetFileInFolder(const std::string& name) const;

    std::filesystem::path folder_;
};

} // namespace obrotki::boards
