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
#include "ui/main/SolverAids.h"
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

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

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
    const BoardScramble daily = BoardOfTheDay(kDay, *boards);
    ASSERT_EQ(game.State().phase, Phase::Playing);
    EXPECT_EQ(game.State().round.BoardNo, daily.boardNo);
    EXPECT_EQ(game.State().round.Seed, daily.seed);

    // The line gives the par of the day's scramble: one counter-clockwise turn, proven.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Aids().Par().has_value(); }));
    ASSERT_EQ(*window.Aids().Par(), (ScramblePar{1, true}));
    SolveTheBoard();
    const int seconds = game.State().round.RoundSeconds;
    QDialog* result = OpenDialog("DailyResultDialog");
    ASSERT_TRUE(result);
    EXPECT_TRUE(LabelTexts(*result).contains("Dni z rzędu: 2"));
    const QString line = DailyResultLine(kDay, daily.boardNo, seconds, 3, ScramblePar{1, true});
    EXPECT_TRUE(line.endsWith(", 3 ruchy, par 1")) << line.toStdString();
    EXPECT_EQ(result->findChild<QLineEdit*>("ResultField")->text(), line);
    QTest::mouseClick(result->findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line);
    result->reject();
    EXPECT_EQ(test::ReadBytes("Stat.dat"), roster) << "the roster is never written";
    qunsetenv("OBROTKI_TODAY");
}

// The line to share shows whole in its field, also a long one in English: with the cursor at its
// end, as painted, the field's left edge still shows its first character.
TEST_F(CodesWindow, TheLineToShareShowsWholeInItsField)
{
    struct BackToPolish {
        ~BackToPolish() { ApplyLanguage(Language::Polish); }
    } backToPolish;
    ApplyLanguage(Language::English);
    qputenv("OBROTKI_TODAY", "2026-12-16");
    HistoryBoard earlier; // today's first solution, a long one, is the day's result
    earlier.player = "Bożydar";
    earlier.boardNo = BoardOfTheDay(kDay, *boards).boardNo;
    earlier.seconds = 35999;
    earlier.turns = 12345;
    earlier.solvedAt = QDateTime(QDate(2026, 12, 16), QTime(8, 0));
    earlier.daily = QDate(2026, 12, 16);
    game.History().RecordPractice(earlier);

    window.PlanszaDnia1->trigger();
    QDialog* ask = OpenDialog("DailyPlayerDialog");
    ASSERT_TRUE(ask);
    ask->findChild<QComboBox*>("PlayerField")->setCurrentText("Bożydar");
    QTest::mouseClick(ask->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
    SolveTheBoard();
    QDialog* result = OpenDialog("DailyResultDialog");
    ASSERT_TRUE(result);
    auto* field = result->findChild<QLineEdit*>("ResultField");
    ASSERT_TRUE(field->text().contains("12345 moves")) << field->text().toStdString();
    field->end(false);
    field->grab(); // the field scrolls to its cursor when it is painted
    const QPoint leftEdge(field->contentsRect().left() + 4, field->height() / 2);
    EXPECT_EQ(field->cursorPositionAt(leftEdge), 0) << "the line is not scrolled";
    result->reject();
    qunsetenv("OBROTKI_TODAY");
}

// The board of the day's dialogs speak at the size of the game's window.
TEST_F(CodesWindow, TheBoardOfTheDaysDialogsFollowTheGamesSize)
{
    const qreal at100 = QApplication::font().pointSizeF();
    window.Rozmiar200->trigger();
    window.PlanszaDnia1->trigger();
    QDialog* ask = OpenDialog("DailyPlayerDialog");
    ASSERT_TRUE(ask);
    EXPECT_DOUBLE_EQ(ask->font().pointSizeF(), 2 * at100);
    EXPECT_DOUBLE_EQ(ask->findChild<QComboBox*>("PlayerField")->font().pointSizeF(), 2 * at100);
    ask->reject();
}

// A player who plays only the board of the day, never a scored game, is offered the next day,
// also after a day whose board was started but never solved, and the days in a row go on under
// the name offered.
TEST_F(CodesWindow, ThePlayerOfTheBoardOfTheDayIsOfferedTheNextDay)
{
    struct Day { const char* date; const char* offered; bool solved; const char* streak; };
    const Day days[] = {{"2026-12-15", "", false, nullptr},
                        {"2026-12-16", "Ala", true, "Dni z rzędu: 1"},
                        {"2026-12-17", "Ala", true, "Dni z rzędu: 2"}};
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
        if (!day.solved)
            continue;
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

// The board of the day's dialogs beside aids whose par search waits until the test lets it go.
class DailyResultBesideAHeldPar : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *boards);
        ASSERT_NE(game.Controller().Start(), StartOutcome::NoBoardFile);
        host.show();
    }
    void TearDown() override { released = true; }
    SolverWorker::SolveFunction HeldSolve()
    {
        return [this](const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace) {
            if (limits.NodeBudget == kParNodeBudget)
                while (!released && !limits.Cancel->load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Solve(problem, limits, workspace);
        };
    }

    FreshSettings settings;
    ScopedWorkDir dir;
    std::unique_ptr<BoardSet> boards = ColourfulBoards({kJunction});
    Game game{std::make_unique<test::FakeRound>()};
    std::atomic<bool> released = false;
    SolverAids aids{game, HeldSolve()};
    QWidget host;
    BoardOfTheDayWindows daily{game, host};
};

// A par found after the result shows is put in its line, which the copy then takes.
TEST_F(DailyResultBesideAHeldPar, AParFoundOnceTheResultShowsJoinsItsLine)
{
    game.Controller().PlayDailyBoard("Ola", kDay);
    ASSERT_EQ(game.State().phase, Phase::Playing);
    const int boardNo = game.State().round.BoardNo;
    for (int i = 0; i < 3; ++i)
        game.Controller().JunctionClick(kJunction);
    auto* dialog = host.findChild<QDialog*>("DailyResultDialog");
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QLineEdit*>("ResultField");
    const QString withoutPar = field->text();
    EXPECT_TRUE(withoutPar.endsWith(", 3 ruchy")) << withoutPar.toStdString();
    released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->text() != withoutPar; }));
    EXPECT_EQ(field->text(), withoutPar + ", par 1");
    QTest::mouseClick(dialog->findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), withoutPar + ", par 1");
    EXPECT_EQ(boardNo, BoardOfTheDay(kDay, *boards).boardNo);
}

// The par follows the turns: the number once it is proven, "≤" before it while a shorter
// solution may exist; without a par the line is as it was.
TEST(DailyResultLine, GivesTheParInEitherLanguage)
{
    struct BackToPolish {
        ~BackToPolish() { ApplyLanguage(Language::Polish); }
    } backToPolish;
    struct Case {
        Language language;
        std::optional<ScramblePar> par;
        const char* line;
    };
    const Case cases[] = {
        {Language::Polish, ScramblePar{21, true}, "Obrotki 2026-12-16, plansza 37: 1 min 12 s, 34 ruchy, par 21"},
        {Language::Polish, ScramblePar{21, false}, "Obrotki 2026-12-16, plansza 37: 1 min 12 s, 34 ruchy, par ≤21"},
        {Language::Polish, std::nullopt, "Obrotki 2026-12-16, plansza 37: 1 min 12 s, 34 ruchy"},
        {Language::English, ScramblePar{21, true}, "Obrotki 2026-12-16, board 37: 1 min 12 s, 34 moves, par 21"},
        {Language::English, ScramblePar{21, false}, "Obrotki 2026-12-16, board 37: 1 min 12 s, 34 moves, par ≤21"},
        {Language::English, std::nullopt, "Obrotki 2026-12-16, board 37: 1 min 12 s, 34 moves"},
    };
    for (const Case& c : cases) {
        ApplyLanguage(c.language);
        EXPECT_EQ(DailyResultLine(kDay, 37, 72, 34, c.par), QString::fromUtf8(c.line));
    }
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
