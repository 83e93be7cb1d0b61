// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window: the player list, the chart, the turns table, the figures and the export.

#include "ui/history/HistoryWindow.h"

#include "core/OutsideFiles.h"
#include "history/HistoryCsv.h"
#include "records/Names.h"
#include "records/RecordBytes.h"
#include "records/Roster.h"
#include "ui/widgets/Durations.h"
#include "ui/widgets/Theme.h"

#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLegend>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace obrotki {

namespace {

constexpr QSize kWindowSize(780, 560);
constexpr int kMinimumAxisSeconds = 10;
constexpr int kMostAxisIntervals = 6;
// The most board numbers the board axis writes out: more would not fit and would all be cut to "…".
constexpr int kMostBoardLabels = 12;
// A bar of 0 s is drawn this share of the seconds axis high, so that it shows.
constexpr qreal kZeroBarShare = 0.005;
// A shorter export ends before its progress dialog would show.
constexpr int kExportProgressAfterMs = 500;

QString Missing() { return QStringLiteral("–"); }

// The seconds axis is read at round numbers: its ticks step by 1, 2 or 5 times a power of ten,
// the smallest such step that covers the longest bar in at most six intervals.
struct SecondsAxis {
    int step;
    int ceiling;
};

SecondsAxis SecondsAxisFor(const std::vector<int>& seconds)
{
    const int most = std::max(kMinimumAxisSeconds, seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()));
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if (const int step = factor * power; step * kMostAxisIntervals >= most)
                return {step, (most + step - 1) / step * step};
}

// Every board is numbered on the board axis while they fit; beyond that every 2nd, 5th, 10th,
// 20th ... board, and the first.
int BoardLabelStep(int boards)
{
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if (const int step = factor * power; boards <= step * kMostBoardLabels)
                return step;
}

} // namespace

THistoryWindow::THistoryWindow(HistoryStore& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    resize(kWindowSize);

    Players = new QComboBox(this);
    Players->setObjectName(QStringLiteral("Players"));
    playerLabel_ = new QLabel(this);
    playerLabel_->setBuddy(Players);
    auto* playerRow = new QHBoxLayout;
    playerRow->addWidget(playerLabel_);
    playerRow->addWidget(Players, 1);

    CreateChart();
    CreateTurnsTable();
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->addTab(ChartView, QString());
    Tabs->addTab(TurnsTable, QString());

    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setTextFormat(Qt::PlainText); // it shows file names
    Status->setWordWrap(true);
    ExportButton = new QPushButton(this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    closeButton_ = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Status, 1);
    buttons->addWidget(ExportButton);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(playerRow);
    layout->addWidget(Tabs, 1);
    layout->addLayout(CreateFigures());
    layout->addLayout(buttons);

    connect(Players, &QComboBox::currentTextChanged, this, &THistoryWindow::ShowPlayer);
    connect(ExportButton, &QPushButton::clicked, this, &THistoryWindow::ChooseExportFile);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    RetranslateUi();
}

THistoryWindow::~THistoryWindow()
{
    CancelExport();
    delete export_;
}

void THistoryWindow::RetranslateUi()
{
    setWindowTitle(tr("Historia"));
    playerLabel_->setText(tr("&Gracz:"));
    ExportButton->setText(tr("&Eksportuj do CSV…"));
    closeButton_->setText(tr("&Zamknij"));
    GameSet->setLabel(tr("Ta gra"));
    BestSet->setLabel(tr("Najlepszy czas"));
    Chart->axes(Qt::Horizontal).value(0)->setTitleText(tr("Plansza"));
    Chart->axes(Qt::Vertical).value(0)->setTitleText(tr("Sekundy"));
    Tabs->setTabText(Tabs->indexOf(ChartView), tr("&Czasy"));
    Tabs->setTabText(Tabs->indexOf(TurnsTable), tr("&Ruchy i par"));
    TurnsTable->setHorizontalHeaderLabels({tr("Plansza"), tr("Ruchy"), tr("Par")});
    const std::pair<QLabel*, const char*> figureLabels[] = {
        {GamesFinished, QT_TR_NOOP("Ukończone gry:")},
        {BestTotal, QT_TR_NOOP("Najlepszy wynik gry:")},
        {SolvedToday, QT_TR_NOOP("Plansze rozwiązane dziś:")},
        {Fastest, QT_TR_NOOP("Najszybciej rozwiązana plansza:")},
        {Slowest, QT_TR_NOOP("Najwolniej rozwiązana plansza:")},
    };
    for (const auto& [value, text] : figureLabels)
        if (auto* label = qobject_cast<QLabel*>(figures_->labelForField(value)))
            label->setText(tr(text));
    // The chart's title and the figures follow the player shown, once the window has one.
    if (Players->count() > 0) {
        ShowChart(Players->currentText());
        ShowFigures(Players->currentText());
        Status->clear();
        ShowAvailability();
    }
}

void THistoryWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    if (event->type() == QEvent::FontChange)
        ScaleChartFonts();
    if (event->type() == QEvent::PaletteChange && ShowChartTheme())
        ScaleChartFonts();
}

// The chart draws its own background and texts: dark ones in the dark look, or on a dark desktop.
// A theme set anew paints the bars in its own colours, and the texts in its fonts (true).
bool THistoryWindow::ShowChartTheme()
{
    const QChart::ChartTheme theme = IsDarkDesktop(palette()) ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    if (Chart->theme() == theme)
        return false;
    Chart->setTheme(theme);
    for (auto [set, colour] : {std::pair{GameSet, kGameColour}, std::pair{BestSet, kBestColour}}) {
        set->setColor(QColor::fromRgb(colour));
        set->setBorderColor(QColor::fromRgb(colour));
    }
    // The legend's markers keep the pens the theme gave them: they take the bars' again.
    for (QLegendMarker* marker : Chart->legend()->markers())
        if (auto* bar = qobject_cast<QBarLegendMarker*>(marker))
            bar->setPen(bar->barset()->pen());
    return true;
}

void THistoryWindow::ScaleChartFonts()
{
    if (firstFont_.pointSizeF() <= 0 || font().pointSizeF() <= 0)
        return; // fonts sized in pixels are not the size setting's
    const auto scaled = [ratio = font().pointSizeF() / firstFont_.pointSizeF()](QFont font) {
        font.setPointSizeF(font.pointSizeF() * ratio);
        return font;
    };
    Chart->setTitleFont(scaled(firstChartFonts_.title));
    Chart->legend()->setFont(scaled(firstChartFonts_.legend));
    for (QAbstractAxis* axis : Chart->axes()) {
        axis->setLabelsFont(scaled(firstChartFonts_.axisLabels));
        axis->setTitleFont(scaled(firstChartFonts_.axisTitles));
    }
}

void THistoryWindow::CreateChart()
{
    GameSet = new QBarSet(QString(), this);
    BestSet = new QBarSet(QString(), this);
    for (auto [set, colour] : {std::pair{GameSet, kGameColour}, std::pair{BestSet, kBestColour}}) {
        set->setColor(QColor::fromRgb(colour));
        set->setBorderColor(QColor::fromRgb(colour));
    }
    auto* series = new QBarSeries(this);
    series->append(GameSet);
    series->append(BestSet);

    Chart = new QChart;
    ShowChartTheme();
    Chart->setAnimationOptions(QChart::NoAnimation);
    Chart->addSeries(series);
    // The bars stand at 0, 1, 2 ...; the axis writes the board numbers it has room for under them.
    auto* boards = new QCategoryAxis(Chart);
    boards->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    boards->setGridLineVisible(false);
    auto* seconds = new QValueAxis(Chart);
    seconds->setLabelFormat(QStringLiteral("%d"));
    seconds->setTickType(QValueAxis::TicksDynamic);
    seconds->setTickAnchor(0);
    Chart->addAxis(boards, Qt::AlignBottom);
    Chart->addAxis(seconds, Qt::AlignLeft);
    series->attachAxis(boards);
    series->attachAxis(seconds);
    Chart->legend()->setAlignment(Qt::AlignBottom);

    firstFont_ = font();
    firstChartFonts_ = {Chart->titleFont(), Chart->legend()->font(), boards->labelsFont(), boards->titleFont()};

    ChartView = new QChartView(Chart, this);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setRenderHint(QPainter::Antialiasing, false); // bars on whole pixels
}

void THistoryWindow::CreateTurnsTable()
{
    TurnsTable = new QTableWidget(0, kTurnsColumnCount, this);
    TurnsTable->setObjectName(QStringLiteral("TurnsTable"));
    TurnsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TurnsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    TurnsTable->verticalHeader()->hide();
    TurnsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QLayout* THistoryWindow::CreateFigures()
{
    figures_ = new QFormLayout;
    // Each value gets a caption of its own, worded by RetranslateUi; the caption names its value
    // for a screen reader too.
    const auto add = [&](QLabel*& value, const char* name) {
        value = new QLabel(Missing(), this);
        value->setObjectName(QLatin1String(name));
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(name) + QLatin1String("Caption"));
        caption->setBuddy(value);
        figures_->addRow(caption, value);
    };
    add(GamesFinished, "GamesFinished");
    add(BestTotal, "BestTotal");
    add(SolvedToday, "SolvedToday");
    add(Fastest, "Fastest");
    add(Slowest, "Slowest");
    return figures_;
}

void THistoryWindow::Present(const QStringList& rosterNames, const QString& current)
{
    QStringList names;
    // A name in the history is a roster's name: one longer than that came from another program.
    for (const QString& name : rosterNames + store_.Players())
        if (const QString cut = name.left(kMaxNameLength); !cut.isEmpty() && !names.contains(cut))
            names << cut;
    const QSignalBlocker quiet(Players);
    Players->clear();
    Players->addItems(names);
    Players->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(current))));
    ShowPlayer(Players->currentText());
    ShowAvailability();
    show();
    raise();
    activateWindow();
}

void THistoryWindow::ShowPlayer(const QString& player)
{
    ShowChart(player);
    ShowTurns(player);
    ShowFigures(player);
    EnableExport();
}

void THistoryWindow::ShowChart(const QString& player)
{
    const std::vector<BoardTime> game = store_.LastGameBoards(player);
    const std::vector<BoardTime> bests = store_.BestPerBoard(player);
    QStringList spokenBars; // the bars in words, for a screen reader
    std::vector<int> gameSeconds, bestSeconds;
    for (const BoardTime& board : game) {
        const auto best = std::find_if(bests.begin(), bests.end(),
                                       [&](const BoardTime& b) { return b.boardNo == board.boardNo; });
        gameSeconds.push_back(board.seconds);
        bestSeconds.push_back(best == bests.end() ? board.seconds : best->seconds);
        spokenBars << tr("plansza %1: %2, najlepszy czas %3")
                          .arg(board.boardNo)
                          .arg(DurationText(board.seconds), DurationText(bestSeconds.back()));
    }
    std::vector<int> shown = gameSeconds;
    shown.insert(shown.end(), bestSeconds.begin(), bestSeconds.end());
    const SecondsAxis axis = SecondsAxisFor(shown);
    const auto bar = [&](int seconds) { return seconds > 0 ? qreal(seconds) : axis.ceiling * kZeroBarShare; };
    GameSet->remove(0, GameSet->count());
    BestSet->remove(0, BestSet->count());
    for (std::size_t i = 0; i < game.size(); ++i) {
        GameSet->append(bar(gameSeconds[i]));
        BestSet->append(bar(bestSeconds[i]));
    }
    ShowBoardAxis(game);
    auto* secondsAxis = qobject_cast<QValueAxis*>(Chart->axes(Qt::Vertical).value(0));
    secondsAxis->setTickInterval(axis.step);
    secondsAxis->setRange(0, axis.ceiling);

    // A player without a game gets no empty chart: its title says so, and it has no axes.
    const bool empty = game.empty();
    for (QAbstractAxis* chartAxis : Chart->axes())
        chartAxis->setVisible(!empty);
    Chart->legend()->setVisible(!empty);
    const QString title = player.isEmpty() ? QString()
                          : empty          ? tr("%1 nie ma jeszcze żadnej gry.").arg(player)
                                           : tr("Ostatnia gra: %1").arg(player);
    // The chart's title is rich text: the name is escaped so that it shows as typed.
    Chart->setTitle(title.toHtmlEscaped());
    ChartView->setAccessibleName(player.isEmpty() ? tr("Ostatnia gra") : title);
    ChartView->setAccessibleDescription(spokenBars.isEmpty() ? tr("Brak rozwiązanych plansz")
                                                             : spokenBars.join(QStringLiteral("; ")));
}

void THistoryWindow::ShowBoardAxis(const std::vector<BoardTime>& game)
{
    auto* boardAxis = qobject_cast<QCategoryAxis*>(Chart->axes(Qt::Horizontal).value(0));
    for (const QString& label : boardAxis->categoriesLabels())
        boardAxis->remove(label);
    const int step = BoardLabelStep(static_cast<int>(game.size()));
    for (std::size_t i = 0; i < game.size(); ++i)
        if (const int boardNo = game[i].boardNo; i == 0 || boardNo % step == 0)
            boardAxis->append(QString::number(boardNo), static_cast<qreal>(i));
    constexpr qreal kHalfBar = 0.5;
    boardAxis->setRange(-kHalfBar, std::max<qreal>(static_cast<qreal>(game.size()) - kHalfBar, kHalfBar));
}

// A par not known (not searched yet, or its search found nothing within its budget) is an empty cell.
void THistoryWindow::ShowTurns(const QString& player)
{
    const std::vector<BoardTurns> boards = store_.LastGameTurns(player);
    TurnsTable->setRowCount(static_cast<int>(boards.size()));
    for (int row = 0; row < TurnsTable->rowCount(); ++row) {
        const BoardTurns& board = boards[static_cast<std::size_t>(row)];
        const std::pair<int, QString> cells[] = {{kBoardColumn, QString::number(board.boardNo)},
                                                 {kTurnsColumn, QString::number(board.turns)},
                                                 {kParColumn, board.par ? ParText(*board.par) : QString()}};
        for (const auto& [column, text] : cells) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            TurnsTable->setItem(row, column, item);
        }
    }
}

void THistoryWindow::ShowFigures(const QString& player)
{
    const PlayerFigures figures = store_.Figures(player, QDate::currentDate());
    const auto board = [](const std::optional<BoardTime>& time) {
        return time ? tr("nr %1, %2").arg(time->boardNo).arg(DurationText(time->seconds)) : Missing();
    };
    GamesFinished->setText(QString::number(figures.gamesFinished));
    BestTotal->setText(figures.bestTotal ? DurationText(*figures.bestTotal) : Missing());
    SolvedToday->setText(QString::number(figures.solvedToday));
    Fastest->setText(board(figures.fastest));
    Slowest->setText(board(figures.slowest));
}

// One export at a time, of a player of a history that is on.
void THistoryWindow::EnableExport()
{
    ExportButton->setEnabled(!export_ && !Players->currentText().isEmpty() && store_.IsAvailable());
}

void THistoryWindow::ShowAvailability()
{
    if (!store_.IsAvailable())
        Status->setText(tr("Historia jest wyłączona do końca tej gry."));
}

// The player's documents folder, where a file to keep or send belongs; the home folder when
// there is none.
QDir THistoryWindow::ExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? QDir(documents) : QDir::home();
}

// The file dialog does not wait: the export runs when the player has chosen a file.
void THistoryWindow::ChooseExportFile()
{
    const QString suggested = ExportFolder().filePath(tr("Historia %1.csv").arg(Players->currentText()));
    auto* dialog = new QFileDialog(this, tr("Eksport historii"), suggested, tr("Pliki CSV (*.csv)"));
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &THistoryWindow::ExportTo);
    dialog->open();
}

void THistoryWindow::ExportTo(const QString& path)
{
    if (export_)
        return;
    if (!MayReplace(QFile::encodeName(path).toStdString())) {
        Status->setText(tr("„%1” nie jest zwykłym plikiem: eksport go nie zastępuje.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    store_.WriteWaitingRowsNow(); // the export reads the file through a connection of its own
    export_ = new HistoryExportJob(store_, Players->currentText(), path, exportObserver_, this);
    // Modeless: the window goes on answering while the export runs (a modal progress dialog would
    // run the events of the whole program inside each report).
    exportProgress_ = new QProgressDialog(tr("Eksportowanie historii…"), tr("Anuluj"), 0, 0, this);
    exportProgress_->setObjectName(QStringLiteral("ExportProgress"));
    exportProgress_->setWindowTitle(tr("Eksport historii"));
    exportProgress_->setWindowModality(Qt::NonModal);
    exportProgress_->setAutoReset(false);
    exportProgress_->setAutoClose(false);
    exportProgress_->setMinimumDuration(kExportProgressAfterMs);
    connect(exportProgress_, &QProgressDialog::canceled, this, &THistoryWindow::CancelExport);
    connect(export_, &HistoryExportJob::Progressed, this, &THistoryWindow::ShowExportProgress);
    connect(export_, &HistoryExportJob::Finished, this, [this, path](int outcome, const QString& failure) {
        EndExport();
        switch (static_cast<ExportResult::Outcome>(outcome)) {
        case ExportResult::Outcome::Written: Status->setText(tr("Zapisano „%1”.").arg(QDir::toNativeSeparators(path))); break;
        case ExportResult::Outcome::Failed:
            Status->setText(tr("Nie udało się zapisać „%1”: %2").arg(QDir::toNativeSeparators(path), failure));
            break;
        case ExportResult::Outcome::Cancelled: break;
        }
        emit ExportEnded();
    });
    ExportButton->setEnabled(false);
    export_->Start();
}

void THistoryWindow::SetExportObserver(ExportObserver observer) { exportObserver_ = std::move(observer); }

void THistoryWindow::ShowExportProgress(int done, int total)
{
    if (!export_ || export_->IsCancelled())
        return; // a report on its way when the export was cancelled must not show the dialog again
    exportProgress_->setMaximum(std::max(total, 1));
    exportProgress_->setValue(std::min(done, exportProgress_->maximum()));
}

void THistoryWindow::EndExport()
{
    exportProgress_->hide();
    exportProgress_->deleteLater();
    exportProgress_ = nullptr;
    export_->deleteLater(); // its thread has sent its last signal; deleting it joins the thread at once
    export_ = nullptr;
    EnableExport();
}

void THistoryWindow::CancelExport()
{
    if (!export_ || export_->IsCancelled())
        return;
    export_->Cancel();
    exportProgress_->cancel(); // hides it and keeps it hidden
    emit ExportCancelled();
}

// Closing the window (or hiding it with the program's other windows) cancels an export.
void THistoryWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        CancelExport();
}

} // namespace obrotki
