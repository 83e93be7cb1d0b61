// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Composition.h"

#include "app/Plugins.h"
#include "app/TestEvents.h"
#include "sound/GameSounds.h"
#include "ui/history/HistoryTexts.h"
#include "ui/history/HistoryWindowPlugin.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/ReplayPlayer.h"
#include "ui/main/SolverAids.h"
#include "ui/main/TurnAnimation.h"
#include "ui/widgets/ErrorReport.h"

#include <QApplication>

namespace obrotki {

namespace {

// The game's WAVs through the sound player plug-in, said in the test events as they start.
std::unique_ptr<SoundOutput> ProgramSounds()
{
    // The loader is passed as a function, not called here. While test events are off,
    // WithSoundEvents hands the GameSounds back unwrapped.
    return WithSoundEvents(std::make_unique<GameSounds>(&LoadSoundPlayer));
}

} // namespace

// log is declared before subscription, so it is built first and destroyed last; in the other order
// the subscription would be given a log that does not exist yet.
struct Composition::TestEventListener {
    explicit TestEventListener(Game& game) : log(game.State()), subscription(game.Events(), log) {}
    TestEventLog log;
    RoundEventRelay::Subscription subscription;
};

// window_ is built by its initializer in the header, after game_ and testEvents_ but before this
// body runs, so the body may connect to the game and the window alike.
Composition::Composition() : game_(ProgramSounds()), testEvents_(ListenToGame(game_))
{
    ShowGameSignals();
    if (testEvents_)
        ListenToWindow();
}

// Defined here, where TestEventListener is complete, since unique_ptr needs the whole type to
// delete it. The members go in reverse order: window_, testEvents_, then game_, from which both
// were built.
Composition::~Composition() = default;

std::unique_ptr<Composition::TestEventListener> Composition::ListenToGame(Game& game)
{
    if (!TestEventsOn())
        return nullptr;
    auto listener = std::make_unique<TestEventListener>(game);
    // Connected without a context object: the lambda captures nothing, so the connection can last
    // as long as the game does.
    QObject::connect(&game, &Game::ProgressStored, [](int slot, int lastBoard, std::uint16_t seconds) {
        WriteTestEvent(QStringLiteral("saved Stat.dat slot=%1 board=%2 seconds=%3").arg(slot).arg(lastBoard).arg(seconds));
    });
    QObject::connect(&game, &Game::OwnSetSaved,
                     [](const QString& name) { WriteTestEvent(QStringLiteral("saved set %1").arg(name)); });
    return listener;
}

// Needs window_ to be built, so it is called from the constructor's body and not from its
// initializer list, as ListenToGame is. With window_ as the context, the connections end when it
// goes.
void Composition::ListenToWindow()
{
    QObject::connect(&window_.Aids(), &SolverAids::HintShown, &window_, &WriteHintEvent);
    QObject::connect(&window_.Aids(), &SolverAids::SolutionStarted, &window_, &WriteSolutionEvent);
    QObject::connect(&window_.Replay(), &ReplayPlayer::LineStarted, &window_,
                     [](ReplayLine line, const std::vector<Turn>& turns) {
                         WriteReplayLineEvent(QLatin1String(line == ReplayLine::Players ? "mine" : "shortest"), turns);
                     });
    QObject::connect(&window_.Replay(), &ReplayPlayer::TurnShown, &window_, &WriteReplayTurnEvent);
    QObject::connect(&window_.Replay(), &ReplayPlayer::Ended, &window_, &WriteReplayEndEvent);
    QObject::connect(&window_.Board().Animation(), &TurnAnimation::Began, &window_, &WriteAnimationBegan);
    QObject::connect(&window_.Board().Animation(), &TurnAnimation::Ended, &window_, &WriteAnimationEnded);
    QObject::connect(&window_, &TForm1::SizeChosen, &window_,
                     [](const QString& code) { WriteTestEvent(QStringLiteral("size ") + code); });
}

HistoryWindowPlugin* Composition::LoadHistoryWindow()
{
    return LoadPlugin<HistoryWindowPlugin>(QLatin1StringView(kHistoryWindowPlugin));
}

void Composition::ShowGameSignals()
{
    QObject::connect(&game_, &Game::HistoryNoticeRaised, [](const HistoryNotice& notice) {
        // The parent is looked up when the notice arrives, so the box belongs to the window active
        // at that moment; the parent is null when none is.
        OpenErrorBox(QApplication::activeWindow(), QCoreApplication::translate("obrotki::THistoryWindow", "Historia"),
                     HistoryNoticeText(notice), QStringLiteral("HistoryNotice"));
    });
    // Errors the game signals get the same report as those that ObrotkiApplication::notify catches
    // on their way out of an event handler.
    QObject::connect(&game_, &Game::ErrorRaised, &ReportException);
}

} // namespace obrotki
