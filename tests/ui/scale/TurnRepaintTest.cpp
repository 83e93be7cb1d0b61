// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A turn in the main window on a screen of the ratio QT_SCALE_FACTOR sets, at 100 % and 200 %:
// the board view repaints only the turned block, and what the window then shows is the board
// drawn afresh, pixel for pixel.

#include "core/Junctions.h"
#include "draw/ArtCache.h"
#include "draw/BoardView.h"
#include "draw/ScaledBoardView.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/ChangedPixels.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Widgets.h"

#include <QAction>
#include <QBackingStore>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace obrotki {
namespace {

// Collects the region of every paint event a widget is given.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class TurnRepaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<int> every(kJunctionCount);
        std::iota(every.begin(), every.end(), 1);
        const std::unique_ptr<BoardSet> boards = test::ColourfulBoards(every);
        // Cells that show nothing, so that turns also take frames away and bring them.
        for (int n = 1; n <= kBoardCount; ++n)
            for (int r = 1; r < kBoardSize - 1; ++r)
                for (int c = 1; c < kBoardSize - 1; ++c)
                    if ((r * kBoardSize + c) % 5 == 0)
                        boards->Board(n).Cells[r][c] = TCell{1, '*'};
        test::WriteBoardFile("Plansze.dat", *boards);
        window = std::make_unique<TForm1>(game);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // What the window shows of the board view, in device pixels: the window's backing store,
    // which the screen is given, the junction buttons on the board included.
    QImage Shown()
    {
        QCoreApplication::sendPostedEvents();
        QPaintDevice* store = window->backingStore()->paintDevice();
        if (!store || store->devType() != QInternal::Image)
            return {};
        const QImage& pixels = *static_cast<QImage*>(store);
        const double ratio = window->devicePixelRatioF();
        return pixels.copy(Scaled(QRect(window->Im2->mapTo(window.get(), QPoint()), window->Im2->size()), ratio))
            .convertToFormat(QImage::Format_RGB32);
    }
    // `rect` times `factor`, out to whole pixels.
    static QRect Scaled(const QRect& rect, double factor)
    {
        return QRectF(rect.x() * factor, rect.y() * factor, rect.width() * factor, rect.height() * factor)
            .toAlignedRect();
    }

    // The board's pictures are the board drawn whole: the 100 % picture and the rendering for
    // the screen's pixels where the window has one.
    ::testing::AssertionResult PicturesAreTheBoardDrawnWhole(const TBoard& board, double scale)
    {
        BoardPainter painter(LoadSpriteSheet());
        QImage whole = MakeBoardPicture();
        painter.DrawBoard(whole, board);
        if (window->Im2->Picture() != whole)
            return ::testing::AssertionFailure() << "the 100 % picture";
        const QImage& sharp = window->Im2->SharpPicture();
        const QImage& sheet = art.SpriteSheet(BoardGeometry::At(scale).spriteSize, false);
        if (scale != 1 && sharp != RenderBoardView(board, sheet, scale))
            return ::testing::AssertionFailure() << "the rendering at " << scale;
        return ::testing::AssertionSuccess();
    }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    std::unique_ptr<TForm1> window;
    ArtCache art;
};

// The four cells a junction turns, in the board view's pixels at 100 %.
QRect BlockRect(int junction)
{
    QRect block;
    for (const CellPos cell : JunctionBlock(junction))
        block |= BoardPainter::CellRect(cell.Row, cell.Col);
    return block;
}

bool LooksAlike(const TBoard& a, const TBoard& b)
{
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (!LookAlike(a.Cells[r][c], b.Cells[r][c]))
                return false;
    return true;
}

TEST_F(TurnRepaint, EachTurnRepaintsItsBlockAndShowsTheBoardDrawnAfresh)
{
    const struct {
        QAction* TForm1::*action;
        double scale;
    } sizes[] = {{&TForm1::Rozmiar100, 1}, {&TForm1::Rozmiar200, 2}};
    const double ratio = window->devicePixelRatioF();
    for (const auto& size : sizes) {
        (window.get()->*size.action)->trigger();
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game.State().phase, Phase::Playing);
        ASSERT_EQ(game.State().round.ActiveJunctions.Count, kJunctionCount);
        // No turn reaches the corner cell: with a target that differs there the round goes on
        // through every junction.
        GameInternals::State(game).round.Target.Cells[0][0] = TCell{1, '*'};
        const double scale = size.scale * ratio;
        PaintedRegion painted(*window->Im2);
        ASSERT_FALSE(Shown().isNull()) << "the window is painted in an image";
        for (int junction = 1; junction <= kJunctionCount; ++junction) {
            const QImage before = Shown();
            const TBoard boardBefore = game.State().round.PlayBoard;
            const std::size_t turnsBefore = game.State().round.Turns.size();
            painted.region = QRegion();
            QTest::mouseClick(window->findChild<TPanel*>(QStringLiteral("P%1").arg(junction)), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().round.Turns.size() == turnsBefore + 1; }));
            const QImage after = Shown();
            const QRect repainted = painted.region.boundingRect();
            const QRect changed = test::ChangedPixels(before, after);
            const QString where = QStringLiteral("junction %1 at %2 %").arg(junction).arg(size.scale * 100);
            ASSERT_EQ(changed.isEmpty(), LooksAlike(boardBefore, game.State().round.PlayBoard)) << qPrintable(where);
            // Only the block is repainted: its cells and a pixel or two of rounding around them.
            const QRect block = Scaled(BlockRect(junction), size.scale).adjusted(-2, -2, 2, 2);
            EXPECT_TRUE(repainted.isEmpty() || block.contains(repainted)) << qPrintable(where);
            EXPECT_TRUE(changed.isEmpty() || Scaled(repainted, ratio).contains(changed)) << qPrintable(where);
            ASSERT_TRUE(PicturesAreTheBoardDrawnWhole(game.State().round.PlayBoard, scale)) << qPrintable(where);
            window->Im2->update();
            ASSERT_TRUE(after == Shown()) << qPrintable(where) << ": the window shows what a whole repaint shows";
        }
    }
}

} // namespace
} // namespace obrotki
