// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: its layout and pixels, what a showing does with real files, where it
// opens, and Escape.
#include "session/Game.h"
#include "tests/support/FakeRound.h"
#include "tests/support/GameInternals.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/ui/windows/DialogTestSupport.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StringGrid.h"
#include "ui/windows/StatU.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace obrotki {
namespace {

using test::Bytes;
using test::Hex;
using test::ReadBytes;
using test::WriteBytes;

// Checks the statistics window against real roster and ranking files in a working directory of its
// own. The fixture writes and loads a two-player roster; a test then either opens the window
// straight away, as from the menu, or first calls FinishGame to leave a finished game pending.
// Showing the window turns that state into grid rows, a status text and, for a finished game,
// rewritten files, which the tests read back. Progress in memory and files on disk are the shared
// state, so both must be set up before the window is shown.
constexpr char kCongratulations[] = "GRATULACJE";
constexpr char kInvitation[] = "Staraj się tutaj znaleźć";

class StatWindowTest : public testing::Test {
protected:
    // The body runs after the members are built, so dir is already in place when the roster file
    // is written. Ola is the second player, matching the slot that FinishGame uses.
    StatWindowTest()
    {
        WriteBytes(kRosterFileName, test::RosterFile(2, {{"Ala", 300, 4}, {"Ola", 64500, 100}}));
        roster.LoadRoster();
    }
    // Some tests end with the window still open, and a failed assertion can leave it open too.
    // Hiding it here happens while the members are still whole.
    ~StatWindowTest() override { form.hide(); }

    // As the round controller leaves things after board 100 of the player in slot 2.
    void FinishGame(std::uint16_t totalSeconds)
    {
        state.PlayerName = "Ola";
        state.PlayerSlot = 2;
        // The showing takes the total from here, not from the roster file, where Ola still has
        // 64500.
        state.TotalSeconds = totalSeconds;
        state.RecordPending = true;
        // A game that enters the ranking is expected to keep this text; one that is too slow gets
        // it replaced.
        form.Label1->setText(kCongratulations);
    }

    // Runs one complete modal showing, closed from inside by the callback. The grid and the label
    // keep their contents after closing, so callers check them afterwards.
    void ShowOnce()
    {
        test::PlaceMainWindow(mainWindow, QPoint(20, 20));
        test::ExecWhile(form, [this] { form.close(); });
    }

    std::string Status() const { return form.Label1->text().toStdString(); }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse.
    // The directory therefore outlasts the rest, and the form goes before the game and the main
    // window it was given.
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    // These two are references into the game, so a test that changes them changes what the window
    // sees.
    PlayerProgress& state = GameInternals::State(game).progress;
    Roster& roster = GameInternals::PlayerRoster(game);
    QWidget mainWindow;
    TFStat form{game, &mainWindow};
};

TEST_F(StatWindowTest, ControlsSitWhereTheLayoutPutsThem)
{
    EXPECT_EQ(form.size(), QSize(209, 260));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.isModal());
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"ClrBevel1", QRect(0, 0, 209, 260)},
        {"NapisG", QRect(24, 10, 161, 13)},
        {"Grid", QRect(8, 26, 193, 201)},
        {"Panel1", QRect(8, 230, 193, 27)},
        {"Button1", QRect(184, 6, 16, 16)},
    };
    for (const auto& control : controls) {
        const QWidget* widget = form.findChild<QWidget*>(control.name);
        // Stops the test here, because the next checks dereference the pointer.
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->parentWidget(), &form) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    const QLabel* status = form.findChild<QLabel*>("Label1");
    ASSERT_NE(status, nullptr);
    // The label lies inside the panel, so its position is relative to Panel1 and not to the
    // window.
    EXPECT_EQ(status->parentWidget(), form.Panel1);
    EXPECT_EQ(status->pos(), QPoint(8, 4));
    EXPECT_EQ(status->height(), 13);
    EXPECT_EQ(form.NapisG->text(), "STATYSTYKA");
    EXPECT_EQ(form.Button1->text(), "X");
    EXPECT_EQ(form.Button1->toolTip(), "Zamknij okno");
    EXPECT_EQ(form.Grid->ColumnCount(), 2);
    // One header row and ten places.
    EXPECT_EQ(form.Grid->RowCount(), 11);
    EXPECT_EQ(form.Grid->ColumnWidth(0), 93);
    EXPECT_EQ(form.Grid->ColumnWidth(1), 93);
    EXPECT_EQ(form.Grid->RowHeight(), 16);
}

TEST_F(StatWindowTest, WindowPanelAndBevelShowTheirColours)
{
    // The window need not be shown for this: grab() renders it into a pixmap. Sums such as 8 + 190
    // are the panel's corner plus an offset inside it.
    const QImage image = form.grab().toImage();
    EXPECT_EQ(Hex(image.pixel(4, 120)), "#c2c7ba");    // window background
    EXPECT_EQ(Hex(image.pixel(0, 0)), "#307070");      // bevel, light outer line
    EXPECT_EQ(Hex(image.pixel(208, 259)), "#001010");  // bevel, dark inner line
    EXPECT_EQ(Hex(image.pixel(8 + 190, 230 + 20)), "#c1ccb5"); // panel
    EXPECT_EQ(Hex(image.pixel(8, 230)), "#ffffff");    // panel's raised edge
    EXPECT_EQ(Hex(image.pixel(8 + 192, 230 + 26)), "#808080");
}

// The grid of a fresh ranking: every data row empty, so any line between rows would show.
TEST_F(StatWindowTest, GridHasAHeaderRowAndNoLinesBetweenDataRows)
{
    ShowOnce();
    const QImage image = form.Grid->grab().toImage();
    const QRect header0 = form.Grid->CellRect(0, 0);
    const QRect header1 = form.Grid->CellRect(1, 0);
    // Inside the header cells, away from their text.
    EXPECT_EQ(Hex(image.pixel(header0.right() - 3, header0.center().y())), "#aed385");
    EXPECT_EQ(Hex(image.pixel(header1.right() - 3, header1.center().y())), "#aed385");
    // The header is closed by a line below it and between its cells.
    const std::string underHeader = Hex(image.pixel(header0.center().x(), header0.bottom() + 1));
    // The line's own colour is left open; it just has to differ from the header fill and from the
    // data background.
    EXPECT_NE(underHeader, "#aed385");
    EXPECT_NE(underHeader, "#c0c0c0");
    EXPECT_NE(Hex(image.pixel(header0.right() + 1, header0.center().y())), "#aed385");

    const int dataTop = form.Grid->CellRect(0, 1).top();
    const int dataBottom = form.Grid->CellRect(0, 10).bottom();
    const int dividerX = form.Grid->CellRect(0, 1).right() + 1;
    // Walks down each pixel row from the first place to the tenth, so even a line one pixel high
    // would be hit. The assertions stop at the first bad row instead of reporting them all.
    for (int y = dataTop; y <= dataBottom; ++y) {
        for (int x : {form.Grid->CellRect(0, 1).center().x(), form.Grid->CellRect(1, 1).center().x()})
            ASSERT_EQ(Hex(image.pixel(x, y)), "#c0c0c0") << "data row line at y " << y;
        ASSERT_NE(Hex(image.pixel(dividerX, y)), "#c0c0c0") << "no column line at y " << y;
    }
}

TEST_F(StatWindowTest, ShowingFromTheMenuListsTheRankingAndWritesNothing)
{
    // The slower time is given first, yet the grid must list Kuba with 3725 s above Ala with 4000
    // s: the order shown comes from the times.
    const Bytes rankingFile = test::RankingFile({{"Ala", 4000}, {"Kuba", 3725}});
    WriteBytes(kRankingFileName, rankingFile);
    const Bytes rosterFile = ReadBytes(kRosterFileName);

    ShowOnce();

    EXPECT_EQ(Status(), kInvitation);
    EXPECT_EQ(form.Grid->Cell(0, 0), "Imie gracza");
    EXPECT_EQ(form.Grid->Cell(1, 0), "  Czas");
    EXPECT_EQ(form.Grid->Cell(0, 1), "Kuba");
    EXPECT_EQ(form.Grid->Cell(1, 1), "1 h 2 m 5 s ");
    EXPECT_EQ(form.Grid->Cell(0, 2), "Ala");
    EXPECT_EQ(form.Grid->Cell(0, 3), "");
    // Comparing whole files also catches a save that merely rewrites the entries in another order.
    EXPECT_EQ(ReadBytes(kRankingFileName), rankingFile);
    EXPECT_EQ(ReadBytes(kRosterFileName), rosterFile);
}

// What a screen reader finds in the window: the ranking as a table, one row per place.
TEST_F(StatWindowTest, AssistiveTechnologyReadsTheRankingRowByRow)
{
    WriteBytes(kRankingFileName, test::RankingFile({{"Ola", 3725}, {"Ala", 4000}}));

    ShowOnce();

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->object() == form.Grid)
            table = window->child(i);
    ASSERT_NE(table, nullptr) << "the grid is among the window's accessible children";
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    // The grid has 11 rows, but the header is offered as column descriptions instead of a row.
    // Accessible row 0 is therefore grid row 1, the first place.
    EXPECT_EQ(rows->rowCount(), 10);
    EXPECT_EQ(rows->columnCount(), 2);
    EXPECT_EQ(rows->columnDescription(0), "Imie gracza");
    EXPECT_EQ(rows->cellAt(0, 0)->text(QAccessible::Name), "Ola");
    EXPECT_EQ(rows->cellAt(0, 1)->text(QAccessible::Name), "1 h 2 m 5 s ");
    EXPECT_EQ(rows->cellAt(1, 0)->text(QAccessible::Name), "Ala");
    EXPECT_EQ(rows->cellAt(2, 0)->text(QAccessible::Name), "");
}

// One total and its expected outcome. The status pointers refer to string constants, so they stay
// valid for the whole run.
struct FinishedGameCase {
    std::uint16_t total;
    bool entered;
    const char* status;
};

class FinishedGameTest : public StatWindowTest, public testing::WithParamInterface<FinishedGameCase> {};

// A finished game against a fresh ranking, whose tenth place holds 64000 seconds.
TEST_P(FinishedGameTest, EntersTheRankingOnlyWhenFasterThanTheTenthPlace)
{
    const FinishedGameCase& c = GetParam();
    FinishGame(c.total);

    ShowOnce();

    EXPECT_EQ(Status(), c.status);
    // Cleared whether or not the time was good enough, so the same game is not entered twice.
    EXPECT_FALSE(state.RecordPending);
    const Bytes rankingFile = ReadBytes(kRankingFileName);
    ASSERT_EQ(rankingFile.size(), test::kRankingFileSize);
    // No ranking file existed before the showing. Even a refused game leaves one behind, equal to
    // a ranking without entries.
    EXPECT_EQ(rankingFile, c.entered ? test::RankingFile({{"Ola", c.total}}) : test::RankingFile({}));
    EXPECT_EQ(form.Grid->Cell(0, 1), c.entered ? "Ola" : "");
    EXPECT_EQ(form.Grid->Cell(1, 1), c.entered ? FormatSeconds(c.total) : "");
    // The player's progress is cleared in the file either way; the name and the others stay.
    const Bytes rosterFile = ReadBytes(kRosterFileName);
    EXPECT_EQ(rosterFile, test::RosterFile(2, {{"Ala", 300, 4}, {"Ola", 0, 0}}));
}

// The totals sit on the limit: 63999 is one second faster than the tenth place and enters, 64000
// only equals it and is refused, and 65535 is the largest value the 16-bit total can hold. The
// lambda gives the cases readable names such as Total63999.
INSTANTIATE_TEST_SUITE_P(Totals, FinishedGameTest,
                         testing::Values(FinishedGameCase{63999, true, kCongratulations},
                                         FinishedGameCase{64000, false, "Niestety, 64000 s to zbyt długo"},
                                         FinishedGameCase{65535, false, "Niestety, 65535 s to zbyt długo"}),
                         [](const testing::TestParamInfo<FinishedGameCase>& testCase) {
                             return "Total" + std::to_string(testCase.param.total);
                         });

TEST_F(StatWindowTest, TheStatusLineIsAsWideAsItsTextAndStaysInsideThePanel)
{
    // The refused game puts its five-digit total into the status line, which makes a long text to
    // fit.
    FinishGame(65535);
    ShowOnce();
    const QRect status = form.Label1->geometry();
    EXPECT_EQ(status.width(), FontTextWidth(form.Label1->font(), form.Label1->text()));
    EXPECT_LE(status.right(), form.Panel1->contentsRect().right());
    // Every letter is on screen: the ink reaches the last few pixels of the label.
    const QImage image = form.Panel1->grab().toImage();
    // Stays -1 if no black pixel is found, which fails the lower bound below. The label's geometry
    // is in panel coordinates, so it indexes the panel's picture directly, and the scan runs on
    // past the label to notice ink beyond it.
    int inkRight = -1;
    for (int y = status.top(); y <= status.bottom(); ++y)
        for (int x = status.left(); x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == QColor(Qt::black))
                inkRight = std::max(inkRight, x);
    // Allows for the blank space that a font leaves after its last letter.
    EXPECT_GE(inkRight, status.right() - 3);
    EXPECT_LE(inkRight, status.right());
}

// A ranking file too short to read: the error is reported, and the game stays pending for the
// next showing.
TEST_F(StatWindowTest, AFileErrorIsReportedAndLeavesTheGamePending)
{
    WriteBytes(kRankingFileName, Bytes(50, 0));
    FinishGame(1000);
    test::PlaceMainWindow(mainWindow, QPoint(20, 20));
    // Present returns while the window is open, which lets the test look at the message box and
    // dismiss it before closing the window.
    form.Present();
    // The cast gives null if the active modal widget is the statistics window itself, that is, if
    // no box was opened.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "the error is reported over the window";
    EXPECT_FALSE(box->text().isEmpty());
    box->accept();
    form.close();
    EXPECT_TRUE(state.RecordPending);
    // Reads the 100 that the fixture stored for Ola; a cleared slot would give 0 here.
    EXPECT_EQ(test::GetI32(ReadBytes(kRosterFileName), test::RosterSlotOffset(2) + 12), 100);
}

TEST_F(StatWindowTest, OpensAtTheSameOffsetFromAMovedMainWindow)
{
    for (const QPoint mainWindowAt : {QPoint(0, 0), QPoint(77, 33), QPoint(250, 140)}) {
        test::PlaceMainWindow(mainWindow, mainWindowAt);
        QPoint openedAt;
        // The position is read while the window is open, and the click then ends the showing.
        test::ExecWhile(form, [&] { openedAt = form.pos(); form.Button1->click(); });
        // Measured from the outer frame, title bar included. A frame at (77, 33) puts the window
        // at (497, 258).
        EXPECT_EQ(openedAt, mainWindow.frameGeometry().topLeft() + QPoint(420, 225))
            << "main window at " << mainWindowAt.x() << ", " << mainWindowAt.y();
    }
}

TEST_F(StatWindowTest, TheCloseButtonEndsTheModalShowing)
{
    test::PlaceMainWindow(mainWindow, QPoint(10, 10));
    // Starts as true, so the test fails unless ExecWhile reports that the window was closed.
    bool leftOpen = true;
    test::ExecWhile(form, [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); }, &leftOpen);
    EXPECT_FALSE(leftOpen);
}

TEST_F(StatWindowTest, EscapeClosesWhicheverControlHasTheFocusAndReachesNone)
{
    for (QWidget* control : {static_cast<QWidget*>(form.Grid), static_cast<QWidget*>(form.Button1)}) {
        test::PlaceMainWindow(mainWindow, QPoint(10, 10));
        bool leftOpen = true;
        // Filled inside the callback, once the window is open, but declared out here so that the
        // recorded keys can be read after the showing ends.
        std::optional<test::KeySpy> spy;
        test::ExecWhile(form, [&] {
            spy.emplace(control, &form);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Escape);
        }, &leftOpen);
        EXPECT_FALSE(leftOpen) << control->objectName().toStdString();
        EXPECT_TRUE(spy->keys.isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(StatWindowTest, OtherKeysReachTheFocusedGrid)
{
    test::PlaceMainWindow(mainWindow, QPoint(10, 10));
    form.Present();
    // focusWidget() is meaningful only once the window is active, so wait for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.Grid);
    test::KeySpy spy(form.Grid, &form);
    QTest::keyClick(form.Grid, Qt::Key_Down);
    QTest::keyClick(form.Grid, Qt::Key_Return);
    EXPECT_EQ(spy.keys, (QList<int>{Qt::Key_Down, Qt::Key_Return}));
    // In a dialog, Return can press an auto-default button; here it must not close the window.
    EXPECT_TRUE(form.isVisible());
}

// A window manager shows the window again after a minimise: the result of the finished game
// stays, and nothing is loaded or entered again.
TEST_F(StatWindowTest, ShowingAgainAfterAMinimiseKeepsTheResult)
{
    FinishGame(1000);
    test::PlaceMainWindow(mainWindow, QPoint(20, 20));
    form.Present();
    ASSERT_EQ(Status(), kCongratulations);
    // Replaces the saved result with an empty ranking. A reload would then empty Ola's row, and a
    // save would put Ola back into the file, so either mistake shows.
    WriteBytes(kRankingFileName, test::RankingFile({}));
    form.hide();
    form.show();
    EXPECT_EQ(Status(), kCongratulations);
    EXPECT_EQ(form.Grid->Cell(0, 1), "Ola");
    EXPECT_EQ(ReadBytes(kRankingFileName), test::RankingFile({})) << "the ranking is neither reloaded nor saved";
}

TEST(FormatSeconds, GivesHoursMinutesAndSecondsWithAFinalBlank)
{
    // Covers both sides of a minute, a full hour and the 16-bit maximum; units that are zero are
    // still written. For 65535, 18 hours take 64800 s, and the remaining 735 s are 12 minutes and
    // 15 seconds.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0, "0 h 0 m 0 s "},        {59, "0 h 0 m 59 s "},        {60, "0 h 1 m 0 s "},
        {3600, "1 h 0 m 0 s "},     {3725, "1 h 2 m 5 s "},       {64000, "17 h 46 m 40 s "},
        {65535, "18 h 12 m 15 s "},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatSeconds(seconds), text) << seconds;
}

} // namespace
} // namespace obrotki
