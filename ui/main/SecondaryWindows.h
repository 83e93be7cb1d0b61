// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's secondary windows: the statistics, the board sets, the help, the history
// (from its plug-in) and the board editor, each made when it is first shown, owned by the main
// window as their parent and closed or quit with it.

#include "ui/history/HistoryWindowPlugin.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace obrotki {

class CommandSubmitter;
class Game;
class TBoardSetsWindow;
class TEdytorPlansz;
class TFStat;
class TForm2;

// Loads the history window's plug-in; null when it cannot be loaded.
using HistoryWindowLoader = std::function<HistoryWindowPlugin*()>;

class SecondaryWindows {
    // The windows' messages are the main window's, in its part of the catalogue.
    Q_DECLARE_TR_FUNCTIONS(obrotki::TForm1)
public:
    // The windows are children of `owner`; without `loadHistory` there is no history window.
    SecondaryWindows(Game& game, CommandSubmitter& submitter, QWidget& owner, HistoryWindowLoader loadHistory);
    ~SecondaryWindows();

    TFStat& Statistics();
    TBoardSetsWindow& BoardSets();
    TForm2& Help();
    // The history window, as the QDialog it is: its class lives in a plug-in of its own. Null
    // when the plug-in cannot be loaded.
    QDialog* History();
    // The board editor; "Zagraj" there plays its board in the main window.
    TEdytorPlansz& Editor();

    // Shows the history of the player in play, or says the window's plug-in is missing.
    void PresentHistory();
    // Shows the board editor in front.
    void PresentEditor();
    // Escape closes the help and the statistics.
    void CloseOnEscape();
    // Puts "GRATULACJE" into the statistics window's status line and shows it; `closed` runs
    // once the player has closed it.
    void PresentFinishedGame(std::function<void()> closed);
    // The history window's size follows the layout's scale; the player may resize it besides.
    void FollowScale();
    // The windows made so far in the colours of the look now shown (the history window's chart
    // follows the palette itself).
    void ShowLook();
    // Whether the board editor holds boards not saved.
    bool EditorHasUnsavedChanges() const;
    // The program ends; the board editor asks first while it holds boards not saved.
    void Quit();

private:
    Game& game_;
    CommandSubmitter& submitter_;
    QWidget& owner_;
    HistoryWindowLoader loadHistory_;
    std::unique_ptr<TFStat> statistics_;
    std::unique_ptr<TBoardSetsWindow> boardSets_;
    std::unique_ptr<TForm2> help_;
    HistoryWindowPlugin* historyPlugin_ = nullptr; // the plug-in that made history_
    std::unique_ptr<QDialog> history_;
    double historyScale_ = 1; // the layout's scale the history window was last sized for
    std::unique_ptr<TEdytorPlansz> editor_;
};

} // namespace obrotki
