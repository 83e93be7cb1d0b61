// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A look chosen in "Ustawienia → Wygląd" while the game runs, on a light and on a dark desktop:
// the windows show it at once, pixel for pixel as a start in that look shows them, and a switch
// back gives the pixels of the start again; the board in play keeps its turns, clock and cursor.
// With "Jak pulpit" chosen, a desktop that changes its colours changes the look.

#include "draw/Palette.h"
#include "session/SettingsStore.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/DesktopPalettes.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"
#include "ui/editor/EdytorPlansz.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Theme.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardSetsWindow.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace obrotki {
namespace {

struct Desktop {
    const char* name;
    QPalette palette;
};

QAction* TForm1::*ItemOf(ThemeChoice choice)
{
    switch (choice) {
    case ThemeChoice::Dark:
        return &TForm1::Ciemny1;
    case ThemeChoice::Desktop:
        return &TForm1::JakPulpit1;
    case ThemeChoice::Classic:
        break;
    }
    return &TForm1::Klasyczny1;
}

std::string NameOf(ThemeChoice choice) { return ThemeCode(choice).toStdString(); }

// What the player sees of the windows: the main window, the statistics, the help, the board
// sets and the board editor.
struct Pictures {
    QImage main;
    QImage statistics;
    QImage help;
    QImage boardSets;
    QImage editor;
};

class LiveLook : public ::testing::Test {
protected:
    LiveLook() { test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({})); }
    ~LiveLook() override
    {
        LiveTheme::Instance().FollowDesktop(false);
        QApplication::setPalette(original);
        SetActiveTheme(Theme::Classic);
    }

    // The main window as a start in the look `choice` on `desktop` shows it, with the statistics,
    // the help, the board sets and the board editor open.
    std::unique_ptr<TForm1> Start(ThemeChoice choice, const QPalette& desktop)
    {
        QApplication::setPalette(desktop);
        ApplyTheme(choice, desktop);
        auto window = std::make_unique<TForm1>(game);
        window->show();
        window->Statystyka1->trigger();
        window->HelpWindow().Present();
        window->Zestawyplansz1->trigger();
        window->Edytorplansz1->trigger();
        return window;
    }
    static Pictures Grab(TForm1& window)
    {
        return {window.grab().toImage(), window.StatisticsWindow().grab().toImage(),
                window.HelpWindow().grab().toImage(), window.BoardSetsWindow().grab().toImage(),
                window.BoardEditor().grab().toImage()};
    }
    static void Choose(TForm1& window, ThemeChoice choice)
    {
        (window.*ItemOf(choice))->trigger();
        QCoreApplication::sendPostedEvents();
    }
    static void ExpectSame(const Pictures& seen, const Pictures& expected, const std::string& what)
    {
        EXPECT_TRUE(seen.main == expected.main) << "the main window, " << what;
        EXPECT_TRUE(seen.statistics == expected.statistics) << "the statistics, " << what;
        EXPECT_TRUE(seen.help == expected.help) << "the help, " << what;
        EXPECT_TRUE(seen.boardSets == expected.boardSets) << "the board sets, " << what;
        EXPECT_TRUE(seen.editor == expected.editor) << "the board editor, " << what;
    }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    const QPalette original = QApplication::palette();
    const Desktop desktops[2] = {{"light desktop", LightDesktopPalette()}, {"dark desktop", test::DarkDesktop()}};
    Game game{std::make_unique<test::FakeRound>()};
};

TEST_F(LiveLook, AChosenLookShowsAtOnceAsAStartInItShowsIt)
{
    for (const Desktop& desktop : desktops) {
        Pictures classic;
        {
            const auto fresh = Start(ThemeChoice::Classic, desktop.palette);
            classic = Grab(*fresh);
        }
        for (ThemeChoice choice : {ThemeChoice::Dark, ThemeChoice::Desktop}) {
            const std::string what = NameOf(choice) + " on the " + desktop.name;
            Pictures expected;
            {
                const auto fresh = Start(choice, desktop.palette);
                expected = Grab(*fresh);
            }
            const auto window = Start(ThemeChoice::Classic, desktop.palette);
            ASSERT_TRUE(Grab(*window).main == classic.main) << what;
            Choose(*window, choice);
            EXPECT_EQ(SettingsStore().ThemeChosen(), ThemeCode(choice)) << what;
            EXPECT_TRUE((window.get()->*ItemOf(choice))->isChecked()) << what;
            EXPECT_EQ(ActiveTheme(), LookFor(choice, desktop.palette).theme) << what;
            ExpectSame(Grab(*window), expected, what);
            Choose(*window, ThemeChoice::Classic);
            ExpectSame(Grab(*window), classic, what + ", then classic again");
        }
    }
}

TEST_F(LiveLook, AChosenLookTellsNothingAndTheBoardInPlayGoesOn)
{
    test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({20, 44}));
    const auto window = Start(ThemeChoice::Classic, desktops[0].palette);
    window->StatisticsWindow().hide();
    window->HelpWindow().hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Wylosujplansz1->trigger();
    ASSERT_EQ(game.State().phase, Phase::Playing);
    // A corner cell never moves: no turn solves the board.
    GameInternals::State(game).round.PlayBoard.Cells[0][0] = TCell{1, '*'};
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Down);
    ASSERT_TRUE(window->Cursor->isVisible());
    ASSERT_TRUE(window->TCzas->isActive());
    GameInternals::State(game).round.RoundSeconds = 17;
    const Round before = game.State().round;
    const QImage boardBefore = window->Im2->grab().toImage();
    int boxes = 0;
    const auto countOpenBoxes = [&boxes] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top) && top->isVisible())
                ++boxes;
    };
    for (ThemeChoice choice : {ThemeChoice::Dark, ThemeChoice::Classic}) {
        Choose(*window, choice);
        countOpenBoxes();
        EXPECT_EQ(game.State().phase, Phase::Playing) << NameOf(choice);
        EXPECT_EQ(game.State().round.PlayBoard, before.PlayBoard) << NameOf(choice);
        EXPECT_EQ(game.State().round.Turns, before.Turns) << NameOf(choice);
        EXPECT_EQ(game.State().round.RoundSeconds, 17) << NameOf(choice);
        EXPECT_EQ(game.State().round.Cursor, before.Cursor) << NameOf(choice);
        EXPECT_TRUE(window->Cursor->isVisible()) << NameOf(choice);
        EXPECT_TRUE(window->TCzas->isActive()) << NameOf(choice);
    }
    EXPECT_EQ(boxes, 0) << "no message: the look shows at once";
    EXPECT_TRUE(window->Im2->grab().toImage() == boardBefore) << "the board in play drawn again as it was";
}

// "Jak pulpit" follows the desktop's colours as they change; the classic look keeps its rule
// on the new desktop too, and the dark look stays dark. The light desktop is not Fusion's, so
// that each change is one the application hears of.
TEST_F(LiveLook, TheLookFollowsADesktopThatChangesItsColours)
{
    QPalette light = LightDesktopPalette();
    light.setColor(QPalette::Window, QColor(0xEF, 0xF0, 0xF1));
    light.setColor(QPalette::Button, QColor(0xEF, 0xF0, 0xF1));
    struct Case { ThemeChoice choice; Theme onLight; Theme onDark; };
    const Case cases[] = {
        {ThemeChoice::Desktop, Theme::Classic, Theme::Dark},
        {ThemeChoice::Classic, Theme::Classic, Theme::Classic},
        {ThemeChoice::Dark, Theme::Dark, Theme::Dark},
    };
    for (const Case& c : cases) {
        Pictures onDark;
        {
            const auto fresh = Start(c.choice, desktops[1].palette);
            onDark = Grab(*fresh);
        }
        const auto window = Start(c.choice, light);
        const Pictures onLight = Grab(*window);
        LiveTheme::Instance().FollowDesktop(true);
        QSignalSpy shown(&LiveTheme::Instance(), &LiveTheme::Changed);
        QApplication::setPalette(desktops[1].palette); // the desktop turns dark
        ASSERT_TRUE(shown.wait()) << NameOf(c.choice);
        EXPECT_EQ(ActiveTheme(), c.onDark) << NameOf(c.choice);
        EXPECT_TRUE(QApplication::palette() == LookFor(c.choice, desktops[1].palette).palette) << NameOf(c.choice);
        ExpectSame(Grab(*window), onDark, NameOf(c.choice) + " on a desktop turned dark");
        QApplication::setPalette(light); // and light again
        ASSERT_TRUE(shown.wait()) << NameOf(c.choice);
        EXPECT_EQ(ActiveTheme(), c.onLight) << NameOf(c.choice);
        ExpectSame(Grab(*window), onLight, NameOf(c.choice) + " on a desktop light again");
        LiveTheme::Instance().FollowDesktop(false);
    }
}

} // namespace
} // namespace obrotki
