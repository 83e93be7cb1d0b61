// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a screen that scales windows up, or at "200 %" chosen from its menu: the board
// drawn for the device's pixels, clicks on the junction they land on, and the help and
// statistics windows at their places beside the main window, scaled.

#include "draw/ArtCache.h"
#include "draw/ScaledBoardView.h"
#include "tests/e2e/EndToEnd.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace obrotki::e2e {
namespace {

constexpr QSize kLargeScreen(2560, 1600);
constexpr int kDemonstrationBoard = 37;

// A window's top-left corner on the screen.
QPoint WindowPlace(const XServer& x, const QString& windowId)
{
    QPoint place;
    for (const QString& line : x.Xdotool({"getwindowgeometry", "--shell", windowId}).split('\n')) {
        if (line.startsWith("X="))
            place.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            place.setY(line.mid(2).toInt());
    }
    return place;
}

// The view's device pixels that differ from the board drawn at `scale`, leaving out the
// junction buttons above it.
int DifferingDevicePixels(const QImage& client, const TBoard& board, double scale, const std::vector<int>& buttons)
{
    ArtCache art;
    const QImage expected = RenderBoardView(board, art.SpriteSheet(BoardGeometry::At(scale).spriteSize, false), scale);
    const QPoint origin(qRound(kViewOrigin.x() * scale), qRound(kViewOrigin.y() * scale));
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!Inside(QPoint(int(x / scale), int(y / scale)), buttons, 10) &&
                (client.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                ++differing;
    return differing;
}

// The screen's ratio (QT_SCALE_FACTOR) and the size chosen in "Ustawienia → Rozmiar".
struct Scales {
    double ratio;
    double size;
    const char* name;
};

class Scaled : public ::testing::TestWithParam<Scales> {
protected:
    // Device pixels per pixel of the 100 % layout.
    static double Scale() { return GetParam().ratio * GetParam().size; }

    // Where a window opened at `offset` from the main window lies: the offset is in window
    // pixels, and each place is rounded to a device pixel on its own, so they may part by one.
    void ExpectPlacedAt(const QString& windowId, QPoint offset) const
    {
        const QPoint main = WindowPlace(x, game->WindowId());
        const QPoint place = WindowPlace(x, windowId);
        EXPECT_LE(std::abs(place.x() - main.x() - offset.x() * Scale()), 1.0) << place.x() << " beside " << main.x();
        EXPECT_LE(std::abs(place.y() - main.y() - offset.y() * Scale()), 1.0) << place.y() << " below " << main.y();
    }

    ScopedWorkDir dir;
    XServer x{kLargeScreen};
    std::unique_ptr<Game> game;
};

TEST_P(Scaled, TheGamePlaysSharpAndItsWindowsOpenInPlace)
{
    const double scale = Scale();
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    game = std::make_unique<Game>(x, dir.Path(), GetParam().ratio);
    ASSERT_TRUE(game->WaitForWindow());
    if (GetParam().size == 2) {
        // "Ustawienia", its "Rozmiar", and the third of its items, "200 %".
        game->Key("alt+u");
        x.Xdotool({"key", "r", "Down", "Down", "Return"});
        ASSERT_TRUE(game->WaitForEvent("size 200"));
        ASSERT_TRUE(game->SizeChanged(GetParam().size));
    }
    EXPECT_EQ(DifferingDevicePixels(game->SettledClient(), boards->Board(kDemonstrationBoard), scale, {kSolvingJunction}), 0)
        << "the demonstration board is drawn for the device's pixels";

    game->Key("F4");
    const std::optional<QStringList> started = game->WaitForEventStarting("phase Playing board=");
    ASSERT_TRUE(started);
    const int boardNo = started->back().section(' ', 2, 2).section('=', 1).toInt();
    for (int i = 0; i < 3; ++i)
        game->ClickClient(JunctionCentre(kSolvingJunction));
    const std::optional<QStringList> solved = game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
    ASSERT_TRUE(solved) << "the clicks did not solve the board";
    const QString turn = QStringLiteral("turn %1 cw").arg(kSolvingJunction);
    EXPECT_EQ(Turns(*solved), QStringList({turn, turn, turn})) << "each click turns the junction it lands on";
    // What follows meets the board once "Final" is over, however long the machine takes.
    ASSERT_TRUE(Reported(*game, QStringLiteral("phase PracticeFinal board=%1 practice").arg(boardNo)));
    ASSERT_TRUE(Reported(*game, QStringLiteral("phase Solved board=%1 practice").arg(boardNo)));
    EXPECT_EQ(DifferingDevicePixels(game->SettledClient(), boards->Board(boardNo), scale, {kSolvingJunction}), 0)
        << "the solved board is drawn for the device's pixels";

    game->Key("F1");
    ASSERT_TRUE(Reported(*game, "painted Form2")) << "the help window opens";
    const QString help = FindWindow(x, "^Pomoc$");
    ASSERT_FALSE(help.isEmpty());
    ExpectPlacedAt(help, TForm2::kOffsetFromMainWindow);
    x.Xdotool({"windowfocus", "--sync", help});
    x.Xdotool({"key", "Escape"});
    ASSERT_TRUE(Reported(*game, "hidden Form2"));

    game->Key("alt+s");
    ASSERT_TRUE(Reported(*game, "painted FStat")) << "the statistics window opens";
    const QString statistics = FindWindow(x, "^Statystyka$");
    ASSERT_FALSE(statistics.isEmpty());
    ExpectPlacedAt(statistics, TFStat::kOffsetFromMainWindow);
    game->Client().save(QString::fromStdString((dir.Path() / "scaled.png").string()));
}

INSTANTIATE_TEST_SUITE_P(HighResolution, Scaled,
                         ::testing::Values(Scales{1.5, 1, "OneAndAHalf"}, Scales{2, 1, "Two"},
                                           Scales{1, 2, "TwoHundredPercentFromTheMenu"}),
                         [](const ::testing::TestParamInfo<Scales>& scales) { return std::string(scales.param.name); });

// The main window's rectangle on the screen, its frame included when a window manager framed it.
QRect OuterRect(const XServer& x, const QString& windowId)
{
    QString id = windowId;
    // Up to the child of the root window: the frame, or the window itself.
    for (int level = 0; level < 8; ++level) {
        const QString tree = Run("xwininfo", {"-display", x.Display(), "-tree", "-id", id});
        const QRegularExpressionMatch parent = QRegularExpression("Parent window id: (\\S+)").match(tree);
        if (!parent.hasMatch() || tree.contains(QRegularExpression("Parent window id: \\S+ \\(the root window\\)")))
            break;
        id = parent.captured(1);
    }
    const QString info = Run("xwininfo", {"-display", x.Display(), "-id", id});
    auto number = [&](const char* label) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label))).match(info).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

// "200 %", or "Dopasuj do ekranu", on a screen of 1280 x 1024 makes the window nearly as large
// as the screen: it moves to lie wholly on it, framed by a window manager or not.
TEST(ScreenEdges, AtTheLargestSizesTheWindowLiesWhollyOnTheScreen)
{
    const QSize screen(1280, 1024);
    const struct {
        const char* what;
        QStringList keys; // in "Ustawienia", past "Rozmiar"
        const char* reported;
    } sizes[] = {{"200 %", {"Down", "Down", "Return"}, "size 200"},
                 {"fitted to the screen", {"Down", "Down", "Down", "Return"}, "size fit"}};
    for (const auto& size : sizes) {
        for (const bool managed : {false, true}) {
            SCOPED_TRACE(std::string(size.what) + (managed ? " with twm" : " with no window manager"));
            ScopedWorkDir dir;
            XServer x{screen};
            WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
            Game game(x, dir.Path());
            ASSERT_TRUE(game.WaitForWindow());
            QProcess manager;
            if (managed) {
                if (!FramedByTwm(x, game, manager))
                    GTEST_SKIP() << "twm is not installed";
                ASSERT_FALSE(::testing::Test::HasFailure()) << "twm framed the window and the game painted it";
            }
            game.Key("alt+u");
            x.Xdotool(QStringList{"key", "r"} + size.keys);
            ASSERT_TRUE(game.WaitForEvent(size.reported));
            game.Probe();
            const QRect whole(QPoint(0, 0), screen);
            QRect outer;
            EXPECT_TRUE(WaitUntil([&] {
                outer = OuterRect(x, game.WindowId());
                return whole.contains(outer);
            })) << "the window lies at " << outer.x() << ", " << outer.y() << " " << outer.width() << " x " << outer.height();
            EXPECT_GE(outer.width(), 2 * 632) << "the largest step that fits is 200 %";
            if (managed) {
                manager.kill();
                manager.waitForFinished(3000);
            }
        }
    }
}

} // namespace
} // namespace obrotki::e2e
