#include "FakeRoundView.h"
#include "RoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace obrotki {
namespace {

using test::FakeRoundView;

// Every board has a distinct colourful pattern and the junctions listed for it.
std::unique_ptr<BoardSet> MakeBoards(std::initializer_list<int> junctions)
{
    auto boards = std::make_unique<BoardSet>();
    for (int n = 1; n <= kBoardCount; ++n) {
        TBoard& board = boards->Board(n);
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                board.Cells[r][c] = TCell{1, static_cast<char>('0' + (r * 3 + c * 7 + n) % 10)};
        for (int j : junctions)
            board.Junctions[j - 1] = 1;
    }
    return boards;
}

struct Game {
    explicit Game(std::initializer_list<int> junctions, std::uint32_t seed = 1)
        : boards(MakeBoards(junctions)), random([seed] { return seed; }),
          controller(state, *boards, view, view, random)
    {
    }
    // A board with one active junction is scrambled one clockwise turn away: three more solve it.
    void ClickThreeTimes(int n)
    {
        for (int i = 0; i < 3; ++i)
            controller.JunctionClick(n);
    }

    std::unique_ptr<BoardSet> boards;
    Random random;
    GameState state;
    FakeRoundView view;
    RoundController controller;
};

std::vector<std::string> CallsFrom(const FakeRoundView& view, std::size_t from)
{
    return {view.calls.begin() + static_cast<long>(from), view.calls.end()};
}

TEST(Demonstration, ShowsBoard37UnscrambledWithInputLocked)
{
    Game game({3, 40});
    game.controller.ShowDemonstration();
    EXPECT_EQ(game.state.BoardNo, 37);
    EXPECT_EQ(std::memcmp(&game.view.lastDrawn, &game.boards->Board(37), sizeof(TBoard)), 0);
    EXPECT_TRUE(game.state.InputLocked);
    EXPECT_TRUE(game.state.TimerArmed);
    EXPECT_TRUE(game.state.SoundOn);
    EXPECT_EQ(game.view.shownJunctions.Count, 2);
    const std::size_t before = game.view.calls.size();
    game.controller.JunctionClick(3);
    EXPECT_EQ(game.view.calls.size(), before) << "a locked click does nothing at all";
}

TEST(StartRound, PaintsInOrderAndUnlocks)
{
    Game game({10});
    game.state.BoardNo = 5;
    game.state.InputLocked = true;
    game.controller.StartRound();
    EXPECT_EQ(game.view.calls, (std::vector<std::string>{"frame", "preview", "junctions", "board"}));
    EXPECT_FALSE(game.state.InputLocked);
    EXPECT_EQ(std::memcmp(&game.state.Target, &game.boards->Board(5), sizeof(TBoard)), 0);
}

TEST(Shuffle, WithoutActiveJunctionsLeavesTheTarget)
{
    Game game({});
    game.state.BoardNo = 1;
    game.controller.StartRound();
    EXPECT_TRUE(game.controller.IsSolved());
    EXPECT_EQ(game.view.shownJunctions.Count, 0);
}

TEST(Shuffle, OneJunctionEndsOneClockwiseTurnAway)
{
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        Game game({27}, seed);
        game.state.BoardNo = 9;
        game.controller.StartRound();
        TBoard expected = game.state.PlayBoard;
        RotateCounterClockwise(expected, 27);
        EXPECT_EQ(std::memcmp(expected.Cells, game.state.Target.Cells, sizeof expected.Cells), 0);
    }
}

TEST(Shuffle, EveryActiveJunctionIsTurnedAndInverseTurnsUndoIt)
{
    const std::initializer_list<int> junctions = {1, 2, 9, 10, 64};
    std::set<int> turnedLast; // the highest junction, 64, is no longer skipped
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Game game(junctions, seed);
        game.state.BoardNo = 1 + seed % 100;
        game.controller.StartRound();
        // Replay the same draws to record which junctions were turned, then undo them.
        Random replay([seed] { return seed; });
        replay.ReseedFromClock();
        std::vector<int> turned;
        for (int i = 0; i < 3 * 5; ++i)
            turned.push_back(game.state.ActiveJunctions.Slots[replay.Draw(5) + 1]);
        turnedLast.insert(turned.begin(), turned.end());
        for (auto it = turned.rbegin(); it != turned.rend(); ++it)
            RotateClockwise(game.state.PlayBoard, *it);
        EXPECT_TRUE(game.controller.IsSolved()) << "seed " << seed;
    }
    EXPECT_EQ(turnedLast, (std::set<int>{1, 2, 9, 10, 64}));
}

TEST(AfterMove, TheFirstMoveStartsTheTimerAndAnUnsolvedBoardEndsThere)
{
    Game game({20, 44});
    game.controller.Wylosujplansz1Click();
    game.state.TimerArmed = true;
    game.state.PlayBoard.Cells[3][4] = TCell{1, '*'}; // certainly unsolved
    const std::size_t before = game.view.calls.size();
    game.controller.AfterMove();
    EXPECT_EQ(CallsFrom(game.view, before), (std::vector<std::string>{"timer on"}));
    EXPECT_FALSE(game.state.TimerArmed);
    game.controller.AfterMove();
    EXPECT_EQ(game.view.calls.size(), before + 1) << "switching on a running timer is not repeated";
}

TEST(AfterMove, ASolvedPracticeBoardPlaysFinalAndTouchesNoRoster)
{
    Game game({12});
    game.controller.Wylosujplansz1Click();
    EXPECT_GE(game.state.BoardNo, 1);
    EXPECT_LE(game.state.BoardNo, 100);
    EXPECT_EQ(game.view.labels[RoundLabel::CzasRundy], "0");
    EXPECT_TRUE(game.view.panels[GamePanel::PanelRunda]);
    EXPECT_FALSE(game.view.panels[GamePanel::GraczPanel]);
    const int board = game.state.BoardNo;
    const std::size_t before = game.view.calls.size();
    game.ClickThreeTimes(12);
    EXPECT_TRUE(game.state.InputLocked);
    EXPECT_TRUE(game.state.TimerArmed);
    EXPECT_TRUE(game.view.saved.empty());
    EXPECT_EQ(game.state.BoardNo, board);
    EXPECT_EQ(game.view.labels[RoundLabel::CzasRundy], "");
    const auto calls = CallsFrom(game.view, before);
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"events", "timer off", "sound Final sync", "CzasRundy="}));
}

TEST(AfterMove, PracticeBoardsCoverTheWholeSet)
{
    std::set<int> drawn;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        Game game({}, seed);
        game.controller.Wylosujplansz1Click();
        drawn.insert(game.state.BoardNo);
    }
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 100);
}

TEST(AfterMove, AGameBoardIsScoredSavedAndFollowedByTheNext)
{
    Game game({30});
    game.state.SoundOn = true;
    game.controller.StartNewGame("Ola", 4);
    EXPECT_EQ(game.view.labels[RoundLabel::LNrPlanszy], "1");
    EXPECT_TRUE(game.state.TimerArmed);
    game.controller.JunctionClick(30);
    game.state.RoundSeconds = 17;
    const std::size_t before = game.view.calls.size();
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    const auto calls = CallsFrom(game.view, before);
    const std::vector<std::string> expected = {
        "sound Ruch async", "board",        // second move
        "sound Ruch async", "board",        // solving move
        "events",           "timer off",    "save", "CzasGry=17", "sound Final sync", "wait 2000 drop",
        "frame",            "preview",      "junctions", "board", "LNrPlanszy=2", "CzasRundy="};
    EXPECT_EQ(calls, expected);
    ASSERT_EQ(game.view.saved.size(), 1u);
    EXPECT_EQ(game.view.saved[0].slot, 4);
    EXPECT_EQ(game.view.saved[0].lastBoard, 1) << "the board just solved, before the number moves on";
    EXPECT_EQ(game.view.saved[0].seconds, 17);
    EXPECT_EQ(game.state.BoardNo, 2);
    EXPECT_FALSE(game.state.InputLocked);
    EXPECT_TRUE(game.state.TimerArmed);
    EXPECT_EQ(game.state.RoundSeconds, 0);
}

TEST(AfterMove, AWholeGameEndsInTheStatisticsWindow)
{
    Game game({33});
    game.controller.StartNewGame("Ola", 1);
    for (int board = 1; board <= 100; ++board) {
        ASSERT_EQ(game.state.BoardNo, board);
        game.controller.JunctionClick(33);
        game.state.RoundSeconds = 2;
        game.controller.JunctionClick(33);
        game.controller.JunctionClick(33);
        ASSERT_EQ(game.view.saved.back().lastBoard, board);
        ASSERT_EQ(game.view.saved.back().seconds, 2 * board);
    }
    EXPECT_EQ(game.state.BoardNo, 100);
    EXPECT_TRUE(game.state.InputLocked);
    EXPECT_TRUE(game.state.RecordPending);
    EXPECT_FALSE(game.state.TimerArmed);
    const auto& calls = game.view.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Koniec sync"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Final sync"), 99);
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"CzasGry=200", "sound Koniec sync", "statistics", "CzasRundy="}));
}

TEST(AfterMove, AQueuedClickAfterTheSolutionCannotTurnTheBoardAgain)
{
    Game game({30});
    game.controller.StartNewGame("Ola", 2);
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    game.view.pendingEvent = [&] { game.controller.JunctionClick(30); };
    game.controller.JunctionClick(30);
    ASSERT_EQ(game.view.saved.size(), 1u) << "scored once";
    EXPECT_EQ(game.view.saved[0].lastBoard, 1);
    EXPECT_EQ(game.state.BoardNo, 2);
}

TEST(AfterMove, TheSoundSwitchSilencesOnlyMoves)
{
    Game game({30});
    game.controller.Wylosujplansz1Click();
    game.state.SoundOn = false;
    game.ClickThreeTimes(30);
    const auto& calls = game.view.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Ruch async"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Final sync"), 1);
}

TEST(TotalSeconds, StopsAt65535)
{
    EXPECT_EQ(AddSeconds(65000, 600), 65535);
    EXPECT_EQ(AddSeconds(65535, 1), 65535);
    EXPECT_EQ(AddSeconds(100, 23), 123);
    EXPECT_EQ(AddSeconds(100, -5), 100);
}

TEST(Commands, StartingABoardStopsARunningTimer)
{
    Game game({30});
    game.controller.Wylosujplansz1Click();
    game.controller.JunctionClick(30);
    ASSERT_TRUE(game.view.timerOn);
    game.controller.StartNewGame("Ola", 1);
    EXPECT_FALSE(game.view.timerOn);
    EXPECT_EQ(game.view.labels[RoundLabel::CzasRundy], "0");
}

TEST(Continuation, StartsAfterTheLastSolvedBoard)
{
    struct Case { int lastBoard; int seconds; int board; int total; };
    const Case cases[] = {{57, 1234, 58, 1234}, {0, 0, 1, 0}, {99, 50, 100, 50}, {-3, 70, 1, 0}, {101, 70, 1, 0}};
    for (const Case& c : cases) {
        Game game({30});
        game.controller.ContinueGame("Ewa", 7, c.lastBoard, static_cast<std::uint16_t>(c.seconds));
        EXPECT_EQ(game.state.BoardNo, c.board) << c.lastBoard;
        EXPECT_EQ(game.state.TotalSeconds, c.total) << c.lastBoard;
        EXPECT_EQ(game.view.labels[RoundLabel::LNrPlanszy], std::to_string(c.board));
        EXPECT_EQ(game.view.labels[RoundLabel::CzasGry], std::to_string(c.total));
        EXPECT_EQ(game.view.labels[RoundLabel::CzasRundy], "0");
        EXPECT_EQ(game.state.PlayerSlot, 7);
        EXPECT_FALSE(game.state.PracticeMode);
        EXPECT_TRUE(game.state.TimerArmed);
    }
}

TEST(Continuation, AFinishedUnrankedGameIsOfferedToTheRanking)
{
    Game game({30});
    game.controller.ContinueGame("Ewa", 3, 100, 4321);
    EXPECT_TRUE(game.state.RecordPending);
    EXPECT_EQ(game.state.TotalSeconds, 4321);
    EXPECT_TRUE(game.state.InputLocked);
    EXPECT_EQ(game.view.calls.back(), "statistics");
}

} // namespace
} // namespace obrotki
