// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Scramble codes and the board of the day in the real window: the code of a practice board is
// shown, copied and given on the round panel, a scored board's code waits until it is solved, a
// code is played from the clipboard or refused with its reason, and the board of the day ends
// with the player's days in a row and the result to copy, its player offered the next day.

#include "core/BoardOfTheDay.h"
#include "core/ScrambleCode.h"
#include "session/Language.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardOfTheDay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace obrotki {
namespace {

using test::ColourfulBoards;
using test::FreshSettings;
using test::ScopedWorkDir;
using test::WriteBoardFile;

constexpr int kJunction = 12; // the one junction of every board: three clockwise turns solve it
const CalendarDay kDay{2026, 12, 16};

QString CodeOf(const BoardSet& boards, int boardNo, std::uint32_t seed)
{
    return QString::fromStdString(
        WriteScrambleCode({kScrambleCodeVersion, BoardSetFingerprint(boards), boardNo, seed}));
}

QStringList LabelTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

class CodesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *boards);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QGuiApplication::clipboard()->clear();
    }
    // The dialog of that name once it shows.
    QDialog* OpenDialog(const char* name)
    {
        QDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = window.findChild<QDialog*>(name);
            return dialog && dialog->isVisible();
        })) << name;
        return dialog;
    }
    void CopyWithTheKeyboard()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    }
    void SolveTheBoard()
    {
        for (int i = 0; i < 3; ++i)
            game.Controller().JunctionClick(kJunction);
    }

    FreshSettings settings;
    ScopedWorkDir dir;
    std::unique_ptr<BoardSet> boards = ColourfulBoards({kJunction});
    Game game{std::make_unique<test::FakeRound>()};
    TForm1 window{game};
};

TEST_F(CodesWindow, APracticeBoardsCodeIsCopiedAtOnceShownInItsDialogAndOnTheRoundPanel)
{
    EXPECT_FALSE(window.KopiujKod1->isEnabled()) << "the start-up picture has no code";
    game.Controller().PlayPracticeBoard(37, 4242);
    const QString code = CodeOf(*boards, 37, 4242);
    ASSERT_TRUE(window.KopiujKod1->isEnabled());

    CopyWithTheKeyboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code) << "Ctrl+C";
    QGuiApplication::clipboard()->clear();

    window.KodPlanszy1->trigger();
    QDialog* dialog = OpenDialog("ScrambleCodeDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("CodeField")->text(), code);
    EXPECT_TRUE(LabelTexts(*dialog).contains("Kod planszy nr 37:"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code) << "the dialog's button";
    dialog->reject();

    EXPECT_EQ(window.PanelRunda->toolTip(), "Kod planszy: " + code);
    ApplyLanguage(Language::English);
    EXPECT_EQ(window.PanelRunda->toolTip(), "Board code: " + code) << "in the window's language";
    ApplyLanguage(Language::Polish);
}

TEST_F(CodesWindow, AScoredBoardsCodeIsWithheldUntilItIsSolved)
{
    ASSERT_EQ(game.Controller().StartNewGame("Ola"), StartOutcome::Started);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 5000));
    EXPECT_FALSE(window.KopiujKod1->isEnabled());
    QGuiApplication::clipboard()->setText("nic");
    CopyWithTheKeyboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "nic") << "Ctrl+C gives nothing away";
    window.KodPlanszy1->trigger();
    QDialog* withheld = OpenDialog("ScrambleCodeDialog");
    ASSERT_TRUE(withheld);
    EXPECT_EQ(withheld->findChild<QLineEdit*>("CodeField"), nullptr);
    EXPECT_EQ(LabelTexts(*withheld), QStringList{"Kod planszy w grze podam, gdy zostanie ułożona."});
    withheld->reject();
    EXPECT_TRUE(window.PanelRunda->toolTip().isEmpty());

    const std::uint32_t firstSeed = game.State().round.Seed;
    SolveTheBoard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 8000)) << "board 2";
    ASSERT_TRUE(window.KopiujKod1->isEnabled());
    CopyWithTheKeyboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), CodeOf(*boards, 1, firstSeed)) << "the board solved";
    window.KodPlanszy1->trigger();
    QDialog* given = OpenDialog("ScrambleCodeDialog");
    ASSERT_TRUE(given);
    EXPECT_EQ(LabelTexts(*given), (QStringList{"Kod planszy nr 1, ułożonej w tej grze:",
                                               "Kod planszy w grze podam, gdy zostanie ułożona."}));
    given->reject();
}

TEST_F(CodesWindow, PlayCodeOffersTheClipboardOnlyWhenItHoldsACode)
{
    const QString code = CodeOf(*boards, 100, 77);
    struct Case { QString clipboard; QString offered; };
    const Case cases[] = {
        {"  " + code.toLower() + "\n", code.toLower()},
        {code.left(code.size() - 1) + "7", code.left(code.size() - 1) + "7"}, // damaged, but a code's shape
        {"Ala ma kota", ""},
        {"12", ""},
        {QString(60, 'A'), ""},
    };
    for (const Case& c : cases) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        window.GrajKod1->trigger();
        QDialog* dialog = OpenDialog("PlayCodeDialog");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("CodeField")->text(), c.offered) << c.clipboard.toStdString();
        dialog->reject();
    }
}

TEST_F(CodesWindow, ACodeIsPlayedAndABadOneIsRefusedWithItsReason)
{
    struct Case { QString code; QString reason; };
    const Case bad[] = {
        {QString::fromStdString(WriteScrambleCode(
             {kScrambleCodeVersion, BoardSetFingerprint(*boards) ^ 1U, 37, 5})),
         "kod jest z innego zestawu plansz"},
        {"37-K7QF", "kod to numer planszy i 16 liter i cyfr"},
        {"37-K7QF-2MDX-9XWA-CTE!", "zawiera znak, którego nie ma w żadnym kodzie"},
    };
    window.GrajKod1->trigger();
    QDialog* dialog = OpenDialog("PlayCodeDialog");
    ASSERT_TRUE(dialog);
    auto* field = dialog->findChild<QLineEdit*>("CodeField");
    for (const Case& c : bad) {
        field->setText(c.code);
        QTest::mouseClick(dialog->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (box = dialog->findChild<QMessageBox*>("CodeError")); }));
        EXPECT_EQ(box->text(), "Tego kodu nie można zagrać: " + c.reason + ".") << c.code.toStdString();
        delete box;
        EXPECT_EQ(game.State().phase, Phase::Demonstration) << "nothing changes";
        EXPECT_TRUE(dialog->isVisible()) << "the code can be mended";
    }
    field->setText(CodeOf(*boards, 100, 77));
    QTest::mouseClick(dialog->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
    EXPECT_EQ(game.State().phase, Phase::Playing);
    EXPECT_TRUE(game.State().round.PracticeMode);
    EXPECT_EQ(game.State().round.BoardNo, 100) << "board 100 may be played";
    EXPECT_EQ(game.State().round.Seed, 77U);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.findChild<QDialog*>("PlayCodeDialog"); }));
}

TEST_F(CodesWindow, TheBoardOfTheDayEndsWithTheDaysInARowAndTheResultToCopy)
{
    qputenv("OBROTKI_TODAY", "2026-12-16");
    const int slot = GameInternals::PlayerRoster(game).AddPlayer("Ola", GameInternals::Generator(game));
    GameInternals::RememberedSettings(game).SetLastPlayer({slot, "Ola"});
    HistoryBoard yesterday;
    yesterday.player = "Ola";
    yesterday.boardNo = 5;
    yesterday.solvedAt = QDateTime(QDate(2026, 12, 15), QTime(20, 0));
    yesterday.daily = QDate(2026, 12, 15);
    game.History().RecordPractice(yesterday);
    const std::vector<unsigned char> roster = test::ReadBytes("Stat.dat");

    window.PlanszaDnia1->trigger();
    QDialog* ask = OpenDialog("DailyPlayerDialog");
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->findChild<QComboBox*>("PlayerField")->currentText(), "Ola") << "the last player";
    QTest::mouseClick(ask->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
    const BoardScramble daily = BoardOfTheDay(kDay, BoardSetFingerprint(*boards));
    ASSERT_EQ(game.State().phase, Phase::Playing);
    EXPECT_EQ(game.State().round.BoardNo, daily.boardNo);
    EXPECT_EQ(game.State().round.Seed, daily.seed);

    SolveTheBoard();
    const int seconds = game.State().round.RoundSeconds;
    QDialog* result = OpenDialog("DailyResultDialog");
    ASSERT_TRUE(result);
    EXPECT_TRUE(LabelTexts(*result).contains("Dni z rzędu: 2"));
    const QString line = DailyResultLine(kDay, daily.boardNo, seconds, 3);
    EXPECT_EQ(result->findChild<QLineEdit*>("ResultField")->text(), line);
    QTest::mouseClick(result->findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line);
    result->reject();
    EXPECT_EQ(test::ReadBytes("Stat.dat"), roster) << "the roster is never written";
    qunsetenv("OBROTKI_TODAY");
}

// A player who plays only the board of the day, never a scored game, is offered the next day,
// and the days in a row go on under the name offered.
TEST_F(CodesWindow, ThePlayerOfTheBoardOfTheDayIsOfferedTheNextDay)
{
    struct Day { const char* date; const char* offered; const char* streak; };
    const Day days[] = {{"2026-12-16", "", "Dni z rzędu: 1"}, {"2026-12-17", "Ala", "Dni z rzędu: 2"}};
    for (const Day& day : days) {
        SCOPED_TRACE(day.date);
        qputenv("OBROTKI_TODAY", day.date);
        window.PlanszaDnia1->trigger();
        QDialog* ask = OpenDialog("DailyPlayerDialog");
        ASSERT_TRUE(ask);
        auto* names = ask->findChild<QComboBox*>("PlayerField");
        EXPECT_EQ(names->currentText(), QString(day.offered));
        if (names->currentText().isEmpty())
            names->setCurrentText("Ala");
        QTest::mouseClick(ask->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
        ASSERT_EQ(game.State().phase, Phase::Playing);
        SolveTheBoard();
        QDialog* result = OpenDialog("DailyResultDialog");
        ASSERT_TRUE(result);
        EXPECT_TRUE(LabelTexts(*result).contains(day.streak)) << LabelTexts(*result).join(" | ").toStdString();
        result->reject();
    }
    qunsetenv("OBROTKI_TODAY");
}

// Whether a window manager is told to give `window` a title and a close button and no button
// to minimise or maximise it (without CustomizeWindowHint it chooses the buttons itself).
::testing::AssertionResult HasOnlyACloseButton(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &&
        !flags.testAnyFlags(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.objectName().toStdString() << " has the flags " << std::hex
                                         << flags.toInt();
}

// The small dialogs offer only to be closed, and the errors they report show the error's icon.
TEST_F(CodesWindow, SmallDialogsHaveOnlyACloseButtonAndTheirErrorsAnIcon)
{
    game.Controller().PlayPracticeBoard(37, 4242);
    window.KodPlanszy1->trigger();
    QDialog* shown = OpenDialog("ScrambleCodeDialog");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(HasOnlyACloseButton(*shown));
    shown->reject();

    window.GrajKod1->trigger();
    QDialog* play = OpenDialog("PlayCodeDialog");
    ASSERT_TRUE(play);
    EXPECT_TRUE(HasOnlyACloseButton(*play));
    play->findChild<QLineEdit*>("CodeField")->setText("37-K7QF");
    QTest::mouseClick(play->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
    QMessageBox* codeError = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (codeError = play->findChild<QMessageBox*>("CodeError")); }));
    EXPECT_EQ(codeError->icon(), QMessageBox::Critical);
    EXPECT_TRUE(HasOnlyACloseButton(*codeError));
    delete codeError;
    play->reject();

    qputenv("OBROTKI_TODAY", "2026-12-16");
    window.PlanszaDnia1->trigger();
    QDialog* ask = OpenDialog("DailyPlayerDialog");
    ASSERT_TRUE(ask);
    EXPECT_TRUE(HasOnlyACloseButton(*ask));
    ask->findChild<QComboBox*>("PlayerField")->setCurrentText(QString());
    QTest::mouseClick(ask->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
    QMessageBox* nameError = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (nameError = ask->findChild<QMessageBox*>("NameError")); }));
    EXPECT_EQ(nameError->icon(), QMessageBox::Critical);
    delete nameError;
    ask->reject();
    qunsetenv("OBROTKI_TODAY");
}

TEST(DailyResultLine, SaysTheTimeAndTheTurnsInPolishCounts)
{
    struct Case { int seconds; int turns; const char* figures; };
    const Case cases[] = {
        {0, 1, "0 s, 1 ruch"},          {59, 2, "59 s, 2 ruchy"},         {60, 4, "1 min 0 s, 4 ruchy"},
        {72, 34, "1 min 12 s, 34 ruchy"}, {61, 5, "1 min 1 s, 5 ruchów"},  {600, 12, "10 min 0 s, 12 ruchów"},
        {3725, 14, "62 min 5 s, 14 ruchów"}, {9, 22, "9 s, 22 ruchy"},    {9, 112, "9 s, 112 ruchów"},
        {9, 21, "9 s, 21 ruchów"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyResultLine(kDay, 37, c.seconds, c.turns), QString("Obrotki 2026-12-16, plansza 37: ") + c.figures);
}

TEST(DailyResultLine, InEnglishCountsMovesTheEnglishWay)
{
    struct BackToPolish {
        ~BackToPolish() { ApplyLanguage(Language::Polish); }
    } backToPolish;
    ApplyLanguage(Language::English);
    struct Case { int seconds; int turns; const char* figures; };
    const Case cases[] = {{0, 1, "0 s, 1 move"}, {72, 34, "1 min 12 s, 34 moves"}, {9, 21, "9 s, 21 moves"}};
    for (const Case& c : cases)
        EXPECT_EQ(DailyResultLine(kDay, 37, c.seconds, c.turns), QString("Obrotki 2026-12-16, board 37: ") + c.figures);
}

} // namespace
} // namespace obrotki
