// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/OwnSets.h"

#include "boards/BoardCheck.h"
#include "core/DataFile.h"
#include "core/Errors.h"
#include "core/OutsideFiles.h"
#include "core/OutsideText.h"
#include "core/ScrambleCode.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace obrotki::boards {

namespace fs = std::filesystem;

namespace {

// The rules that make a board unplayable: the rest are advice for whoever draws it.
bool Unplayable(Rule rule) { return rule == Rule::BadCell || rule == Rule::NoJunction; }

void RefuseUnplayable(const BoardList& set)
{
    for (int number = 1; number <= set.Count; ++number) {
        const TBoard& board = set.Source.Set.Board(number);
        for (const Violation& found : CheckBoard(board, number, MeasureBoard(board, 0)))
            if (Unplayable(found.Kind)) {
                const std::string numberText = std::to_string(number);
                if (found.Kind == Rule::BadCell)
                    throw SetRefused({Fault::BadCell, {numberText, std::to_string(found.Row), std::to_string(found.Col)}},
                                     {number, found.Row, found.Col});
                throw SetRefused({Fault::NoJunction, {numberText}}, {number, -1, -1});
            }
    }
}

// Another copy of the game changes the folder for the few milliseconds of one set's copy.
constexpr std::chrono::milliseconds kFolderLockWait{250};

std::string Quoted(const fs::path& file) { return "'" + ShortExcerpt(file.string()) + "'"; }

// A file's name as a refusal quotes it.
std::string Excerpt(const fs::path& file) { return ShortExcerpt(file.string()); }

SetRefused ReadRefusal(const FileRefused& refused, const fs::path& file)
{
    if (refused.Why() == FileRefused::Reason::TooLarge)
        return SetRefused({Fault::FileTooLarge, {Excerpt(file), std::to_string(kSetFileLimit / 1024)}});
    return SetRefused({Fault::NotAFile, {Excerpt(file)}});
}

std::string Lowered(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The file a path names once the links of its folder are followed; the last part stays as
// named, so that a path that names nothing yet can be compared too.
fs::path Resolved(const fs::path& file)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return folder / absolute.filename();
}

// The same file through any link or other name, or the same name in the same folder in any
// letter case, as the game finds its data files.
bool SameFile(const fs::path& one, const fs::path& other)
{
    std::error_code error;
    if (fs::equivalent(one, other, error))
        return true;
    const fs::path a = Resolved(one);
    const fs::path b = Resolved(other);
    return a.parent_path() == b.parent_path() && Lowered(a.filename().string()) == Lowered(b.filename().string());
}

// A name the folder lists and the settings file can keep.
bool IsSetName(const std::string& name) { return IsValidUtf8(name) && !HoldsControlCharacter(name); }

// The regular file a set's path leads to, when that file lies in the folder itself.
std::optional<fs::path> FileInFolder(const fs::path& file, const fs::path& folder)
{
    std::error_code error;
    const fs::path target = fs::canonical(file, error);
    if (error || !fs::is_regular_file(fs::symlink_status(target, error)))
        return std::nullopt;
    if (target.parent_path() != fs::canonical(folder, error) || error)
        return std::nullopt;
    return target;
}

// The text of a set file read at `path` (`file`, as the player named it, for the refusal).
std::string ReadSetText(const fs::path& path, const fs::path& file, Links links)
{
    try {
        return ReadBoundedFile(path.string(), kSetFileLimit, links);
    } catch (const FileRefused& refused) {
        throw ReadRefusal(refused, file);
    } catch (const IoError& error) {
        throw SetRefused({Fault::CannotRead, {Excerpt(file), std::strerror(error.Code()), std::to_string(error.Code())}});
    }
}

} // namespace

SetRefused::SetRefused(FaultDetail fault, SourcePlace place, int line)
    : std::runtime_error(EnglishText(fault)), place_(place), fault_(std::move(fault)), line_(line)
{
}

SetRefused::SetRefused(const SourceError& error)
    : std::runtime_error(error.what()), place_(error.Place()), fault_(error.Detail()), line_(error.Line())
{
}

BoardList ReadOwnSet(std::string_view text)
{
    BoardList set;
    try {
        set = ParseBoardList(text);
    } catch (const SourceError& error) {
        throw SetRefused(error);
    }
    RefuseUnplayable(set);
    return set;
}

std::string ReadSetFile(const fs::path& file) { return ReadSetText(file, file, Links::Follow); }

BoardList LoadOwnSet(const fs::path& file) { return ReadOwnSet(ReadSetFile(file)); }

BoardList ReadSetOfEitherForm(std::string_view bytes)
{
    const bool binary = bytes.size() == sizeof(BoardSet) && bytes.find('\0') != std::string_view::npos;
    if (!binary)
        return ReadOwnSet(bytes);
    BoardList set;
    std::memcpy(static_cast<void*>(&set.Source.Set), bytes.data(), sizeof(BoardSet));
    set.Count = kBoardCount;
    RefuseUnplayable(set);
    return set;
}

BoardList LoadSetOfEitherForm(const fs::path& file) { return ReadSetOfEitherForm(ReadSetFile(file)); }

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

ExportRefused::ExportRefused(Reason reason, const fs::path& file)
    : std::runtime_error(Quoted(file) + (reason == Reason::GameFile ? " is one of the game's own files" : " is no regular file")),
      reason_(reason)
{
}

bool IsOneOf(const fs::path& target, const std::vector<fs::path>& gameFiles)
{
    return std::any_of(gameFiles.begin(), gameFiles.end(), [&](const fs::path& file) { return SameFile(target, file); });
}

void ExportOwnSet(const BoardList& set, const fs::path& file, const std::vector<fs::path>& gameFiles)
{
    if (IsOneOf(file, gameFiles))
        throw ExportRefused(ExportRefused::Reason::GameFile, file);
    if (!MayReplace(file.string()))
        throw ExportRefused(ExportRefused::Reason::NotAFile, file);
    const std::vector<std::uint8_t> bytes = ExportBytes(set);
    ReplaceOutsideFile(file.string(), bytes.data(), bytes.size());
}

// Since the repeated boards are hashed, a list of one board and a list holding that board twice
// share a fingerprint when their leading fields match.
std::uint32_t SetFingerprint(const BoardList& set) { return BoardSetFingerprint(ExportedBoards(set)); }

SetFolder::SetFolder(fs::path folder) : folder_(std::move(folder)) {}

SetListing SetFolder::List() const
{
    SetListing listing;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().extension() != kSetFileExtension || !FileInFolder(entry.path(), folder_))
            continue;
        const std::string name = entry.path().stem().string();
        if (IsSetName(name))
            listing.Names.push_back(name);
        else
            ++listing.LeftOut;
    }
    std::sort(listing.Names.begin(), listing.Names.end());
    return listing;
}

std::vector<std::string> SetFolder::Names() const { return List().Names; }

// A set's name comes from the settings file too: only a plain file name may name a file, so that
// no name reaches outside the folder.
fs::path SetFolder::FileOf(const std::string& name) const
{
    const fs::path file(name);
    if (name.empty() || !IsSetName(name) || file.filename() != file || name == "." || name == ".."
        || name.find('\\') != std::string::npos)
        throw std::invalid_argument("\"" + ShortExcerpt(name) + "\" is no name of a board set");
    return folder_ / (name + kSetFileExtension);
}

fs::path SetFolder::SetFileInFolder(const std::string& name) const
{
    const fs::path file = FileOf(name);
    const std::optional<fs::path> inFolder = FileInFolder(file, folder_);
    if (!inFolder) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(file, error)))
            throw SetRefused({Fault::NoSuchSet, {ShortExcerpt(name)}});
        throw SetRefused({Fault::NotInFolder, {Excerpt(file)}});
    }
    return *inFolder;
}

BoardList SetFolder::Load(const std::string& name) const
{
    return ReadOwnSet(ReadSetText(SetFileInFolder(name), FileOf(name), Links::Refuse));
}

void SetFolder::Remove(const std::string& name) const
{
    const FolderLock lock(folder_.string(), kFolderLockWait);
    const fs::path file = SetFileInFolder(name);
    std::error_code error;
    if (!fs::remove(file, error) || error)
        throw SetRefused({Fault::CannotRemove, {Excerpt(file), error.message()}});
}

// The file is renamed within the folder, which replaces a set of the new name at once: the folder
// never holds neither set, nor half of one.
void SetFolder::Rename(const std::string& from, const std::string& to) const
{
    const fs::path target = FileOf(to);
    const FolderLock lock(folder_.string(), kFolderLockWait);
    const fs::path file = SetFileInFolder(from);
    if (from == to)
        return;
    std::error_code error;
    fs::rename(file, target, error);
    if (error)
        throw SetRefused({Fault::CannotRename, {Excerpt(file), error.message()}});
}

ImportedSet SetFolder::ReadImport(const fs::path& file) const
{
    const std::string name = file.stem().string();
    FileOf(name); // a file whose name names no set is refused before anything is read
    ImportedSet imported{name, ReadSetFile(file)};
    ReadOwnSet(imported.Text);
    return imported;
}

std::string SetFolder::Import(const ImportedSet& imported) const
{
    Keep(imported.Name, imported.Text);
    return imported.Name;
}

std::string SetFolder::Import(const fs::path& file) const { return Import(ReadImport(file)); }

bool SetFolder::Has(const std::string& name) const
{
    std::error_code error;
    return fs::is_regular_file(FileOf(name), error);
}

void SetFolder::Save(const std::string& name, const std::vector<TBoard>& boards) const
{
    if (boards.empty() || boards.size() > static_cast<std::size_t>(kBoardCount))
        throw SetRefused({Fault::WrongListSize, {std::to_string(kBoardCount)}});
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
    const fs::path file = FileOf(name);
    fs::create_directories(folder_);
    const FolderLock lock(folder_.string(), kFolderLockWait);
    RemoveCopiesLeftBehind();
    CreateRecordFile(file.string(), text.data(), text.size());
}

// Copies are made only under the folder's lock, so one found by the lock's holder was left by
// a copy of the game that ended in the middle of a change.
void SetFolder::RemoveCopiesLeftBehind() const
{
    std::error_code error;
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder_, error))
        if (fs::path(FileOfTemporaryCopy(entry.path().filename().string())).extension() == kSetFileExtension)
            left.push_back(entry.path());
    for (const fs::path& copy : left)
        fs::remove(copy, error); // best effort: it only takes room
}

} // namespace obrotki::boards
