// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/OwnSets.h"

#include "boards/BoardCheck.h"
#include "core/DataFile.h"
#include "core/ScrambleCode.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace obrotki::boards {

namespace fs = std::filesystem;

namespace {

// The rules that make a board unplayable: the rest are advice for whoever draws it.
bool Unplayable(Rule rule) { return rule == Rule::BadCell || rule == Rule::NoJunction; }

// Only boards 1 to Count are checked: the ones after it stay empty, and a board with no active
// junction would be refused. The first unplayable finding ends the check, so the error names the
// lowest-numbered bad board.
void RefuseUnplayable(const BoardList& set)
{
    for (int number = 1; number <= set.Count; ++number) {
        const TBoard& board = set.Source.Set.Board(number);
        for (const Violation& found : CheckBoard(board, number, MeasureBoard(board, 0)))
            if (Unplayable(found.Kind))
                throw SetRefused("board " + std::to_string(number) + ": " + found.Text,
                                 {number, found.Row, found.Col});
    }
}

} // namespace

SetRefused::SetRefused(const std::string& message, SourcePlace place)
    : std::runtime_error(message), place_(place)
{
}

BoardList ReadOwnSet(std::string_view text)
{
    BoardList set;
    try {
        set = ParseBoardList(text);
    } catch (const SourceError& error) {
        // A parse error becomes a SetRefused with its message and place kept, so callers handle a
        // single type for bad text and unplayable boards.
        throw SetRefused(error.what(), error.Place());
    }
    RefuseUnplayable(set);
    return set;
}

BoardList LoadOwnSet(const fs::path& file)
{
    std::string text;
    try {
        text = ReadTextFile(file);
    } catch (const std::exception& error) {
        throw SetRefused(error.what(), {});
    }
    return ReadOwnSet(text);
}

BoardSet ExportedBoards(const BoardList& set)
{
    BoardSet exported = set.Source.Set;
    // Without this return a Count of 0 would make the remainder below divide by zero.
    if (set.Count <= 0)
        return exported;
    // Boards 1 to Count are already in the copy. With Count 3, board 4 takes (4 - 1) % 3 + 1 = 1,
    // board 6 takes 3 and board 100 takes 1.
    for (int number = set.Count + 1; number <= kBoardCount; ++number)
        exported.Board(number) = set.Source.Set.Board((number - 1) % set.Count + 1);
    return exported;
}

std::vector<std::uint8_t> ExportBytes(const BoardList& set)
{
    // A new BoardSource has no trailing bytes, so whatever the set's text holds after board 100 is
    // left out.
    BoardSource file;
    file.Set = ExportedBoards(set);
    return ToBytes(file);
}

void ExportOwnSet(const BoardList& set, const fs::path& file) { WriteBinaryFile(file, ExportBytes(set)); }

// Since the repeated boards are hashed, a list of one board and a list holding that board twice
// share a fingerprint when their leading fields match.
std::uint32_t SetFingerprint(const BoardList& set) { return BoardSetFingerprint(ExportedBoards(set)); }

SetFolder::SetFolder(fs::path folder) : folder_(std::move(folder)) {}

std::vector<std::string> SetFolder::Names() const
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code form yields an empty range for a missing folder instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder_, error))
        if (entry.is_regular_file(error) && entry.path().extension() == kSetFileExtension)
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting also decides which of several matching sets
    // FindByFingerprint returns.
    std::sort(names.begin(), names.end());
    return names;
}

// A set's name comes from the settings file too: only a plain file name may name a file, so that
// no name reaches outside the folder.
fs::path SetFolder::FileOf(const std::string& name) const
{
    const fs::path file(name);
    // "a/b" fails because its filename is "b", but "." and ".." equal their own filename and need
    // separate tests. So does a backslash, which is an ordinary character in POSIX paths.
    if (name.empty() || file.filename() != file || name == "." || name == ".." ||
        name.find('\\') != std::string::npos)
        throw std::invalid_argument("\"" + name + "\" is no name of a board set");
    // The extension is appended to the string, so the set "a.b" becomes "a.b.txt" and keeps its
    // dot.
    return folder_ / (name + kSetFileExtension);
}

BoardList SetFolder::Load(const std::string& name) const { return LoadOwnSet(FileOf(name)); }

std::string SetFolder::Import(const fs::path& file) const
{
    const std::string text = ReadTextFile(file);
    // Called only for its exceptions, before Keep touches the folder. The original text is what
    // gets stored, comments and layout included.
    ReadOwnSet(text);
    const std::string name = file.stem().string();
    Keep(name, text);
    return name;
}

bool SetFolder::Has(const std::string& name) const
{
    std::error_code error;
    return fs::is_regular_file(FileOf(name), error);
}

void SetFolder::Save(const std::string& name, const std::vector<TBoard>& boards) const
{
    // This must come before the copy, which would run past the fixed array with more than 100
    // boards.
    if (boards.empty() || boards.size() > static_cast<std::size_t>(kBoardCount))
        throw SetRefused("a set holds 1 to " + std::to_string(kBoardCount) + " boards", {});
    BoardSource source;
    std::copy(boards.begin(), boards.end(), source.Set.Boards);
    const std::string text = FormatBoardList(source, static_cast<int>(boards.size()), name);
    ReadOwnSet(text); // the text as it will be read back
    Keep(name, text);
}

std::optional<NamedSet> SetFolder::FindByFingerprint(std::uint32_t fingerprint) const
{
    for (const std::string& name : Names()) {
        try {
            BoardList set = Load(name);
            if (SetFingerprint(set) == fingerprint)
                return NamedSet{name, std::move(set)};
        } catch (const std::exception&) {
            // A broken set is no set a code can name.
        }
    }
    return std::nullopt;
}

void SetFolder::Keep(const std::string& name, const std::string& text) const
{
    // A bad name throws here, before the folder is created.
    const fs::path file = FileOf(name);
    fs::create_directories(folder_);
    CreateRecordFile(file.string(), text.data(), text.size());
}

} // namespace obrotki::boards
