// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/RoundController.h"

#include "core/InputRule.h"
#include "core/ScrambleCode.h"
#include "core/TurnSequence.h"
#include "core/Turns.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace obrotki {

// Runs each board from scramble to solution and links boards into a scored game. A player's
// command goes through Submit, which asks the current phase whether to run, hold or drop its
// action. A turn that solves the board stops the clock, stores the result of a scored board and
// enters a timed phase; PhaseTimeUp later runs the end stored for that phase, then submits the
// held commands again. The state lives in the GameState given to the constructor, and changes are
// reported through the events service. Start has to load the boards before one can be shown or
// played.
std::uint16_t AddSeconds(std::uint16_t total, int roundSeconds)
{
    // The sum is made in a wider type, so it cannot wrap at 16 bits, and a negative round time
    // counts as 0.
    const long sum = static_cast<long>(total) + std::max(roundSeconds, 0);
    // The total stops at 65535: 65000 + 600 gives 65535, not the 64 that a wrapped 16-bit sum
    // would leave.
    return static_cast<std::uint16_t>(std::min<long>(sum, UINT16_MAX));
}

// round_ and player_ are references into `state`, so the caller's GameState must outlive the
// controller and shows each change at once.
RoundController::RoundController(GameState& state, RoundServices services)
    : state_(state), round_(state.round), player_(state.progress), services_(services),
      boardsFingerprint_(BoardSetFingerprint(services.boards))
{
}

// Asks the phase table without moving, so a caller can test an event that Enter would answer with
// an exception.
bool RoundController::TakesCommand(PhaseEvent event) const { return NextPhase(state_.phase, event).has_value(); }

// The one place here where the phase changes. An event the current phase has no transition for
// throws before anything is altered, so callers must know the phase they are in.
void RoundController::Enter(PhaseEvent event)
{
    const std::optional<Phase> next = NextPhase(state_.phase, event);
    if (!next)
        throw std::logic_error("no transition from phase " + std::string(PhaseName(state_.phase)));
    // The new phase is stored before it is reported, so a listener that asks the controller for a
    // rule is answered for the new phase.
    state_.phase = *next;
    services_.events.PhaseChanged(*next);
}

// The end is stored only after Enter has succeeded, so a refused transition leaves the earlier end
// in place, and before the timer starts, so it is there when the time runs out.
void RoundController::EnterTimed(PhaseEvent event, int milliseconds, PhaseEnd end)
{
    Enter(event);
    timedPhaseEnd_ = end;
    services_.timer.Start(milliseconds);
}

// An action may run long after the call, so the lambdas passed in capture their arguments by value
// and read the round's state only when they run. An action taken at once runs inside this call,
// and its exceptions reach the caller.
void RoundController::Submit(Command command, std::function<void()> action)
{
    switch (RuleOf(state_, command)) {
    case InputRule::Take: action(); return;
    case InputRule::Defer: held_.push_back({command, std::move(action)}); return;
    case InputRule::Drop: return;
    }
}

InputRule RoundController::RuleFor(Command command) const { return RuleOf(state_, command); }

bool RoundController::HoldsInput() const { return IsTimed(state_.phase); }

StartOutcome RoundController::Start()
{
    try {
        // Only a failure to load the boards becomes an outcome; the roster is read outside the try
        // block, so its errors pass through.
        LoadBoards(services_.boards);
    } catch (const std::exception&) {
        return StartOutcome::NoBoardFile;
    }
    boardsFingerprint_ = BoardSetFingerprint(services_.boards);
    services_.roster.LoadRoster();
    ShowDemonstration();
    return StartOutcome::Started;
}

// Sends the target itself as the play board, without a scramble and without changing the phase.
// Target must be set before ShowJunctions, which works the junctions out from it.
void RoundController::ShowDemonstration()
{
    round_.BoardNo = kStartBoard;
    round_.Target = services_.boards.Board(kStartBoard);
    ShowJunctions();
    services_.events.PlayBoardChanged(round_.Target);
    round_.TimerArmed = true;
}

void RoundController::StartRound() { StartRound(services_.random.DrawSeed()); }

// Uses the board number already in the round, so callers set BoardNo first.
void RoundController::StartRound(std::uint32_t seed) { SetUpRound(services_.boards.Board(round_.BoardNo), seed); }

void RoundController::StartScoredRound()
{
    // With a game seed the scramble depends on that seed and the board number, so the same board
    // of the same game gets the same seed again.
    StartRound(player_.Seed ? ScoredBoardSeed(*player_.Seed, round_.BoardNo) : services_.random.DrawSeed());
}

// Shared by scored and practice boards. It leaves the phase, the clock, the round time and the
// practice flags alone; those are the caller's to set.
void RoundController::SetUpRound(const TBoard& target, std::uint32_t seed)
{
    services_.events.BoardAreaCleared();
    round_.Target = target;
    // The play board starts as a solved copy of the target and is then scrambled by Shuffle, which
    // needs the active junctions ShowJunctions has just found.
    round_.PlayBoard = round_.Target;
    round_.Turns.clear();
    round_.UndoneTurns.clear();
    round_.Helped = false;
    round_.BoardSet.reset();
    services_.events.TargetChanged(round_.Target);
    ShowJunctions();
    round_.Seed = seed;
    round_.ScrambleTurns = Shuffle(round_.PlayBoard, round_.ActiveJunctions, seed);
    // Kept as the position RestartPracticeBoard goes back to.
    round_.Scramble = round_.PlayBoard;
    services_.events.PlayBoardChanged(round_.PlayBoard);
    round_.Cursor = FirstCursor(round_.ActiveJunctions);
    services_.events.CursorMoved(round_.Cursor);
}

void RoundController::ShowJunctions()
{
    round_.ActiveJunctions = FindActiveJunctions(round_.Target);
    services_.events.ActiveJunctionsChanged(round_.ActiveJunctions);
}

// Makes the turn but does not look at the clock or the solution: a caller that plays the game must
// call AfterMove when this returns true, as JunctionClick does.
bool RoundController::TurnJunction(int n, Direction way)
{
    const std::optional<Turn> turn = CheckTurn(round_, n, way);
    if (!turn)
        return false;
    if (state_.settings.SoundOn)
        services_.sound.Play(Sound::Ruch);
    // A new turn leaves the line of play the undone turns belonged to, so they can no longer be
    // made again.
    round_.UndoneTurns.clear();
    MakeTurn(round_, *turn);
    services_.events.TurnMade(*turn);
    services_.events.PlayBoardChanged(round_.PlayBoard);
    return true;
}

void RoundController::JunctionClick(int n, Direction way)
{
    Submit(Command::Turn, [this, n, way] {
        // Tested when the action runs, not when the click came, because the mode may have changed
        // while the command was held.
        if (way == Direction::CounterClockwise && !round_.PracticeMode)
            return;
        if (TurnJunction(n, way))
            AfterMove();
    });
}

// The junction under the cursor when the turn is made: a held key turns where the cursor is
// once the pause is over.
void RoundController::CursorClick(Direction way)
{
    // JunctionClick submits a second time, but the phase has not changed in between, so the turn
    // gets the same rule unless the state itself changed.
    Submit(Command::Turn, [this, way] { JunctionClick(round_.Cursor, way); });
}

void RoundController::MoveCursor(CursorStep step)
{
    Submit(Command::MoveCursor, [this, step] {
        // The step starts from where the cursor is when the action runs, so several held steps add
        // up.
        round_.Cursor = NextCursor(round_.ActiveJunctions, round_.Cursor, step);
        services_.events.CursorMoved(round_.Cursor);
    });
}

void RoundController::UndoTurn() { Submit(Command::TakeBack, [this] { TakeBackTurn(); }); }

// Moves the last turn to UndoneTurns and rotates its junction the opposite way. AfterMove is not
// called, so taking a turn back neither starts the clock nor ends the board.
void RoundController::TakeBackTurn()
{
    if (round_.Turns.empty())
        return;
    const Turn last = round_.Turns.back();
    round_.Turns.pop_back();
    round_.UndoneTurns.push_back(last);
    if (state_.settings.SoundOn)
        services_.sound.Play(Sound::Ruch);
    if (last.Way == Direction::Clockwise)
        RotateCounterClockwise(round_.PlayBoard, last.Junction);
    else
        RotateClockwise(round_.PlayBoard, last.Junction);
    services_.events.PlayBoardChanged(round_.PlayBoard);
}

void RoundController::RedoTurn() { Submit(Command::TakeBack, [this] { MakeTurnAgain(); }); }

// A turn made again is a turn as any other: it counts, starts the clock and may solve the board.
void RoundController::MakeTurnAgain()
{
    if (round_.UndoneTurns.empty())
        return;
    const Turn turn = round_.UndoneTurns.back();
    // Only this one turn leaves the list, unlike in TurnJunction, which clears it. After taking
    // back A, B and then C undone as C, B, A, the turns come back as A, B, C.
    round_.UndoneTurns.pop_back();
    if (state_.settings.SoundOn)
        services_.sound.Play(Sound::Ruch);
    MakeTurn(round_, turn);
    services_.events.TurnMade(turn);
    services_.events.PlayBoardChanged(round_.PlayBoard);
    AfterMove();
}

void RoundController::RestartBoard() { Submit(Command::Restart, [this] { RestartPracticeBoard(); }); }

// Goes back to the stored scramble, clears both turn lists and arms the clock for the next first
// move. The seed, the board set and the Helped mark stay, since it is still the same scramble.
void RoundController::RestartPracticeBoard()
{
    StopClock();
    round_.PlayBoard = round_.Scramble;
    round_.Turns.clear();
    round_.UndoneTurns.clear();
    round_.RoundSeconds = 0;
    round_.TimerArmed = true;
    services_.events.RoundSecondsChanged(0);
    services_.events.PlayBoardChanged(round_.PlayBoard);
    round_.Cursor = FirstCursor(round_.ActiveJunctions);
    services_.events.CursorMoved(round_.Cursor);
    Enter(PhaseEvent::BoardRestarted);
}

void RoundController::TogglePause() { Submit(Command::Pause, [this] { PauseOrResume(); }); }

// One command does both: the phase decides whether it pauses or resumes, and in a phase that takes
// neither event nothing happens.
void RoundController::PauseOrResume()
{
    if (TakesCommand(PhaseEvent::PauseRequested)) {
        Enter(PhaseEvent::PauseRequested);
        // ClockRunning stays true through the pause; that is how the resume knows whether there is
        // a clock to let go on. A board paused before its first move has none.
        if (round_.ClockRunning)
            services_.clock.Hold();
    } else if (TakesCommand(PhaseEvent::ResumeRequested)) {
        Enter(PhaseEvent::ResumeRequested);
        if (round_.ClockRunning)
            services_.clock.Resume();
    }
}

// Only a board being timed is paused by itself, and only when the player asked for it: one whose
// clock waits for the first move has nothing to lose.
void RoundController::WindowLeft()
{
    if (state_.settings.PauseWhenAway && TakesCommand(PhaseEvent::PauseRequested) && round_.ClockRunning)
        PauseOrResume();
}

void RoundController::ClockTicked()
{
    ++round_.RoundSeconds;
    services_.events.RoundSecondsChanged(round_.RoundSeconds);
}

// Must follow each turn the player makes. It starts the clock on the first move, and when the
// board is solved picks one of three ways on: practice, the next scored board, or the end of the
// game.
void RoundController::AfterMove()
{
    // Comes before the test for a solution, so a board solved by its very first turn also starts
    // and stops its clock in the usual order.
    if (round_.TimerArmed)
        StartClock();
    if (!IsSolved(round_.PlayBoard, round_.Target))
        return;

    // From here on the solved board takes no turns; should the save fail, commands still work.
    StopClock();
    Enter(PhaseEvent::BoardSolved);
    if (round_.PracticeMode) {
        round_.TimerArmed = true;
        ReportSolved();
        // The value Play returns is used as the length of the phase in milliseconds. As an
        // argument it is worked out first, so the sound is started before the phase changes.
        EnterTimed(PhaseEvent::PracticeFinalStarted, services_.sound.Play(Sound::Final),
                   &RoundController::EndPracticeFinal);
    } else if (round_.BoardNo < kLastBoard) {
        // Must come before the number goes up, because it reports and stores round_.BoardNo: with
        // board 12 solved, 12 is stored and the round moves on to 13.
        ScoreSolvedBoard();
        ++round_.BoardNo;
        EnterTimed(PhaseEvent::InterludeStarted, services_.sound.Play(Sound::Final) + kPauseBeforeNextBoardMs,
                   &RoundController::StartNextBoard);
    } else {
        ScoreSolvedBoard();
        // Set once the last board's progress is stored. EndFinale then offers the game to the
        // ranking when the finale is over.
        player_.RecordPending = true;
        player_.PendingFromRoster = false;
        EnterTimed(PhaseEvent::FinaleStarted, services_.sound.Play(Sound::Koniec), &RoundController::EndFinale);
    }
}

// The board is reported solved before its progress is stored: whatever ends the program in
// between, every board the roster file holds is also in the history.
void RoundController::ScoreSolvedBoard()
{
    // Added before the report and the store, as both carry the new total.
    player_.TotalSeconds = AddSeconds(player_.TotalSeconds, round_.RoundSeconds);
    player_.LastSolved = BoardScramble{round_.BoardNo, round_.Seed};
    ReportSolved();
    const int slot =
        services_.progress.StoreProgress(player_.PlayerSlot, player_.PlayerName, round_.BoardNo, player_.TotalSeconds);
    // A player given another slot takes the game's seed along.
    if (slot != std::exchange(player_.PlayerSlot, slot) && player_.Seed && seeds_)
        seeds_->KeepSeed(player_.PlayerName, slot, *player_.Seed);
}

// Reads the round as it stands, so it has to run before BoardNo or RoundSeconds is changed for
// what follows. An ordinary practice board carries no player's name, slot or total; a daily one
// carries its own player's name and the day.
void RoundController::ReportSolved()
{
    SolvedBoard board;
    board.boardNo = round_.BoardNo;
    board.seconds = std::max(round_.RoundSeconds, 0);
    board.turns = static_cast<int>(round_.Turns.size());
    board.practice = round_.PracticeMode;
    board.boardSet = round_.BoardSet;
    board.untimed = round_.Untimed;
    if (round_.Daily) {
        board.windows1250Name = round_.Daily->windows1250Name;
        board.daily = round_.Daily->day;
    }
    if (!board.practice) {
        board.windows1250Name = player_.PlayerName;
        board.slot = player_.PlayerSlot;
        board.totalSeconds = player_.TotalSeconds;
    }
    services_.events.BoardSolved(board);
}

// What the player did during the phase counts once its end has set up what follows (the first
// board, the next board, the statistics window), in the order it came, each command by the rule
// of the phase it then meets: a turn that solves the board ends the round, and the rest is held
// again by the phase after it. An end that fails drops what was held.
void RoundController::PhaseTimeUp()
{
    // Cleared before the end runs, since a held command handed on below may solve a board and
    // store the end of a new timed phase. A call with no end stored does nothing.
    const PhaseEnd end = std::exchange(timedPhaseEnd_, nullptr);
    if (!end)
        return;
    // Taken out of held_ first, so commands that are held again below collect in a fresh list and
    // are not walked over by this loop.
    std::vector<HeldCommand> held = std::exchange(held_, {});
    (this->*end)();
    for (HeldCommand& command : held)
        Submit(command.command, std::move(command.action));
}

// The clock is armed only now, when the pause is over; the first turn after it starts the timing.
void RoundController::EndNewGamePause()
{
    Enter(PhaseEvent::TimeUp);
    round_.TimerArmed = true;
}

// What the window showed during the interlude was the solved board with its figures; the new
// total, the emptied round time and the next board appear together once it is over.
void RoundController::StartNextBoard()
{
    // Two transitions frame the setup: this one leaves the interlude, and NextBoardStarted is
    // entered only when the new board is complete. BoardNo was already raised in AfterMove.
    Enter(PhaseEvent::TimeUp);
    round_.RoundSeconds = 0;
    services_.events.TotalSecondsChanged(player_.TotalSeconds);
    StartScoredRound();
    services_.events.BoardNumberChanged(round_.BoardNo);
    round_.TimerArmed = true;
    // An empty value rather than 0: the time is shown as not yet begun.
    services_.events.RoundSecondsChanged(std::nullopt);
    Enter(PhaseEvent::NextBoardStarted);
}

void RoundController::EndPracticeFinal()
{
    Enter(PhaseEvent::TimeUp);
    round_.RoundSeconds = 0;
    services_.events.RoundSecondsChanged(std::nullopt);
}

// The ranking comes last, so if reading it fails the phase has already moved on and the game stays
// pending for ShowStatistics.
void RoundController::EndFinale()
{
    Enter(PhaseEvent::TimeUp);
    round_.RoundSeconds = 0;
    services_.events.TotalSecondsChanged(player_.TotalSeconds);
    services_.events.GameFinished();
    ListRankingAndOfferGame();
}

// The board and seed are drawn when the action runs, so a held command uses the practice set
// chosen by then.
void RoundController::DrawPracticeBoard()
{
    Submit(Command::StartBoard, [this] {
        services_.random.ReseedFromClock();
        if (practiceBoards_.empty()) {
            const int boardNo = services_.random.Draw(kBoardCount) + 1;
            SetUpPracticeBoard(boardNo, services_.boards.Board(boardNo), services_.random.DrawSeed());
            return;
        }
        // Draw gives 0 to size - 1 and boards count from 1: for a set of 5, a draw of 4 means
        // board 5, found at index 4.
        const int boardNo = services_.random.Draw(static_cast<int>(practiceBoards_.size())) + 1;
        SetUpPracticeBoard(boardNo, practiceBoards_[static_cast<std::size_t>(boardNo - 1)], services_.random.DrawSeed(),
                           std::nullopt, practiceFingerprint_);
    });
}

// A number outside the set is ignored without a report, before anything is submitted.
void RoundController::PlayPracticeBoard(int boardNo, std::uint32_t seed)
{
    if (boardNo < 1 || boardNo > kBoardCount)
        return;
    Submit(Command::StartBoard,
           [this, boardNo, seed] { SetUpPracticeBoard(boardNo, services_.boards.Board(boardNo), seed); });
}

void RoundController::PlaySetBoard(int boardNo, const TBoard& board, std::uint32_t seed, std::uint32_t fingerprint)
{
    Submit(Command::StartBoard, [this, boardNo, board, seed, fingerprint] {
        SetUpPracticeBoard(boardNo, board, seed, std::nullopt, fingerprint);
    });
}

void RoundController::PlayPracticeBoard(const TBoard& board, std::uint32_t seed)
{
    Submit(Command::StartBoard, [this, board, seed] { SetUpPracticeBoard(kBoardOfNoSet, board, seed); });
}

// The seed is drawn at the call, unlike in DrawPracticeBoard, and the board is copied into the
// action, so later edits to it do not reach a command that is being held.
void RoundController::TryBoard(const TBoard& board)
{
    services_.random.ReseedFromClock();
    PlayPracticeBoard(board, services_.random.DrawSeed());
}

// An empty name does nothing. The day and name travel in the action, and the board and seed are
// worked out from the day only when it runs.
void RoundController::PlayDailyBoard(const std::string& windows1250Name, const CalendarDay& day)
{
    if (windows1250Name.empty())
        return;
    Submit(Command::StartBoard, [this, daily = DailyRound{day, windows1250Name}] {
        const BoardScramble scramble = BoardOfTheDay(daily.day, services_.boards);
        SetUpPracticeBoard(scramble.boardNo, services_.boards.Board(scramble.boardNo), scramble.seed, daily);
    });
}

// The common path of all practice boards. It replaces the round's state but leaves the player's
// name, slot, total and seed alone.
void RoundController::SetUpPracticeBoard(int boardNo, const TBoard& target, std::uint32_t seed,
                                         std::optional<DailyRound> daily, std::optional<std::uint32_t> boardSet)
{
    round_.PracticeMode = true;
    round_.Daily = std::move(daily);
    round_.BoardNo = boardNo;
    StopClock();
    SetUpRound(target, seed);
    // Has to follow SetUpRound, which clears the set's fingerprint.
    round_.BoardSet = boardSet;
    round_.RoundSeconds = 0;
    round_.TimerArmed = true;
    // Players race the board of the day: it keeps its clock.
    round_.Untimed = state_.settings.NoClock && !round_.Daily;
    services_.events.PracticeStarted(round_.BoardNo);
    Enter(PhaseEvent::PracticeDrawn);
}

StartOutcome RoundController::StartNewGame(const std::string& windows1250Name)
{
    if (windows1250Name.empty())
        return StartOutcome::NoName;
    // The roster slot is given inside the action, so a player is added only when the command is
    // really carried out.
    Submit(Command::StartBoard, [this, windows1250Name] {
        BeginNewGame(windows1250Name, services_.roster.AddPlayer(windows1250Name, services_.random));
    });
    return StartOutcome::Started;
}

void RoundController::BeginNewGame(const std::string& windows1250Name, int slot)
{
    // Only the game just finished may enter the ranking, never the game of whoever plays next.
    player_.RecordPending = false;
    player_.LastSolved.reset();
    // The player and board number must be complete before BeginScoredBoard, which reports them and
    // picks the scramble by them.
    player_.PlayerSlot = slot;
    player_.PlayerName = windows1250Name;
    player_.TotalSeconds = 0;
    // Without a seed store the game has no seed, and StartScoredRound then draws one from the
    // clock for each board.
    player_.Seed = seeds_ ? seeds_->BeginGame(windows1250Name, slot) : std::nullopt;
    round_.BoardNo = 1;
    services_.events.GameEntered(GameStart::NewGame, player_.PlayerName, slot);
    BeginScoredBoard();
}

StartOutcome RoundController::ContinueGame(int slot)
{
    // The saved game is read now and copied into the action, so a held command continues from what
    // the slot held at the moment of choosing.
    const std::optional<SavedGame> saved = services_.roster.SavedGameIn(slot);
    if (!saved)
        return StartOutcome::NoPlayer;
    Submit(Command::StartBoard, [this, slot, game = *saved] {
        GoOnWithGame(game.windows1250Name, slot, game.lastBoard, game.seconds);
    });
    return StartOutcome::Started;
}

// Goes one of two ways: a game whose last board is solved goes straight to the ranking, and any
// other continues with the board after the last one solved.
void RoundController::GoOnWithGame(const std::string& windows1250Name, int slot, int lastBoard, std::uint16_t seconds)
{
    player_.RecordPending = false;
    player_.LastSolved.reset();
    player_.PlayerName = windows1250Name;
    player_.PlayerSlot = slot;
    services_.roster.PlayFrom(slot, SavedGame{windows1250Name, lastBoard, seconds});
    services_.events.GameEntered(GameStart::Continued, player_.PlayerName, slot);
    if (lastBoard == kLastBoard) {
        // The game was finished but never reached the ranking: offer it now.
        player_.TotalSeconds = seconds;
        OfferFinishedGame();
        return;
    }
    // A board number outside the range starts the game over from board 1 with no time; otherwise a
    // saved 12 goes on with board 13.
    if (lastBoard < 0 || lastBoard > kLastBoard) {
        lastBoard = 0;
        seconds = 0;
    }
    round_.BoardNo = lastBoard + 1;
    player_.TotalSeconds = seconds;
    player_.Seed = seeds_ ? seeds_->GoOnWithGame(windows1250Name, slot) : std::nullopt;
    BeginScoredBoard();
}

// Callers have set the player, the total and BoardNo. It clears what a practice board may have
// left in the round, so a scored board is always timed and never counts as a daily one.
void RoundController::BeginScoredBoard()
{
    round_.PracticeMode = false;
    round_.Untimed = false;
    round_.Daily.reset();
    round_.RoundSeconds = 0;
    services_.events.ScoredGameStarted(player_.PlayerName, round_.BoardNo, player_.TotalSeconds);
    StopClock();
    StartScoredRound();
    EnterTimed(PhaseEvent::GameStarted, kPauseAfterNewGameMs, &RoundController::EndNewGamePause);
}

// Sets up no board: it marks the game as pending and from the roster, so the ranking can recognise
// one it already holds, then offers it at once.
void RoundController::OfferFinishedGame()
{
    StopClock();
    round_.PracticeMode = false;
    round_.Daily.reset();
    round_.BoardNo = kLastBoard;
    player_.RecordPending = true;
    player_.PendingFromRoster = true;
    Enter(PhaseEvent::FinishedGameResumed);
    services_.events.FinishedGameResumed(player_.PlayerName, player_.TotalSeconds);
    ListRankingAndOfferGame();
}

// Reads the file again before listing. A slot that turns out to hold no saved game is left out.
std::vector<ListedPlayer> RoundController::ListPlayers()
{
    services_.roster.RefreshRoster();
    std::vector<ListedPlayer> players;
    for (int slot : services_.roster.ListedSlots())
        if (const std::optional<SavedGame> saved = services_.roster.SavedGameIn(slot))
            players.push_back({slot, saved->windows1250Name});
    return players;
}

void RoundController::RecordHelp()
{
    // The mark is set and its old value tested in one step, so help is reported once per board
    // however often it is shown; SetUpRound clears it for the next.
    if (std::exchange(round_.Helped, true))
        return;
    services_.events.HelpShown();
}

void RoundController::RecordPar(int boardNo, const ScramblePar& par) { services_.events.ParFound(boardNo, par); }

void RoundController::ShowStatistics() { ListRankingAndOfferGame(); }

// Reported only when it went through: a ranking that cannot be read keeps the game pending, and
// the error reaches the caller.
void RoundController::ListRankingAndOfferGame()
{
    // The ranking call is an argument and so finishes first; if it throws, RankingListed is not
    // sent.
    services_.events.RankingListed(ListRankingAndFinishGame(player_, services_.ranking, services_.roster));
}

void RoundController::StartClock()
{
    // Disarmed even when the board is untimed, so only the first move comes here.
    round_.TimerArmed = false;
    if (round_.Untimed)
        return; // its seconds are not kept
    round_.ClockRunning = true;
    services_.clock.Start();
    services_.events.RoundTimerSwitched(true);
}

// Every board is timed from its own first move: a new board stops the clock, so no time of an
// abandoned board runs on.
void RoundController::StopClock()
{
    // Leaves TimerArmed and RoundSeconds as they are: the solved board's time is still needed for
    // its report, and callers that set up a new board reset both themselves.
    round_.ClockRunning = false;
    services_.clock.Stop();
    services_.events.RoundTimerSwitched(false);
}


} // namespace obrotki
