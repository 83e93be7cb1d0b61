// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Zestawy plansz": the set practice boards are drawn from, remembered for the next run; a text
// file imported into the folder Zestawy, refused without changing anything when it cannot be
// played; and the export of a set as a board file.
#include "boards/OwnSets.h"
#include "core/ScrambleCode.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/BoardSetsWindow.h"
#include "ui/Glowne.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace obrotki {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

// The first `count` boards of the one-junction test set, in the text form.
std::string SetText(int count)
{
    // The boards are parsed and written out again, not cut from the source text, so a shorter list
    // is still a whole text file that SetFolder can load.
    const auto source = boards::ParseBoardText(boards::ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE));
    return boards::FormatBoardList(source, count, "");
}

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.item(row)->text();
    return rows;
}

// Opens the board sets window on a work folder that has the game's Plansze.dat and one player's
// set, mine, of two boards. The members declared before game are built before it and destroyed
// after it, so the settings and the work folder outlast the game.
class BoardSetsWindow : public ::testing::Test {
protected:
    BoardSetsWindow()
    {
        test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({12, 30}));
        fs::create_directories(boards::kSetFolderName);
        boards::WriteTextFile(fs::path(boards::kSetFolderName) / "mine.txt", SetText(2));
        mine = boards::SetFolder().Load("mine");
        window->show();
        window->Zestawyplansz1->trigger();
        sets = window->findChild<TBoardSetsWindow*>("BoardSetsWindow");
    }
    // The window goes first, while the game it was built on and the work folder still exist.
    ~BoardSetsWindow() override { window.reset(); }

    void Choose(int row)
    {
        // Moving to a row only selects it; the click on the button makes it the practice set. Row
        // 0 is the game's own set, and row 1 is mine until an import adds a row.
        sets->ListaZestawow->setCurrentRow(row);
        QTest::mouseClick(sets->Wybierz, Qt::LeftButton);
    }
    // Draws a practice board with F4's command and tells whether it is one of `mine`.
    bool DrawsFromMine()
    {
        window->Wylosujplansz1->trigger();
        const Round& round = game.State().round;
        // The number alone proves nothing, since the game's file has boards 1 and 2 as well; the
        // target tells the sets apart. The range test comes first so that Board is asked only for
        // numbers that mine has.
        return round.BoardNo >= 1 && round.BoardNo <= mine.Count
               && round.Target == mine.Source.Set.Board(round.BoardNo);
    }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(game);
    boards::BoardList mine;
    TBoardSetsWindow* sets = nullptr;
};

TEST_F(BoardSetsWindow, TheChosenSetIsWhatF4DrawsFromAndTheNextRunRemembersIt)
{
    ASSERT_NE(sets, nullptr);
    EXPECT_TRUE(sets->isVisible());
    EXPECT_EQ(sets->windowTitle(), "Zestawy plansz");
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat)", "mine"}));
    EXPECT_EQ(sets->ListaZestawow->currentRow(), 0);
    EXPECT_FALSE(sets->Eksportuj->isEnabled()) << "the game's own set is its board file already";

    Choose(1);
    EXPECT_EQ(game.PracticeSetName(), "mine");
    EXPECT_TRUE(sets->Wybrany->text().contains("mine"));
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_TRUE(DrawsFromMine());
    // A second Game, built while the first still runs, reads the name back, so the choice is
    // stored when it is made and not when the game ends.
    EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "mine");

    // The code of a board of the set names the set: the fingerprint of its exported board file.
    window->KopiujKod1->trigger();
    const CodeReading reading = ReadScrambleCode(QGuiApplication::clipboard()->text().toStdString());
    ASSERT_TRUE(reading.code);
    EXPECT_EQ(reading.code->fingerprint, BoardSetFingerprint(boards::ExportedBoards(mine)));
    EXPECT_EQ(reading.code->boardNo, game.State().round.BoardNo);
    EXPECT_EQ(reading.code->seed, game.State().round.Seed);

    Choose(0);
    EXPECT_EQ(game.PracticeSetName(), "");
    EXPECT_FALSE(DrawsFromMine()) << "the board file's boards are unlike the set's";
    EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "");
}

TEST_F(BoardSetsWindow, ARememberedSetThatIsGoneLeavesTheGamesOwn)
{
    Choose(1);
    fs::remove(fs::path(boards::kSetFolderName) / "mine.txt");
    EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "");
}

TEST_F(BoardSetsWindow, ARefusedImportNamesBoardAndCellAndChangesNothing)
{
    Choose(1);
    const auto kept = ReadBytes(fs::path(boards::kSetFolderName) / "mine.txt");
    fs::create_directories("elsewhere");
    std::string broken = SetText(3);
    // Of the 11 characters of this row the one at index 5 becomes a question mark, which is the
    // column the message names, counted from 0. If the row were not in the text, find would give
    // npos and replace would throw, so the import never gets an unbroken file.
    const auto row = broken.find("0...222...0  ........");
    broken.replace(row, 11, "0...2?2...0");
    boards::WriteTextFile("elsewhere/mine.txt", broken);

    sets->ImportFile("elsewhere/mine.txt");
    auto* box = sets->findChild<QMessageBox*>("BoardSetRefused");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("Plansza 2, pole: wiersz 3, kolumna 5")) << box->text().toStdString();
    box->close();
    // The import has the same file name as the chosen set, so a copy made before the check would
    // show here as changed bytes.
    EXPECT_EQ(ReadBytes(fs::path(boards::kSetFolderName) / "mine.txt"), kept);
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat)", "mine"}));
    EXPECT_EQ(game.PracticeSetName(), "mine");
    EXPECT_TRUE(DrawsFromMine());

    boards::WriteTextFile("elsewhere/Spiral.txt", SetText(7));
    sets->ImportFile("elsewhere/Spiral.txt");
    // Spiral stands before mine as in byte order, where capital letters come before small ones.
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat)", "Spiral", "mine"}));
    EXPECT_EQ(sets->ListaZestawow->currentItem()->text(), "Spiral");
    EXPECT_EQ(ReadBytes(fs::path(boards::kSetFolderName) / "Spiral.txt"), ReadBytes("elsewhere/Spiral.txt"));
}

// "Graj kod…" finds the set a code names among the player's sets, whichever set practice draws
// from; a code of a set that is gone is refused.
TEST_F(BoardSetsWindow, ACodeOfAPlayersSetPlaysItsBoardWhicheverSetIsChosen)
{
    Choose(1);
    ASSERT_TRUE(DrawsFromMine());
    // A copy, because the next draw overwrites the round in the game's state; played below is a
    // reference and follows that state.
    const Round drawn = game.State().round;
    window->KopiujKod1->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    // Another set is chosen and another board drawn, so nothing left from the first draw can
    // satisfy the comparisons.
    Choose(0);
    window->Wylosujplansz1->trigger();

    const auto playCode = [&] {
        window->GrajKod1->trigger();
        auto* dialog = window->findChild<QDialog*>("PlayCodeDialog");
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>("CodeField")->setText(code);
        QTest::mouseClick(dialog->findChild<QPushButton*>("PlayButton"), Qt::LeftButton);
    };
    playCode();
    const Round& played = game.State().round;
    EXPECT_EQ(game.State().phase, Phase::Playing);
    EXPECT_TRUE(played.PracticeMode);
    EXPECT_EQ(played.BoardNo, drawn.BoardNo);
    EXPECT_EQ(played.Seed, drawn.Seed);
    EXPECT_EQ(played.Target, drawn.Target);
    EXPECT_EQ(played.Scramble, drawn.Scramble);
    // Without this the clipboard would still hold the code from the first copy, and the comparison
    // would pass even if nothing were copied.
    QGuiApplication::clipboard()->clear();
    window->KopiujKod1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code) << "the board played names its set again";

    fs::remove(fs::path(boards::kSetFolderName) / "mine.txt");
    playCode();
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = window->findChild<QMessageBox*>("CodeError")); }));
    EXPECT_EQ(box->text(), "Tego kodu nie można zagrać: kod jest z innego zestawu plansz.");
}

// The exported file is a board file the game loads, the set's boards over and over.
TEST_F(BoardSetsWindow, ExportWritesTheSelectedSetAsABoardFile)
{
    // The row is selected but not chosen, so the export goes by the selection and not by the
    // practice set.
    sets->ListaZestawow->setCurrentRow(1);
    ASSERT_TRUE(sets->Eksportuj->isEnabled());
    fs::create_directories("export");
    sets->ExportSelected("export/Plansze.dat");
    ASSERT_EQ(fs::file_size("export/Plansze.dat"), sizeof(BoardSet));
    // LoadBoards takes no path and reads from the working directory, so the test steps into the
    // export folder for the call; otherwise it would load the fixture's own Plansze.dat.
    fs::current_path("export");
    auto exported = std::make_unique<BoardSet>();
    LoadBoards(*exported);
    fs::current_path("..");
    // With two boards in the set the expected numbers are 1, 2, 1 and 2: for 100 it is 99 % 2 + 1
    // = 2.
    for (const int number : {1, 2, 3, 100})
        EXPECT_TRUE(exported->Board(number) == mine.Source.Set.Board((number - 1) % 2 + 1)) << number;
}

} // namespace
} // namespace obrotki
