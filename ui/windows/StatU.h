// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The statistics window: the ten-place ranking of complete games in a grid, and the place where
// a game that has just been finished enters the ranking. Frameless and modal, it opens at a
// fixed offset from the main window at every showing by the program.

#include "core/RoundEvents.h"
#include "ui/scale/LayoutScale.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace obrotki {

class FontLabel;
class Game;
class StringGrid;
class TClrBevel;

// "1 h 2 m 5 s ": hours, minutes and seconds, all three always present, ending in a blank.
QString FormatSeconds(std::uint16_t seconds);

// Shows what the round controller reports of the ranking: its places in the grid, and how the
// finished game waiting for it fared in the status line.
class TFStat : public QDialog, public LayoutScaled, private RoundEvents {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 209;
    static constexpr int kClientHeight = 260;
    // From the main window's outer top-left corner, at 100 %: the window and its place follow
    // the main window's scale.
    static constexpr QPoint kOffsetFromMainWindow{420, 225};

    // Placed against `mainWindow`, which is also its parent.
    TFStat(Game& game, QWidget* mainWindow);
    ~TFStat() override;

    // The showing from the menu: places the window, shows it modally without waiting, and has
    // the ranking listed (a finished game still waiting for it is offered again). A window
    // manager's showing (after a minimise) only shows it again.
    void Present();
    // The showing at the end of a game, with "GRATULACJE" in the status line: the round
    // controller lists the ranking and offers the game right after.
    void PresentFinishedGame();
    // Puts "GRATULACJE" into the status line, for a game that has just been finished.
    void ShowCongratulations();
    // The status line fitted to its text, and an open window kept at its place.
    void LayoutScaleChanged() override;
    // Every colour of the window, the look's.
    void ShowLook();

    StringGrid* Grid;
    FontLabel* NapisG;
    TClrBevel* ClrBevel1;
    QFrame* Panel1;
    QLabel* Label1; // the status line; the end of a game sets it before showing the window
    QPushButton* Button1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateBevel();
    void CreateTitle();
    void CreateGrid();
    void CreateStatusPanel();
    void CreateCloseButton();
    void FormShow();
    void WriteGridHeader();
    // A row of the grid for each place listed.
    void RankingPlaceListed(int place, const std::string& utf8Name, std::uint16_t seconds) override;
    // An entered game keeps the status line its caller set.
    void RankingListed(const RankingOutcome& outcome) override;
    void FitStatusLine();
    // Shows the title, the grid's header, the close button's tip and the status line in the
    // current language.
    void RetranslateUi();
    void ShowStatusLine();
    void Button1Click();
    // Key preview: sees every key before the focused control; true when the key is swallowed.
    bool FormKeyPress(int key);

    Game& game_;
    QWidget& mainWindow_;
    RoundEventRelay::Subscription subscription_;
    // What the status line says: its source text and the seconds it names, if any.
    const char* status_ = nullptr;
    std::optional<int> statusSeconds_;
};

} // namespace obrotki
