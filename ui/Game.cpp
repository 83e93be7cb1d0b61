// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "ErrorReport.h"
#include "HistoryTexts.h"

#include <QApplication>

namespace obrotki {

// Members are built in the order of their declaration, and *boards_ and *sounds_ are dereferenced
// here, so both must be declared before controller_. A null sounds argument selects GameSounds.
Game::Game(std::unique_ptr<SoundOutput> sounds, QObject* parent)
    : QObject(parent), boards_(std::make_unique<BoardSet>()),
      sounds_(sounds ? std::move(sounds) : std::make_unique<GameSounds>()),
      controller_(state_, RoundServices{*boards_, events_, roster_, *sounds_, *this, random_}),
      historyRecorder_(history_,
                       [](const HistoryNotice& notice) {
                           OpenMessageBox(QApplication::activeWindow(),
                                          QCoreApplication::translate("obrotki::THistoryWindow", "Historia"),
                                          HistoryNoticeText(notice), QStringLiteral("HistoryNotice"));
                       }),
      historySubscription_(events_, historyRecorder_)
{
    state_.settings.SoundOn = settingsStore_.SoundOn();
    state_.settings.ColourMarks = settingsStore_.ColourMarks();
    // Each start of the timer gives one PhaseTimeUp call; a further phase needs a new start.
    phaseTimer_.setSingleShot(true);
    phaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&phaseTimer_, &QTimer::timeout, this, [this] { Guarded([this] { controller_.PhaseTimeUp(); }); });
}

Game::~Game() = default;

// The qualified name reaches the free function, which this member would otherwise hide. The
// existing set is filled in place, so references to it stay valid.
void Game::LoadBoards() { obrotki::LoadBoards(*boards_); }

void Game::SetSoundOn(bool on)
{
    // The state serves the running game and the store supplies the value read by the constructor,
    // so both are written.
    state_.settings.SoundOn = on;
    settingsStore_.SetSoundOn(on);
}

void Game::SetColourMarks(bool on)
{
    state_.settings.ColourMarks = on;
    settingsStore_.SetColourMarks(on);
}

StatisticsOutcome Game::ShowStatistics(RankingGrid& grid)
{
    return RunStatisticsShowing(state_.progress, roster_, ranking_, grid, random_);
}

} // namespace obrotki
