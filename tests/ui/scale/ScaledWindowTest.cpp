// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen of the ratio QT_SCALE_FACTOR sets (one test process per ratio),
// at each size of "Ustawienia → Rozmiar": every cell of the board the same whole number of
// device pixels, each cell the picture drawn for its size rather than an enlargement, the
// ornament drawn for the ratio, the junction buttons and the secondary windows at their scaled
// places, and at 100 % the window exactly as it has always looked.

#include "draw/ArtCache.h"
#include "draw/Preview.h"
#include "draw/ScaledBoardView.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"
#include "ui/editor/EdytorPlansz.h"
#include "ui/main/Glowne.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace obrotki {
namespace {

constexpr int kDemonstrationBoard = 37;
constexpr QRgb kWindowColour = 0xFFCACACA;

// The code of cell (r, c) of a board of test::ColourfulBoards.
int ColourfulCode(int board, int r, int c) { return (r * 3 + c * 7 + board) % 10; }

int TileOfCode(int code) { return code == 0 ? 9 : code - 1; }

struct FrameRun {
    int start, length;
};

// The runs of the cell frames' colour along one row of pixels.
std::vector<FrameRun> FrameRuns(const QImage& view, int y)
{
    std::vector<FrameRun> runs;
    for (int x = 0; x < view.width(); ++x) {
        if (view.pixel(x, y) != CellFrameColour())
            continue;
        if (runs.empty() || runs.back().start + runs.back().length != x)
            runs.push_back({x, 0});
        ++runs.back().length;
    }
    return runs;
}

class ScaledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({1, 28, 64}));
        ASSERT_NO_FATAL_FAILURE(Open());
        ratio = window->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
    }
    void Open()
    {
        window = std::make_unique<TForm1>(game);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // What the widget shows, in device pixels.
    static QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    std::unique_ptr<TForm1> window;
    double ratio = 1;
};

// Whether every cell of the view drawn at `scale` is the same whole number of device pixels.
::testing::AssertionResult CellsAreEvenlyWide(QWidget& boardView, double scale)
{
    const BoardGeometry at = BoardGeometry::At(scale);
    const QImage view = boardView.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const int row : {0, 5, 10}) {
        const std::vector<FrameRun> runs = FrameRuns(view, at.CellStart(row));
        if (runs.size() != std::size_t(kBoardSize))
            return ::testing::AssertionFailure() << runs.size() << " cells in row " << row << " at " << scale;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            if (runs[i].length != runs[0].length || runs[i].start - runs[i - 1].start != qRound(40 * scale))
                return ::testing::AssertionFailure() << "row " << row << " cell " << i << " at " << scale;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ScaledWindow, EveryCellIsTheSameWholeNumberOfDevicePixels)
{
    EXPECT_TRUE(CellsAreEvenlyWide(*window->Im2, ratio));
}

using Cells = std::vector<std::pair<int, int>>;

// Whether cells of the demonstration board show the sprites drawn for their size at `scale`.
::testing::AssertionResult CellsShowTheirPictures(QWidget& boardView, double scale,
                                                  const Cells& cells = {{0, 0}, {4, 9}, {10, 10}})
{
    const BoardGeometry at = BoardGeometry::At(scale);
    ArtCache art;
    const QImage& sheet = art.SpriteSheet(at.spriteSize, false);
    const QImage view = boardView.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [r, c] : cells) {
        const int tile = TileOfCode(ColourfulCode(kDemonstrationBoard, r, c));
        const QImage shown = view.copy(at.SpriteStart(c), at.SpriteStart(r), at.spriteSize, at.spriteSize);
        if (shown != sheet.copy(tile * at.spriteSize, 0, at.spriteSize, at.spriteSize))
            return ::testing::AssertionFailure() << "cell " << r << "," << c << " at " << scale;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ScaledWindow, EachCellShowsThePictureDrawnForItsSize)
{
    EXPECT_TRUE(CellsShowTheirPictures(*window->Im2, ratio));
}

TEST_F(ScaledWindow, TheBoardEditorDrawsItsBoardForTheRatio)
{
    window->Edytorplansz1->trigger();
    auto* editor = window->findChild<TEdytorPlansz*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->SetBoards({game.Controller().Boards().Board(kDemonstrationBoard)});
    // Cells of the edge, which no junction spot of the editor covers.
    EXPECT_TRUE(CellsShowTheirPictures(*editor->PlanszaEdytora, ratio, {{0, 0}, {5, 10}, {10, 4}}));

    const TBoard& board = game.Controller().Boards().Board(kDemonstrationBoard);
    if (ratio != 1) { // at 1 the miniature is the 100 % picture, as in the main window
        EXPECT_EQ(Shown(*editor->Miniatura), RenderPreview(board, ratio).convertToFormat(QImage::Format_RGB32));
    }
    if (ratio == std::floor(ratio)) { // an icon of a whole ratio is its tile, pixel for pixel
        const int tileSize = BoardGeometry::At(ratio).spriteSize;
        ArtCache art;
        const QImage icon = editor->Paleta[3]->icon().pixmap(QSize(kSpriteSize, kSpriteSize), ratio).toImage();
        EXPECT_EQ(icon.convertToFormat(QImage::Format_RGB32),
                  art.SpriteSheet(tileSize, false).copy(TileOfCode(3) * tileSize, 0, tileSize, tileSize));
    }
}

// Run with two screens of different ratios (the offscreen platform's configuration file).
TEST_F(ScaledWindow, OnAScreenOfAnotherRatioTheBoardIsDrawnAgain)
{
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != ratio)
            other = screen;
    if (!other)
        GTEST_SKIP() << "every screen has the same ratio";
    window->windowHandle()->setScreen(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->devicePixelRatioF() == other->devicePixelRatio(); }));
    EXPECT_TRUE(CellsShowTheirPictures(*window->Im2, other->devicePixelRatio()));
}

TEST_F(ScaledWindow, TheOrnamentIsDrawnForTheRatio)
{
    ArtCache art;
    const QImage drawn = art.Ornament(ratio).convertToFormat(QImage::Format_RGB32);
    const QImage shown = Shown(*window->Image2);
    ASSERT_GE(shown.width(), drawn.width());
    ASSERT_GE(shown.height(), drawn.height());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb expected = drawn.pixel(x, y) == 0xFFFFFFFF ? kWindowColour : drawn.pixel(x, y);
            ASSERT_EQ(shown.pixel(x, y), expected) << "pixel " << x << "," << y;
        }
}

// The client area of the demonstration holds no text, so its pixels are the same on every
// machine: the picture was taken of the window before it drew anything for other ratios.
TEST_F(ScaledWindow, AtHundredPercentTheWindowLooksAsBefore)
{
    if (ratio != 1)
        GTEST_SKIP() << "a picture of the 100 % window";
    const QImage expected(QStringLiteral(OBROTKI_SCALE_TEST_DATA "/demonstration-100.png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(Shown(*window->centralWidget()), expected.convertToFormat(QImage::Format_RGB32));
}

// The sizes of "Ustawienia → Rozmiar" with a fixed scale, each composed with the screen's ratio.
struct Size {
    QAction* TForm1::*action;
    double scale;
};
const Size kSizes[] = {{&TForm1::Rozmiar150, 1.5}, {&TForm1::Rozmiar200, 2}, {&TForm1::Rozmiar100, 1}};

TEST_F(ScaledWindow, AtEachSizeTheCellsAreEvenAndDrawnForTheirSize)
{
    for (const Size& size : kSizes) {
        (window.get()->*size.action)->trigger();
        EXPECT_TRUE((window.get()->*size.action)->isChecked());
        const double scale = size.scale * ratio;
        EXPECT_EQ(window->Im2->size(), QSize(qRound(446 * size.scale), qRound(446 * size.scale)));
        EXPECT_TRUE(CellsAreEvenlyWide(*window->Im2, scale));
        EXPECT_TRUE(CellsShowTheirPictures(*window->Im2, scale));
    }
}

TEST_F(ScaledWindow, AClickOnAJunctionsScaledPlaceTurnsIt)
{
    for (const Size& size : kSizes) {
        (window.get()->*size.action)->trigger();
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game.State().phase, Phase::Playing);
        // With a corner cell changed no turn solves the board.
        GameInternals::State(game).round.PlayBoard.Cells[0][0] = TCell{1, '*'};
        const TActiveJunctions& active = game.State().round.ActiveJunctions;
        for (const int junction : {active.Slots[1], active.Slots[active.Count]}) {
            // The junction's point, where four cells meet, in the middle of its button.
            const CellPos corner = JunctionCorner(junction);
            const QPoint at100(91 + 40 * (corner.Col - 1), 91 + 40 * (corner.Row - 1));
            const QPoint scaled(qRound(at100.x() * size.scale), qRound(at100.y() * size.scale));
            const std::size_t turnsBefore = game.State().round.Turns.size();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->centralWidget()->mapTo(window.get(), scaled));
            ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().round.Turns.size() == turnsBefore + 1; }))
                << "junction " << junction << " at " << size.scale;
            EXPECT_EQ(game.State().round.Turns.back(), (Turn{junction, Direction::Clockwise}));
        }
    }
}

TEST_F(ScaledWindow, TheSecondaryWindowsAndTheirPlacesFollowTheSize)
{
    TForm2& help = window->HelpWindow();
    TFStat& statistics = window->StatisticsWindow();
    window->Rozmiar200->trigger();
    help.Present();
    const QPoint corner = window->frameGeometry().topLeft();
    EXPECT_EQ(help.pos(), corner + QPoint(380, 70));
    EXPECT_EQ(help.size(), QSize(622, 766));
    // An open window follows a change at once: 35 * 1.5 = 52.5 rounds to 53, 383 * 1.5 to 575.
    window->Rozmiar150->trigger();
    EXPECT_EQ(help.pos(), corner + QPoint(285, 53));
    EXPECT_EQ(help.size(), QSize(467, 575));
    EXPECT_EQ(help.Memo1->geometry(), QRect(24, 24, 422, 530));
    help.hide();
    statistics.Present();
    EXPECT_EQ(statistics.pos(), corner + QPoint(630, 338));
    EXPECT_EQ(statistics.size(), QSize(314, 390));
    EXPECT_EQ(statistics.Grid->geometry(), QRect(12, 39, 290, 302));
    statistics.hide();
}

// The help shows its first screen's lines whole at every size, and nothing of a line cut
// through at its foot: the face that stands in for the classic one has lines of another height
// than the layout was made for.
TEST_F(ScaledWindow, TheHelpShowsNoLineCutThroughAtItsFoot)
{
    TForm2& help = window->HelpWindow();
    for (const Size& size : kSizes) {
        (window.get()->*size.action)->trigger();
        help.Present();
        QPlainTextEdit& memo = *help.Memo1;
        const int viewHeight = memo.viewport()->height();
        // The foot of the last line that fits whole.
        int lastWholeBottom = 0;
        for (QTextCursor line(memo.document()); memo.cursorRect(line).bottom() <= viewHeight;) {
            lastWholeBottom = memo.cursorRect(line).bottom();
            if (!line.movePosition(QTextCursor::Down))
                break;
        }
        const QImage shown = Shown(*memo.viewport());
        const QRgb background = memo.palette().color(QPalette::Base).rgb();
        for (int y = int(std::ceil((lastWholeBottom + 1) * ratio)); y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y), background) << "text at (" << x << ", " << y << ") at " << size.scale;
        help.hide();
    }
}

// Text is set at the size, not enlarged: the classic face has one size, so a scalable face
// stands in for it at the others.
TEST_F(ScaledWindow, TextGrowsWithTheSize)
{
    const QString text = QStringLiteral("Plansza nr: 100");
    const int width100 = QFontMetrics(window->font()).horizontalAdvance(text);
    const int menuBar100 = window->MainMenu1->height();
    window->Rozmiar200->trigger();
    const int width200 = QFontMetrics(window->font()).horizontalAdvance(text);
    EXPECT_GE(width200, width100 * 1.75);
    EXPECT_LE(width200, width100 * 2.25);
    EXPECT_GE(window->MainMenu1->height(), menuBar100 * 1.5);
    EXPECT_EQ(window->height(), window->centralWidget()->height() + window->MainMenu1->height());
    for (const QMenu* menu : {window->Nowagra1, window->Rozmiar1}) {
        const QString item = menu->actions().first()->text();
        const int item100 = QFontMetrics(QApplication::font(menu)).horizontalAdvance(item);
        EXPECT_GE(QFontMetrics(menu->font()).horizontalAdvance(item), item100 * 1.75) << item.toStdString();
    }
    window->Rozmiar100->trigger();
    EXPECT_EQ(window->Nowagra1->font(), QApplication::font(window->Nowagra1)) << "the menus as they were";
}

TEST_F(ScaledWindow, TheSizeIsRememberedForTheNextRun)
{
    window->Rozmiar150->trigger();
    window.reset();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(window->Rozmiar150->isChecked());
    EXPECT_EQ(window->centralWidget()->size(), QSize(948, 695));
    EXPECT_TRUE(CellsShowTheirPictures(*window->Im2, 1.5 * ratio));
}

TEST_F(ScaledWindow, BackAtHundredPercentTheWindowLooksAsBefore)
{
    if (ratio != 1)
        GTEST_SKIP() << "a picture of the 100 % window";
    window->Rozmiar200->trigger();
    window->Rozmiar100->trigger();
    const QImage expected(QStringLiteral(OBROTKI_SCALE_TEST_DATA "/demonstration-100.png"));
    EXPECT_EQ(Shown(*window->centralWidget()), expected.convertToFormat(QImage::Format_RGB32));
}

// Fitted to the screen the window fits it, or stays at 100 % on a screen too small for that.
TEST_F(ScaledWindow, FittedToTheScreenTheWindowFitsIt)
{
    window->Rozmiar200->trigger();
    window->Dopasuj1->trigger();
    EXPECT_TRUE(window->Dopasuj1->isChecked());
    EXPECT_FALSE(window->Rozmiar200->isChecked());
    const QSize available = window->screen()->availableGeometry().size();
    const bool fits = window->frameGeometry().width() <= available.width() &&
                      window->frameGeometry().height() <= available.height();
    EXPECT_TRUE(fits || LayoutScale(*window) == 1) << "at " << LayoutScale(*window);
}

// After each change of size the window lies wholly on its screen's free area whenever it fits
// there, from the middle and from a corner: it moves as far as it must.
TEST_F(ScaledWindow, AfterASizeChangeTheWindowStaysOnItsScreen)
{
    const QRect available = window->screen()->availableGeometry();
    const struct {
        const char* what;
        QPoint corner; // of the window before the change, from the free area's bottom right
        QAction* TForm1::*size;
    } cases[] = {
        {"200 % from the middle", {}, &TForm1::Rozmiar200},
        {"fitted from the middle", {}, &TForm1::Dopasuj1},
        {"150 % from the bottom right", {700, 520}, &TForm1::Rozmiar150},
        {"200 % from the bottom right", {700, 520}, &TForm1::Rozmiar200},
        {"fitted from the bottom right", {700, 520}, &TForm1::Dopasuj1},
    };
    for (const auto& c : cases) {
        window->Rozmiar100->trigger();
        const QPoint from = c.corner.isNull() ? window->frameGeometry().topLeft() : available.bottomRight() - c.corner;
        window->move(from);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == from; })) << c.what;
        (window.get()->*c.size)->trigger();
        const QRect frame = window->frameGeometry();
        // Across and down alike: within the area when it fits, else from the area's edge.
        const struct {
            int start, length, areaStart, areaLength;
        } axes[] = {{frame.x(), frame.width(), available.x(), available.width()},
                    {frame.y(), frame.height(), available.y(), available.height()}};
        for (const auto& axis : axes) {
            if (axis.length <= axis.areaLength) {
                EXPECT_GE(axis.start, axis.areaStart) << c.what << " at " << LayoutScale(*window);
                EXPECT_LE(axis.start + axis.length, axis.areaStart + axis.areaLength) << c.what;
            } else {
                EXPECT_EQ(axis.start, axis.areaStart) << c.what << " at " << LayoutScale(*window);
            }
        }
    }
}

// A window moved onto its screen's free area keeps its place where it can, moves only as far
// as it must, and shows its top-left corner when it is larger than the area.
TEST(WindowPlace, IsTheNearestPlaceWithinTheArea)
{
    const QRect area(0, 30, 1280, 994);
    const struct {
        QRect window;
        QPoint place;
    } cases[] = {
        {{100, 100, 632, 485}, {100, 100}},  {{324, 269, 1264, 953}, {16, 71}}, {{-50, 0, 632, 485}, {0, 30}},
        {{900, 800, 632, 485}, {648, 539}}, {{10, 40, 1400, 1100}, {0, 30}},    {{10, 40, 1400, 485}, {0, 40}},
    };
    for (const auto& [window, place] : cases)
        EXPECT_EQ(PlaceWithin(window, area), place) << window.x() << ", " << window.y();
}

// "Dopasuj do ekranu": the largest step at which the window, 632 x 485 at 100 %, fits.
TEST(FittingScale, IsTheLargestStepThatFits)
{
    const struct {
        QSize available;
        double scale;
    } cases[] = {{{2560, 1560}, 3}, {{1920, 1040}, 2}, {{1600, 860}, 1.75}, {{1366, 728}, 1.5},
                 {{1280, 680}, 1.25}, {{800, 560}, 1}, {{600, 400}, 1}};
    for (const auto& [available, scale] : cases)
        EXPECT_EQ(FittingScale({632, 485}, available), scale) << available.width() << " x " << available.height();
}

} // namespace
} // namespace obrotki
