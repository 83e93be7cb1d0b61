// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/BoardsHarness.h"

#include "core/Board.h"
#include "core/Errors.h"
#include "core/RoundController.h"
#include "core/Turns.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/FakeRound.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <unordered_set>

namespace obrotki::fuzz {

namespace {

// Feeds one fuzzer input to the board code as its data file and checks rules that must hold for
// arbitrary bytes. RunBoardsInput writes the file, loads it, compares memory with the input,
// paints and plays each board in turn, and finally makes sure the file is unchanged. A load that
// fails on a short file does not end the run: the boards are used as they stand. The painter, its
// pictures and the set of boards already painted live on across inputs, while the game state is
// built afresh for each board.
constexpr std::uint32_t kFixedClock = 777;
constexpr int kTurnsOfAFullCircle = 4;
constexpr std::size_t kRememberedBoards = 100000;

bool IsBadCell(const TCell& cell)
{
    // The cast keeps isdigit defined for bytes of 0x80 and above, which a signed char would hold
    // as negative values.
    return !cell.IsEmptyLooking() && !std::isdigit(static_cast<unsigned char>(cell.Char));
}

bool HasBadCell(const TBoard& board)
{
    for (const auto& row : board.Cells)
        for (const TCell& cell : row)
            if (IsBadCell(cell))
                return true;
    return false;
}

// Runs a painting and tells whether it stopped at a bad cell.
template <typename Paint>
bool StoppedAtBadCell(Paint&& paint)
{
    try {
        paint();
        return false;
    } catch (const ConvertError&) {
        return true;
    }
}

// Painting depends on the board's bytes alone, so a board painted once in this process needs no
// second painting; the fuzzer's inputs mostly differ from each other in a few boards.
bool PaintedBefore(const TBoard& board)
{
    static std::unordered_set<std::string> painted;
    // Bounds the memory of a long fuzzing run; forgetting costs only repeated paintings.
    if (painted.size() > kRememberedBoards)
        painted.clear();
    // The key is the board's raw bytes. emplace reports false when they are already held, hence
    // the negation.
    return !painted.emplace(reinterpret_cast<const char*>(&board), sizeof board).second;
}

void PaintBoard(const TBoard& board)
{
    if (PaintedBefore(board))
        return;
    static BoardPainter painter(LoadSpriteSheet());
    static QImage view = MakeBoardPicture();
    static QImage miniature = MakePreviewPicture();
    // Both painters must throw exactly when some cell is neither empty-looking nor a digit, so one
    // scan predicts both results.
    const bool bad = HasBadCell(board);
    Check(StoppedAtBadCell([&] { painter.DrawBoard(view, board); }) == bad, "board view and bad cells disagree");
    Check(StoppedAtBadCell([&] { DrawPreview(miniature, board); }) == bad, "miniature and bad cells disagree");
    Check(view.size() == QSize(kViewSize, kViewSize) && miniature.size() == QSize(kPreviewSize, kPreviewSize),
          "a painting changed its picture's size");
}

bool SameRing(const TBoard& a, const TBoard& b)
{
    constexpr int kLast = kBoardSize - 1;
    // One loop covers the first and last row and the first and last column; the corners are met
    // twice.
    for (int i = 0; i < kBoardSize; ++i)
        if (!(a.Cells[0][i] == b.Cells[0][i]) || !(a.Cells[kLast][i] == b.Cells[kLast][i]) ||
            !(a.Cells[i][0] == b.Cells[i][0]) || !(a.Cells[i][kLast] == b.Cells[i][kLast]))
            return false;
    return true;
}

// Sets board n up as a round does, then turns its first active junction a full circle.
void PlayBoard(BoardSet& boards, int n)
{
    GameState state;
    state.round.BoardNo = n;
    test::FakeRound view;
    Random random([] { return kFixedClock; });
    RoundController controller(state, RoundServices{boards, view, view, view, view, view.clock, random, view, view});
    controller.StartRound();
    Check(SameRing(state.round.PlayBoard, state.round.Target), "the scramble moved the outer ring");
    const TActiveJunctions& active = state.round.ActiveJunctions;
    Check(active.Count >= 0 && active.Count <= kJunctionCount, "active junction count");
    if (active.Count == 0)
        return;
    // Only the solved state is compared, before and after the turns, so a board that is solved
    // from the start must end solved too.
    const bool solved = IsSolved(state.round.PlayBoard, state.round.Target);
    for (int turn = 0; turn < kTurnsOfAFullCircle; ++turn)
        controller.TurnJunction(active.Slots[1]);
    Check(IsSolved(state.round.PlayBoard, state.round.Target) == solved, "four turns of a junction changed the board");
}

// Holds for files of any length: with 10 bytes of input, the first 10 bytes of the set equal them
// and the rest are zero. Of a file longer than the set, only the leading part is compared.
void CheckLoaded(std::span<const std::uint8_t> input, const BoardSet& boards)
{
    const auto* held = reinterpret_cast<const std::uint8_t*>(&boards);
    const std::size_t arrived = std::min(input.size(), sizeof boards);
    Check(std::equal(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(arrived), held),
          "the board set differs from the file");
    Check(std::all_of(held + arrived, held + sizeof boards, [](std::uint8_t b) { return b == 0; }),
          "bytes the file did not hold are not zero");
}

} // namespace

void RunBoardsInput(std::span<const std::uint8_t> input)
{
    EnterEmptyWorkDir();
    WriteWholeFile(kBoardFileName, input);
    // make_unique value-initialises the set, which the zero check for bytes beyond a short file
    // builds on.
    auto boards = std::make_unique<BoardSet>();
    bool loaded = true;
    try {
        LoadBoards(*boards);
    } catch (const IoError&) {
        loaded = false;
    }
    Check(loaded == (input.size() >= sizeof(BoardSet)), "only a short board file may fail to load");
    CheckLoaded(input, *boards);
    for (int n = 1; n <= kBoardCount; ++n) {
        PaintBoard(boards->Board(n));
        PlayBoard(*boards, n);
    }
    // The four-iterator equal also compares lengths, so a file that grew or shrank fails as well.
    const auto after = ReadWholeFile(kBoardFileName);
    Check(after && std::equal(input.begin(), input.end(), after->begin(), after->end()), "the board file changed");
}

} // namespace obrotki::fuzz
