// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history window: a player chosen from the roster's names and the history's; on one tab a
// chart of the seconds of each board of the player's current or last game beside the player's
// best on each board (or, for a player with no game, a title that says so), on another a table of that game's turns beside each board's par; the
// player's figures below them, and the export of the player's history as CSV. Made when it is
// first opened; it only reads the history.

#include "history/HistoryStore.h"
#include "ui/history/HistoryExportJob.h"
#include "ui/history/HistoryTexts.h"

#include <QDialog>
#include <QDir>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QFormLayout;
class QLabel;
class QProgressDialog;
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
    // An export still running is cancelled, and its thread has ended when the window is gone.
    ~THistoryWindow() override;

    // Lists the roster's names, then the other names in the history, chooses `current` (or the
    // first name) and shows the window.
    void Present(const QStringList& rosterNames, const QString& current);
    // Writes the chosen player's history to `path` on a thread of its own, with a progress
    // dialog that shows when the export takes a moment and can cancel it; says in the window how
    // it went (a cancelled export says nothing and leaves the earlier file as it was). Hiding
    // the window cancels it.
    void ExportTo(const QString& path);
    bool IsExporting() const { return export_ != nullptr; }
    // Each progress report of the exports from now on, on the export's thread, before the export
    // goes on; for tests that act while an export runs.
    void SetExportObserver(ExportObserver observer);

    QComboBox* Players;
    QTabWidget* Tabs; // the chart first, then the turns table
    QChartView* ChartView;
    QChart* Chart;
    // The seconds of each board of the player's current or last game, and the player's best on
    // each of those boards: the bars' heights (a board of 0 s has a sliver of a bar).
    QBarSet* GameSet;
    QBarSet* BestSet;
    QTableWidget* TurnsTable; // each board of that game: its number, the player's turns, the par
    QLabel* GamesFinished;
    QLabel* BestTotal;
    QLabel* SolvedToday;
    QLabel* Fastest;
    QLabel* Slowest;
    QLabel* Status;
    QPushButton* ExportButton;

signals:
    // An export has ended, however it did.
    void ExportEnded();
    // The running export was cancelled: from its progress dialog, by hiding the window or by the
    // window's end. It stops at its next report.
    void ExportCancelled();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Shows every text of the window in the current language.
    void RetranslateUi();
    void CreateChart();
    bool ShowChartTheme();
    // The chart draws its texts in fonts of its own: they grow with the window's font (the
    // game's size setting), from their sizes at the window's first font.
    void ScaleChartFonts();
    void CreateTurnsTable();
    QLayout* CreateFigures();
    void ShowPlayer(const QString& player);
    void ShowChart(const QString& player);
    void ShowBoardAxis(const std::vector<BoardTime>& game);
    void ShowTurns(const QString& player);
    void ShowFigures(const QString& player);
    void ShowAvailability();
    static QDir ExportFolder();
    void ChooseExportFile();
    void ShowExportProgress(int done, int total);
    void EndExport();
    void EnableExport();
    void CancelExport();

    HistoryStore& store_;
    QLabel* playerLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QFormLayout* figures_ = nullptr;
    HistoryExportJob* export_ = nullptr;
    QProgressDialog* exportProgress_ = nullptr;
    ExportObserver exportObserver_;
    QFont firstFont_;
    struct ChartFonts {
        QFont title, legend, axisLabels, axisTitles;
    } firstChartFonts_;
};

} // namespace obrotki
