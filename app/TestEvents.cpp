// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TestEvents.h"

#include "core/GameState.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

namespace obrotki {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later without a word here; "?" covers a value outside the enum.
QLatin1String OutcomeName(RankingOutcome::Kind kind)
{
    switch (kind) {
    case RankingOutcome::Kind::NoFinishedGame: return QLatin1String("none");
    case RankingOutcome::Kind::Entered: return QLatin1String("entered");
    case RankingOutcome::Kind::AlreadyEntered: return QLatin1String("already-entered");
    case RankingOutcome::Kind::TooSlow: return QLatin1String("too-slow");
    }
    return QLatin1String("?");
}

constexpr char kVariable[] = "OBROTKI_TEST_EVENTS";

int LogDescriptor()
{
    // The variable is read and the file opened once, at the first call, so a later change of the
    // environment has no effect. An unset or empty variable and a failed open both give a negative
    // descriptor, which turns the events off. O_APPEND keeps earlier lines and puts each write at
    // the end; O_CLOEXEC keeps the descriptor out of programs started from this one.
    static const int descriptor = [] {
        const QByteArray path = qgetenv(kVariable);
        return path.isEmpty() ? -1 : ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }();
    return descriptor;
}

const char* WayName(Direction way) { return way == Direction::Clockwise ? "cw" : "ccw"; }

// The turn as the log's lines spell it: Junction 3 turned Clockwise gives "3 cw".
QString TurnWords(const Turn& turn)
{
    return QStringLiteral("%1 %2").arg(turn.Junction).arg(QLatin1String(WayName(turn.Way)));
}

const char* SoundName(Sound sound)
{
    switch (sound) {
    case Sound::Ruch: return "Ruch";
    case Sound::Final: return "Final";
    case Sound::Koniec: return "Koniec";
    }
    return "?";
}

// Wraps another sound output, which it owns, and passes each sound on to it before writing the
// line. The caller gets the inner output's milliseconds unchanged, so timing based on them is the
// same with the log on.
class SoundEvents final : public SoundOutput {
public:
    explicit SoundEvents(std::unique_ptr<SoundOutput> sounds) : sounds_(std::move(sounds)) {}
    int Play(Sound sound) override
    {
        const int milliseconds = sounds_->Play(sound);
        WriteTestEvent(QStringLiteral("sound %1").arg(QLatin1String(SoundName(sound))));
        return milliseconds;
    }

private:
    std::unique_ptr<SoundOutput> sounds_;
};

// Windows, dialogs and menus the player opens; tool tips are left out.
bool IsPlayersWindow(const QObject* receiver)
{
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    // Child widgets get show and hide events too, and a window's QWindow gets events of its own;
    // requiring a top-level QWidget leaves both out.
    if (!widget || !widget->isWindow())
        return false;
    // windowType() strips the hint flags, so a dialog with extra hints still compares equal to
    // Qt::Dialog.
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Popup;
}

} // namespace

bool TestEventsOn() { return LogDescriptor() >= 0; }

void WriteTestEvent(const QString& line)
{
    if (!TestEventsOn())
        return;
    // The line end is added here, so callers pass the text without one.
    const QByteArray bytes = line.toUtf8() + '\n';
    // One write per line: lines of two writers never interleave, and nothing waits in a buffer.
    [[maybe_unused]] const ssize_t written = ::write(LogDescriptor(), bytes.constData(), static_cast<size_t>(bytes.size()));
}

void WriteHintEvent(const Turn& next) { WriteTestEvent(QStringLiteral("hint ") + TurnWords(next)); }

void WriteAnimationBegan(const Turn& turn) { WriteTestEvent(QStringLiteral("animating ") + TurnWords(turn)); }

void WriteAnimationEnded(const Turn& turn, bool whole)
{
    WriteTestEvent(QStringLiteral("animated %1 %2").arg(turn.Junction).arg(QLatin1String(whole ? "whole" : "cut")));
}

// The turns follow in order on a single line, as in "solution 3 cw 5 ccw"; an empty list leaves
// the bare word.
void WriteSolutionEvent(const std::vector<Turn>& turns)
{
    QString line = QStringLiteral("solution");
    for (const Turn& turn : turns)
        line += QLatin1Char(' ') + TurnWords(turn);
    WriteTestEvent(line);
}

void WriteReplayLineEvent(QLatin1String line, const std::vector<Turn>& turns)
{
    QString words = QStringLiteral("replay ") + line;
    for (const Turn& turn : turns)
        words += QLatin1Char(' ') + TurnWords(turn);
    WriteTestEvent(words);
}

void WriteReplayTurnEvent(const Turn& turn) { WriteTestEvent(QStringLiteral("replay turn ") + TurnWords(turn)); }

void WriteReplayEndEvent() { WriteTestEvent(QStringLiteral("replay ended")); }

// Read from the state at the time of each line, not remembered from the start of the round.
QString TestEventLog::Mode() const
{
    return QLatin1String(state_.round.PracticeMode ? "practice" : "scored");
}

void TestEventLog::TurnMade(const Turn& turn)
{
    WriteTestEvent(QStringLiteral("turn ") + TurnWords(turn));
}

// The line names the board by its number in the state, so the pattern passed in is not used.
void TestEventLog::TargetChanged(const TBoard&)
{
    WriteTestEvent(QStringLiteral("board %1 %2").arg(state_.round.BoardNo).arg(Mode()));
}

// Number, time, turns and mode come from the report itself, not from state_, so the line does not
// depend on what the round holds by now. Example: "solved board=12 seconds=95 turns=40 scored".
void TestEventLog::BoardSolved(const SolvedBoard& board)
{
    WriteTestEvent(QStringLiteral("solved board=%1 seconds=%2 turns=%3 %4")
                       .arg(board.boardNo)
                       .arg(board.seconds)
                       .arg(board.turns)
                       .arg(QLatin1String(board.practice ? "practice" : "scored")));
}

void TestEventLog::ParFound(int boardNo, const ScramblePar& par)
{
    WriteTestEvent(QStringLiteral("par board=%1 moves=%2 %3")
                       .arg(boardNo)
                       .arg(par.moves)
                       .arg(QLatin1String(par.proven ? "proven" : "unproven")));
}

void TestEventLog::RoundTimerSwitched(bool on) { WriteTestEvent(QLatin1String(on ? "clock on" : "clock off")); }

void TestEventLog::PhaseChanged(Phase phase)
{
    // The name is passed with its length, so it need not end in a null character.
    WriteTestEvent(QStringLiteral("phase %1 board=%2 %3")
                       .arg(QLatin1String(PhaseName(phase).data(), static_cast<qsizetype>(PhaseName(phase).size())))
                       .arg(state_.round.BoardNo)
                       .arg(Mode()));
}

void TestEventLog::RankingListed(const RankingOutcome& outcome)
{
    // A listing without a finished game writes no line, so the word "none" does not reach the log
    // from here.
    if (outcome.kind != RankingOutcome::Kind::NoFinishedGame)
        WriteTestEvent(QStringLiteral("statistics %1 place=%2").arg(OutcomeName(outcome.kind)).arg(outcome.place));
}

std::unique_ptr<SoundOutput> WithSoundEvents(std::unique_ptr<SoundOutput> sounds)
{
    if (!TestEventsOn())
        return sounds;
    return std::make_unique<SoundEvents>(std::move(sounds));
}

// ObrotkiApplication::notify calls this before the event is delivered. True means the event is
// used up and the receiver does not get it; false lets it go on, whether or not a line was
// written.
bool ObserveForTestEvents(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (IsPlayersWindow(receiver))
            WriteTestEvent(QStringLiteral("%1 %2")
                               .arg(QLatin1String(event->type() == QEvent::Show ? "shown" : "hidden"), receiver->objectName()));
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (IsPlayersWindow(receiver))
            WriteTestEvent(QStringLiteral("%1 %2")
                               .arg(QLatin1String(event->type() == QEvent::WindowActivate ? "active" : "inactive"),
                                    receiver->objectName()));
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F24)
            return false;
        // Auto-repeat is skipped, so a key held down counts as one probe.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            // Queued, so that whatever the events before it posted is handled first.
            static int probes = 0;
            // The number is copied into the queued call, so two presses before the queue runs
            // still write their own numbers, such as 1 and 2.
            const int probe = ++probes;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [probe] { WriteTestEvent(QStringLiteral("probe %1").arg(probe)); }, Qt::QueuedConnection);
        }
        // Both press and release of F24 are kept from the window, which therefore does not react
        // to a probe.
        return true;
    default:
        return false;
    }
}

// Called after the event was handled, so the line "painted" follows the window's own work on the
// expose. An expose event also comes when a window stops being visible, which the isExposed()
// check drops.
void ReportHandledForTestEvents(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Expose)
        return;
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (!window || !window->isExposed())
        return;
    // The event goes to the QWindow, while the name used in the log is the widget's; the top-level
    // widgets are searched for the one that has this window as its handle.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window && IsPlayersWindow(widget))
            WriteTestEvent(QStringLiteral("painted %1").arg(widget->objectName()));
}

} // namespace obrotki
