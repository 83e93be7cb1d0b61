// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the round controller reports. The window layer decides how each report looks, the
// history records some of them; tests record them all.

#include "core/Board.h"
#include "core/BoardOfTheDay.h"
#include "core/GameState.h"
#include "core/Junctions.h"
#include "core/Phase.h"
#include "core/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace obrotki {

// A board solved by the player, as it counts: a scored board is reported just before its
// progress is stored (so a board may be reported whose save then fails), a practice board when
// it is solved.
struct SolvedBoard {
    int boardNo = 0;
    int seconds = 0; // the seconds the board added to the game's total (practice: its round time)
    int turns = 0;   // the player's turns of the board
    bool practice = false;
    // The player of a scored board or of the board of the day; empty for other practice boards.
    std::string windows1250Name;
    int slot = 0;
    std::uint16_t totalSeconds = 0; // the game's total after the board
    std::optional<CalendarDay> daily; // the day whose board of the day it is
    std::optional<std::uint32_t> boardSet; // the fingerprint of the own set it is from, if any
    bool untimed = false; // a practice board played without the clock: `seconds` means nothing
};

// The fewest moves known to solve a board's scramble, and whether a search proved that no
// solution is shorter.
struct ScramblePar {
    int moves = 0;
    bool proven = false;
    friend bool operator==(const ScramblePar&, const ScramblePar&) = default;
};

// How a scored game started: from board 1 under a new name, or going on from a roster slot.
enum class GameStart { NewGame, Continued };

// Each report does nothing by default: a listener overrides only what it shows or records.
class RoundEvents {
public:
    virtual ~RoundEvents() = default;

    // The board area is painted over before a new board is set up.
    virtual void BoardAreaCleared() {}
    virtual void PlayBoardChanged(const TBoard& /*board*/) {}
    // The player turned a junction (a turn taken back is no turn); reported before the board.
    virtual void TurnMade(const Turn& /*turn*/) {}
    // The pattern to reproduce, shown as the miniature.
    virtual void TargetChanged(const TBoard& /*target*/) {}
    virtual void ActiveJunctionsChanged(const TActiveJunctions& /*active*/) {}
    // The junction the keyboard turns; 0 when the board has none.
    virtual void CursorMoved(int /*junction*/) {}

    virtual void BoardNumberChanged(int /*boardNo*/) {}
    // The seconds of the round so far; nothing once the board is solved.
    virtual void RoundSecondsChanged(std::optional<int> /*seconds*/) {}
    virtual void TotalSecondsChanged(std::uint16_t /*totalSeconds*/) {}

    // A practice board was drawn: it shows its number, and no player.
    virtual void PracticeStarted(int /*boardNo*/) {}
    // A scored game starts or goes on at `boardNo` under the player's name.
    virtual void ScoredGameStarted(const std::string& /*windows1250Name*/, int /*boardNo*/, std::uint16_t /*totalSeconds*/) {}
    // The scored game of the player in roster `slot` began or went on.
    virtual void GameEntered(GameStart /*start*/, const std::string& /*windows1250Name*/, int /*slot*/) {}
    virtual void BoardSolved(const SolvedBoard& /*board*/) {}
    // A hint or the solution was shown on the board in play: it is solved with help.
    virtual void HelpShown() {}
    // A search found the par of the scramble of board `boardNo`, the board solved last.
    virtual void ParFound(int /*boardNo*/, const ScramblePar& /*par*/) {}

    // The round clock was started or stopped (held over a pause it stays on).
    virtual void RoundTimerSwitched(bool /*on*/) {}
    virtual void PhaseChanged(Phase /*phase*/) {}

    // The last board of the game was solved: the game waits to be offered to the ranking.
    virtual void GameFinished() {}
    // A continued game was already finished and waits to be offered to the ranking.
    virtual void FinishedGameResumed(const std::string& /*windows1250Name*/, std::uint16_t /*totalSeconds*/) {}
    // A place of the ranking as it is listed, best first (empty places are not listed): every
    // place when the ranking is read, and again when a finished game enters it.
    virtual void RankingPlaceListed(int /*place*/, const std::string& /*utf8Name*/, std::uint16_t /*seconds*/) {}
    // The ranking was listed, and the finished game waiting for it offered: how that went.
    virtual void RankingListed(const RankingOutcome& /*outcome*/) {}
};

// Passes every report on to the listeners subscribed at that moment, in the order they came.
// A listener's error stops the report there and reaches the controller's caller.
class RoundEventRelay : public RoundEvents {
public:
    // Keeps a listener subscribed for as long as it lives.
    class Subscription {
    public:
        Subscription(RoundEventRelay& relay, RoundEvents& listener);
        ~Subscription();
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        RoundEventRelay& relay_;
        RoundEvents& listener_;
    };

    void BoardAreaCleared() override;
    void PlayBoardChanged(const TBoard& board) override;
    void TurnMade(const Turn& turn) override;
    void TargetChanged(const TBoard& target) override;
    void ActiveJunctionsChanged(const TActiveJunctions& active) override;
    void CursorMoved(int junction) override;
    void BoardNumberChanged(int boardNo) override;
    void RoundSecondsChanged(std::optional<int> seconds) override;
    void TotalSecondsChanged(std::uint16_t totalSeconds) override;
    void PracticeStarted(int boardNo) override;
    void ScoredGameStarted(const std::string& windows1250Name, int boardNo, std::uint16_t totalSeconds) override;
    void GameEntered(GameStart start, const std::string& windows1250Name, int slot) override;
    void BoardSolved(const SolvedBoard& board) override;
    void HelpShown() override;
    void ParFound(int boardNo, const ScramblePar& par) override;
    void RoundTimerSwitched(bool on) override;
    void PhaseChanged(Phase phase) override;
    void GameFinished() override;
    void FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds) override;
    void RankingPlaceListed(int place, const std::string& utf8Name, std::uint16_t seconds) override;
    void RankingListed(const RankingOutcome& outcome) override;

private:
    template <typename Report>
    void Tell(Report report)
    {
        const std::vector<RoundEvents*> listeners = listeners_; // a listener may leave meanwhile
        for (RoundEvents* listener : listeners)
            report(*listener);
    }

    std::vector<RoundEvents*> listeners_;
};

} // namespace obrotki
