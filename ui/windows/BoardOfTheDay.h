// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Plansza dnia" in the window: asks whose board of the day it is (the player who played last
// offered, any other name typed), plays it, and once it is solved shows the player's days in a
// row and the day's result in one line to copy, with the par of the day's scramble once its
// search has answered, without a hint of the solution. The result is
// the first solution of the day, as the history keeps it; neither the roster, the ranking nor
// the scored game is touched.

#include "core/BoardOfTheDay.h"
#include "core/RoundEvents.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QDialog;
class QLineEdit;
class QWidget;

namespace obrotki {

class Game;

// The day of the local clock; the environment variable OBROTKI_TODAY=YYYY-MM-DD stands for it
// (the tests' fixed day).
CalendarDay Today();

// "34 ruchy": a count of turns in the current language, in Polish in the form its number asks for.
QString TurnsText(int turns);
// "34 ruchy, par 21": the turns against `parText`, the par as it is shown.
QString TurnsAgainstParText(int turns, const QString& parText);

// "Obrotki 2026-12-16, plansza 37: 1 min 12 s, 34 ruchy, par 21" ("par ≤21" while a shorter
// solution may exist; no par while its search has not answered), in the current language.
QString DailyResultLine(const CalendarDay& day, int boardNo, int seconds, int turns,
                        const std::optional<ScramblePar>& par = std::nullopt);

class BoardOfTheDayWindows : public QObject, private RoundEvents {
    Q_OBJECT
public:
    BoardOfTheDayWindows(Game& game, QWidget& window);
    ~BoardOfTheDayWindows() override;

    // "Plansza dnia": the dialog "DailyPlayerDialog", whose confirmation starts the board.
    void AskForPlayer();

private:
    void BoardAreaCleared() override;
    void BoardSolved(const SolvedBoard& board) override;
    void ParFound(int boardNo, const ScramblePar& par) override;
    void PlayFor(QDialog& dialog, const QString& name);
    // The dialog "DailyResultDialog".
    void ShowResult(const SolvedBoard& board);

    Game& game_;
    QWidget& window_;
    RoundEventRelay::Subscription subscription_;
    QPointer<QDialog> open_; // the dialog open now, if one is
    QPointer<QLineEdit> resultField_; // the result's line in the dialog open now, if it shows one
    std::optional<ScramblePar> par_;  // the par of the solved board of the day, once it is known
    // What the result's line says but for the par.
    struct Result {
        CalendarDay day;
        int boardNo = 0;
        int seconds = 0;
        int turns = 0;
    };
    Result result_;
};

} // namespace obrotki
