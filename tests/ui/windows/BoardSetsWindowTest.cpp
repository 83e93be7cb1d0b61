// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Zestawy plansz": the set practice boards are drawn from, remembered for the next run; a text
// file imported into the folder Zestawy, refused without changing anything when it cannot be
// played, replacing a set of its name only when the player agrees; the export of a set as a
// board file, never over the game's own files; and what the folder lists and reads.
#include "boards/OwnSets.h"
#include "core/ScrambleCode.h"
#include "draw/Preview.h"
#include "session/Language.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardSetsWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace obrotki {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

// The first `count` boards of the one-junction test set, in the text form.
std::string SetText(int count)
{
    const auto source = boards::ParseBoardText(boards::ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE));
    return boards::FormatBoardList(source, count, "");
}

fs::path InFolder(const std::string& name) { return fs::path(boards::kSetFolderName) / name; }

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.item(row)->text();
    return rows;
}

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
    ~BoardSetsWindow() override { window.reset(); }

    void Choose(int row)
    {
        sets->ListaZestawow->setCurrentRow(row);
        QTest::mouseClick(sets->Wybierz, Qt::LeftButton);
    }
    // Draws a practice board with F4's command and tells whether it is one of `mine`.
    bool DrawsFromMine()
    {
        window->Wylosujplansz1->trigger();
        const Round& round = game.State().round;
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
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "mine — plansz: 2"}));
    EXPECT_EQ(sets->ListaZestawow->currentRow(), 0);
    EXPECT_FALSE(sets->Eksportuj->isEnabled()) << "the game's own set is its board file already";

    Choose(1);
    EXPECT_EQ(game.PracticeSetName(), "mine");
    EXPECT_TRUE(sets->Wybrany->text().contains("mine"));
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_TRUE(DrawsFromMine());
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
    const auto row = broken.find("0...222...0  ........");
    broken.replace(row, 11, "0...2?2...0");
    boards::WriteTextFile("elsewhere/mine.txt", broken);

    sets->ImportFile("elsewhere/mine.txt");
    auto* box = sets->findChild<QMessageBox*>("BoardSetRefused");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("Tego pliku nie można zaimportować.\nlinia ")) << box->text().toStdString();
    EXPECT_TRUE(box->text().endsWith(", plansza 2, pole (3, 5): nieznany znak pola „?”")) << box->text().toStdString();
    box->close();
    EXPECT_EQ(ReadBytes(fs::path(boards::kSetFolderName) / "mine.txt"), kept);
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "mine — plansz: 2"}));
    EXPECT_EQ(game.PracticeSetName(), "mine");
    EXPECT_TRUE(DrawsFromMine());

    boards::WriteTextFile("elsewhere/Spiral.txt", SetText(7));
    sets->ImportFile("elsewhere/Spiral.txt");
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "Spiral — plansz: 7", "mine — plansz: 2"}));
    EXPECT_EQ(sets->ListaZestawow->currentItem()->text(), "Spiral — plansz: 7");
    EXPECT_EQ(ReadBytes(fs::path(boards::kSetFolderName) / "Spiral.txt"), ReadBytes("elsewhere/Spiral.txt"));
}

// "Graj kod…" finds the set a code names among the player's sets, whichever set practice draws
// from; a code of a set that is gone is refused.
TEST_F(BoardSetsWindow, ACodeOfAPlayersSetPlaysItsBoardWhicheverSetIsChosen)
{
    Choose(1);
    ASSERT_TRUE(DrawsFromMine());
    const Round drawn = game.State().round;
    window->KopiujKod1->trigger();
    const QString code = QGuiApplication::clipboard()->text();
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
    sets->ListaZestawow->setCurrentRow(1);
    ASSERT_TRUE(sets->Eksportuj->isEnabled());
    fs::create_directories("export");
    sets->ExportSelected("export/Plansze.dat");
    ASSERT_EQ(fs::file_size("export/Plansze.dat"), sizeof(BoardSet));
    fs::current_path("export");
    auto exported = std::make_unique<BoardSet>();
    LoadBoards(*exported);
    fs::current_path("..");
    for (const int number : {1, 2, 3, 100})
        EXPECT_TRUE(exported->Board(number) == mine.Source.Set.Board((number - 1) % 2 + 1)) << number;
}

// The game's own files are never an export's target, whatever name or link leads to them; the
// refusal says why and nothing is written.
TEST_F(BoardSetsWindow, AnExportNeverReplacesTheGamesOwnFiles)
{
    test::WriteBytes("Stat.dat", std::vector<unsigned char>(484, 1));
    test::WriteBytes("Statx.dat", std::vector<unsigned char>(120, 2));
    const auto boardFile = ReadBytes("Plansze.dat");
    fs::create_directories("export");
    fs::create_symlink("../Plansze.dat", "export/link.dat");
    fs::create_hard_link("Stat.dat", "export/hard.dat");
    sets->ListaZestawow->setCurrentRow(1);
    for (const char* target : {"Plansze.dat", "plansze.DAT", "export/../Plansze.dat", "export/link.dat",
                               "export/hard.dat", "Statx.dat"}) {
        sets->ExportSelected(QString::fromLatin1(target));
        auto* box = sets->findChild<QMessageBox*>("BoardSetRefused");
        ASSERT_NE(box, nullptr) << target;
        EXPECT_TRUE(box->text().contains("plik samej gry")) << target << ": " << box->text().toStdString();
        delete box;
    }
    EXPECT_EQ(ReadBytes("Plansze.dat"), boardFile);
    EXPECT_EQ(ReadBytes("Stat.dat"), std::vector<unsigned char>(484, 1));
    EXPECT_EQ(ReadBytes("Statx.dat"), std::vector<unsigned char>(120, 2));
    EXPECT_TRUE(fs::is_symlink("export/link.dat"));
    EXPECT_FALSE(fs::exists("plansze.DAT"));

    // The dialog offers the player's documents, under the set's name.
    const QString documents = QString::fromStdString((dir.Path() / "Dokumenty").string());
    QDir().mkpath(documents);
    const fs::path userDirs = test::SettingsFile().parent_path().parent_path() / "user-dirs.dirs";
    boards::WriteTextFile(userDirs, "XDG_DOCUMENTS_DIR=\"" + documents.toStdString() + "\"\n");
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    QTest::mouseClick(sets->Eksportuj, Qt::LeftButton);
    fs::remove(userDirs);
    auto* dialog = sets->findChild<QFileDialog*>("ExportDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), documents);
    EXPECT_EQ(dialog->selectedFiles().value(0), QDir(documents).filePath("mine.dat"));
    dialog->reject();
}

// An import of a set the folder holds asks first, as the editor's save does; "No" keeps the set.
TEST_F(BoardSetsWindow, AnImportOverASetOfTheSameNameAsksFirst)
{
    const auto kept = ReadBytes(InFolder("mine.txt"));
    fs::create_directories("elsewhere");
    boards::WriteTextFile("elsewhere/mine.txt", SetText(5));
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        sets->ImportFile("elsewhere/mine.txt");
        auto* question = sets->findChild<QMessageBox*>("OverwriteSet");
        ASSERT_NE(question, nullptr) << "no question before the set was replaced";
        EXPECT_EQ(question->text(), "Zestaw „mine” już jest w folderze Zestawy. Zastąpić go?");
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
        EXPECT_EQ(ReadBytes(InFolder("mine.txt")), kept) << "nothing is replaced before the answer";
        QTest::mouseClick(question->button(answer), Qt::LeftButton);
        QTest::qWait(0); // the box deletes itself later
    }
    EXPECT_EQ(ReadBytes(InFolder("mine.txt")), ReadBytes("elsewhere/mine.txt"));
    EXPECT_EQ(game.OwnSets().Load("mine").Count, 5);
}

// A refusal quotes a short excerpt of the offending line, control characters escaped, and shows
// names as plain text; a FIFO or an oversized file is refused at once, saying why.
TEST_F(BoardSetsWindow, ARefusalIsShortPlainAndNeverWaitsForTheFile)
{
    fs::create_directories("elsewhere");
    const std::string hostile = "\x1b[31m<b>" + std::string(200000, 'x') + "\n";
    test::WriteBytes("elsewhere/<b>bold.txt", std::vector<unsigned char>(hostile.begin(), hostile.end()));
    ASSERT_EQ(::mkfifo("elsewhere/fifo.txt", 0644), 0);
    const std::string padding = "# " + std::string(2 * 1024 * 1024, 'c') + "\n";
    const std::string large = SetText(2) + padding;
    test::WriteBytes("elsewhere/large.txt", std::vector<unsigned char>(large.begin(), large.end()));
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"elsewhere/<b>bold.txt", "linia 1: powinno tu być „board N: tytuł”, a jest „\\x1B[31m<b>xxx"},
                          Case{"elsewhere/fifo.txt", "„elsewhere/fifo.txt” nie jest zwykłym plikiem"},
                          Case{"elsewhere/large.txt", "„elsewhere/large.txt” ma więcej niż 1024 KiB"}}) {
        sets->ImportFile(QString::fromLatin1(c.file));
        auto* box = sets->findChild<QMessageBox*>("BoardSetRefused");
        ASSERT_NE(box, nullptr) << c.file;
        const QString text = box->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.file << ": " << text.left(300).toStdString();
        EXPECT_LT(text.size(), 400) << c.file;
        EXPECT_FALSE(text.contains(QChar(0x1b))) << c.file;
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << c.file;
        delete box;
    }
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "mine — plansz: 2"}));
}

// The folder lists and reads only the regular files in it, with names that can be shown; a name
// in the settings file holding a control character names no set.
TEST_F(BoardSetsWindow, TheFolderListsAndReadsOnlyItsOwnRegularFilesWithNamesThatShow)
{
    boards::WriteTextFile("outside.txt", SetText(3));
    fs::create_symlink("../outside.txt", InFolder("link.txt"));
    ASSERT_EQ(::mkfifo(InFolder("fifo.txt").c_str(), 0644), 0);
    boards::WriteTextFile(InFolder("a.txt"), SetText(3));
    boards::WriteTextFile(InFolder("\xff\xfe.txt"), SetText(3));
    sets->Refresh();
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "a — plansz: 3", "mine — plansz: 2"}));
    auto* leftOut = sets->findChild<QLabel*>("Pominiete");
    ASSERT_NE(leftOut, nullptr);
    EXPECT_FALSE(leftOut->isHidden());
    EXPECT_TRUE(leftOut->text().contains("1")) << leftOut->text().toStdString();

    for (const QString& remembered : {QStringLiteral("link"), QStringLiteral("fifo"), QString::fromUtf8("a\0b", 3)}) {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "obrotki", "obrotki").setValue("practiceSet", remembered);
        EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "") << remembered.toStdString();
    }
}

// The settings file as a link to something that is not a regular file is never read nor
// replaced: the choice lasts for the run.
TEST_F(BoardSetsWindow, ASettingsFileThatLinksToAFifoIsLeftAlone)
{
    const fs::path settingsFile = test::SettingsFile();
    fs::create_directories(settingsFile.parent_path());
    const fs::path fifo = dir.Path() / "settings-fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, settingsFile);
    Choose(1);
    EXPECT_EQ(game.PracticeSetName(), "mine");
    EXPECT_TRUE(fs::is_symlink(settingsFile));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "") << "the next run reads no FIFO";
    fs::remove(settingsFile);
}

// Copies of a set left by a copy of the game killed while it kept the set are removed at the
// next change of the folder.
TEST_F(BoardSetsWindow, CopiesLeftByAKilledSaveAreRemovedAtTheNextChange)
{
    boards::WriteTextFile(InFolder("mine.txt.99999.new"), SetText(1).substr(0, 20));
    boards::WriteTextFile(InFolder("new.txt.12345.new"), SetText(1).substr(0, 20));
    boards::WriteTextFile(InFolder("notes.new"), "not a copy");
    fs::create_directories("elsewhere");
    boards::WriteTextFile("elsewhere/Spiral.txt", SetText(7));
    sets->ImportFile("elsewhere/Spiral.txt");
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(boards::kSetFolderName))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"Spiral.txt", "mine.txt", "notes.new"}));
}

// The message box of that name the window shows, once it shows.
QMessageBox* ShownBox(QWidget& window, const char* name)
{
    QMessageBox* shown = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QMessageBox* box : window.findChildren<QMessageBox*>(name))
            if (box->isVisible())
                shown = box;
        return shown != nullptr;
    })) << name;
    return shown;
}

// A set is deleted only once the player says "Usuń"; a deleted set chosen for practice gives way
// to the game's own set, in this run and the next.
TEST_F(BoardSetsWindow, ASetIsDeletedOnceThePlayerSaysSoAndPracticeFallsBackToTheGamesSet)
{
    Choose(1);
    ASSERT_EQ(game.PracticeSetName(), "mine");
    sets->ListaZestawow->setCurrentRow(0);
    EXPECT_FALSE(sets->Usun->isEnabled()) << "the game's own set stays";
    EXPECT_FALSE(sets->ZmienNazwe->isEnabled());
    sets->ListaZestawow->setCurrentRow(1);
    ASSERT_TRUE(sets->Usun->isEnabled());

    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        QTest::mouseClick(sets->Usun, Qt::LeftButton);
        QMessageBox* question = ShownBox(*sets, "DeleteSet");
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), "Usunąć zestaw „mine” z folderu Zestawy? Tego nie da się cofnąć.");
        QStringList verbs;
        for (QAbstractButton* button : question->buttons())
            verbs << button->text();
        verbs.sort();
        EXPECT_EQ(verbs, (QStringList{"Anuluj", "Usuń"}));
        EXPECT_EQ(question->defaultButton()->text(), "Anuluj");
        for (QAbstractButton* button : question->buttons())
            if (button->text() == (agree ? "Usuń" : "Anuluj")) {
                button->click();
                break;
            }
        EXPECT_EQ(fs::exists(InFolder("mine.txt")), !agree);
    }
    EXPECT_EQ(Rows(*sets->ListaZestawow), QStringList{"Zestaw gry (Plansze.dat) — plansz: 100"});
    EXPECT_EQ(game.PracticeSetName(), "");
    EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "") << "the next run too";
    window->Wylosujplansz1->trigger();
    const Round& round = game.State().round;
    EXPECT_EQ(round.Target, game.Controller().Boards().Board(round.BoardNo)) << "drawn from the game's own set";
}

// A rename follows the set-name rules, asks before it replaces a set, and the choice for practice
// follows the boards.
TEST_F(BoardSetsWindow, ASetIsRenamedByTheNameRulesAndReplacesAnotherOnlyWhenThePlayerAgrees)
{
    boards::WriteTextFile(InFolder("other.txt"), SetText(3));
    sets->Refresh();
    Choose(1);
    ASSERT_EQ(game.PracticeSetName(), "mine");
    sets->ListaZestawow->setCurrentRow(1);

    for (const char* bad : {"../poza", "a/b", ""}) {
        sets->RenameSelected(bad);
        QMessageBox* refusal = ShownBox(*sets, "BoardSetRefused");
        ASSERT_NE(refusal, nullptr) << bad;
        EXPECT_TRUE(refusal->text().startsWith("Tej nazwy nie można nadać.")) << refusal->text().toStdString();
        delete refusal;
    }
    EXPECT_TRUE(fs::exists(InFolder("mine.txt")));

    const auto answer = [](QMessageBox& box, const char* verb) {
        QStringList verbs;
        for (QAbstractButton* button : box.buttons())
            verbs << button->text();
        verbs.sort();
        EXPECT_EQ(verbs, (QStringList{"Anuluj", "Zastąp"}));
        EXPECT_EQ(box.defaultButton()->text(), "Anuluj");
        for (QAbstractButton* button : box.buttons())
            if (button->text() == verb)
                return button->click();
    };
    sets->RenameSelected("other");
    QMessageBox* keep = ShownBox(*sets, "OverwriteSet");
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->text(), "Zestaw „other” już jest w folderze Zestawy. Zastąpić go zestawem „mine”?");
    answer(*keep, "Anuluj");
    EXPECT_TRUE(fs::exists(InFolder("mine.txt")));
    EXPECT_EQ(boards::SetFolder().Load("other").Count, 3);

    sets->RenameSelected("other");
    QMessageBox* replace = ShownBox(*sets, "OverwriteSet");
    ASSERT_NE(replace, nullptr);
    answer(*replace, "Zastąp");
    EXPECT_FALSE(fs::exists(InFolder("mine.txt")));
    EXPECT_EQ(boards::SetFolder().Load("other").Count, 2) << "the renamed set's boards";
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "other — plansz: 2"}));
    EXPECT_EQ(sets->ListaZestawow->currentRow(), 1);
    EXPECT_EQ(game.PracticeSetName(), "other") << "the choice follows the boards";
    EXPECT_EQ(Game(std::make_unique<test::FakeRound>()).PracticeSetName(), "other");
    EXPECT_TRUE(DrawsFromMine());

    sets->RenameSelected("Nowa nazwa");
    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"Zestaw gry (Plansze.dat) — plansz: 100", "Nowa nazwa — plansz: 2"}));
    EXPECT_EQ(game.PracticeSetName(), "Nowa nazwa");
}

// The preview shows the selected set's first board as the main window's miniature shows a board.
TEST_F(BoardSetsWindow, ThePreviewShowsTheSelectedSetsFirstBoard)
{
    QImage expected = MakePreviewPicture();
    for (const int row : {1, 0}) {
        SCOPED_TRACE(row);
        sets->ListaZestawow->setCurrentRow(row);
        DrawPreview(expected, row == 0 ? game.Controller().Boards().Board(1) : mine.Source.Set.Board(1));
        EXPECT_EQ(sets->Podglad->Picture().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
}

// The window grows with the game's windows, its preview too.
TEST_F(BoardSetsWindow, GrowsWithTheGamesWindows)
{
    const int textAt100 = QFontMetrics(sets->Wybierz->font()).horizontalAdvance("Wybierz");
    window->Rozmiar200->trigger();
    EXPECT_EQ(sets->Podglad->size(), QSize(2 * kPreviewSize, 2 * kPreviewSize));
    EXPECT_GE(QFontMetrics(sets->Wybierz->font()).horizontalAdvance("Wybierz"), textAt100 * 1.75);
    const TBoardSetsWindow openedAt200(game, window.get());
    EXPECT_EQ(openedAt200.Podglad->size(), QSize(2 * kPreviewSize, 2 * kPreviewSize)) << "a window opened at 200 %";
    window->Rozmiar100->trigger();
    EXPECT_EQ(sets->Podglad->size(), QSize(kPreviewSize, kPreviewSize));
}

// Every row shows whole, in either language and at either size, however the buttons beneath
// happen to size the window.
TEST_F(BoardSetsWindow, ShowsEveryRowWhole)
{
    struct BackToPolish {
        ~BackToPolish() { ApplyLanguage(Language::Polish); }
    } backToPolish;
    for (const Language language : {Language::Polish, Language::English})
        for (QAction* size : {window->Rozmiar100, window->Rozmiar200}) {
            ApplyLanguage(language);
            size->trigger();
            sets->Present();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(sets));
            const QListWidget& list = *sets->ListaZestawow;
            for (int row = 0; row < list.count(); ++row) {
                const QString text = list.item(row)->text();
                EXPECT_LE(list.fontMetrics().horizontalAdvance(text), list.viewport()->width())
                    << text.toStdString() << " at " << size->objectName().toStdString();
            }
        }
}

// The reasons a set is refused are said in the player's language, whatever the window.
TEST_F(BoardSetsWindow, SpeaksEnglish)
{
    ApplyLanguage(Language::English);
    fs::create_directories("elsewhere");
    std::string broken = SetText(3);
    broken.replace(broken.find("0...222...0  ........"), 11, "0...2?2...0");
    boards::WriteTextFile("elsewhere/broken.txt", broken);
    sets->ImportFile("elsewhere/broken.txt");
    QMessageBox* box = ShownBox(*sets, "BoardSetRefused");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().endsWith(", board 2, cell (3, 5): unknown cell token '?'")) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains("\nline ")) << box->text().toStdString();
    delete box;

    EXPECT_EQ(Rows(*sets->ListaZestawow), (QStringList{"The game's set (Plansze.dat) — boards: 100", "mine — boards: 2"}));
    EXPECT_EQ(sets->Usun->text(), "&Delete…");
    EXPECT_EQ(sets->ZmienNazwe->text(), "Re&name…");
    sets->ListaZestawow->setCurrentRow(1);
    QTest::mouseClick(sets->Usun, Qt::LeftButton);
    QMessageBox* question = ShownBox(*sets, "DeleteSet");
    ASSERT_NE(question, nullptr);
    QStringList verbs;
    for (QAbstractButton* button : question->buttons())
        verbs << button->text();
    verbs.sort();
    EXPECT_EQ(verbs, (QStringList{"Cancel", "Delete"}));
    question->defaultButton()->click();
    EXPECT_TRUE(fs::exists(InFolder("mine.txt")));
    ApplyLanguage(Language::Polish);
}

} // namespace
} // namespace obrotki
