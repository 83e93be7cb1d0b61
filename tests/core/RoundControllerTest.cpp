// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/RoundController.h"

#include "core/Errors.h"
#include "core/Turns.h"
#include "tests/support/FakeRound.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace obrotki {
namespace {

using test::FakeRound;
using test::Label;
using test::Panel;
using Game = test::RoundRig;

// Tests note calls.size() before an action and pass it here as `from`, so that only the calls the
// action caused are compared. The tail is copied, so later calls do not change it. `from` must not
// exceed the log's size; when it equals the size, the result is empty.
std::vector<std::string> CallsFrom(const FakeRound& view, std::size_t from)
{
    return {view.calls.begin() + static_cast<long>(from), view.calls.end()};
}

// A new player's game, in the roster slot `slot`.
void NewGame(Game& game, const std::string& name, int slot)
{
    // The slot has to be in place before the start, because the fake view hands it to the new
    // player. When the start is held by a timed phase, the slot is used only once that phase ends.
    game.view.newPlayerSlot = slot;
    // Started is also the answer when a timed phase holds the command, so this check does not
    // prove that the new game is already on the board. Tests that call this during a phase check
    // the phase and the player themselves.
    EXPECT_EQ(game.controller.StartNewGame(name), StartOutcome::Started);
}

// The game saved in roster slot `slot`, continued.
void Continue(Game& game, const std::string& name, int slot, int lastBoard, std::uint16_t seconds)
{
    // The entry holds the last board solved, not the board to play: lastBoard 57 continues on
    // board 58, and 99 on the last board. With 100 nothing is left to play, and the call goes
    // straight on to the ranking.
    game.view.roster[slot] = SavedGame{name, lastBoard, seconds};
    EXPECT_EQ(game.controller.ContinueGame(slot), StartOutcome::Started);
}

// A scored game whose pause before the first move is over.
void StartGame(Game& game, const std::string& name, int slot)
{
    // NewGame alone leaves the game in Phase::NewGamePause, where clicks are held. Running out
    // that timer brings Phase::Playing, so the clicks a test makes next act at once.
    NewGame(game, name, slot);
    game.RunOutPhaseTimer();
}

TEST(Demonstration, ShowsBoard37UnscrambledAndTakesNoTurn)
{
    // The list names the junctions that are active on the rig's boards. Two of them here make the
    // junction count of 2 checked below.
    Game game({3, 40});
    game.controller.ShowDemonstration();
    EXPECT_EQ(game.state.round.BoardNo, 37);
    // The whole board is compared byte by byte with board 37 of the set, so a single scrambling
    // turn would show.
    EXPECT_EQ(std::memcmp(&game.view.lastDrawn, &game.boards->Board(37), sizeof(TBoard)), 0);
    EXPECT_EQ(game.state.phase, Phase::Demonstration);
    EXPECT_TRUE(game.state.round.TimerArmed);
    EXPECT_TRUE(game.state.settings.SoundOn);
    EXPECT_EQ(game.view.shownJunctions.Count, 2);
    const std::size_t before = game.view.calls.size();
    // Junction 3 is active on this board, so the click is refused because of the phase and not
    // because of its number. An inactive junction would prove nothing here.
    game.controller.JunctionClick(3);
    EXPECT_EQ(game.view.calls.size(), before) << "a click on the demonstration does nothing at all";
}

TEST(StartRound, PaintsInOrderAndClearsTheTurns)
{
    Game game({10});
    game.state.round.BoardNo = 5;
    // A turn left over from an earlier board is planted, so that the empty list checked below
    // shows that StartRound clears it.
    game.state.round.Turns = {{10, Direction::Clockwise}};
    // StartRound is called directly, without a command that starts a board, so the log holds its
    // four painting calls and nothing else. Their order is part of what is checked.
    game.controller.StartRound();
    EXPECT_EQ(game.view.calls, (std::vector<std::string>{"frame", "preview", "junctions", "board"}));
    EXPECT_TRUE(game.state.round.Turns.empty());
    EXPECT_EQ(std::memcmp(&game.state.round.Target, &game.boards->Board(5), sizeof(TBoard)), 0);
}

TEST(Shuffle, WithoutActiveJunctionsLeavesTheTarget)
{
    // With no active junction the scramble has nothing to turn, so the play board stays equal to
    // the target and counts as solved from the start.
    Game game({});
    game.state.round.BoardNo = 1;
    game.controller.StartRound();
    EXPECT_TRUE(IsSolved(game.state.round.PlayBoard, game.state.round.Target));
    EXPECT_EQ(game.view.shownJunctions.Count, 0);
}

// Four turns of one junction in the same direction bring the board back. The scramble turns the
// only junction three times counter-clockwise, which equals one clockwise turn. One
// counter-clockwise turn therefore solves the board, and so do three clockwise clicks, which many
// tests below rely on.
TEST(Shuffle, OneJunctionEndsOneClockwiseTurnAway)
{
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        Game game({27}, seed);
        game.state.round.BoardNo = 9;
        game.controller.StartRound();
        TBoard expected = game.state.round.PlayBoard;
        RotateCounterClockwise(expected, 27);
        EXPECT_EQ(std::memcmp(expected.Cells, game.state.round.Target.Cells, sizeof expected.Cells), 0);
    }
}

TEST(Shuffle, EveryActiveJunctionIsTurnedAndInverseTurnsUndoIt)
{
    const std::initializer_list<int> junctions = {1, 2, 9, 10, 64};
    std::set<int> turnedLast; // the highest junction, 64, is no longer skipped
    // The 300 seeds take the board number through 1 to 100 three times: seed 99 gives board 100
    // and seed 100 gives board 1 again.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Game game(junctions, seed);
        Round& round = game.state.round;
        round.BoardNo = 1 + seed % 100;
        game.controller.StartRound();
        // The round's seed replays its scramble: undoing those turns solves the board.
        const std::vector<int> turned = DrawScramble(round.ActiveJunctions, round.Seed);
        // The scramble makes three turns for each active junction, so five junctions give 15. The
        // check stops the test, since undoing a list of the wrong length would only add misleading
        // failures.
        ASSERT_EQ(turned.size(), 3U * 5U);
        EXPECT_EQ(round.ScrambleTurns, turned) << "the round keeps its scramble's turns";
        // Each turn of the scramble goes into the set, not just its last one. The comparison after
        // the loop then shows both that no active junction is left out and that no other junction
        // is turned.
        turnedLast.insert(turned.begin(), turned.end());
        // The scramble's turns are counter-clockwise, so clockwise turns undo them. They must be
        // undone from the newest to the oldest, because turns of neighbouring junctions do not
        // give the same board in another order.
        for (auto it = turned.rbegin(); it != turned.rend(); ++it)
            RotateClockwise(round.PlayBoard, *it);
        EXPECT_TRUE(IsSolved(round.PlayBoard, round.Target)) << "seed " << seed;
    }
    EXPECT_EQ(turnedLast, (std::set<int>{1, 2, 9, 10, 64}));
}

TEST(Turns, OnlyActiveJunctionsInRangeAreTurnedAndEachTurnIsRecorded)
{
    Game game({12, 30});
    // A practice board is in play at once, without a pause, and it also accepts counter-clockwise
    // turns. A scored game would refuse the second turn made below.
    game.controller.DrawPracticeBoard();
    const TBoard before = game.state.round.PlayBoard;
    // Two reasons for a refusal are covered: 0, -1, 65 and 1000 lie outside 1 to 64, while 13 and
    // 64 are valid numbers that are not active on this board.
    for (int n : {0, -1, 65, 1000, 13, 64})
        EXPECT_FALSE(game.controller.TurnJunction(n)) << n;
    EXPECT_EQ(std::memcmp(&before, &game.state.round.PlayBoard, sizeof(TBoard)), 0);
    EXPECT_TRUE(game.state.round.Turns.empty());

    // Without a direction the turn is clockwise, as the record compared below shows.
    EXPECT_TRUE(game.controller.TurnJunction(30));
    EXPECT_TRUE(game.controller.TurnJunction(12, Direction::CounterClockwise));
    EXPECT_EQ(game.state.round.Turns,
              (std::vector<Turn>{{30, Direction::Clockwise}, {12, Direction::CounterClockwise}}));
    // The same two turns are made on a copy of the earlier board, in the same order, so the whole
    // play board can be compared and not just the list of turns.
    TBoard expected = before;
    RotateClockwise(expected, 30);
    RotateCounterClockwise(expected, 12);
    EXPECT_EQ(std::memcmp(&expected, &game.state.round.PlayBoard, sizeof(TBoard)), 0);
}

TEST(Turns, ARefusedClickMakesNoSoundAndDoesNotStartTheTimer)
{
    Game game({12});
    game.controller.DrawPracticeBoard();
    // The count is taken once the board is up, so its painting calls do not matter. Of the two
    // clicks that follow, 13 is a junction that is not active and 0 is out of range.
    const std::size_t before = game.view.calls.size();
    game.controller.JunctionClick(13);
    game.controller.JunctionClick(0);
    EXPECT_EQ(game.view.calls.size(), before);
    // An armed timer is one still waiting for the first move, so a refused click must not use up
    // that first start.
    EXPECT_TRUE(game.state.round.TimerArmed);
}

TEST(AfterMove, TheFirstMoveStartsTheTimerAndAnUnsolvedBoardEndsThere)
{
    Game game({20, 44});
    game.controller.DrawPracticeBoard();
    // AfterMove is called by itself here, with no turn before it. That is why neither a move sound
    // nor a repainted board appears in the log, only the switching on of the timer.
    game.state.round.TimerArmed = true;
    game.state.round.PlayBoard.Cells[3][4] = TCell{1, '*'}; // certainly unsolved
    const std::size_t before = game.view.calls.size();
    game.controller.AfterMove();
    EXPECT_EQ(CallsFrom(game.view, before), (std::vector<std::string>{"timer on"}));
    // Starting the timer disarms it. That flag is what keeps the second AfterMove from switching
    // the timer on again, so the log grows by one call in all.
    EXPECT_FALSE(game.state.round.TimerArmed);
    game.controller.AfterMove();
    EXPECT_EQ(game.view.calls.size(), before + 1) << "switching on a running timer is not repeated";
}

TEST(AfterMove, ASolvedPracticeBoardPlaysFinalAndTouchesNoRoster)
{
    Game game({12});
    game.controller.DrawPracticeBoard();
    EXPECT_GE(game.state.round.BoardNo, 1);
    EXPECT_LE(game.state.round.BoardNo, 100);
    EXPECT_EQ(game.view.labels[Label::CzasRundy], "0");
    EXPECT_TRUE(game.view.panels[Panel::PanelRunda]);
    EXPECT_FALSE(game.view.panels[Panel::GraczPanel]);
    const int board = game.state.round.BoardNo;
    const std::size_t before = game.view.calls.size();
    // A board with one junction stands one clockwise turn away from its target, so the third
    // clockwise click solves it.
    game.ClickThreeTimes(12);
    EXPECT_EQ(game.state.phase, Phase::PracticeFinal);
    EXPECT_EQ(game.view.phaseTimerMs, FakeRound::kFinalMs) << "the phase lasts as long as the sound";
    // The sound's phase has to end before the board counts as Phase::Solved for good. Its end also
    // arms the timer again and clears the round's time.
    game.RunOutPhaseTimer();
    EXPECT_EQ(game.state.phase, Phase::Solved);
    EXPECT_TRUE(game.state.round.TimerArmed);
    EXPECT_TRUE(game.view.saved.empty());
    EXPECT_EQ(game.state.round.BoardNo, board);
    EXPECT_EQ(game.view.labels[Label::CzasRundy], "");
    const auto calls = CallsFrom(game.view, before);
    const std::vector<std::string> expected = {"timer off",  "phase Solved",    "solved " + std::to_string(board),
                                               "sound Final", "phase PracticeFinal", "phase timer 580",
                                               "phase Solved", "CzasRundy="};
    // Only the last eight calls are compared, since the sounds and repaints of the three clicks
    // come before them. The timer is switched off first, and the solution is reported before the
    // sound starts.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 8, calls.end()), expected);
    ASSERT_EQ(game.view.solved.size(), 1u);
    EXPECT_TRUE(game.view.solved[0].practice);
    EXPECT_EQ(game.view.solved[0].turns, 3);
    // A practice solution carries no player's name, and the empty list of saves above shows that
    // it reaches no roster slot either.
    EXPECT_EQ(game.view.solved[0].windows1250Name, "");
    const std::size_t solved = game.view.calls.size();
    game.controller.JunctionClick(12);
    EXPECT_EQ(game.view.calls.size(), solved) << "a solved board takes no turn";
}

TEST(AfterMove, PracticeBoardsCoverTheWholeSet)
{
    std::set<int> drawn;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        // No junctions are needed, as only the number drawn matters here. The seeds are fixed, so
        // the same numbers come up in each run.
        Game game({}, seed);
        game.controller.DrawPracticeBoard();
        drawn.insert(game.state.round.BoardNo);
    }
    // The set is sorted, so checking its first and last elements proves that both ends of the
    // range are drawn and that nothing outside 1 to 100 is.
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 100);
}

TEST(AfterMove, AGameBoardIsScoredSavedAndFollowedByTheNextAfterTheInterlude)
{
    Game game({30});
    NewGame(game, "Ola", 4);
    EXPECT_EQ(game.view.labels[Label::LNrPlanszy], "1");
    EXPECT_EQ(game.state.phase, Phase::NewGamePause);
    EXPECT_EQ(game.view.phaseTimerMs, 2000);
    game.RunOutPhaseTimer();
    EXPECT_TRUE(game.state.round.TimerArmed);
    game.controller.JunctionClick(30);
    // The round's time is set by hand after the first click, in place of 17 ticks. It must be set
    // before the solving click, which takes it into the saved total.
    game.state.round.RoundSeconds = 17;
    // The first click lies before this point, so its "timer on" is not among the calls compared.
    const std::size_t before = game.view.calls.size();
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    // The order matters: the clock stops first, and the game is saved before the sound and the
    // interlude begin, so a save that fails leaves no phase timer running. The interlude lasts
    // 2580 ms, which is 2000 ms longer than the 580 ms of the sound.
    EXPECT_EQ(CallsFrom(game.view, before),
              (std::vector<std::string>{"sound Ruch", "board",                     // second move
                                        "sound Ruch", "board",                     // solving move
                                        "timer off", "phase Solved", "solved 1", "save", "sound Final",
                                        "phase Interlude", "phase timer 2580"}));
    ASSERT_EQ(game.view.saved.size(), 1u);
    EXPECT_EQ(game.view.saved[0].slot, 4);
    EXPECT_EQ(game.view.saved[0].lastBoard, 1) << "the board just solved, before the number moves on";
    EXPECT_EQ(game.view.saved[0].seconds, 17);
    ASSERT_EQ(game.view.solved.size(), 1u);
    const SolvedBoard& solved = game.view.solved[0];
    // The solution carries both the round's 17 seconds and the game's total. They are equal here
    // because this is the first board of the game; the three turns are the three clicks.
    EXPECT_EQ(std::tie(solved.boardNo, solved.seconds, solved.turns, solved.practice, solved.windows1250Name,
                       solved.slot, solved.totalSeconds),
              std::make_tuple(1, 17, 3, false, std::string("Ola"), 4, std::uint16_t(17)));
    EXPECT_EQ(game.view.labels[Label::CzasRundy], "0") << "the solved board's figures stay during the interlude";

    const std::size_t interlude = game.view.calls.size();
    game.RunOutPhaseTimer();
    // The total is shown first, then the next board is painted, and only then are its number and
    // the cleared round time set. Phase::Playing comes last, so commands held by the interlude
    // meet a board that is fully set up.
    EXPECT_EQ(CallsFrom(game.view, interlude),
              (std::vector<std::string>{"phase Solved", "CzasGry=17", "frame", "preview", "junctions", "board",
                                        "LNrPlanszy=2", "CzasRundy=", "phase Playing"}));
    EXPECT_EQ(game.state.round.BoardNo, 2);
    EXPECT_TRUE(game.state.round.TimerArmed);
    EXPECT_EQ(game.state.round.RoundSeconds, 0);
}

TEST(AfterMove, AWholeGameEndsInTheStatisticsWindow)
{
    Game game({33});
    StartGame(game, "Ola", 1);
    for (int board = 1; board <= 100; ++board) {
        ASSERT_EQ(game.state.round.BoardNo, board);
        ASSERT_EQ(game.state.phase, Phase::Playing);
        game.controller.JunctionClick(33);
        // Two seconds for each board make the saved total 2 * board after each one, and 200 at the
        // end. A board counted twice or left out would break the check at that very board.
        game.state.round.RoundSeconds = 2;
        game.controller.JunctionClick(33);
        game.controller.JunctionClick(33);
        ASSERT_EQ(game.view.saved.back().lastBoard, board);
        ASSERT_EQ(game.view.saved.back().seconds, 2 * board);
        // After boards 1 to 99 this ends the interlude and brings up the next board. After board
        // 100 it ends the finale, which leads to the ranking instead.
        game.RunOutPhaseTimer();
    }
    EXPECT_EQ(game.state.round.BoardNo, 100);
    EXPECT_EQ(game.state.phase, Phase::Finished);
    EXPECT_FALSE(game.state.progress.RecordPending) << "the game was offered to the ranking";
    EXPECT_FALSE(game.state.round.TimerArmed);
    const auto& calls = game.view.calls;
    // The last board plays "Koniec" in place of "Final", which gives one of the first and 99 of
    // the second for 100 boards.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Koniec"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Final"), 99);
    // A game just played is new to the ranking, never one it may hold already.
    const std::vector<std::string> tail(calls.end() - 10, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"sound Koniec", "phase Finale", "phase timer 4030", "phase Finished",
                                              "CzasGry=200", "statistics", "ranking read", "ranking offered Ola 200",
                                              "roster reset Ola slot=1", "ranking entered place=1"}));
}

// Turns during the interlude, the practice board's "Final" and the finale are dropped; turns
// during the pause after a new game count once it is over. The commands that start a board are
// held through every timed phase and run once what its end sets up is in place.
TEST(Phases, TurnsDuringTimedPhasesAreDroppedOrHeldByTheirRule)
{
    Game game({30});
    NewGame(game, "Ola", 2);
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    // The one board drawn so far is the new game's own; a click that was not held would have
    // repainted it already.
    EXPECT_EQ(game.view.boardsDrawn, 1) << "held during the pause";
    game.RunOutPhaseTimer();
    // Each held click repaints the board once, so the count goes from 1 to 3.
    EXPECT_EQ(game.view.boardsDrawn, 3) << "both held clicks count after the pause";
    EXPECT_TRUE(game.view.timerOn) << "the first held click starts the round's time";

    game.controller.JunctionClick(30); // solves board 1
    ASSERT_EQ(game.state.phase, Phase::Interlude);
    // The click is dropped, while the two commands after it are held in this order. The second one
    // starts a game of its own, so it has to run last for Ewa's game to be the one left on the
    // board.
    game.controller.JunctionClick(30);
    game.controller.DrawPracticeBoard();
    NewGame(game, "Ewa", 3);
    EXPECT_EQ(game.view.saved.size(), 1u) << "scored once";
    EXPECT_EQ(game.state.progress.PlayerName, "Ola") << "the commands wait for the interlude's end";
    EXPECT_EQ(game.state.phase, Phase::Interlude);
    const std::size_t interlude = game.view.calls.size();
    game.RunOutPhaseTimer();
    std::vector<std::string> steps;
    // Only phase changes, new games and move sounds are kept. The move sound is in the filter so
    // that the click made during the interlude would show up if it were run after all.
    for (const std::string& call : CallsFrom(game.view, interlude))
        if ((call.starts_with("phase ") && !call.starts_with("phase timer")) || call.starts_with("new game ") ||
            call == "sound Ruch")
            steps.push_back(call);
    EXPECT_EQ(steps, (std::vector<std::string>{"phase Solved", "phase Playing",  // board 2, then the held commands:
                                               "phase Playing",                  // the practice board
                                               "new game Ewa 3", "phase NewGamePause"}))
        << "the click during the interlude is dropped";
    EXPECT_EQ(game.state.progress.PlayerName, "Ewa");
    EXPECT_EQ(game.state.phase, Phase::NewGamePause);
    EXPECT_EQ(game.view.saved.size(), 1u) << "board 2 is left unscored";
}

// Each timed phase, reached as the player reaches it, and each kind of command given during it:
// what the rule holds runs once the phase's end has set up what follows, in the order it was
// given; the rest is dropped.
struct TimedPhaseCase {
    // It also becomes the end of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Must leave the game in `timed` with just that phase's timer left to run out, because the
    // test ends the phase with a single call.
    void (*enter)(Game& game);
    Phase timed;
    Phase after;              // the phase the held commands meet
    const char* setUpLast;    // the last thing the phase's end reported before they run
    // The commands expected to run, by the names NameOf gives them and in the order of
    // kCommandsGiven. A kind missing here is expected to be dropped.
    std::vector<std::string> run;
};

// Held commands run in the order they were given, so the `run` lists of the table follow the order
// of this array. Changing the order here means changing those lists too.
const Command kCommandsGiven[] = {Command::Window, Command::Turn,      Command::MoveCursor,
                                  Command::TakeBack, Command::Restart, Command::Help,
                                  Command::ShareCode, Command::StartBoard, Command::Pause};

// The switch has no default, so a compiler can warn when a new Command has no name here. Without a
// name it would run as "?" and match no list in the table.
std::string NameOf(Command command)
{
    switch (command) {
    case Command::Turn: return "turn";
    case Command::MoveCursor: return "cursor";
    case Command::TakeBack: return "take back";
    case Command::Restart: return "restart";
    case Command::Pause: return "pause";
    case Command::StartBoard: return "start";
    case Command::Window: return "window";
    case Command::Help: return "help";
    case Command::ShareCode: return "code";
    }
    return "?";
}

// Only the pause after a new game holds turns and cursor moves; the other three phases drop them.
// The window command and the start of a board are held by all four. The cases use junction 30
// because the test builds its game with that junction alone.
const TimedPhaseCase kTimedPhases[] = {
    {"NewGamePause", [](Game& g) { NewGame(g, "Ola", 1); }, Phase::NewGamePause, Phase::Playing, "phase Playing",
     {"window", "turn", "cursor", "start", "pause"}}, // a scored board takes no aids, and has no code yet
    {"Interlude",
     [](Game& g) {
         // StartGame gets past the pause first. Without that the three clicks would only be held,
         // and the game would still be in Phase::NewGamePause.
         StartGame(g, "Ola", 1);
         g.ClickThreeTimes(30);
     },
     Phase::Interlude, Phase::Playing, "phase Playing", {"window", "code", "start"}},
    {"PracticeFinal",
     [](Game& g) {
         g.controller.DrawPracticeBoard();
         g.ClickThreeTimes(30);
     },
     Phase::PracticeFinal, Phase::Solved, "CzasRundy=", {"window", "code", "start"}},
    {"Finale",
     [](Game& g) {
         // With 99 boards solved the game continues on board 100, and solving that one leads to
         // the finale instead of an interlude.
         Continue(g, "Ola", 1, 99, 10);
         g.RunOutPhaseTimer();
         g.ClickThreeTimes(30);
     },
     Phase::Finale, Phase::Finished, "ranking entered place=1", {"window", "code", "start"}},
};

// GoogleTest finds this function by the type of its argument and uses it to show a case by its
// name instead of dumping the bytes of the struct.
void PrintTo(const TimedPhaseCase& c, std::ostream* out) { *out << c.name; }

class TimedPhase : public ::testing::TestWithParam<TimedPhaseCase> {};

TEST_P(TimedPhase, HoldsWhatItsRuleHoldsAndRunsItAfterItsEndInOrder)
{
    const TimedPhaseCase& c = GetParam();
    Game game({30});
    c.enter(game);
    ASSERT_EQ(game.state.phase, c.timed);
    // The phase and the last call are noted at the moment the command runs. Read after the loop,
    // they would only show where the game ended up and not what each command met.
    struct Ran {
        std::string command;
        Phase phase;
        std::string lastCall;
    };
    std::vector<Ran> ran;
    // The closure runs only after this loop is over, so it copies `command` and refers to `game`
    // and `ran`, which both outlive it.
    for (Command command : kCommandsGiven)
        game.controller.Submit(command, [&game, &ran, command] {
            ran.push_back({NameOf(command), game.state.phase, game.view.calls.back()});
        });
    EXPECT_TRUE(ran.empty()) << "nothing runs during the phase";
    EXPECT_EQ(game.state.phase, c.timed);

    game.RunOutPhaseTimer();
    std::vector<std::string> names;
    for (const Ran& r : ran) {
        names.push_back(r.command);
        EXPECT_EQ(r.phase, c.after) << r.command;
        // The submitted commands add nothing to the log themselves. The last call therefore has to
        // be the same one for each of them, namely the last step of the phase's end.
        EXPECT_EQ(r.lastCall, c.setUpLast) << r.command << " runs once the phase's end is done";
    }
    // One comparison covers three things: which commands were held, which were dropped, and the
    // order in which the held ones ran.
    EXPECT_EQ(names, c.run);
}

INSTANTIATE_TEST_SUITE_P(Phases, TimedPhase, ::testing::ValuesIn(kTimedPhases),
                         [](const ::testing::TestParamInfo<TimedPhaseCase>& row) { return std::string(row.param.name); });

// Commands made during the pause are held with the clicks and run after it, in the order they
// came, each by the rule of the phase it then meets.
TEST(Phases, ACommandDuringThePauseIsHeldAndRunsAfterItInOrder)
{
    Game game({30});
    NewGame(game, "Ola", 2);
    // This click is first in the queue and turns board 1 of the scored game. The practice board
    // drawn later replaces that board, so the turn is not among those counted at the end.
    game.controller.JunctionClick(30);
    std::vector<std::string> ran;
    game.controller.Submit(Command::Window, [&] { ran.push_back("window"); });
    game.controller.DrawPracticeBoard();
    game.controller.JunctionClick(30);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(game.state.phase, Phase::NewGamePause) << "the pause goes on";
    // The timer still shows the full pause, so holding commands neither shortens the pause nor
    // puts another timer in its place.
    EXPECT_EQ(game.view.phaseTimerMs, 2000);

    game.RunOutPhaseTimer();
    EXPECT_EQ(ran, std::vector<std::string>{"window"});
    EXPECT_TRUE(game.state.round.PracticeMode) << "the practice board was drawn after the first click";
    EXPECT_EQ(game.state.round.Turns.size(), 1u) << "the last click turned the practice board";
    EXPECT_EQ(game.view.saved.size(), 0u);
}

// What the pause held meets the phase that follows: after a turn that solves the board, the
// interlude drops the turns and holds the window's command again, until the next board is up.
TEST(Phases, HeldCommandsAfterASolvingTurnMeetTheInterlude)
{
    Game game({30});
    NewGame(game, "Ola", 2);
    // The third click solves board 1 and starts the interlude. The fourth and fifth then meet a
    // phase that drops turns, so three turns are recorded.
    for (int i = 0; i < 5; ++i)
        game.controller.JunctionClick(30);
    bool ran = false;
    game.controller.Submit(Command::Window, [&] { ran = true; });
    game.RunOutPhaseTimer();
    EXPECT_EQ(game.state.phase, Phase::Interlude);
    EXPECT_EQ(game.view.saved.size(), 1u);
    EXPECT_EQ(game.state.round.Turns.size(), 3u) << "the fifth click came after the solving one";
    EXPECT_FALSE(ran);
    // The window's command has been held twice by now: first by the pause, then by the interlude
    // that the third click started. Only the end of the second phase lets it run.
    game.RunOutPhaseTimer();
    EXPECT_TRUE(ran);
    EXPECT_EQ(game.state.round.BoardNo, 2);
    EXPECT_TRUE(game.state.round.Turns.empty()) << "the dropped click does not turn the next board";
}

// A phase whose end fails (here the ranking after the finale cannot be read) drops what it held:
// nothing runs after an end that was not done.
TEST(Phases, AFailingEndDropsWhatThePhaseHeld)
{
    Game game({30});
    Continue(game, "Ola", 1, 99, 10);
    game.RunOutPhaseTimer();
    game.ClickThreeTimes(30);
    ASSERT_EQ(game.state.phase, Phase::Finale);
    // The ranking becomes unreadable only now that the finale has begun, so the failure can come
    // from nothing but the end of this phase.
    game.view.rankingUnreadable = true;
    bool ran = false;
    game.controller.Submit(Command::Window, [&] { ran = true; });
    EXPECT_THROW(game.RunOutPhaseTimer(), std::runtime_error);
    EXPECT_FALSE(ran);
    // The phase has already changed when reading the ranking throws. If it were still
    // Phase::Finale with no timer left, commands would go on being held.
    EXPECT_EQ(game.state.phase, Phase::Finished) << "the window takes commands again";
    // This second command runs at once. The first one stays dropped, as the check before it shows
    // that it did not run while the phase was ending.
    game.controller.Submit(Command::Window, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(AfterMove, TheSoundSwitchSilencesOnlyMoves)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    // The switch is turned off once the board is up, and the three clicks then solve it. The move
    // sounds are left out, but the sound of the solved board still plays, and its phase depends on
    // that sound's length.
    game.state.settings.SoundOn = false;
    game.ClickThreeTimes(30);
    const auto& calls = game.view.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Ruch"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Final"), 1);
}

// A failed save leaves the solved board on screen, taking no turns but taking commands.
TEST(AfterMove, AFailedSaveLeavesTheSolvedBoardAndTakesCommands)
{
    // Stands in for a save that fails. It is declared before the game, which is given its address,
    // so it outlives the game that uses it.
    struct FailingStore : ProgressStore {
        int StoreProgress(int, const std::string&, int, std::uint16_t) override { throw std::runtime_error("disk full"); }
    } store;
    Game game(test::ColourfulBoards({30}), 1, &store);
    StartGame(game, "Ola", 1);
    // The clicks are written out one by one, because only the third solves the board and saves;
    // the first two must go through without an exception.
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    EXPECT_THROW(game.controller.JunctionClick(30), std::runtime_error);
    EXPECT_EQ(game.state.phase, Phase::Solved);
    EXPECT_EQ(game.state.round.BoardNo, 1);
    // With no phase timer set, nothing would end a timed phase. The board must therefore rest in
    // Phase::Solved, where the practice board drawn below starts at once instead of being held.
    EXPECT_FALSE(game.view.phaseTimerMs.has_value());
    EXPECT_FALSE(game.view.timerOn);
    game.controller.DrawPracticeBoard();
    EXPECT_EQ(game.state.phase, Phase::Playing);
}

// The last board of a game whose slot went on in another copy of the game: nothing is offered
// to the ranking here, and the solved board stays with nothing more to play.
TEST(AfterMove, ALastBoardThatWentOnElsewhereOffersNothing)
{
    struct WentOnStore : ProgressStore {
        int StoreProgress(int, const std::string& name, int, std::uint16_t) override { throw GameWentOn(name); }
    } store;
    Game game(test::ColourfulBoards({30}), 1, &store);
    // One board less than the last is given as solved, so the board in play is the last one and a
    // successful save would lead to the finale.
    Continue(game, "Ola", 1, kLastBoard - 1, 4000);
    game.RunOutPhaseTimer();
    for (int click = 0; click < 2; ++click)
        game.controller.JunctionClick(30);
    // The solving click throws out of the save, before the game is marked for the ranking. The
    // slot belongs to the game that went on elsewhere, so an entry from here would count it
    // wrongly.
    EXPECT_THROW(game.controller.JunctionClick(30), GameWentOn);
    EXPECT_EQ(game.state.phase, Phase::Solved);
    EXPECT_FALSE(game.state.progress.RecordPending);
    EXPECT_FALSE(game.view.phaseTimerMs.has_value()) << "no finale follows";
}

TEST(PracticeBoard, ACodedBoardIsThatBoardAsItsSeedScramblesIt)
{
    // The two ends of the range and one board in between; 0 and 101 below are the nearest numbers
    // outside it.
    for (const int boardNo : {1, 37, 100}) {
        Game game({12, 30, 41});
        game.controller.PlayPracticeBoard(boardNo, 4242);
        const Round& round = game.state.round;
        EXPECT_EQ(game.state.phase, Phase::Playing);
        EXPECT_TRUE(round.PracticeMode);
        EXPECT_EQ(round.BoardNo, boardNo);
        EXPECT_EQ(round.Seed, 4242U) << "the round keeps the seed for the board's code";
        TBoard expected = game.boards->Board(boardNo);
        // The free function scrambles a copy with the same junctions and the same seed. Equal
        // cells mean that board number and seed are enough to rebuild the scramble, without the
        // state of the controller's random source.
        Shuffle(expected, round.ActiveJunctions, 4242);
        EXPECT_TRUE(SameCells(round.PlayBoard, expected)) << boardNo;
    }
    for (const int outside : {0, 101}) {
        Game game({12});
        game.controller.PlayPracticeBoard(outside, 1);
        // A new rig starts in Phase::Demonstration, so finding that phase again shows that the
        // number was refused and no board was started.
        EXPECT_EQ(game.state.phase, Phase::Demonstration) << outside;
    }
}

// An own set chosen for practice is what "Wylosuj planszę" draws from, each board under its
// number in the set; a scored game still plays the board file's set.
TEST(PracticeBoard, ADrawnBoardComesFromTheOwnSetChosen)
{
    const auto own = test::ColourfulBoards({5, 20, 33});
    std::vector<TBoard> chosen(own->Boards, own->Boards + 3);
    // The mark in the corner makes a board taken from the wrong set differ from each chosen one.
    // Without it, a comparison could succeed by chance.
    for (TBoard& board : chosen)
        board.Cells[0][0] = {1, '*'}; // unlike every board of the board file's set
    std::set<int> drawn;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        Game game({12, 30, 41}, seed);
        game.controller.ChoosePracticeBoards(chosen, 0xABCDEU);
        game.controller.DrawPracticeBoard();
        const Round& round = game.state.round;
        EXPECT_EQ(round.BoardSet, 0xABCDEU) << "the history and the board's code name the set";
        ASSERT_GE(round.BoardNo, 1);
        ASSERT_LE(round.BoardNo, 3);
        // Board numbers start at 1 and the vector at 0, so board 3 of the set is chosen[2].
        EXPECT_EQ(round.Target, chosen[static_cast<std::size_t>(round.BoardNo - 1)]);
        drawn.insert(round.BoardNo);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    Game game({12, 30, 41});
    game.controller.ChoosePracticeBoards(chosen);
    game.controller.DrawPracticeBoard();
    // The own set is still chosen at this point, so the check that follows shows that a scored
    // game takes board 1 of the board file all the same and names no set.
    StartGame(game, "Ala", 0);
    EXPECT_EQ(game.state.round.Target, game.boards->Board(1));
    EXPECT_EQ(game.state.round.BoardSet, std::nullopt);
    // An empty list takes the choice back, and drawing goes to the board file's set again.
    game.controller.ChoosePracticeBoards({});
    game.controller.DrawPracticeBoard();
    EXPECT_EQ(game.state.round.Target, game.boards->Board(game.state.round.BoardNo));
}

// A board tried from the editor is in no set: the round plays it, not the set's board of any
// number, and "Od nowa" goes back to its own scramble.
TEST(PracticeBoard, ABoardOfNoSetIsPlayedAsItsSeedScramblesIt)
{
    Game game({12, 30, 41});
    // This board has two active junctions while the rig's own boards have three. The junction
    // count of 2 below therefore shows that the junctions were taken from the tried board too.
    TBoard tried = test::ColourfulBoards({20, 21})->Board(1);
    tried.Cells[3][3] = {1, '0'}; // unlike any board of the set
    game.controller.PlayPracticeBoard(tried, 77);
    const Round& round = game.state.round;
    EXPECT_EQ(game.state.phase, Phase::Playing);
    EXPECT_TRUE(round.PracticeMode);
    EXPECT_EQ(round.BoardNo, kBoardOfNoSet);
    EXPECT_EQ(round.Target, tried);
    EXPECT_EQ(round.ActiveJunctions.Count, 2);
    TBoard expected = tried;
    Shuffle(expected, round.ActiveJunctions, 77);
    EXPECT_TRUE(SameCells(round.PlayBoard, expected));
    // A turn is made first, so that starting over has something to take back. Both the scramble
    // and the target must come from the round, since the set holds no board to fetch them from.
    game.controller.JunctionClick(20);
    game.controller.RestartBoard();
    EXPECT_TRUE(SameCells(round.PlayBoard, expected));
    EXPECT_EQ(round.Target, tried);
}

TEST(PracticeAids, CounterClockwiseTurnsUndoAndRestartWorkOnPracticeBoards)
{
    Game game({12, 30});
    game.controller.DrawPracticeBoard();
    Round& round = game.state.round;
    const TBoard scramble = round.PlayBoard;
    game.controller.JunctionClick(30, Direction::CounterClockwise);
    game.controller.JunctionClick(12);
    TBoard expected = scramble;
    RotateCounterClockwise(expected, 30);
    RotateClockwise(expected, 12);
    // The test stops here if the turns went wrong, because the undo checks below would mean little
    // on a board that was not turned as expected.
    ASSERT_EQ(std::memcmp(&expected, &round.PlayBoard, sizeof(TBoard)), 0);

    // The first call takes back the clockwise turn of 12, the second the counter-clockwise turn of
    // 30. Newest first is the order that leads back to the scramble.
    game.controller.UndoTurn();
    game.controller.UndoTurn();
    game.controller.UndoTurn(); // nothing is left to take back: the scramble stays
    EXPECT_EQ(std::memcmp(&scramble, &round.PlayBoard, sizeof(TBoard)), 0);
    EXPECT_TRUE(round.Turns.empty());

    game.controller.JunctionClick(30);
    // Some time is put on the round so that its return to 0 can be seen. Starting over also stops
    // the clock and arms it again, so that it waits for a first move as on a new board.
    game.state.round.RoundSeconds = 9;
    game.controller.RestartBoard();
    EXPECT_EQ(std::memcmp(&scramble, &round.PlayBoard, sizeof(TBoard)), 0);
    EXPECT_TRUE(round.Turns.empty());
    EXPECT_EQ(round.RoundSeconds, 0);
    EXPECT_TRUE(round.TimerArmed);
    EXPECT_FALSE(game.view.timerOn);
    EXPECT_EQ(game.view.labels[Label::CzasRundy], "0");
}

// What the player does on a practice board of junctions 12 and 30, step by step.
enum class Step { Turn12, Turn30Back, Undo, Redo, Hint, Restart, NewBoard };

// One row of the table: the steps made on a fresh practice board, and what the round must hold
// after the last of them. The name ends up in the test's name, so it must be unique and without
// spaces.
struct UndoRedoCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Turn> turns;    // the turns the board holds afterwards, oldest first
    // Undo moves a turn from the round's turns to the undone ones, and redo moves it back. For
    // example, two turns, two undos and one redo leave one turn on the board and one still
    // redoable.
    std::size_t redoable;       // how many turns taken back "Ponów" can still make again
};

constexpr Turn kTurn12{12, Direction::Clockwise};
constexpr Turn kTurn30Back{30, Direction::CounterClockwise};

// The rows differ in what they do to the turns taken back. A new turn, a restart and a new board
// clear them, so a redo after that changes nothing. A hint leaves them alone: the redo after it
// still brings back the turn of 12.
const UndoRedoCase kUndoRedoCases[] = {
    {"RedoMakesTheTurnTakenBackAgain", {Step::Turn12, Step::Undo, Step::Redo}, {kTurn12}, 0},
    {"RedoMakesAgainInTheOrderTheyWereMade",
     {Step::Turn12, Step::Turn30Back, Step::Undo, Step::Undo, Step::Redo, Step::Redo},
     {kTurn12, kTurn30Back},
     0},
    {"OneRedoOfTwoTakenBack", {Step::Turn12, Step::Turn30Back, Step::Undo, Step::Undo, Step::Redo}, {kTurn12}, 1},
    {"RedoWithNothingTakenBackDoesNothing", {Step::Turn12, Step::Redo, Step::Redo}, {kTurn12}, 0},
    {"ANewTurnClearsWhatWasTakenBack",
     {Step::Turn12, Step::Turn30Back, Step::Undo, Step::Undo, Step::Turn30Back, Step::Redo},
     {kTurn30Back},
     0},
    {"AHintTurnsNothingAndUndoTakesBackTheTurnBeforeIt", {Step::Turn12, Step::Hint, Step::Undo, Step::Hint, Step::Redo},
     {kTurn12},
     0},
    {"StartingOverClearsWhatWasTakenBack", {Step::Turn12, Step::Undo, Step::Restart, Step::Redo}, {}, 0},
    {"ANewBoardClearsWhatWasTakenBack", {Step::Turn12, Step::Undo, Step::NewBoard, Step::Redo}, {}, 0},
    {"UndoAfterRedoTakesItBackAgain", {Step::Turn12, Step::Undo, Step::Redo, Step::Undo}, {}, 1},
};

class UndoRedo : public ::testing::TestWithParam<UndoRedoCase> {};

// The board always shows its scramble with exactly the turns it holds, and their number is the
// number a solution is reported with.
TEST_P(UndoRedo, TheBoardShowsItsScrambleWithTheTurnsItHolds)
{
    Game game({12, 30});
    game.controller.DrawPracticeBoard();
    // The steps go through the controller's public calls, so each one also meets the rules of the
    // phase. No row may solve the board, since that would end Phase::Playing and the turns after
    // it would be dropped.
    for (const Step step : GetParam().steps) {
        switch (step) {
        case Step::Turn12: game.controller.JunctionClick(12); break;
        case Step::Turn30Back: game.controller.JunctionClick(30, Direction::CounterClockwise); break;
        case Step::Undo: game.controller.UndoTurn(); break;
        case Step::Redo: game.controller.RedoTurn(); break;
        case Step::Hint: game.controller.RecordHelp(); break;
        case Step::Restart: game.controller.RestartBoard(); break;
        case Step::NewBoard: game.controller.DrawPracticeBoard(); break;
        }
    }
    const Round& round = game.state.round;
    EXPECT_EQ(round.Turns, GetParam().turns);
    EXPECT_EQ(round.UndoneTurns.size(), GetParam().redoable);
    // The round keeps its scramble apart from the play board. Replaying the expected turns on a
    // copy, each in its own direction and oldest first, must give the play board exactly; a turn
    // that was only struck from the list would show.
    TBoard expected = round.Scramble;
    for (const Turn& turn : GetParam().turns)
        (turn.Way == Direction::Clockwise ? RotateClockwise : RotateCounterClockwise)(expected, turn.Junction);
    EXPECT_EQ(std::memcmp(&expected, &round.PlayBoard, sizeof(TBoard)), 0);
    // The last board drawn is compared as well, since an undo or redo that changed the play board
    // without repainting it would pass the check before.
    EXPECT_EQ(game.view.lastDrawn, round.PlayBoard) << "the board shown is not the board in play";
    EXPECT_EQ(game.state.phase, Phase::Playing);
}

INSTANTIATE_TEST_SUITE_P(PracticeAids, UndoRedo, ::testing::ValuesIn(kUndoRedoCases),
                         [](const testing::TestParamInfo<UndoRedoCase>& step) { return std::string(step.param.name); });

// A turn made again is heard as any turn.
TEST(PracticeAids, ATurnMadeAgainIsHeard)
{
    Game game({12});
    game.controller.DrawPracticeBoard();
    game.controller.JunctionClick(12);
    game.controller.UndoTurn();
    // Noted after the undo, so that the sound of the first click is not counted and the one sound
    // found belongs to the redo.
    const std::size_t from = game.view.calls.size();
    game.controller.RedoTurn();
    const std::vector<std::string> calls = CallsFrom(game.view, from);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Ruch"), 1);
}

TEST(PracticeAids, HelpIsReportedOnceABoardAndStaysWithItUntilTheNextBoard)
{
    Game game({12, 30});
    game.controller.DrawPracticeBoard();
    const std::size_t from = game.view.calls.size();
    game.controller.RecordHelp();
    game.controller.RecordHelp(); // a second hint on the same board
    // The restart does not clear the mark. Otherwise a player could look at a hint, start over and
    // have the board count as solved without help.
    game.controller.RestartBoard();
    EXPECT_TRUE(game.state.round.Helped) << "a board played again from its scramble was helped all the same";
    const std::vector<std::string> calls = CallsFrom(game.view, from);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "help shown"), 1);

    game.controller.DrawPracticeBoard();
    EXPECT_FALSE(game.state.round.Helped);
}

TEST(PracticeAids, ASolvedPracticeBoardCanBePlayedAgainFromItsScramble)
{
    Game game({12});
    game.controller.DrawPracticeBoard();
    const TBoard scramble = game.state.round.PlayBoard;
    game.ClickThreeTimes(12);
    // The phase of the sound has to end first, because a restart given during it is dropped and
    // not held.
    game.RunOutPhaseTimer();
    ASSERT_EQ(game.state.phase, Phase::Solved);
    game.controller.RestartBoard();
    EXPECT_EQ(game.state.phase, Phase::Playing);
    EXPECT_EQ(std::memcmp(&scramble, &game.state.round.PlayBoard, sizeof(TBoard)), 0);
}

// Ranked times keep their meaning: no turn back, no way round, no new start.
TEST(PracticeAids, AScoredGameRefusesThemAll)
{
    Game game({12, 30});
    StartGame(game, "Ola", 1);
    // An allowed turn is made first, so that the undo and the restart below would have something
    // to change if they were not refused.
    game.controller.JunctionClick(30);
    const TBoard board = game.state.round.PlayBoard;
    const std::size_t before = game.view.calls.size();
    // Junction 12 is active on this board, so only the direction can be the reason for the
    // refusal.
    game.controller.JunctionClick(12, Direction::CounterClockwise);
    game.controller.CursorClick(Direction::CounterClockwise);
    game.controller.UndoTurn();
    game.controller.RedoTurn();
    game.controller.RestartBoard();
    EXPECT_EQ(game.view.calls.size(), before);
    EXPECT_EQ(std::memcmp(&board, &game.state.round.PlayBoard, sizeof(TBoard)), 0);
    // The one turn left is the allowed click on 30: nothing was added by the refused turns, and
    // nothing was taken away by the undo or the restart.
    EXPECT_EQ(game.state.round.Turns.size(), 1u);
}

TEST(Cursor, StandsOnTheLowestJunctionOfEveryBoardAndTurnsLikeAClick)
{
    // The junctions are listed with the higher one first, so a cursor on 20 shows that the lowest
    // is chosen and not the first one given.
    Game game({44, 20});
    game.controller.DrawPracticeBoard();
    EXPECT_EQ(game.view.cursor, 20);
    game.controller.MoveCursor(CursorStep::Down);
    EXPECT_EQ(game.view.cursor, 44);
    game.controller.CursorClick();
    EXPECT_EQ(game.state.round.Turns, (std::vector<Turn>{{44, Direction::Clockwise}}));
    EXPECT_TRUE(game.view.timerOn) << "a keyboard turn starts the clock as a click does";
    game.controller.DrawPracticeBoard();
    EXPECT_EQ(game.view.cursor, 20) << "a new board starts on its lowest junction again";
}

TEST(Pause, StopsTurnsUntilTheBoardIsShownAgain)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    game.controller.JunctionClick(30);
    game.controller.TogglePause();
    EXPECT_EQ(game.state.phase, Phase::Paused);
    const std::size_t before = game.view.calls.size();
    // Unlike the timed phases, which hold or drop a command by its kind, a pause simply refuses a
    // turn. The two turns counted at the end are the click before the pause and the one after it.
    game.controller.JunctionClick(30);
    game.controller.CursorClick();
    game.controller.UndoTurn();
    EXPECT_EQ(game.view.calls.size(), before) << "a hidden board takes no turns";
    game.controller.TogglePause();
    EXPECT_EQ(game.state.phase, Phase::Playing);
    game.controller.JunctionClick(30);
    EXPECT_EQ(game.state.round.Turns.size(), 2u);
}

TEST(Pause, OnlyABoardInPlayCanBePausedAndACommandEndsThePause)
{
    Game game({30});
    // A new rig shows no board in play, so the switch has nothing to pause and the phase stays as
    // it was.
    game.controller.TogglePause();
    EXPECT_EQ(game.state.phase, Phase::Demonstration);
    game.controller.DrawPracticeBoard();
    game.controller.TogglePause();
    // Starting a game does not wait for the player to end the pause: the new game takes over the
    // board at once and begins with its own timed pause.
    NewGame(game, "Ola", 1);
    EXPECT_EQ(game.state.phase, Phase::NewGamePause);
}

using Clock = test::FakeClock::State;

TEST(RoundClock, TheFirstMoveStartsItAndEachTickCountsASecond)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    EXPECT_EQ(game.view.clock.state, Clock::Stopped) << "the clock waits for the first move";
    game.controller.JunctionClick(30);
    EXPECT_EQ(game.view.clock.state, Clock::Running);
    EXPECT_TRUE(game.view.timerOn);
    // Ticks are given by hand, one for each second, so no real time passes. Two here and one more
    // before the last clicks make the 3 seconds reported with the solution.
    game.controller.ClockTicked();
    game.controller.ClockTicked();
    EXPECT_EQ(game.state.round.RoundSeconds, 2);
    EXPECT_EQ(game.view.labels[Label::CzasRundy], "2");
    game.controller.ClockTicked();
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    ASSERT_EQ(game.state.phase, Phase::PracticeFinal);
    EXPECT_EQ(game.view.clock.state, Clock::Stopped) << "the solving move stops it";
    EXPECT_EQ(game.view.solved.back().seconds, 3);
}

TEST(RoundClock, APauseHoldsItAndResumeLetsItGoOn)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    game.controller.JunctionClick(30);
    game.controller.ClockTicked();
    game.controller.TogglePause();
    EXPECT_EQ(game.view.clock.state, Clock::Held);
    EXPECT_TRUE(game.view.timerOn) << "held, the clock is not switched off";
    game.controller.TogglePause();
    EXPECT_EQ(game.view.clock.state, Clock::Running);
    game.controller.ClockTicked();
    EXPECT_EQ(game.state.round.RoundSeconds, 2) << "the seconds before the pause count on";
}

TEST(RoundClock, APauseBeforeTheFirstMoveLeavesItWaiting)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    game.controller.TogglePause();
    ASSERT_EQ(game.state.phase, Phase::Paused);
    // Ending the pause starts only a clock that was held. This one had not started yet, so it
    // stays stopped and the next click is still the first move.
    game.controller.TogglePause();
    EXPECT_EQ(game.view.clock.state, Clock::Stopped);
    game.controller.JunctionClick(30);
    EXPECT_EQ(game.view.clock.state, Clock::Running);
}

TEST(RoundClock, ABoardStartedDuringAPauseForgetsTheHeldClock)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    game.controller.JunctionClick(30);
    game.controller.TogglePause();
    // The new board has to let go of the held clock. If it stayed held, the time of the old board
    // could run on into a round that waits for its first move.
    game.controller.DrawPracticeBoard();
    EXPECT_EQ(game.state.phase, Phase::Playing);
    EXPECT_EQ(game.view.clock.state, Clock::Stopped);
    EXPECT_EQ(game.state.round.RoundSeconds, 0);
}

// Without the player's choice, leaving the window changes nothing: the clock of a timed board
// goes on counting.
TEST(RoundClock, LeavingTheWindowDoesNotPauseUnlessChosen)
{
    Game game({30});
    ASSERT_FALSE(game.state.settings.PauseWhenAway) << "off at first";
    StartGame(game, "Ola", 1);
    game.controller.JunctionClick(30);
    ASSERT_EQ(game.view.clock.state, Clock::Running);
    // The setting is read when the window is left, so with it off this call has no effect on the
    // phase or the clock.
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Playing);
    EXPECT_EQ(game.view.clock.state, Clock::Running);
    game.controller.ClockTicked();
    EXPECT_EQ(game.state.round.RoundSeconds, 1) << "the seconds away count";
}

// With the choice, leaving the window pauses only a board whose clock runs: the waiting, the
// held, the stopped clock and the phases without a board in play are left as they are.
TEST(RoundClock, LeavingTheWindowPausesOnlyWhileTheClockRuns)
{
    Game game({30});
    game.state.settings.PauseWhenAway = true;
    game.controller.ShowDemonstration();
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Demonstration);

    game.controller.DrawPracticeBoard();
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Playing) << "a clock not started yet is not paused";

    game.controller.JunctionClick(30);
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Paused);
    EXPECT_EQ(game.view.clock.state, Clock::Held);
    // Leaving only ever pauses, while TogglePause works both ways. A second leaving must therefore
    // not act as a switch and show the board while the player is away.
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Paused) << "leaving again does not resume";

    game.controller.TogglePause();
    // Together with the click before the pause these make three turns, which solves the board and
    // starts the sound's phase.
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    ASSERT_EQ(game.state.phase, Phase::PracticeFinal);
    // Leaving during a timed phase must not turn it into a pause: the phase's timer still has to
    // run out and bring Phase::Solved.
    game.controller.WindowLeft();
    game.RunOutPhaseTimer();
    ASSERT_EQ(game.state.phase, Phase::Solved);
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Solved);

    StartGame(game, "Ola", 1);
    game.controller.WindowLeft();
    EXPECT_EQ(game.state.phase, Phase::Playing) << "the next board waits for its first move";
}

TEST(TotalSeconds, StopsAt65535)
{
    // The total is kept in 16 bits. 65000 + 600 is 65600, which would wrap round to 64 and give a
    // very slow game an excellent time, so the sum stops at 65535. A negative number of seconds
    // adds nothing, as the last line shows.
    EXPECT_EQ(AddSeconds(65000, 600), 65535);
    EXPECT_EQ(AddSeconds(65535, 1), 65535);
    EXPECT_EQ(AddSeconds(100, 23), 123);
    EXPECT_EQ(AddSeconds(100, -5), 100);
}

TEST(Commands, StartingABoardStopsARunningTimer)
{
    Game game({30});
    game.controller.DrawPracticeBoard();
    // The clock must be running before the new game starts, or there would be nothing for the
    // start to stop.
    game.controller.JunctionClick(30);
    ASSERT_TRUE(game.view.timerOn);
    NewGame(game, "Ola", 1);
    EXPECT_FALSE(game.view.timerOn);
    EXPECT_EQ(game.view.labels[Label::CzasRundy], "0");
}

TEST(Continuation, StartsAfterTheLastSolvedBoard)
{
    struct Case { int lastBoard; int seconds; int board; int total; };
    // Solved boards from 0 to 99 continue on the next one with the total kept, so 57 gives board
    // 58 with 1234 seconds. Values outside 0 to 100, here -3 and 101, begin again at board 1 and
    // drop their 70 seconds. The value 100 is a finished game and has tests of its own.
    const Case cases[] = {{57, 1234, 58, 1234}, {0, 0, 1, 0}, {99, 50, 100, 50}, {-3, 70, 1, 0}, {101, 70, 1, 0}};
    for (const Case& c : cases) {
        Game game({30});
        Continue(game, "Ewa", 7, c.lastBoard, static_cast<std::uint16_t>(c.seconds));
        game.RunOutPhaseTimer();
        EXPECT_EQ(game.state.round.BoardNo, c.board) << c.lastBoard;
        EXPECT_EQ(game.state.progress.TotalSeconds, c.total) << c.lastBoard;
        EXPECT_EQ(game.view.labels[Label::LNrPlanszy], std::to_string(c.board));
        EXPECT_EQ(game.view.labels[Label::CzasGry], std::to_string(c.total));
        EXPECT_EQ(game.view.labels[Label::CzasRundy], "0");
        EXPECT_EQ(game.state.progress.PlayerSlot, 7);
        EXPECT_FALSE(game.state.round.PracticeMode);
        EXPECT_TRUE(game.state.round.TimerArmed);
    }
}

TEST(Continuation, AFinishedUnrankedGameIsOfferedToTheRanking)
{
    Game game({30});
    // No timer has to run out here. With all 100 boards solved there is no pause and no board, and
    // the game is offered before this call returns.
    Continue(game, "Ewa", 3, 100, 4321);
    EXPECT_FALSE(game.state.progress.RecordPending);
    EXPECT_EQ(game.state.progress.TotalSeconds, 4321);
    EXPECT_EQ(game.state.phase, Phase::Finished);
    const std::vector<std::string> tail(game.view.calls.end() - 5, game.view.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"statistics", "ranking read", "ranking offered Ewa 4321 from roster",
                                              "roster reset Ewa slot=3", "ranking entered place=1"}))
        << "the ranking may hold it already";
}

// A finished game that could not reach the ranking stays pending only until the next game:
// another player's unfinished total must never be entered in its place.
TEST(Continuation, StartingOrContinuingAGameEndsAPendingEntry)
{
    for (bool newGame : {true, false}) {
        Game game({30});
        game.view.rankingUnreadable = true;
        // The ranking throws after the game has been marked as pending, and that leaves the mark
        // in place for the test.
        EXPECT_THROW(Continue(game, "Ola", 1, 100, 900), std::runtime_error);
        ASSERT_TRUE(game.state.progress.RecordPending);
        // The ranking is still unreadable here. Neither way of starting Ewa's game may touch it,
        // or the exception would end the test.
        if (newGame)
            NewGame(game, "Ewa", 2);
        else
            Continue(game, "Ewa", 2, 57, 500);
        EXPECT_FALSE(game.state.progress.RecordPending) << (newGame ? "new game" : "continued game");
    }
}

// The three ways a finished game reaches the ranking: the end of the finale, F3 on a slot at
// board 100, and the statistics shown from the menu after a ranking that could not be read.
// Each offers the game once, resets its roster slot after the ranking and reports the outcome.
struct RankingPath {
    const char* name;
    void (*finish)(Game&); // leaves the finished game as its path does, the ranking unreadable
    // The calls expected between reading the ranking and reporting the outcome. They are the same
    // whether the game is offered right away or at a later showing, so both tests share them.
    std::vector<std::string> offer;
};

// Board 100 solved at 900 seconds in all.
void EndFinale(Game& game)
{
    StartGame(game, "Ola", 4);
    // Only the number is changed; the board itself is still the scrambled first one, which three
    // clicks on junction 33 solve. The total becomes 898 + 2 = 900, the time expected in the
    // offer.
    game.state.round.BoardNo = 100;
    game.state.progress.TotalSeconds = 898;
    game.state.round.RoundSeconds = 2;
    game.ClickThreeTimes(33);
    game.RunOutPhaseTimer();
}

// When the ranking cannot be read, the exception comes straight out of this call, whereas
// EndFinale throws only when its last timer runs out. The tests treat both as one call that may
// throw.
void FinishedSlot(Game& game) { Continue(game, "Ewa", 3, 100, 4321); }

const RankingPath kRankingPaths[] = {
    {"EndOfTheFinale", &EndFinale, {"ranking offered Ola 900", "roster reset Ola slot=4"}},
    {"FinishedSlotContinued", &FinishedSlot, {"ranking offered Ewa 4321 from roster", "roster reset Ewa slot=3"}},
};

class RankingEntry : public testing::TestWithParam<RankingPath> {};

TEST_P(RankingEntry, AnUnreadableRankingKeepsTheGameForTheNextShowing)
{
    Game game({33});
    game.view.rankingUnreadable = true;
    EXPECT_THROW(GetParam().finish(game), std::runtime_error);
    EXPECT_EQ(game.state.phase, Phase::Finished);
    EXPECT_TRUE(game.state.progress.RecordPending);
    EXPECT_EQ(game.view.calls.back(), "statistics") << "nothing offered, reset or reported";

    game.view.rankingUnreadable = false;
    // A game too slow for the ranking counts as dealt with: its roster slot is still reset and it
    // does not stay pending. Only a ranking that cannot be read keeps it.
    game.view.offeredGameFares = RankingOutcome::Kind::TooSlow;
    const std::size_t before = game.view.calls.size();
    game.controller.ShowStatistics();
    std::vector<std::string> expected{"ranking read"};
    expected.insert(expected.end(), GetParam().offer.begin(), GetParam().offer.end());
    expected.push_back("ranking too-slow place=0");
    EXPECT_EQ(CallsFrom(game.view, before), expected);
    EXPECT_FALSE(game.state.progress.RecordPending);

    const std::size_t again = game.view.calls.size();
    // The second showing still reads the ranking but finds no game pending, so nothing is offered
    // and no slot is reset again.
    game.controller.ShowStatistics();
    EXPECT_EQ(CallsFrom(game.view, again), (std::vector<std::string>{"ranking read", "ranking none place=0"}))
        << "offered once only";
}

TEST_P(RankingEntry, TheGameIsOfferedAsItsPathEnds)
{
    Game game({33});
    GetParam().finish(game);
    std::vector<std::string> expected{"statistics", "ranking read"};
    expected.insert(expected.end(), GetParam().offer.begin(), GetParam().offer.end());
    expected.push_back("ranking entered place=1");
    // The calls of playing the game come first, so only as many as expected are taken from the end
    // of the log, five in both cases.
    EXPECT_EQ(CallsFrom(game.view, game.view.calls.size() - expected.size()), expected);
    EXPECT_FALSE(game.state.progress.RecordPending);
}

INSTANTIATE_TEST_SUITE_P(Paths, RankingEntry, testing::ValuesIn(kRankingPaths),
                         [](const testing::TestParamInfo<RankingPath>& path) { return path.param.name; });

// The start of the program with a whole board file and with one cut short: the roster is read
// and the demonstration shown only when the boards could be read.
TEST(StartCommands, TheProgramStartsOnlyWithItsBoardFile)
{
    for (bool boardFile : {true, false}) {
        test::ScopedWorkDir dir;
        const auto onFile = test::ColourfulBoards({3, 40});
        test::WriteBoardFile("Plansze.dat", *onFile);
        // One byte less than a whole set is enough for the file to be refused, so a board file cut
        // short is not read in part.
        if (!boardFile)
            std::filesystem::resize_file("Plansze.dat", sizeof(BoardSet) - 1);
        // The rig starts with an empty set of boards, so the board 37 shown below can only have
        // come from the file.
        Game game(std::make_unique<BoardSet>());
        EXPECT_EQ(game.controller.Start(), boardFile ? StartOutcome::Started : StartOutcome::NoBoardFile);
        if (boardFile) {
            EXPECT_EQ(game.view.calls.front(), "roster loaded");
            EXPECT_EQ(game.state.round.BoardNo, 37);
            EXPECT_EQ(std::memcmp(&game.view.lastDrawn, &onFile->Board(37), sizeof(TBoard)), 0);
            EXPECT_EQ(game.view.shownJunctions.Count, 2);
        } else {
            EXPECT_TRUE(game.view.calls.empty()) << "neither the roster nor a board";
        }
    }
}

// A refused start changes nothing: no player is added, no board set up.
TEST(StartCommands, ARefusedStartChangesNothing)
{
    struct Case {
        const char* name;
        StartOutcome (*start)(RoundController&);
        StartOutcome outcome;
    };
    // Each lambda captures nothing and so fits the plain function pointer of the case.
    const Case cases[] = {
        {"a new game without a name", [](RoundController& c) { return c.StartNewGame(""); }, StartOutcome::NoName},
        {"a slot without a player", [](RoundController& c) { return c.ContinueGame(5); }, StartOutcome::NoPlayer},
        {"a slot outside the roster", [](RoundController& c) { return c.ContinueGame(0); }, StartOutcome::NoPlayer},
    };
    for (const Case& c : cases) {
        Game game({30});
        // Slot 4 has a player, so the refusal of slot 5 is about that slot being empty and not
        // about an empty roster.
        game.view.roster[4] = SavedGame{"Ewa", 57, 500};
        // A practice board is put in play first. The checks below can then tell an untouched game
        // from one that was stopped or replaced by the refused start.
        game.controller.DrawPracticeBoard();
        const std::size_t before = game.view.calls.size();
        EXPECT_EQ(c.start(game.controller), c.outcome) << c.name;
        EXPECT_EQ(game.view.calls.size(), before) << c.name;
        EXPECT_EQ(game.state.phase, Phase::Playing) << c.name;
        EXPECT_TRUE(game.state.round.PracticeMode) << c.name;
    }
}

// The player is added to the roster when the new game starts, not when the name is typed: a
// name confirmed during the pause after another new game adds its player once that is over.
TEST(StartCommands, ANewPlayerIsAddedWhenTheGameStarts)
{
    Game game({30});
    NewGame(game, "Ola", 1);
    game.view.newPlayerSlot = 2;
    EXPECT_EQ(game.controller.StartNewGame("Ewa"), StartOutcome::Started);
    // The answer was Started, yet the player is not in the roster: the command is only held by the
    // pause of Ola's game.
    EXPECT_EQ(std::count(game.view.calls.begin(), game.view.calls.end(), "player added Ewa slot=2"), 0);
    game.RunOutPhaseTimer();
    EXPECT_EQ(std::count(game.view.calls.begin(), game.view.calls.end(), "player added Ewa slot=2"), 1);
    EXPECT_EQ(game.state.progress.PlayerName, "Ewa");
    EXPECT_EQ(game.state.progress.PlayerSlot, 2);
    // The pause seen here is a new one, begun by Ewa's game when the end of Ola's pause let the
    // held start run.
    EXPECT_EQ(game.state.phase, Phase::NewGamePause);
}

// The list to continue from is the roster as its file holds it now, in slot order.
TEST(StartCommands, ThePlayersToChooseFromAreReadAgain)
{
    Game game({30});
    // The slots are given in the wrong order, and one game is finished, so the result shows both
    // the sorting and that a finished game stays in the list.
    game.view.roster = {{7, SavedGame{"Ewa", 57, 500}}, {2, SavedGame{"Ola", 100, 900}}};
    const std::vector<ListedPlayer> players = game.controller.ListPlayers();
    EXPECT_EQ(game.view.calls, std::vector<std::string>{"roster read again"});
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(std::tie(players[0].slot, players[0].windows1250Name), std::make_tuple(2, std::string("Ola")));
    EXPECT_EQ(std::tie(players[1].slot, players[1].windows1250Name), std::make_tuple(7, std::string("Ewa")));
}

// Seeds kept as a history would keep them, by name and slot; each new game draws the next seed.
class KeptSeeds : public GameSeeds {
public:
    std::map<std::pair<std::string, int>, GameSeed> kept;
    // When false, BeginGame gives no seed and keeps none, as with a history that cannot be
    // written. The controller must then scramble without a kept seed.
    bool writable = true;

    std::optional<GameSeed> BeginGame(const std::string& name, int slot) override
    {
        GameSeed seed{};
        // A counter in the first byte is enough to make each seed differ from the one before. It
        // also counts when nothing is kept, and it would repeat only after 256 games.
        seed[0] = ++drawn_;
        if (!writable)
            return std::nullopt;
        KeepSeed(name, slot, seed);
        return seed;
    }
    std::optional<GameSeed> GoOnWithGame(const std::string& name, int slot) override
    {
        const auto found = kept.find({name, slot});
        // A game without a kept seed gets a new one as if it were beginning, so continuing again
        // later finds that seed and the same scrambles.
        return found != kept.end() ? std::optional(found->second) : BeginGame(name, slot);
    }
    // An entry under the same name and slot is replaced, which is how a new game in a slot gives
    // up the old game's scrambles. Entries under other slots stay.
    void KeepSeed(const std::string& name, int slot, const GameSeed& seed) override { kept[{name, slot}] = seed; }

private:
    std::uint8_t drawn_ = 0;
};

// A game whose every board has several junctions, so that two seeds scramble it differently, in
// a program whose clock gives every draw from it a new value.
struct SeededGame {
    explicit SeededGame(KeptSeeds& seeds) : game({12, 30, 40, 55})
    {
        // The source starts again at 0 in each rig, so two rigs draw the same values in the same
        // order. Differences between their scored scrambles then have to come from the kept seeds.
        game.random = Random([n = 0u]() mutable { return n += 7919u; });
        // The controller is given the address of the seeds, so the tests declare them before the
        // games that use them.
        game.controller.KeepScoredScrambles(&seeds);
    }
    // The scramble in play and its seed.
    std::pair<std::vector<unsigned char>, std::uint32_t> Scramble() const
    {
        const TBoard& board = game.state.round.Scramble;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&board);
        // The bytes are copied into a vector, so two scrambles can be compared with == and still
        // be compared after their games have moved on. The scramble is taken and not the play
        // board, so turns made would not matter.
        return {std::vector<unsigned char>(bytes, bytes + sizeof board), game.state.round.Seed};
    }
    Game game;
};

TEST(KeptScramble, AScoredBoardContinuedIsScrambledAsBeforeAndANewGameDrawsAnother)
{
    KeptSeeds seeds;
    SeededGame first(seeds);
    NewGame(first.game, "Ola", 3);
    ASSERT_EQ(first.game.state.round.BoardNo, 1);
    const auto board1 = first.Scramble();
    const GameSeed seed = seeds.kept.at({"Ola", 3});
    // The seed of a board is worked out from the game's seed and the board's number, so one kept
    // seed per game is enough for all its scrambles.
    EXPECT_EQ(board1.second, ScoredBoardSeed(seed, 1));

    // Quit in the middle of board 1, continued in another run: the same scramble.
    SeededGame again(seeds);
    // No board is solved yet, so continuing goes to board 1 again. The new rig shares only the
    // kept seeds with the first one, and those alone must bring the scramble back.
    Continue(again.game, "Ola", 3, 0, 0);
    EXPECT_EQ(again.Scramble(), board1);
    // Board 2 of the game, continued twice: its own seed, the same each time.
    SeededGame second(seeds);
    Continue(second.game, "Ola", 3, 1, 20);
    ASSERT_EQ(second.game.state.round.BoardNo, 2);
    EXPECT_EQ(second.game.state.round.Seed, ScoredBoardSeed(seed, 2));
    EXPECT_NE(second.Scramble().first, board1.first);
    SeededGame third(seeds);
    Continue(third.game, "Ola", 3, 1, 20);
    EXPECT_EQ(third.Scramble(), second.Scramble());

    // A new game in the same slot: a new seed and another scramble of board 1.
    SeededGame fresh(seeds);
    // The old seed was copied before this start, which puts a new one in its place under the same
    // name and slot.
    NewGame(fresh.game, "Ola", 3);
    EXPECT_NE(seeds.kept.at({"Ola", 3}), seed);
    EXPECT_NE(fresh.Scramble(), board1);
}

TEST(KeptScramble, WithoutAKeptSeedEachStartDrawsItsScrambleFromTheClock)
{
    KeptSeeds seeds;
    seeds.writable = false;
    SeededGame first(seeds);
    NewGame(first.game, "Ola", 3);
    SeededGame again(seeds);
    // Another step is used for this clock. With the one all rigs start with, both games would draw
    // the same value and get the same scramble even without a kept seed.
    again.game.random = Random([n = 1u]() mutable { return n += 104729u; });
    Continue(again.game, "Ola", 3, 0, 0);
    EXPECT_NE(again.Scramble(), first.Scramble());
    EXPECT_TRUE(seeds.kept.empty());
}

TEST(KeptScramble, APlayerGivenAnotherSlotTakesTheSeedAlong)
{
    KeptSeeds seeds;
    Game game({12});
    game.controller.KeepScoredScrambles(&seeds);
    NewGame(game, "Ola", 3);
    // The fake roster gives this slot as the answer to a save, so the game moves from slot 3 to
    // slot 9 when its first board is solved.
    game.view.storedSlot = 9; // the roster had to give the player another slot
    game.RunOutPhaseTimer();
    game.ClickThreeTimes(12);
    ASSERT_EQ(game.state.progress.PlayerSlot, 9);
    // The seed must be found under the new slot, or continuing from there would draw another
    // scramble for a board already seen. The old entry is still there because these seeds delete
    // nothing.
    EXPECT_EQ(seeds.kept.at({"Ola", 9}), seeds.kept.at({"Ola", 3}));
}

TEST(NoClock, APracticeBoardIsUntimedButTheBoardOfTheDayAndAScoredBoardKeepTheClock)
{
    Game game({30});
    // The setting stays on through the whole test, so the two timed boards further down keep their
    // clock in spite of it.
    game.state.settings.NoClock = true;
    game.controller.DrawPracticeBoard();
    EXPECT_TRUE(game.state.round.Untimed);
    game.controller.JunctionClick(30);
    EXPECT_EQ(game.view.clock.state, Clock::Stopped) << "no clock runs";
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    ASSERT_EQ(game.state.phase, Phase::PracticeFinal);
    // The solution is marked as untimed, which tells its 0 seconds apart from a real time. The
    // number of turns is counted as usual.
    EXPECT_TRUE(game.view.solved.back().untimed);
    EXPECT_EQ(game.view.solved.back().turns, 3);
    game.RunOutPhaseTimer();

    game.controller.PlayDailyBoard("Ewa", CalendarDay{2026, 12, 16});
    // Only the kind of board decides here: the board of the day is timed although the setting that
    // made the board before it untimed has not changed.
    EXPECT_FALSE(game.state.round.Untimed) << "players race the board of the day";
    game.controller.JunctionClick(30);
    EXPECT_EQ(game.view.clock.state, Clock::Running);

    NewGame(game, "Ola", 1);
    // The pause has to end first, since a click during it would only be held and the clock could
    // not start.
    game.RunOutPhaseTimer();
    EXPECT_FALSE(game.state.round.Untimed);
    game.controller.JunctionClick(30);
    EXPECT_EQ(game.view.clock.state, Clock::Running);
    game.controller.JunctionClick(30);
    game.controller.JunctionClick(30);
    EXPECT_FALSE(game.view.solved.back().untimed);
}

} // namespace
} // namespace obrotki
