// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A line for each thing the program did, for end-to-end tests to wait on instead of the clock.
// Only when the environment variable OBROTKI_TEST_EVENTS names a file (or /dev/fd/N) does the
// program write to it: one line per event, appended with a single write, so a reader sees whole
// lines and a killed program loses none it reported. The lines, space-separated words:
//
//   phase <Phase> board=<n> practice|scored      the round entered a phase
//   board <n> practice|scored                    a board was set up (before its scramble)
//   turn <junction> cw|ccw                       the player turned a junction
//   hint <junction> cw|ccw                       the hint's mark shows the turn to make next
//   solution <junction> cw|ccw ...               a solution starts playing these turns, in order
//   replay mine|shortest <junction> cw|ccw ...   the replay starts the player's line or the
//                                                shortest from the scramble, these turns in order
//   replay turn <junction> cw|ccw                the replay shows one turn of its line
//   replay ended                                 the replay is over; the solved board shows again
//   animating <junction> cw|ccw                  a turn's pieces began to roll on the board
//   animated <junction> whole|cut                they came to rest: ran their length, or were
//                                                finished early by a press or the next board
//   clock on|off                                 the round clock started or stopped
//   solved board=<n> seconds=<s> turns=<t> practice|scored
//   par board=<n> moves=<m> proven|unproven      the par of the board solved last is known
//   sound Ruch|Final|Koniec                      a sound started (whether heard or not)
//   saved Stat.dat slot=<s> board=<n> seconds=<t>  a board's progress is on disk
//   saved set <name>                             the board editor's boards are on disk as a set
//   statistics <outcome> place=<p>               the statistics showing offered a finished game
//   shown <objectName> / hidden <objectName>     a window, dialog or menu appeared or went away
//   painted <objectName>                         one of those was exposed and has been painted
//   active <objectName> / inactive <objectName>  a window took or lost the keyboard (shortcuts
//                                                reach only the active window)
//   probe <n>                                    the n-th press of F24, once every event before
//                                                it has been handled
//
// F24, which no keyboard has, is the tests' probe: a test presses it and waits for its line to
// know that the input it sent before has all been handled, without waiting by the clock.
// The timed phases' own scale for tests is in session/PhaseTimeScale.h.

#include "core/RoundEvents.h"
#include "core/RoundServices.h"

#include <QString>

#include <memory>
#include <vector>

class QEvent;
class QObject;

namespace obrotki {

struct GameState;

// Whether OBROTKI_TEST_EVENTS is set; read once.
bool TestEventsOn();
void WriteTestEvent(const QString& line);

// What the solver's aids show, as lines.
void WriteHintEvent(const Turn& next);
void WriteSolutionEvent(const std::vector<Turn>& turns);
// What the replay shows, as lines: `line` is "mine" or "shortest".
void WriteReplayLineEvent(QLatin1String line, const std::vector<Turn>& turns);
void WriteReplayTurnEvent(const Turn& turn);
void WriteReplayEndEvent();
// What the board shows of a turn travelling.
void WriteAnimationBegan(const Turn& turn);
void WriteAnimationEnded(const Turn& turn, bool whole);

// What the round reports, as lines.
class TestEventLog final : public RoundEvents {
public:
    explicit TestEventLog(const GameState& state) : state_(state) {}

    void TurnMade(const Turn& turn) override;
    void TargetChanged(const TBoard& target) override;
    void BoardSolved(const SolvedBoard& board) override;
    void ParFound(int boardNo, const ScramblePar& par) override;
    void RoundTimerSwitched(bool on) override;
    void PhaseChanged(Phase phase) override;
    void RankingListed(const RankingOutcome& outcome) override;

private:
    QString Mode() const;

    const GameState& state_;
};

// A sound output that says which sound started.
std::unique_ptr<SoundOutput> WithSoundEvents(std::unique_ptr<SoundOutput> sounds);

// Reports windows shown and hidden and answers the probe key; returns true when it consumed the
// event. Called by the application for every event while test events are on.
bool ObserveForTestEvents(QObject* receiver, QEvent* event);
// Reports what an event did once it has been handled (a window painted).
void ReportHandledForTestEvents(QObject* receiver, QEvent* event);

} // namespace obrotki
