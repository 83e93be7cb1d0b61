// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/NamesHarness.h"

#include "boards/BoardEditing.h"
#include "boards/OwnSets.h"
#include "core/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace obrotki::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr char kImportDir[] = "import";
// The longest name of a file the system takes.
constexpr std::size_t kMaxFileName = 255;

// A board the rules take: a frame of stone around digits, one junction.
std::vector<TBoard> PlayableSet()
{
    TBoard board = boards::BlankBoard();
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board.Cells[r][c] = {1, static_cast<char>('0' + (r == 0 || c == 0 || r == 10 || c == 10 ? 0 : (r + c) % 10))};
    board.Junctions[27] = 1;
    return {board};
}

// Every file under the working directory, by its path from there.
std::vector<std::string> AllFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator("."))
        if (!entry.is_directory())
            files.push_back(entry.path().lexically_relative(".").string());
    std::sort(files.begin(), files.end());
    return files;
}

// The name of the set's file is too long for the system.
bool TooLong(const std::string& name) { return name.size() + std::strlen(boards::kSetFileExtension) > kMaxFileName; }

std::optional<fs::path> Accepted(const boards::SetFolder& folder, const std::string& name)
{
    try {
        return folder.FileOf(name);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The path the folder makes of an accepted name is the file the system opens: in the folder,
// under the name and the extension.
void CheckPath(const boards::SetFolder& folder, const std::string& name, const fs::path& file)
{
    Check(file == folder.Folder() / (name + boards::kSetFileExtension), "an accepted name makes another path");
    const std::string opened = file.c_str(); // what the system reads of the path
    const fs::path seen(opened);
    Check(opened.size() == file.native().size(), "the system opens another file than the name's");
    Check(seen.parent_path() == folder.Folder() && seen.filename() != "." && seen.filename() != "..",
          "the file of a set is not in the folder");
}

// The set is kept as the one file of the folder and read back under its name.
// `others` are the files that were there before.
void CheckKept(const boards::SetFolder& folder, const std::string& name, const std::string& what,
               std::vector<std::string> others = {})
{
    others.push_back((folder.Folder() / (name + boards::kSetFileExtension)).string());
    std::sort(others.begin(), others.end());
    Check(AllFiles() == others, what + ": files other than the set's");
    // A name that is no text may be listed in a readable form of its own.
    if (IsUtf8(name))
        Check(folder.Names() == std::vector<std::string>{name}, what + ": the folder lists the set under another name");
    Check(folder.Has(name), what + ": the folder has no set of the name");
    Check(folder.Load(name).Count == 1, what + ": the set does not load back");
}

void SaveUnder(const std::string& name)
{
    EnterEmptyWorkDir();
    const boards::SetFolder folder;
    const std::optional<fs::path> file = Accepted(folder, name);
    if (file)
        CheckPath(folder, name, *file);
    try {
        folder.Save(name, PlayableSet());
    } catch (const IoError& error) {
        // The set is written under a longer name first: a name near the system's limit is a
        // write error, not a refusal.
        Check(file && error.Code() == ENAMETOOLONG, "a set of an accepted name not saved");
        Check(AllFiles().empty(), "a set not saved left files behind");
        return;
    } catch (const std::exception&) {
        Check(!file, "a set of an accepted name refused");
        Check(AllFiles().empty(), "a refused name left files behind");
        return;
    }
    Check(file.has_value(), "a set saved under a refused name");
    CheckKept(folder, name, "saved");
}

// A file of the name imported: the set keeps the file's name without its extension.
void ImportUnder(const std::string& name)
{
    const std::string fileName = name + boards::kSetFileExtension;
    if (fileName.find('/') != std::string::npos || fileName.find('\0') != std::string::npos || TooLong(name))
        return; // no file of the system has such a name
    EnterEmptyWorkDir();
    const boards::SetFolder folder;
    const std::vector<TBoard> set = PlayableSet();
    boards::BoardSource source;
    source.Set.Board(1) = set.front();
    const std::string text = boards::FormatBoardList(source, 1, "imported");
    fs::create_directory(kImportDir);
    const fs::path file = fs::path(kImportDir) / fileName;
    WriteWholeFile(file.string(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    std::string imported;
    try {
        imported = folder.Import(file);
    } catch (const std::exception&) {
        Check(AllFiles() == std::vector<std::string>{file.string()}, "a refused import left files behind");
        return;
    }
    const std::optional<fs::path> kept = Accepted(folder, imported);
    Check(kept.has_value(), "a set imported under a name the folder refuses");
    CheckPath(folder, imported, *kept);
    const auto keptBytes = ReadWholeFile(kept->string());
    Check(keptBytes && std::string(keptBytes->begin(), keptBytes->end()) == text, "the imported set is not the file's");
    CheckKept(folder, imported, "imported", {file.string()});
}

} // namespace

void RunNamesInput(std::span<const std::uint8_t> input)
{
    const std::string name(input.begin(), input.end());
    SaveUnder(name);
    ImportUnder(name);
}

} // namespace obrotki::fuzz
