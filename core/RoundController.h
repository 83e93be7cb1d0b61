// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The round controller: sets a board up, takes the player's turns, recognises the solution and
// leads the round through its phases to what follows it; also starts practice boards and
// scored games. It reports what happened through RoundEvents and never waits: a sound or a
// pause it must outlast is a timed phase, ended by PhaseTimeUp.

#include "core/Board.h"
#include "core/BoardOfTheDay.h"
#include "core/Cursor.h"
#include "core/GameSeed.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Records.h"
#include "core/RoundEvents.h"
#include "core/RoundServices.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace obrotki {

constexpr int kPauseBeforeNextBoardMs = 2000;
constexpr int kPauseAfterNewGameMs = 2000;

// A player to choose from for a continued game.
struct ListedPlayer {
    int slot = 0;
    std::string windows1250Name;
};

// How a command that starts the game, a game or a continued game went; the window words the
// refusals.
enum class StartOutcome {
    Started,     // done, or held until the timed phase is over
    NoBoardFile, // the board file cannot be read: the program cannot run
    NoName,      // a new game needs the player's name
    NoPlayer,    // the roster slot chosen holds no player
};

class RoundController {
public:
    RoundController(GameState& state, RoundServices services);

    // The start of the program: reads the board file (see LoadBoards) and the roster (creating
    // an empty one), then shows the demonstration. Errors of the roster file propagate.
    StartOutcome Start();
    // The start-up picture: board 37 unscrambled; turns are not taken.
    void ShowDemonstration();

    // Sets the board up with a scramble whose seed is drawn from the clock.
    void StartRound();
    void AfterMove();
    void ShowJunctions();

    // The player's turn of junction n with sound and repaint, when the turn is allowed (see
    // CheckTurn); returns whether it was made.
    bool TurnJunction(int n, Direction way = Direction::Clockwise);

    // Runs `action`, holds it until the timed phase is over or drops it, as RuleOf says for
    // `command` in the game's state. Every command of the player comes through here, the
    // window's own too: what is held is handed on in the order it came, once the phase's end has
    // set up what follows, each by the rule of the phase it then meets.
    void Submit(Command command, std::function<void()> action);
    // What `command` does now: taken, held or dropped (see RuleOf for the game's state). The
    // window enables its menu items by it.
    InputRule RuleFor(Command command) const;
    // Whether a timed phase runs, which holds the player's input to hand it on when it is over.
    bool HoldsInput() const;

    // A click on junction button n, as a turn command. Only a practice board takes
    // counter-clockwise turns, so that scored times keep their meaning.
    void JunctionClick(int n, Direction way = Direction::Clockwise);
    // The keyboard's turn: the junction under the cursor, as a click on it.
    void CursorClick(Direction way = Direction::Clockwise);
    void MoveCursor(CursorStep step);

    // Practice aids, refused in a scored game: the last turn taken back (as far as the
    // scramble), whoever made it; the turn taken back last made again, until a new turn or
    // board; and the board back to its scramble ("Od nowa").
    void UndoTurn();
    void RedoTurn();
    void RestartBoard();
    // Hides the board in play and holds its clock, or shows it again and lets the clock go on.
    void TogglePause();
    // The player turned away from the game (the window was minimised or another program took
    // the focus): a board whose clock runs is paused when the player has chosen so; otherwise
    // its clock goes on.
    void WindowLeft();
    // One second of the round clock has passed.
    void ClockTicked();
    // The phase timer ran out: the timed phase ends.
    void PhaseTimeUp();

    // "Wylosuj planszę": a practice board drawn at random from the practice boards.
    void DrawPracticeBoard();
    // The boards a practice board is drawn from: a player's own set of 1 ... 100 boards, board n
    // at index n - 1, or none for the board file's set. Scored games always play the board file's
    // set.
    // `fingerprint` names the set in the history and in its boards' codes.
    void ChoosePracticeBoards(std::vector<TBoard> boards, std::uint32_t fingerprint = 0)
    {
        practiceBoards_ = std::move(boards);
        practiceFingerprint_ = fingerprint;
    }
    // Board `boardNo` (1 ... 100) as the scramble of `seed` left it, as a practice board: what a
    // scramble code names.
    void PlayPracticeBoard(int boardNo, std::uint32_t seed);
    // Board `boardNo` of a player's set whose fingerprint is `fingerprint`, as the scramble of
    // `seed` left it, as a practice board: what a code of that set names.
    void PlaySetBoard(int boardNo, const TBoard& board, std::uint32_t seed, std::uint32_t fingerprint);
    // A board of no set (one being drawn in the editor) as the scramble of `seed` left it, as a
    // practice board numbered kBoardOfNoSet.
    void PlayPracticeBoard(const TBoard& board, std::uint32_t seed);
    // "Zagraj" of the board editor: `board` as a practice board, with a scramble drawn from the
    // clock.
    void TryBoard(const TBoard& board);
    // The board of `day` (see BoardOfTheDay) as a practice board played for the player: its
    // solution is reported with the player's name and the day. Neither the roster nor the
    // scored game in progress is touched.
    void PlayDailyBoard(const std::string& windows1250Name, const CalendarDay& day);
    // A scored game from board 1 for a new player, who is given a roster slot.
    StartOutcome StartNewGame(const std::string& windows1250Name);
    // Continues the game saved in roster slot `slot`.
    StartOutcome ContinueGame(int slot);
    // The players whose games may be continued, in slot order, as the roster file holds them now:
    // another copy of the game may have saved players or progress since it was read.
    std::vector<ListedPlayer> ListPlayers();
    // The board set Start read (empty until then, or when there was no board file).
    const BoardSet& Boards() const { return services_.boards; }
    // A hint or the solution was shown on the board in play: it is solved with help.
    void RecordHelp();
    // A search found the par of the scramble of board `boardNo`, solved last: the history keeps it.
    void RecordPar(int boardNo, const ScramblePar& par);
    // Where the seeds of scored games are kept, from which their boards are scrambled; without
    // one (nullptr) every scored board is scrambled from the clock.
    void KeepScoredScrambles(GameSeeds* seeds) { seeds_ = seeds; }
    // The fingerprint of that set (see BoardSetFingerprint), worked out when the controller is
    // made and again when Start has read the set.
    std::uint32_t BoardsFingerprint() const { return boardsFingerprint_; }
    // The statistics window shown from the menu: the ranking is listed, and a finished game
    // still waiting for it (its ranking could not be read before) is offered again. Part of the
    // window's command that shows the statistics, which the window submits.
    void ShowStatistics();

private:
    struct HeldCommand {
        Command command;
        std::function<void()> action;
    };
    using PhaseEnd = void (RoundController::*)();

    bool TakesCommand(PhaseEvent event) const;
    void TakeBackTurn();
    void MakeTurnAgain();
    void RestartPracticeBoard();
    void PauseOrResume();
    void StartRound(std::uint32_t seed);
    // A scored board: scrambled from the game's seed when it has one, from the clock otherwise.
    void StartScoredRound();
    void SetUpRound(const TBoard& target, std::uint32_t seed);
    // `boardSet` is the fingerprint of the player's set the board comes from, if it does.
    void SetUpPracticeBoard(int boardNo, const TBoard& target, std::uint32_t seed,
                            std::optional<DailyRound> daily = std::nullopt,
                            std::optional<std::uint32_t> boardSet = std::nullopt);
    void BeginNewGame(const std::string& windows1250Name, int slot);
    void GoOnWithGame(const std::string& windows1250Name, int slot, int lastBoard, std::uint16_t seconds);
    void Enter(PhaseEvent event);
    // Enters a timed phase, which `end` ends when its time is up.
    void EnterTimed(PhaseEvent event, int milliseconds, PhaseEnd end);
    void StartClock();
    void StopClock();
    void BeginScoredBoard();
    void OfferFinishedGame();
    void ListRankingAndOfferGame();
    void ScoreSolvedBoard();
    void ReportSolved();
    void EndNewGamePause();
    void StartNextBoard();
    void EndPracticeFinal();
    void EndFinale();

    GameState& state_;
    Round& round_;
    PlayerProgress& player_;
    RoundServices services_;
    PhaseEnd timedPhaseEnd_ = nullptr;  // what ends the timed phase running, if one runs
    std::vector<HeldCommand> held_;     // commands made during the timed phase
    std::uint32_t boardsFingerprint_ = 0;
    std::vector<TBoard> practiceBoards_; // an own set to draw practice boards from, if chosen
    std::uint32_t practiceFingerprint_ = 0; // the fingerprint of that set
    GameSeeds* seeds_ = nullptr;
};

} // namespace obrotki
