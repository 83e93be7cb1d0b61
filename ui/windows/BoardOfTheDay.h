// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Plansza dnia" in the window: asks whose board of the day it is (the player who played last
// offered, any other name typed), plays it, and once it is solved shows the player's days in a
// row and the day's result in one line to copy, without a hint of the solution. The result is
// the first solution of the day, as the history keeps it; neither the roster, the ranking nor
// the scored game is touched.

#include "core/BoardOfTheDay.h"
#include "core/RoundEvents.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

namespace obrotki {

class Game;

// The day of the local clock; the environment variable OBROTKI_TODAY=YYYY-MM-DD stands for it
// (the tests' fixed day).
CalendarDay Today();

// "Obrotki 2026-12-16, plansza 37: 1 min 12 s, 34 ruchy", in the current language.
QString DailyResultLine(const CalendarDay& day, int boardNo, int seconds, int turns);

class BoardOfTheDayWindows : public QObject, private RoundEvents {
    Q_OBJECT
public:
    BoardOfTheDayWindows(Game& game, QWidget& window);
    ~BoardOfTheDayWindows() override;

    // "Plansza dnia": the dialog "DailyPlayerDialog", whose confirmation starts the board.
    void AskForPlayer();

private:
    void BoardSolved(const SolvedBoard& board) override;
    void PlayFor(QDialog& dialog, const QString& name);
    // The dialog "DailyResultDialog".
    void ShowResult(const SolvedBoard& board);

    Game& game_;
    QWidget& window_;
    RoundEventRelay::Subscription subscription_;
    QPointer<QDialog> open_; // the dialog open now, if one is
};

} // namespace obrotki
