// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/EditorHarness.h"

#include "boards/BoardEditing.h"
#include "boards/OwnSets.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace obrotki::fuzz {

namespace {

using boards::BoardEditing;

constexpr char kSetName[] = "edited";
// Choice bytes from here to 255, 16 of the 256, make Cell() take the length and the character
// straight from the input.
constexpr std::uint8_t kFirstRawCell = 240;
constexpr char kEditorCells[] = "0123456789*";

// The input read byte by byte; past its end every byte is zero.
class Reader {
public:
    // Keeps a view, not a copy: the input has to outlive the reader.
    explicit Reader(std::span<const std::uint8_t> input) : input_(input) {}
    bool AtEnd() const { return at_ >= input_.size(); }
    std::uint8_t Next() { return at_ < input_.size() ? input_[at_++] : 0; }
    // Gives 0 to limit - 1. The limit has to be above 0, and above 256 the upper values could not
    // be reached from one byte.
    int Below(int limit) { return Next() % limit; }
    TCell Cell()
    {
        const std::uint8_t choice = Next();
        if (choice >= kFirstRawCell) {
            const std::uint8_t length = Next();
            return {length, static_cast<char>(Next())};
        }
        // sizeof counts the closing zero, so there are 12 choices for 11 characters: 13 gives
        // index 1, the cell '1', and 239 gives index 11, the empty cell.
        const std::size_t index = choice % (sizeof kEditorCells); // the last one is empty
        return index + 1 == sizeof kEditorCells ? TCell{0, 0} : TCell{1, kEditorCells[index]};
    }

private:
    std::span<const std::uint8_t> input_;
    std::size_t at_ = 0;
};

// The list as the editor shows it: its boards byte for byte and the board chosen.
struct ListState {
    std::vector<TBoard> boards;
    int current = 1;
    bool operator==(const ListState& other) const
    {
        // The sizes are compared first, since memcmp reads as many boards from the other list as
        // this one has.
        return current == other.current && boards.size() == other.boards.size() &&
               std::memcmp(boards.data(), other.boards.data(), boards.size() * sizeof(TBoard)) == 0;
    }
};

// Copies the boards, so the state stays as it was while later commands change the editor.
ListState StateOf(const BoardEditing& editing) { return {editing.Boards(), editing.Current()}; }

// A board of the game's own set to take as a start: a frame of stone around digits, one junction.
TBoard GameBoard(std::uint8_t seed)
{
    TBoard board = boards::BlankBoard();
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            const bool frame = r == 0 || c == 0 || r == kBoardSize - 1 || c == kBoardSize - 1;
            // The seed shifts the digits, so boards of different seeds differ: with seed 17 the
            // cell at row 2, column 3 gets (6 + 3 + 17) % 10 = 6.
            board.Cells[r][c] = {1, static_cast<char>('0' + (frame ? 0 : (r * 3 + c + seed) % 10))};
        }
    board.Junctions[seed % kJunctionCount] = 1;
    return board;
}

// What taking back and making again must give: the states before each step not yet taken back
// and after each one taken back, as a player would expect them.
class History {
public:
    // Takes the state before the step. A new change drops what could have been made again.
    void Changed(ListState before)
    {
        undo_.push_back(std::move(before));
        // Beyond the editor's depth the oldest state goes, so the model runs out of steps at the
        // same undo as the editor should.
        if (undo_.size() > boards::kUndoDepth)
            undo_.erase(undo_.begin());
        redo_.clear();
    }
    void Forget()
    {
        undo_.clear();
        redo_.clear();
    }
    // Runs after each command, also inside a stroke. The model's lists stay as they are until the
    // stroke ends, so both answers must hold still until then.
    void CheckCan(const BoardEditing& editing) const
    {
        Check(editing.CanUndo() == !undo_.empty(), "CanUndo() says otherwise than the steps made");
        Check(editing.CanRedo() == !redo_.empty(), "CanRedo() says otherwise than the steps taken back");
    }
    // `from` is the state before the command, `now` after it.
    void Undone(bool done, const ListState& from, const ListState& now) { Moved(done, from, now, undo_, redo_, "undo"); }
    void Redone(bool done, const ListState& from, const ListState& now) { Moved(done, from, now, redo_, undo_, "redo"); }

private:
    // Moves one step from `taken` to `given`. With S0 in undo_ and the list at S1, an undo must
    // give S0 and puts S1 in redo_; the redo after it must give S1 again.
    static void Moved(bool done, const ListState& from, const ListState& now, std::vector<ListState>& taken,
                      std::vector<ListState>& given, const char* what)
    {
        if (!done) {
            Check(now == from, std::string("a refused ") + what + " changed the list");
            return;
        }
        // Has to come before taken.back(), which is undefined on an empty vector.
        Check(!taken.empty(), std::string("an ") + what + " with nothing to take");
        Check(now == taken.back(), std::string("an ") + what + " does not give the list as it was");
        taken.pop_back();
        given.push_back(from);
    }

    // The newest state is at the back. Both lists together hold at most kUndoDepth states:
    // Changed() trims this one and clears the other, and Moved() only hands a state across.
    std::vector<ListState> undo_;
    std::vector<ListState> redo_;
};

void CheckList(const BoardEditing& editing)
{
    Check(editing.Count() >= 1 && editing.Count() <= boards::kMaxListBoards, "a list of no board or more than 100");
    Check(static_cast<int>(editing.Boards().size()) == editing.Count(), "Count() is not the list's size");
    Check(editing.Current() >= 1 && editing.Current() <= editing.Count(), "the board chosen is not in the list");
}

bool IsCellOfBoard(int row, int col) { return row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize; }

// Only the cell painted changed, and it holds the cell painted.
void CheckPaint(bool changed, const ListState& before, const ListState& after, int row, int col, TCell cell)
{
    if (!changed)
        return;
    // The expected list is built from the state before and compared whole, so a paint that touched
    // another board or moved the choice fails too.
    ListState expected = before;
    expected.boards[static_cast<std::size_t>(before.current - 1)].Cells[row][col] = cell;
    Check(after == expected, "a paint changed more than its cell");
}

// The cells a fill changed are the region of cells alike to the one filled, joined by sides.
void CheckFill(bool changed, const ListState& before, const ListState& after, int row, int col, TCell cell)
{
    if (!changed || !IsCellOfBoard(row, col))
        return;
    const std::size_t index = static_cast<std::size_t>(before.current - 1);
    const TBoard& was = before.boards[index];
    const TBoard& now = after.boards[index];
    // The region is worked out on the board as it was; on the filled one the new cells could run
    // together with neighbours that held the same value before.
    const TCell alike = was.Cells[row][col];
    bool reached[kBoardSize][kBoardSize] = {};
    std::vector<std::pair<int, int>> open{{row, col}};
    reached[row][col] = true;
    while (!open.empty()) {
        const auto [r, c] = open.back();
        open.pop_back();
        for (const auto& [dr, dc] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)})
            if (IsCellOfBoard(r + dr, c + dc) && !reached[r + dr][c + dc] && was.Cells[r + dr][c + dc] == alike) {
                // Marked when it is queued, not when it is taken out, so a cell enters the queue
                // once.
                reached[r + dr][c + dc] = true;
                open.emplace_back(r + dr, c + dc);
            }
    }
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            // Tests both ways: a cell in the region must hold the new cell, and one outside it
            // must keep its old bytes.
            const TCell expected = reached[r][c] ? cell : was.Cells[r][c];
            Check(std::memcmp(&now.Cells[r][c], &expected, sizeof(TCell)) == 0, "a fill changed a cell outside its region");
        }
    Check(std::memcmp(now.Junctions, was.Junctions, sizeof was.Junctions) == 0, "a fill changed a junction");
}

// The order is part of the input format: a byte modulo Count picks the command, so 3 and 16 both
// mean Paint. Moving or inserting a command changes what the kept corpus inputs do.
enum class Command {
    Choose, BeginStroke, EndStroke, Paint, Fill, Junction, Replace, Add, Remove, Undo, Redo, CheckRules, Open,
    Count
};

// The commands that change the list, each a step to take back of its own outside a stroke.
bool IsChange(Command command)
{
    switch (command) {
    case Command::Paint:
    case Command::Fill:
    case Command::Junction:
    case Command::Replace:
    case Command::Add:
    case Command::Remove: return true;
    // Undo, Redo and Open can alter the list as well, but they are not steps to take back: the
    // first two are checked against the history, and Open clears it.
    default: return false;
    }
}

struct Editor {
    BoardEditing editing;
    History history;
    bool strokeOpen = false;
    // Holds a meaningful state only while strokeOpen is set.
    ListState strokeStart;
};

// Runs one command and returns whether the editor said the list changed.
bool Run(Editor& editor, Command command, Reader& in, const ListState& before)
{
    BoardEditing& editing = editor.editing;
    switch (command) {
    // Gives -1 to kMaxListBoards + 1, so numbers on both sides of the valid ones are tried.
    case Command::Choose: editing.Choose(in.Below(boards::kMaxListBoards + 3) - 1); return false;
    case Command::BeginStroke:
        // A second begin inside an open stroke keeps the first start, so the whole stroke remains
        // one step.
        if (!editor.strokeOpen)
            editor.strokeStart = before;
        editor.strokeOpen = true;
        editing.BeginStroke();
        return false;
    case Command::EndStroke:
        editing.EndStroke();
        // The choice is set to 0 on both sides to compare the boards alone. A stroke that painted
        // a cell and then painted it back leaves no step.
        if (editor.strokeOpen && !(ListState{StateOf(editing).boards, 0} == ListState{editor.strokeStart.boards, 0}))
            editor.history.Changed(editor.strokeStart);
        editor.strokeOpen = false;
        return false;
    case Command::Paint: {
        // Gives -1 to kBoardSize, one row beyond the board on either side; the column is drawn
        // likewise.
        const int row = in.Below(kBoardSize + 2) - 1;
        const int col = in.Below(kBoardSize + 2) - 1;
        const TCell cell = in.Cell();
        const bool changed = editing.Paint(row, col, cell);
        CheckPaint(changed, before, StateOf(editing), row, col, cell);
        return changed;
    }
    case Command::Fill: {
        const int row = in.Below(kBoardSize + 2) - 1;
        const int col = in.Below(kBoardSize + 2) - 1;
        const TCell cell = in.Cell();
        const bool changed = editing.Fill(row, col, cell);
        CheckFill(changed, before, StateOf(editing), row, col, cell);
        return changed;
    }
    case Command::Junction: return editing.ToggleJunction(in.Below(kJunctionCount + 2));
    // The numbers run to kJunctionCount + 1, past the last junction.
    case Command::Replace: return editing.Replace(GameBoard(in.Next()));
    case Command::Add: {
        const bool changed = editing.AddBoard();
        const TBoard blank = boards::BlankBoard();
        if (changed)
            Check(std::memcmp(&editing.CurrentBoard(), &blank, sizeof(TBoard)) == 0 &&
                      editing.Current() == before.current + 1,
                  "the board added is not a blank one after the board chosen");
        return changed;
    }
    case Command::Remove: return editing.RemoveBoard();
    case Command::Undo:
        // While a stroke is open the editor has to refuse, and the model's history is left alone.
        if (editor.strokeOpen)
            Check(!editing.Undo(), "an undo in the middle of a stroke");
        else {
            const bool done = editing.Undo();
            editor.history.Undone(done, before, StateOf(editing));
        }
        return false;
    case Command::Redo:
        if (editor.strokeOpen)
            Check(!editing.Redo(), "a redo in the middle of a stroke");
        else {
            const bool done = editing.Redo();
            editor.history.Redone(done, before, StateOf(editing));
        }
        return false;
    case Command::CheckRules: editing.Check(); return false;
    case Command::Open: {
        std::vector<TBoard> list(static_cast<std::size_t>(in.Below(4) + 1));
        for (std::size_t n = 0; n < list.size(); ++n)
            list[n] = GameBoard(static_cast<std::uint8_t>(n * 17));
        // Opening a list starts afresh: no earlier step can be taken back, and a stroke still open
        // counts as over, so the next change is a step of its own.
        editing.SetBoards(list);
        editor.history.Forget();
        editor.strokeOpen = false;
        return false;
    }
    // Not reachable from Step(), whose command number stays below Count.
    case Command::Count: break;
    }
    return false;
}

void Step(Editor& editor, Reader& in)
{
    const auto command = static_cast<Command>(in.Below(static_cast<int>(Command::Count)));
    // Taken before the command runs, as it serves both as the state to compare with and as the one
    // an undo must give back.
    const ListState before = StateOf(editor.editing);
    const bool changed = Run(editor, command, in, before);
    const ListState after = StateOf(editor.editing);
    if (IsChange(command)) {
        // Painting a cell with what it already holds, for example, must return false, or the
        // history would gain an empty step.
        Check(changed == !(after == before), "a command says it changed the list when it did not, or the other way");
        // Changes inside a stroke are not recorded one by one; EndStroke records them together.
        if (changed && !editor.strokeOpen)
            editor.history.Changed(before);
    } else if (command == Command::Choose || command == Command::CheckRules) {
        Check(after.boards.size() == before.boards.size() &&
                  ListState{after.boards, 0} == ListState{before.boards, 0},
              "choosing or checking changed the boards");
    }
    CheckList(editor.editing);
    editor.history.CheckCan(editor.editing);
}

// A list with no error among the rules is a set the folder keeps and gives back; one with an
// error is refused and leaves nothing behind.
void CheckSaved(BoardEditing& editing)
{
    const std::vector<boards::Violation> violations = editing.Check();
    for (const boards::Violation& v : violations) {
        // Board 0 is accepted besides the list's own numbers, 1 to Count().
        Check(v.Board >= 0 && v.Board <= editing.Count(), "a rule broken by a board not in the list");
        if (v.Kind == boards::Rule::BadCell)
            Check(IsCellOfBoard(v.Row, v.Col), "a bad cell outside the board");
    }
    // Only violations that IsError() counts as errors stand in the way of saving; a list with
    // others must still be accepted.
    const bool playable = std::none_of(violations.begin(), violations.end(),
                                       [](const boards::Violation& v) { return BoardEditing::IsError(v.Kind); });
    const boards::SetFolder folder;
    try {
        folder.Save(kSetName, editing.Boards());
    } catch (const boards::SetRefused&) {
        Check(!playable, "a list with no error refused as a set");
        // Relies on the work directory having been empty at the start and on no command having
        // written to it.
        Check(!folder.Has(kSetName) && WorkDirEntries().empty(), "a refused set left files behind");
        return;
    }
    Check(playable, "a list with an error saved as a set");
    const boards::BoardList saved = folder.Load(kSetName);
    Check(saved.Count == editing.Count(), "the set saved holds another count of boards");
    // The set numbers its boards from 1, the editor's vector from 0.
    for (int n = 1; n <= saved.Count; ++n)
        Check(saved.Source.Set.Board(n) == editing.Boards()[static_cast<std::size_t>(n - 1)],
              "a board of the set saved reads back otherwise");
}

} // namespace

void RunEditorInput(std::span<const std::uint8_t> input)
{
    // Comes first, since files left by an earlier input would upset the checks in CheckSaved().
    EnterEmptyWorkDir();
    Editor editor;
    Reader in(input);
    // Each step reads at least its command byte, so the loop ends; a last command cut short reads
    // zeros for the rest.
    while (!in.AtEnd())
        Step(editor, in);
    // The input may stop in the middle of a stroke, which is closed before the list is checked and
    // saved.
    editor.editing.EndStroke();
    CheckSaved(editor.editing);
}

} // namespace obrotki::fuzz
