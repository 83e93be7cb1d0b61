// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's own sets: what their import refuses and where, the folder that keeps them, and the
// exported board file, byte for byte as the board tool compiles it.
#include "boards/OwnSets.h"
#include "core/OutsideText.h"
#include "tests/support/TempDir.h"
#include "tools/boardtool/BoardCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace obrotki::boards {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ScopedWorkDir;

// A failed ASSERT leaves this helper but not the test that called it; the test goes on and its own
// checks follow.
void RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(boardtool::RunBoardTool(args, out, err), boardtool::kExitOk) << err.str();
}

// The first `count` boards of the one-junction test set, in the text form.
std::string SetText(int count)
{
    // `count` runs from 1 to 100, the boards the test set has.
    const BoardSource source = ParseBoardText(ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE));
    return FormatBoardList(source, count, "A player's set");
}

// The text with the line of cell row `row` of board `board` replaced (or removed when
// `line` is empty).
std::string WithRow(std::string text, int board, int row, const std::string& line)
{
    // The colon belongs to the pattern: without it "board 1" would also match "board 10". Rows
    // count from 0, so row 3 lies 3 + 2 = 5 line breaks after the title.
    std::size_t pos = text.find("board " + std::to_string(board) + ":");
    for (int skip = 0; skip < row + 2; ++skip) // the title line, the note line, the rows before
        pos = text.find('\n', pos) + 1;
    // `end` lies past the row's line break, so removing a row takes the whole line and leaves no
    // blank one in its place.
    const std::size_t end = text.find('\n', pos) + 1;
    text.replace(pos, end - pos, line.empty() ? "" : line + "\n");
    return text;
}

// Clears the flags of rows 1 to 8, the rows that carry them. The cells of these rows all become
// '0' too, which is allowed, so the lack of an active junction is the only reason to refuse the
// board.
std::string WithoutJunctions(const std::string& text, int board)
{
    std::string result = text;
    for (int row = 1; row <= 8; ++row) {
        std::string line = std::string(11, '0') + "  ........";
        result = WithRow(result, board, row, line);
    }
    return result;
}

// In `place` the board counts from 1, the row and column from 0. A row or column of -1 means the
// refusal concerns the whole board or the whole row; board 0 means there is no board to name.
struct RefusedCase {
    const char* what;
    std::string text;
    SourcePlace place;
};

TEST(OwnSetImport, RefusesWhatCannotBeStoredOrPlayedNamingTheBoardAndCell)
{
    const std::string three = SetText(3);
    const std::string hundred = SetText(100);
    // The escape {0141} is a proper token that ParseBoardText takes, yet a set holding it is
    // refused: import asks for cells that can be shown, not just for text that can be read. For
    // the missing row the place is the row that was expected, 10.
    const std::vector<RefusedCase> cases = {
        {"a bad cell token", WithRow(three, 2, 3, "0..x......0  ........"), {2, 3, 3}},
        {"a cell the board cannot show", WithRow(three, 2, 4, "0...{0141}.....0  ........"), {2, 4, 4}},
        {"a row of ten cells", WithRow(three, 2, 5, "0........0  ........"), {2, 5, -1}},
        {"a junction row of seven flags", WithRow(three, 3, 6, "0.........0  ......."), {3, 6, -1}},
        {"a missing row", WithRow(three, 2, 10, ""), {2, 10, -1}},
        {"a board with no active junction", WithoutJunctions(three, 3), {3, -1, -1}},
        {"more than 100 boards", hundred + "\nboard 101:\n;\n" + three.substr(three.find("00000")), {101, -1, -1}},
        {"no board at all", "# nothing here\n", {0, -1, -1}},
    };
    for (const RefusedCase& c : cases) {
        try {
            ReadOwnSet(c.text);
            // Reported without leaving the loop, so one set wrongly taken does not hide the
            // results of the cases after it.
            ADD_FAILURE() << c.what << " was taken";
        } catch (const SetRefused& refused) {
            EXPECT_EQ(refused.Place().Board, c.place.Board) << c.what << ": " << refused.what();
            EXPECT_EQ(refused.Place().Row, c.place.Row) << c.what << ": " << refused.what();
            EXPECT_EQ(refused.Place().Col, c.place.Col) << c.what << ": " << refused.what();
            if (c.place.Board > 0) {
                const std::string board = "board " + std::to_string(c.place.Board);
                EXPECT_NE(std::string(refused.what()).find(board), std::string::npos) << refused.what();
            }
        }
    }
}

TEST(OwnSetImport, TakesSetsTheBoardRulesOnlyAdviseAgainst)
{
    // Two boards alike, and a board of blank cells only, whose junction changes nothing.
    BoardSource source = ParseBoardText(ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE));
    // Both oddities are put in before the text is made, so they pass through formatting and
    // reading like a player's file. Board 3 keeps its junction flags, since without an active
    // junction it would be refused.
    source.Set.Board(2) = source.Set.Board(1);
    for (auto& row : source.Set.Board(3).Cells)
        for (TCell& cell : row)
            cell = {0, 0};
    const BoardList set = ReadOwnSet(FormatBoardList(source, 3, ""));
    EXPECT_EQ(set.Count, 3);
    EXPECT_TRUE(set.Source.Set.Board(2) == source.Set.Board(1));
}

// The export is what the board tool compiles from the set's boards repeated up to board 100.
TEST(OwnSetExport, IsTheBoardFileTheToolCompilesFromTheSetRepeated)
{
    ScopedWorkDir dir;
    const BoardSource all = ParseBoardText(ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE));
    for (const int count : {1, 3, 99, 100}) {
        SCOPED_TRACE(count);
        BoardSource repeated;
        // The boards repeat in turn: with 3 boards, board 4 is (4 - 1) % 3 + 1 = 1 again, and with
        // 99 it is board 100 alone that starts over at 1. A set of 100 is left as it is.
        for (int number = 1; number <= kBoardCount; ++number)
            repeated.Set.Board(number) = all.Set.Board((number - 1) % count + 1);
        WriteTextFile("repeated.txt", FormatBoardText(repeated, ""));
        RunTool({"compile", "repeated.txt", "tool.dat"});

        ExportOwnSet(ReadOwnSet(SetText(count)), "Plansze.dat");
        EXPECT_EQ(fs::file_size("Plansze.dat"), sizeof(BoardSet));
        // The repeated source has no titles while the player's set comes from the titled source.
        // Equal bytes show that titles leave no trace in a board file.
        EXPECT_EQ(ReadBytes("Plansze.dat"), ReadBytes("tool.dat"));
    }
}

TEST(OwnSetExport, RoundTripsTheToolsTextThroughTheFolderByteForByte)
{
    ScopedWorkDir dir;
    // The text to import is produced by the tool itself, from a compiled file. It is therefore in
    // the tool's own form, and the texts can be compared byte for byte as well as the board files.
    RunTool({"compile", OBROTKI_ONE_JUNCTION_SOURCE, "tool.dat"});
    RunTool({"decompile", "tool.dat", "set.txt"});

    const SetFolder folder;
    const std::string name = folder.Import("set.txt");
    ExportOwnSet(folder.Load(name), "exported.dat");
    RunTool({"decompile", "exported.dat", "again.txt"});

    EXPECT_EQ(ReadBytes("exported.dat"), ReadBytes("tool.dat"));
    EXPECT_EQ(ReadBytes("again.txt"), ReadBytes("set.txt"));
    // The folder keeps the imported text itself, not a rewritten form of it.
    EXPECT_EQ(ReadBytes(folder.FileOf(name)), ReadBytes("set.txt"));
}

TEST(SetFolder, KeepsImportedSetsByNameAndARefusedImportChangesNothing)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    // Asking for the names before the first import must give an empty list, not an error about a
    // missing directory.
    EXPECT_TRUE(folder.Names().empty()) << "no folder yet";

    WriteTextFile("mine.txt", SetText(3));
    WriteTextFile("Another set.txt", SetText(1));
    EXPECT_EQ(folder.Import("mine.txt"), "mine");
    EXPECT_EQ(folder.Import("Another set.txt"), "Another set");
    // Written after the imports, which have created the folder. A file without the .txt ending
    // must not turn up among the names.
    WriteTextFile(folder.Folder() / "notes.md", "not a set");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Another set", "mine"}));
    EXPECT_EQ(fs::path(kSetFolderName), folder.Folder());

    // A broken file of the same name leaves the set it would replace as it was.
    WriteTextFile("mine.txt", WithRow(SetText(3), 1, 2, "0..?......0  ........"));
    // The bad token sits in the first board, and the import has to find it before it touches the
    // stored set: the three boards are still there afterwards.
    EXPECT_THROW(folder.Import("mine.txt"), SetRefused);
    EXPECT_EQ(folder.Load("mine").Count, 3);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Another set", "mine"}));

    // A good one replaces it.
    WriteTextFile("mine.txt", SetText(5));
    folder.Import("mine.txt");
    EXPECT_EQ(folder.Load("mine").Count, 5);
}

// Copies the first Count boards into a list, the form that Save takes and that can be compared as
// a whole. Being a copy, the list outlives a set that was just a temporary.
std::vector<TBoard> BoardsOf(const BoardList& set)
{
    return {set.Source.Set.Boards, set.Source.Set.Boards + set.Count};
}

TEST(SetFolder, SavesAListThatReadsBackAsItWasAndRefusesOneThatCannotBePlayed)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    const std::vector<TBoard> three = BoardsOf(ReadOwnSet(SetText(3)));
    folder.Save("mine", three);
    EXPECT_EQ(BoardsOf(folder.Load("mine")), three);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"mine"});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Folder()), fs::directory_iterator()), 1) << "no copy left";
    // Read before the refused saves, to be compared with the file after them.
    const auto kept = ReadBytes(folder.FileOf("mine"));

    std::vector<TBoard> unplayable = three;
    // Index 1 of the list is board 2, the number the refusal has to give.
    std::fill(std::begin(unplayable[1].Junctions), std::end(unplayable[1].Junctions), 0);
    try {
        folder.Save("mine", unplayable);
        ADD_FAILURE() << "a board with no junction was saved";
    } catch (const SetRefused& refused) {
        EXPECT_EQ(refused.Place().Board, 2);
    }
    // One board more than a set can hold, and on the next line none at all: both ends of the
    // allowed range, 1 to 100.
    EXPECT_THROW(folder.Save("mine", std::vector<TBoard>(kBoardCount + 1, three[0])), SetRefused);
    EXPECT_THROW(folder.Save("mine", {}), SetRefused);
    // A bad name is an error of another type than a bad list. The boards are valid here, so the
    // name must be the cause, and the last check makes sure no file appeared beside the folder.
    EXPECT_THROW(folder.Save("../mine", three), std::invalid_argument);
    EXPECT_EQ(ReadBytes(folder.FileOf("mine")), kept);
    EXPECT_FALSE(fs::exists("mine.txt"));
}

TEST(SetFolder, FindsTheSetOfAFingerprintPassingOverBrokenSets)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    folder.Save("one", BoardsOf(ReadOwnSet(SetText(1))));
    folder.Save("two", BoardsOf(ReadOwnSet(SetText(2))));
    // Written straight into the folder, past Save and Import, which would both refuse it. The
    // search must step over it and still find the set asked for.
    WriteTextFile(folder.FileOf("broken"), "not a set");
    const std::uint32_t two = SetFingerprint(folder.Load("two"));
    EXPECT_NE(two, SetFingerprint(folder.Load("one")));
    const std::optional<NamedSet> found = folder.FindByFingerprint(two);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name, "two");
    EXPECT_EQ(found->Set.Count, 2);
    // Flipping the lowest bit gives a fingerprint that no set in the folder has, and the answer is
    // empty, not the nearest set.
    EXPECT_FALSE(folder.FindByFingerprint(two ^ 1U));
}

// A name read from the settings file names a set in the folder or none: never a file elsewhere.
TEST(SetFolder, ANameThatWouldLeaveTheFolderNamesNoSet)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    WriteTextFile("outside.txt", SetText(2));
    fs::create_directories(folder.Folder() / "inner");
    WriteTextFile(folder.Folder() / "inner" / "deep.txt", SetText(2));
    for (const char* name : {"../outside", "/tmp/outside", "inner/deep", "inner\\deep", "..", ".", ""})
        EXPECT_THROW(folder.Load(name), std::invalid_argument) << name;
    // A name that could not be listed, typed or kept in the settings file names no set either.
    WriteTextFile(folder.Folder() / "a.txt", SetText(2));
    for (const std::string& name : {std::string("a\0b", 3), std::string("a\x1b[2J"), std::string("a\nb"),
                                   std::string("a\x7f"), std::string("a\xc2\x9b"), std::string("\xff\xfe")})
        EXPECT_THROW(folder.FileOf(name), std::invalid_argument) << ShortExcerpt(name);
    EXPECT_EQ(folder.FileOf("Żółć 1"), folder.Folder() / "Żółć 1.txt");
}

// Only the folder's own regular files are sets: a link to a file elsewhere is neither listed nor
// read, a link to a set in the folder is.
TEST(SetFolder, ListsAndReadsOnlyRegularFilesOfTheFolderItself)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    folder.Save("own", BoardsOf(ReadOwnSet(SetText(2))));
    WriteTextFile("outside.txt", SetText(3));
    fs::create_symlink("../outside.txt", folder.Folder() / "away.txt");
    fs::create_symlink("own.txt", folder.Folder() / "alias.txt");
    fs::create_directory(folder.Folder() / "folder.txt");
    WriteTextFile(folder.Folder() / "\xff.txt", SetText(1));
    const SetListing listing = folder.List();
    EXPECT_EQ(listing.Names, (std::vector<std::string>{"alias", "own"}));
    EXPECT_EQ(listing.LeftOut, 1);
    EXPECT_EQ(folder.Load("alias").Count, 2);
    EXPECT_THROW(folder.Load("away"), SetRefused);
    EXPECT_THROW(folder.Load("folder"), SetRefused);
    EXPECT_FALSE(folder.FindByFingerprint(SetFingerprint(ReadOwnSet(SetText(3))))) << "the set outside is no set here";
}

// A set file is read whole only within the bound: the set it holds may be found by its code until
// the file grows past it.
TEST(SetFolder, ReadsASetFileOnlyWithinTheBound)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    const std::string set = SetText(2);
    const std::string fits = set + "#" + std::string(kSetFileLimit - set.size() - 2, 'c') + "\n";
    ASSERT_EQ(fits.size(), kSetFileLimit);
    fs::create_directories(folder.Folder());
    WriteTextFile(folder.Folder() / "fits.txt", fits);
    const std::uint32_t fingerprint = SetFingerprint(folder.Load("fits"));
    EXPECT_TRUE(folder.FindByFingerprint(fingerprint));
    WriteTextFile(folder.Folder() / "fits.txt", fits + "\n");
    EXPECT_THROW(folder.Load("fits"), SetRefused);
    EXPECT_FALSE(folder.FindByFingerprint(fingerprint));
}

// A save removes the copies of sets that a copy of the game killed in the middle of its save left.
TEST(SetFolder, ASaveRemovesCopiesLeftByAKilledSave)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    fs::create_directories(folder.Folder());
    for (const char* left : {"mine.txt.4242.new", "other.txt.1.new"})
        WriteTextFile(folder.Folder() / left, "board 1:");
    for (const char* kept : {"notes.new", "mine.txt.new", "mine.dat.77.new"})
        WriteTextFile(folder.Folder() / kept, "kept");
    folder.Save("mine", BoardsOf(ReadOwnSet(SetText(1))));
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder.Folder()))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"mine.dat.77.new", "mine.txt", "mine.txt.new", "notes.new"}));
}

// A set is removed or renamed only when it is a regular file of the folder itself; a rename
// replaces a set of the new name at once and keeps the text as it was.
TEST(SetFolder, RemovesAndRenamesOnlyItsOwnSets)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    folder.Save("own", BoardsOf(ReadOwnSet(SetText(2))));
    folder.Save("other", BoardsOf(ReadOwnSet(SetText(3))));
    const std::vector<unsigned char> own = ReadBytes(folder.FileOf("own"));
    WriteTextFile("outside.txt", SetText(3));
    fs::create_symlink("../outside.txt", folder.Folder() / "away.txt");

    folder.Rename("own", "other");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"other"});
    EXPECT_EQ(ReadBytes(folder.FileOf("other")), own);
    folder.Rename("other", "other");
    EXPECT_EQ(ReadBytes(folder.FileOf("other")), own) << "a set named as it is stays";
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"missing", "x"}, {"away", "x"}}) {
        EXPECT_THROW(folder.Rename(from, to), SetRefused) << from;
        EXPECT_THROW(folder.Remove(from), SetRefused) << from;
    }
    EXPECT_THROW(folder.Rename("other", "../out"), std::invalid_argument);
    EXPECT_THROW(folder.Rename("other", ""), std::invalid_argument);
    EXPECT_TRUE(fs::exists("outside.txt")) << "a link's target is never touched";

    folder.Remove("other");
    EXPECT_FALSE(folder.Has("other"));
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(fs::is_symlink(folder.Folder() / "away.txt")) << "the link is left alone";
}

// Every refusal says its reason as a kind with the figures it names, for the windows to word,
// and in English as what() says it.
TEST(SetFolder, ARefusalCarriesItsReasonAndFigures)
{
    ScopedWorkDir dir;
    const SetFolder folder;
    fs::create_directories(folder.Folder());
    struct Case {
        std::string text;
        Fault kind;
        std::vector<std::string> args;
        const char* english;
    };
    const std::vector<Case> cases = {
        {WithRow(SetText(2), 2, 3, "0...2x2...0  ........"), Fault::UnknownCellToken, {"x"}, "unknown cell token 'x'"},
        {WithoutJunctions(SetText(2), 2), Fault::NoJunction, {"2"}, "board 2: no active junction"},
        {"# nothing\n", Fault::NoBoard, {}, "the file holds no board"},
        {"plansza 1\n", Fault::NotABoardLine, {"plansza 1"}, "expected 'board N: title', found 'plansza 1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        try {
            ReadOwnSet(c.text);
            ADD_FAILURE() << "not refused";
        } catch (const SetRefused& refused) {
            EXPECT_EQ(refused.Detail().Kind, c.kind);
            EXPECT_EQ(refused.Detail().Args, c.args);
            EXPECT_NE(std::string(refused.what()).find(c.english), std::string::npos) << refused.what();
        }
    }
    try {
        folder.Load("missing");
        ADD_FAILURE() << "not refused";
    } catch (const SetRefused& refused) {
        EXPECT_EQ(refused.Detail().Kind, Fault::NoSuchSet);
        EXPECT_EQ(refused.Detail().Args, std::vector<std::string>{"missing"});
    }
}

} // namespace
} // namespace obrotki::boards
