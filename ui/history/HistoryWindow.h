// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history window: a player chosen from the roster's names and the history's; on one tab a
// chart of the seconds of each board of the player's current or last game beside the player's
// best on each board, on another a table of that game's turns beside each board's par; the
// player's figures below them, and the export of the player's history as CSV. Made when it is
// first opened; it only reads the history.

#include "history/HistoryStore.h"
#include "ui/history/HistoryTexts.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace obrotki {

class THistoryWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr QRgb kGameColour = 0xFF2F6FB3;
    static constexpr QRgb kBestColour = 0xFFE8912D;
    // The columns of the turns table.
    enum TurnsColumn { kBoardColumn, kTurnsColumn, kParColumn, kTurnsColumnCount };

    explicit THistoryWindow(HistoryStore& store, QWidget* parent = nullptr);

    // Lists the roster's names, then the other names in the history, chooses `current` (or the
    // first name) and shows the window.
    void Present(const QStringList& rosterNames, const QString& current);
    // Writes the chosen player's history to `path` and says in the window how it went.
    void ExportTo(const QString& path);

    QComboBox* Players;
    QTabWidget* Tabs; // the chart first, then the turns table
    QChartView* ChartView;
    QChart* Chart;
    QBarSet* GameSet; // the seconds of each board of the player's current or last game
    QBarSet* BestSet; // the player's best on each of those boards
    QTableWidget* TurnsTable; // each board of that game: its number, the player's turns, the par
    QLabel* GamesFinished;
    QLabel* BestTotal;
    QLabel* SolvedToday;
    QLabel* Fastest;
    QLabel* Slowest;
    QLabel* Status;
    QPushButton* ExportButton;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Shows every text of the window in the current language.
    void RetranslateUi();
    void CreateChart();
    void CreateTurnsTable();
    QLayout* CreateFigures();
    void ShowPlayer(const QString& player);
    void ShowChart(const QString& player);
    void ShowTurns(const QString& player);
    void ShowFigures(const QString& player);
    void ShowAvailability();
    void ChooseExportFile();

    HistoryStore& store_;
    QLabel* playerLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QFormLayout* figures_ = nullptr;
};

} // namespace obrotki
