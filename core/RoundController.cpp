#include "RoundController.h"

#include <algorithm>

namespace obrotki {

namespace {

constexpr int kPauseBeforeNextBoardMs = 2000;
constexpr int kPauseAfterNewGameMs = 2000;

} // namespace

std::uint16_t AddSeconds(std::uint16_t total, int roundSeconds)
{
    const long sum = static_cast<long>(total) + std::max(roundSeconds, 0);
    return static_cast<std::uint16_t>(std::min<long>(sum, UINT16_MAX));
}

RoundController::RoundController(GameState& state, const BoardSet& boards, RoundView& view,
                                 ProgressStore& progress, Random& random)
    : state_(state), boards_(boards), view_(view), progress_(progress), random_(random)
{
}

void RoundController::ShowDemonstration()
{
    state_.BoardNo = kStartBoard;
    state_.Target = boards_.Board(kStartBoard);
    ShowJunctions();
    state_.InputLocked = true;
    view_.DrawBoard(state_.Target);
    state_.TimerArmed = true;
    state_.SoundOn = true;
}

void RoundController::StartRound()
{
    view_.DrawBoardFrame();
    state_.Target = boards_.Board(state_.BoardNo);
    state_.PlayBoard = state_.Target;
    view_.DrawPreview(state_.Target);
    ShowJunctions();
    Shuffle();
    view_.DrawBoard(state_.PlayBoard);
    state_.InputLocked = false;
}

bool RoundController::IsSolved() const
{
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (!(state_.PlayBoard.Cells[r][c] == state_.Target.Cells[r][c]))
                return false;
    return true;
}

void RoundController::ShowJunctions()
{
    state_.ActiveJunctions = FindActiveJunctions(state_.Target);
    view_.ShowJunctionButtons(state_.ActiveJunctions);
}

void RoundController::TurnJunction(int n)
{
    if (state_.SoundOn)
        view_.PlayWave(Sound::Ruch, PlayMode::Async);
    RotateClockwise(state_.PlayBoard, n);
    view_.DrawBoard(state_.PlayBoard);
}

void RoundController::ScrambleTurn(int n) { RotateCounterClockwise(state_.PlayBoard, n); }

void RoundController::Shuffle()
{
    const TActiveJunctions& active = state_.ActiveJunctions;
    random_.ReseedFromClock();
    for (int turn = 0; turn < 3 * active.Count; ++turn)
        ScrambleTurn(active.Slots[random_.Draw(active.Count) + 1]);
}

void RoundController::JunctionClick(int n)
{
    if (state_.InputLocked)
        return;
    TurnJunction(n);
    AfterMove();
}

void RoundController::TCzasTimer()
{
    ++state_.RoundSeconds;
    SetNumberLabel(RoundLabel::CzasRundy, state_.RoundSeconds);
}

void RoundController::AfterMove()
{
    if (state_.TimerArmed) {
        state_.TimerArmed = false;
        view_.SetRoundTimer(true);
    }
    if (!IsSolved())
        return;

    // Input is locked before pending events run, so a queued click cannot turn the solved board.
    state_.InputLocked = true;
    view_.LetPendingEventsRun();

    if (state_.PracticeMode) {
        view_.SetRoundTimer(false);
        state_.TimerArmed = true;
        view_.PlayWave(Sound::Final, PlayMode::Sync);
    } else if (state_.BoardNo < kLastBoard) {
        ScoreSolvedBoard();
        ++state_.BoardNo;
        SetNumberLabel(RoundLabel::CzasGry, state_.TotalSeconds);
        view_.PlayWave(Sound::Final, PlayMode::Sync);
        state_.RoundSeconds = 0;
        view_.Wait(kPauseBeforeNextBoardMs, InputDuringWait::Drop);
        StartRound();
        SetNumberLabel(RoundLabel::LNrPlanszy, state_.BoardNo);
        state_.TimerArmed = true;
    } else {
        ScoreSolvedBoard();
        SetNumberLabel(RoundLabel::CzasGry, state_.TotalSeconds);
        state_.RecordPending = true;
        view_.PlayWave(Sound::Koniec, PlayMode::Sync);
        view_.ShowFinishedGame();
    }
    state_.RoundSeconds = 0;
    view_.SetLabel(RoundLabel::CzasRundy, "");
}

void RoundController::ScoreSolvedBoard()
{
    view_.SetRoundTimer(false);
    state_.TotalSeconds = AddSeconds(state_.TotalSeconds, state_.RoundSeconds);
    progress_.StoreProgress(state_.PlayerSlot, state_.BoardNo, state_.TotalSeconds);
}

void RoundController::Wylosujplansz1Click()
{
    view_.SetPanelVisible(GamePanel::PanelDane, false);
    state_.PracticeMode = true;
    random_.ReseedFromClock();
    state_.BoardNo = random_.Draw(kBoardCount) + 1;
    StopTimerForNewBoard();
    StartRound();
    SetNumberLabel(RoundLabel::LNrPlanszy, state_.BoardNo);
    view_.SetLabel(RoundLabel::CzasRundy, "0");
    state_.RoundSeconds = 0;
    state_.TimerArmed = true;
    view_.SetPanelVisible(GamePanel::PanelRunda, true);
    view_.SetPanelVisible(GamePanel::GraczPanel, false);
}

void RoundController::StartNewGame(const std::string& windows1250Name, int slot)
{
    state_.PlayerSlot = slot;
    state_.PlayerName = windows1250Name;
    state_.TotalSeconds = 0;
    state_.BoardNo = 1;
    BeginScoredBoard();
}

void RoundController::ContinueGame(const std::string& windows1250Name, int slot, int lastBoard,
                                   std::uint16_t seconds)
{
    state_.PlayerName = windows1250Name;
    state_.PlayerSlot = slot;
    if (lastBoard == kLastBoard) {
        // The game was finished but never reached the ranking: offer it now.
        state_.TotalSeconds = seconds;
        OfferFinishedGame();
        return;
    }
    if (lastBoard < 0 || lastBoard > kLastBoard) {
        lastBoard = 0;
        seconds = 0;
    }
    state_.BoardNo = lastBoard + 1;
    state_.TotalSeconds = seconds;
    BeginScoredBoard();
}

void RoundController::BeginScoredBoard()
{
    state_.PracticeMode = false;
    SetNumberLabel(RoundLabel::LNrPlanszy, state_.BoardNo);
    view_.SetPanelVisible(GamePanel::PanelDane, false);
    view_.SetPlayerName(state_.PlayerName);
    SetNumberLabel(RoundLabel::CzasGry, state_.TotalSeconds);
    view_.SetLabel(RoundLabel::CzasRundy, "0");
    state_.RoundSeconds = 0;
    view_.SetPanelVisible(GamePanel::PanelRunda, true);
    StopTimerForNewBoard();
    StartRound();
    view_.SetPanelVisible(GamePanel::GraczPanel, true);
    view_.LetPendingEventsRun();
    view_.Wait(kPauseAfterNewGameMs, InputDuringWait::Defer);
    state_.TimerArmed = true;
}

void RoundController::OfferFinishedGame()
{
    StopTimerForNewBoard();
    state_.InputLocked = true;
    state_.PracticeMode = false;
    state_.BoardNo = kLastBoard;
    view_.SetPanelVisible(GamePanel::PanelDane, false);
    view_.SetPlayerName(state_.PlayerName);
    SetNumberLabel(RoundLabel::CzasGry, state_.TotalSeconds);
    view_.SetPanelVisible(GamePanel::GraczPanel, true);
    state_.RecordPending = true;
    view_.ShowFinishedGame();
}

void RoundController::StopTimerForNewBoard()
{
    // Every board is timed from its own first move: no time of an abandoned board runs on.
    view_.SetRoundTimer(false);
}

void RoundController::SetNumberLabel(RoundLabel label, long value)
{
    view_.SetLabel(label, std::to_string(value));
}

} // namespace obrotki
