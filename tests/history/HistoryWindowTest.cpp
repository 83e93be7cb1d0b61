// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window offscreen on a real history file: the player list, the chart's series and
// the bars as painted, the turns against par, the figures, the export through the button (on a
// thread of its own, the window answering meanwhile; cancelled from its progress dialog, by closing
// the window or by its end), and a history that is off.

#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/DesktopPalettes.h"
#include "tests/support/TempDir.h"
#include "ui/history/HistoryWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLegend>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

const QDateTime kNow = QDateTime::currentDateTime();
// How long a test waits at most for what the program reports before it fails instead of hanging.
constexpr int kExportEnds = 60'000;

std::vector<qreal> Values(const QBarSet* set)
{
    std::vector<qreal> values;
    for (int i = 0; i < set->count(); ++i)
        values.push_back(set->at(i));
    return values;
}

// A bar as painted: the columns and rows of one colour, found left to right.
struct PaintedBar {
    // All four edges are inclusive pixel positions, so a height is bottom + 1 - top.
    int left, right, top, bottom;
};

// Scans column by column and needs an area that lies inside the image. A column without the colour
// closes the current bar: with columns 5 to 7 coloured, 8 blank and 9 coloured, the result is one
// bar from 5 to 7 and another from 9 to 9. Two bars of one colour that touch would come back as
// one.
std::vector<PaintedBar> BarsOf(const QImage& image, const QRect& area, QRgb colour)
{
    std::vector<PaintedBar> bars;
    bool inBar = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        int top = -1, bottom = -1;
        // The masks drop the alpha byte, and the match is otherwise exact, so blended edge pixels
        // do not count.
        for (int y = area.top(); y <= area.bottom(); ++y)
            if ((image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        if (top < 0) {
            inBar = false;
            continue;
        }
        if (!inBar)
            bars.push_back({x, x, top, bottom});
        inBar = true;
        PaintedBar& bar = bars.back();
        bar.right = x;
        // Columns of one bar may differ in height by a pixel at the edges, so the bar takes the
        // widest extent of them all.
        bar.top = std::min(bar.top, top);
        bar.bottom = std::max(bar.bottom, bottom);
    }
    return bars;
}

// Ola's finished game and her game of today; Ewa in the history only; Jan in the roster only.
class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordGame("Ola", {{1, 12}, {2, 40}, {3, 25}});
        RecordGame("Ewa", {{1, 3}});
        RecordGame("Ola", {{1, 20}, {2, 30}, {3, 25}, {4, 55}});
        store.RecordPractice(Board("Ola", 9, 2, kNow));
    }

    void RecordGame(const QString& player, const std::vector<BoardTime>& boards)
    {
        GameLink link{GameStart::NewGame, {}};
        for (const BoardTime& board : boards)
            link.known = *store.RecordScored(Board(player, board.boardNo, board.seconds, kNow, 500), link);
    }

    // Ewa is left out of the roster on purpose, so that she can reach the player list only through
    // the history. A failed assertion here leaves this helper but not the test that called it.
    void Open(const QString& current = "Ola")
    {
        window.Present({"Jan", "Ola"}, current);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The order matters: the directory must exist before the store is made, and the window is
    // built on the store. Destruction runs backwards, so the window goes first and the directory
    // last.
    ScopedWorkDir dir;
    HistoryStore store;
    THistoryWindow window{store};
};

TEST_F(HistoryWindowTest, ItsConstructorLeavesTheHistoryUnopened)
{
    HistoryStore unopened(QStringLiteral("Inna.db"));
    THistoryWindow another(unopened);
    // The name is relative, so a file opened too early would appear in the fixture's directory.
    EXPECT_FALSE(fs::exists(dir.Path() / "Inna.db"));
}

TEST_F(HistoryWindowTest, TheChartHoldsTheLatestGameAndTheBestOfEachBoard)
{
    Open();
    EXPECT_EQ(Values(window.GameSet), (std::vector<qreal>{20, 30, 25, 55}));
    EXPECT_EQ(Values(window.BestSet), (std::vector<qreal>{12, 30, 25, 55}));
    auto* boards = qobject_cast<QCategoryAxis*>(window.Chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->categoriesLabels(), (QStringList{"1", "2", "3", "4"}));

    window.Players->setCurrentText("Ewa");
    EXPECT_EQ(Values(window.GameSet), (std::vector<qreal>{3}));
    window.Players->setCurrentText("Jan");
    EXPECT_EQ(Values(window.GameSet), std::vector<qreal>());
}

// The seconds axis steps by round numbers and reaches just past the longest bar.
TEST_F(HistoryWindowTest, TheSecondsAxisIsReadAtRoundNumbers)
{
    Open();
    auto* seconds = qobject_cast<QValueAxis*>(window.Chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(seconds, nullptr);
    struct Case { const char* player; qreal ceiling; qreal step; };
    // Ola's longest bar of 55 gives a ceiling of 60 in steps of 10. Ewa's 3 seconds and Jan's
    // empty chart both get 10 in steps of 2, so the axis never collapses to nothing.
    for (const Case& c : {Case{"Ola", 60, 10}, Case{"Ewa", 10, 2}, Case{"Jan", 10, 2}}) {
        window.Players->setCurrentText(c.player);
        EXPECT_EQ(seconds->min(), 0) << c.player;
        EXPECT_EQ(seconds->max(), c.ceiling) << c.player;
        EXPECT_EQ(seconds->tickType(), QValueAxis::TicksDynamic) << c.player;
        EXPECT_EQ(seconds->tickInterval(), c.step) << c.player;
    }
}

// A screen reader cannot see the bars: the chart tells them in words, for the player shown.
TEST_F(HistoryWindowTest, TheChartTellsAScreenReaderItsBars)
{
    Open();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.ChartView);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), "Ostatnia gra: Ola");
    EXPECT_EQ(chart->text(QAccessible::Description),
              "plansza 1: 20 s, najlepszy czas 12 s; plansza 2: 30 s, najlepszy czas 30 s; "
              "plansza 3: 25 s, najlepszy czas 25 s; plansza 4: 55 s, najlepszy czas 55 s");
    window.Players->setCurrentText("Jan");
    EXPECT_EQ(chart->text(QAccessible::Name), "Jan nie ma jeszcze żadnej gry.");
    EXPECT_EQ(chart->text(QAccessible::Description), "Brak rozwiązanych plansz");
}

TEST_F(HistoryWindowTest, TheBarsArePaintedToTheirSeconds)
{
    Open();
    const QImage painted = window.ChartView->grab().toImage();
    const QRect plot = window.Chart->plotArea().toAlignedRect();
    auto* series = window.Chart->series().value(0);
    const std::vector<qreal> game = Values(window.GameSet);
    const std::vector<qreal> best = Values(window.BestSet);
    for (auto [colour, values] : {std::pair{THistoryWindow::kGameColour, game}, std::pair{THistoryWindow::kBestColour, best}}) {
        const std::vector<PaintedBar> bars = BarsOf(painted, plot, colour);
        // The counts must agree before the loop, because bar i is compared with value i.
        ASSERT_EQ(bars.size(), values.size()) << std::hex << colour;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // A bar's category is its index from 0, so mapping (i, 0) and (i, value) gives the
            // pixel rows of its foot and its top. Their distance is the height the bar should
            // have, with 1.5 pixels allowed for rounding.
            const qreal base = window.Chart->mapToPosition(QPointF(static_cast<qreal>(i), 0), series).y();
            const qreal top = window.Chart->mapToPosition(QPointF(static_cast<qreal>(i), values[i]), series).y();
            EXPECT_NEAR(bars[i].bottom + 1 - bars[i].top, base - top, 1.5) << "bar " << i << " of " << std::hex << colour;
            if (i > 0) {
                EXPECT_GT(bars[i].left, bars[i - 1].right) << "in board order";
            }
        }
    }
    // Each board's two bars stand side by side, this game's first.
    const std::vector<PaintedBar> gameBars = BarsOf(painted, plot, THistoryWindow::kGameColour);
    const std::vector<PaintedBar> bestBars = BarsOf(painted, plot, THistoryWindow::kBestColour);
    for (std::size_t i = 0; i < gameBars.size(); ++i)
        EXPECT_LE(gameBars[i].right, bestBars[i].left);
}

// A whole game of 100 boards: the board axis numbers the first board and every tenth under its
// bars (a number under each would not fit, and each would be cut to "…").
TEST_F(HistoryWindowTest, AHundredBoardsAreNumberedAtEveryTenth)
{
    std::vector<BoardTime> boards;
    for (int n = 1; n <= 100; ++n)
        boards.push_back({n, n % 7});
    RecordGame("Ala", boards);
    Open("Ala");
    ASSERT_EQ(window.GameSet->count(), 100);
    auto* axis = qobject_cast<QCategoryAxis*>(window.Chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    QStringList expected{"1"};
    for (int n = 10; n <= 100; n += 10)
        expected << QString::number(n);
    EXPECT_EQ(axis->categoriesLabels(), expected);
    for (const QString& label : axis->categoriesLabels())
        EXPECT_EQ(axis->endValue(label), label.toInt() - 1) << "under the bar of board " << label.toStdString();
    EXPECT_EQ(axis->min(), -0.5);
    EXPECT_EQ(axis->max(), 99.5);
}

// The figures and the chart's words write a time as the board of the day does: seconds under a
// minute, minutes and seconds from a minute on.
TEST_F(HistoryWindowTest, TimesFromAMinuteOnAreMinutesAndSeconds)
{
    std::vector<BoardTime> boards;
    for (int n = 1; n <= 100; ++n)
        boards.push_back({n, n == 100 ? 3725 : 1});
    RecordGame("Ala", boards);
    Open("Ala");
    EXPECT_EQ(window.GamesFinished->text(), "1");
    EXPECT_EQ(window.BestTotal->text(), "8 min 20 s");
    EXPECT_EQ(window.Fastest->text(), "nr 1, 1 s");
    EXPECT_EQ(window.Slowest->text(), "nr 100, 62 min 5 s");
    EXPECT_TRUE(window.ChartView->accessibleDescription().endsWith("plansza 100: 62 min 5 s, najlepszy czas 62 min 5 s"))
        << window.ChartView->accessibleDescription().toStdString();
}

// The chart's own texts grow with the window's font, as the game's size setting gives it.
TEST_F(HistoryWindowTest, TheChartsTextsGrowWithTheWindowsFont)
{
    Open();
    const auto sizes = [&] {
        std::vector<qreal> points{window.Chart->titleFont().pointSizeF(), window.Chart->legend()->font().pointSizeF()};
        for (const QAbstractAxis* axis : window.Chart->axes())
            points.insert(points.end(), {axis->labelsFont().pointSizeF(), axis->titleFont().pointSizeF()});
        return points;
    };
    const std::vector<qreal> at100 = sizes();
    QFont doubled = window.font();
    doubled.setPointSizeF(doubled.pointSizeF() * 2);
    window.setFont(doubled);
    const std::vector<qreal> at200 = sizes();
    ASSERT_EQ(at200.size(), at100.size());
    for (std::size_t i = 0; i < at100.size(); ++i)
        EXPECT_DOUBLE_EQ(at200[i], 2 * at100[i]) << "font " << i;
}

// The chart's background and texts follow the palette as it changes (a look chosen, a desktop
// turned dark), its bars keep their colours and its texts their sizes; back on the first
// palette it shows the very pixels it showed.
TEST_F(HistoryWindowTest, TheChartFollowsAPaletteThatChanges)
{
    const QPalette original = QApplication::palette();
    Open();
    const QImage light = window.ChartView->grab().toImage();
    const QColor game = window.GameSet->color();
    const qreal labels = window.Chart->axes().front()->labelsFont().pointSizeF();
    QApplication::setPalette(test::DarkDesktop());
    QCoreApplication::sendPostedEvents(); // a window takes a new palette of the application later
    EXPECT_EQ(window.Chart->theme(), QChart::ChartThemeDark);
    EXPECT_EQ(window.GameSet->color(), game);
    EXPECT_EQ(window.Chart->axes().front()->labelsFont().pointSizeF(), labels);
    QApplication::setPalette(original);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.Chart->theme(), QChart::ChartThemeLight);
    EXPECT_TRUE(window.ChartView->grab().toImage() == light);
}

// A board solved in 0 s still has its bar, as low as a bar can be seen.
TEST_F(HistoryWindowTest, ABoardSolvedInNoTimeHasABar)
{
    RecordGame("Ala", {{1, 0}, {2, 30}, {3, 0}});
    Open("Ala");
    const QImage painted = window.ChartView->grab().toImage();
    const QRect plot = window.Chart->plotArea().toAlignedRect();
    for (QRgb colour : {THistoryWindow::kGameColour, THistoryWindow::kBestColour}) {
        const std::vector<PaintedBar> bars = BarsOf(painted, plot, colour);
        ASSERT_EQ(bars.size(), 3u) << std::hex << colour;
        EXPECT_LT(bars[0].bottom - bars[0].top, bars[1].bottom - bars[1].top) << "and lower than any other";
    }
    EXPECT_TRUE(window.ChartView->accessibleDescription().startsWith("plansza 1: 0 s, najlepszy czas 0 s"));
}

// A player with no game gets no chart of somebody's game: the title says there is none, and no
// axes or legend stand about an empty plot.
TEST_F(HistoryWindowTest, APlayerWithNoGameIsToldSo)
{
    Open("Jan");
    QTextDocument title;
    title.setHtml(window.Chart->title());
    EXPECT_EQ(title.toPlainText(), "Jan nie ma jeszcze żadnej gry.");
    for (const QAbstractAxis* axis : window.Chart->axes())
        EXPECT_FALSE(axis->isVisible()) << axis->titleText().toStdString();
    EXPECT_FALSE(window.Chart->legend()->isVisible());

    window.Players->setCurrentText("Ola");
    title.setHtml(window.Chart->title());
    EXPECT_EQ(title.toPlainText(), "Ostatnia gra: Ola");
    for (const QAbstractAxis* axis : window.Chart->axes())
        EXPECT_TRUE(axis->isVisible()) << axis->titleText().toStdString();
    EXPECT_TRUE(window.Chart->legend()->isVisible());
}

// Each row of the table as the player reads it: board, turns, par ("≤" when not proven shortest,
// empty when unknown).
QStringList TableRows(const QTableWidget& table)
{
    // Every cell must hold an item, even an empty one, since its text is read without a null
    // check. An empty par leaves a trailing bar, as in "3|6|".
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        rows << cells.join('|');
    }
    return rows;
}

TEST_F(HistoryWindowTest, TheTurnsOfTheLatestGameStandBesideEachBoardsPar)
{
    struct Solved { int boardNo; int turns; std::optional<ScramblePar> par; };
    // A second new game for Ewa, which must take the place of the fixture's single board as her
    // latest.
    GameLink link{GameStart::NewGame, {}};
    for (const Solved& solved : {Solved{1, 9, ScramblePar{7, true}}, Solved{2, 20, ScramblePar{12, false}},
                                 Solved{3, 6, std::nullopt}}) {
        HistoryBoard board = Board("Ewa", solved.boardNo, 10, kNow, 30);
        board.turns = solved.turns;
        board.par = solved.par;
        link.known = *store.RecordScored(board, link);
    }
    Open("Ewa");
    // A page of a tab widget is visible only while its tab is current. The ampersand in the tab's
    // text marks its keyboard shortcut.
    window.Tabs->setCurrentWidget(window.TurnsTable);
    EXPECT_TRUE(window.TurnsTable->isVisible());
    EXPECT_EQ(window.Tabs->tabText(window.Tabs->currentIndex()), "&Ruchy i par");
    QStringList headers;
    for (int column = 0; column < window.TurnsTable->columnCount(); ++column)
        headers << window.TurnsTable->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"Plansza", "Ruchy", "Par"}));

    const struct {
        const char* player;
        QStringList rows;
    } cases[] = {
        {"Ewa", {"1|9|7", "2|20|≤12", "3|6|"}},
        {"Ola", {"1|4|", "2|4|", "3|4|", "4|4|"}},
        {"Jan", {}},
    };
    for (const auto& c : cases) {
        window.Players->setCurrentText(c.player);
        EXPECT_EQ(TableRows(*window.TurnsTable), c.rows) << c.player;
    }
}

TEST_F(HistoryWindowTest, ThePlayersAreTheRostersThenTheHistorysAndTheFiguresFollowTheChoice)
{
    Open("Jan");
    QStringList players;
    for (int i = 0; i < window.Players->count(); ++i)
        players << window.Players->itemText(i);
    // Ola is both in the roster and in the history but is listed once, in her roster place.
    EXPECT_EQ(players, (QStringList{"Jan", "Ola", "Ewa"}));
    EXPECT_EQ(window.Players->currentText(), "Jan");
    EXPECT_EQ(window.GamesFinished->text(), "0");
    EXPECT_EQ(window.Fastest->text(), "–");

    window.Players->setCurrentText("Ola");
    // Neither of Ola's games counts as finished here, so there is no best total to show either.
    EXPECT_EQ(window.GamesFinished->text(), "0");
    EXPECT_EQ(window.BestTotal->text(), "–");
    // Three and four scored boards and the practice board make 8. The fastest time below is still
    // 12 s, not the 2 s of practice.
    EXPECT_EQ(window.SolvedToday->text(), "8");
    EXPECT_EQ(window.Fastest->text(), "nr 1, 12 s");
    EXPECT_EQ(window.Slowest->text(), "nr 4, 55 s");
}

TEST_F(HistoryWindowTest, TheExportButtonWritesTheChosenFile)
{
    Open();
    window.ExportButton->click();
    auto* dialog = window.findChild<QFileDialog*>("ExportDialog");
    ASSERT_NE(dialog, nullptr) << "the file dialog opens without waiting";
    const QString path = QString::fromStdString((dir.Path() / "ola.csv").string());
    dialog->selectFile(path);
    QSignalSpy ended(&window, &THistoryWindow::ExportEnded);
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(ended.wait(kExportEnds)) << "the export ends";
    const std::vector<unsigned char> csv = ReadBytes(dir.Path() / "ola.csv");
    const std::string text(csv.begin(), csv.end());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 8) << text;
    EXPECT_TRUE(window.Status->text().startsWith("Zapisano")) << window.Status->text().toStdString();

    window.ExportTo(QString::fromStdString((dir.Path() / "no" / "such.csv").string()));
    ASSERT_TRUE(ended.wait(kExportEnds)) << "the export ends";
    EXPECT_TRUE(window.Status->text().startsWith("Nie udało się")) << window.Status->text().toStdString();
}

// The export offers a file named after the player in the player's documents folder, never the
// working or data folder.
TEST_F(HistoryWindowTest, TheExportOffersTheDocumentsFolder)
{
    const QByteArray home = qgetenv("HOME");
    struct HomeBack {
        QByteArray home;
        ~HomeBack() { qputenv("HOME", home); }
    } homeBack{home};
    fs::create_directories(dir.Path() / "home" / "Documents");
    qputenv("HOME", QByteArray::fromStdString((dir.Path() / "home").string()));
    const QString documents = QString::fromStdString((dir.Path() / "home" / "Documents").string());
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    Open();
    window.ExportButton->click();
    auto* dialog = window.findChild<QFileDialog*>("ExportDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), documents);
    EXPECT_EQ(dialog->selectedFiles().value(0), documents + "/Historia Ola.csv");
    dialog->reject();
}

TEST_F(HistoryWindowTest, AHistoryThatIsOffIsSaidSo)
{
    // A directory standing under the database's name keeps SQLite from opening a file there, which
    // turns this history off.
    fs::create_directory("Off.db");
    HistoryStore off(QStringLiteral("Off.db"));
    THistoryWindow offWindow(off);
    offWindow.Present({"Ola"}, "Ola");
    EXPECT_FALSE(offWindow.ExportButton->isEnabled());
    EXPECT_EQ(offWindow.Status->text(), "Historia jest wyłączona do końca tej gry.");
    EXPECT_TRUE(Values(offWindow.GameSet).empty());
    offWindow.close();
}

// Names read from the history show as they were typed, never as markup, and no longer than the
// roster keeps them.
TEST_F(HistoryWindowTest, NamesFromTheHistoryShowAsPlainTextCutToTheRostersLength)
{
    GameLink link{GameStart::NewGame, {}};
    link.known = *store.RecordScored(Board("<u>W</u>", 1, 7, kNow, 7), link);
    store.RecordPractice(Board("Abcdefghijkl", 2, 5, kNow));
    Open("<u>W</u>");
    QStringList players;
    for (int i = 0; i < window.Players->count(); ++i)
        players << window.Players->itemText(i);
    EXPECT_TRUE(players.contains("Abcdefgh")) << players.join(',').toStdString();
    EXPECT_FALSE(players.contains("Abcdefghijkl"));
    ASSERT_EQ(window.Players->currentText(), "<u>W</u>");
    // The chart's title is rich text: as a reader sees it, it holds the name's every character.
    QTextDocument title;
    title.setHtml(window.Chart->title());
    EXPECT_EQ(title.toPlainText(), "Ostatnia gra: <u>W</u>");
    EXPECT_EQ(window.Status->textFormat(), Qt::PlainText);
}


// A long history of Ola's practice boards, more than two progress reports long, whose export the
// test holds at its second report (the first one past some rows) while it acts on the window.
class HistoryWindowExportTest : public HistoryWindowTest {
protected:
    static constexpr int kRows = 1200;

    void SetUp() override
    {
        HistoryWindowTest::SetUp();
        for (int row = 0; row < kRows; ++row)
            store.RecordPractice(Board("Ola", row % 100 + 1, row % 300, kNow.addSecs(-row)));
        WriteBytes(Earlier(), {'o', 'l', 'd', '\n'});
    }

    fs::path Earlier() const { return dir.Path() / "ola.csv"; }
    QString EarlierPath() const { return QString::fromStdString(Earlier().string()); }

    // Holds the export at its first report after some rows until `release`; `reached` tells the
    // test it is there.
    void HoldTheExportMidway(THistoryWindow& exporting)
    {
        exporting.SetExportObserver([this](int done, int) {
            if (done == 0 || held_.exchange(true))
                return;
            reached_.release();
            EXPECT_TRUE(release_.tryAcquire(1, kExportEnds)) << "the test lets the export go on";
        });
        QObject::connect(&exporting, &THistoryWindow::ExportCancelled, [this] { release_.release(); });
    }
    void WaitUntilHeld() { ASSERT_TRUE(reached_.tryAcquire(1, kExportEnds)) << "the export reports its progress"; }

    // The files beside the history: the export's own file and nothing else.
    std::vector<std::string> FilesBesideTheHistory() const
    {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind(kHistoryFileName, 0) != 0)
                files.push_back(entry.path().filename().string());
        return files;
    }

    // The window takes a click on the turns tab while the export is held.
    void ClickTheTurnsTab(THistoryWindow& exporting)
    {
        auto* bar = exporting.Tabs->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        const int turns = exporting.Tabs->indexOf(exporting.TurnsTable);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(turns).center());
        EXPECT_EQ(exporting.Tabs->currentIndex(), turns) << "the window answers during the export";
        EXPECT_TRUE(exporting.IsExporting());
    }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::atomic<bool> held_ = false;
    QSemaphore reached_;
    QSemaphore release_;
};

TEST_F(HistoryWindowExportTest, RunsOffTheWindowsThreadAndWritesTheBytesOfTheExportOnIt)
{
    Open();
    std::atomic<bool> onTheWindowsThread = false;
    window.SetExportObserver([&](int, int) {
        if (std::this_thread::get_id() == mainThread_)
            onTheWindowsThread = true;
    });
    QSignalSpy ended(&window, &THistoryWindow::ExportEnded);
    window.ExportTo(EarlierPath());
    EXPECT_TRUE(window.IsExporting());
    EXPECT_FALSE(window.ExportButton->isEnabled()) << "one export at a time";
    ASSERT_TRUE(ended.wait(kExportEnds)) << "the export ends";
    EXPECT_FALSE(onTheWindowsThread);
    EXPECT_TRUE(window.ExportButton->isEnabled());
    EXPECT_EQ(window.Status->text(), "Zapisano „" + QDir::toNativeSeparators(EarlierPath()) + "”.");

    const QString synchronous = QString::fromStdString((dir.Path() / "here.csv").string());
    ASSERT_EQ(ExportHistoryCsv(store, "Ola", synchronous), std::nullopt);
    const std::vector<unsigned char> written = ReadBytes(Earlier());
    EXPECT_EQ(written, ReadBytes(dir.Path() / "here.csv"));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1 + 8 + kRows);
}

// However it is cancelled, the export writes nothing: the earlier file stays byte for byte, no
// copy is left beside it, and the window says nothing of it.
TEST_F(HistoryWindowExportTest, ACancelledExportLeavesTheEarlierFileAndNoCopy)
{
    const struct {
        const char* how;
        std::function<void(std::unique_ptr<THistoryWindow>&)> cancel;
    } cases[] = {
        {"from the progress dialog",
         [](std::unique_ptr<THistoryWindow>& exporting) {
             auto* progress = exporting->findChild<QProgressDialog*>("ExportProgress");
             ASSERT_NE(progress, nullptr);
             auto* cancel = progress->findChild<QPushButton*>();
             ASSERT_NE(cancel, nullptr);
             EXPECT_EQ(cancel->text(), "Anuluj");
             cancel->click();
         }},
        {"by closing the window", [](std::unique_ptr<THistoryWindow>& exporting) { exporting->close(); }},
        {"by the window's end (the game's quit)", [](std::unique_ptr<THistoryWindow>& exporting) { exporting.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        held_ = false;
        auto exporting = std::make_unique<THistoryWindow>(store);
        exporting->Present({"Ola"}, "Ola");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(exporting.get()));
        const QString statusBefore = exporting->Status->text();
        HoldTheExportMidway(*exporting);
        QSignalSpy ended(exporting.get(), &THistoryWindow::ExportEnded);
        exporting->ExportTo(EarlierPath());
        WaitUntilHeld();
        ClickTheTurnsTab(*exporting);
        c.cancel(exporting);
        if (exporting) {
            ASSERT_TRUE(ended.wait(kExportEnds)) << "the export ends";
            EXPECT_EQ(exporting->Status->text(), statusBefore);
            EXPECT_FALSE(exporting->IsExporting());
            const auto* progress = exporting->findChild<QProgressDialog*>("ExportProgress");
            EXPECT_TRUE(progress == nullptr || !progress->isVisible());
        }
        EXPECT_EQ(ReadBytes(Earlier()), (std::vector<unsigned char>{'o', 'l', 'd', '\n'}));
        EXPECT_EQ(FilesBesideTheHistory(), std::vector<std::string>{"ola.csv"});
    }
}

} // namespace
} // namespace obrotki::test
