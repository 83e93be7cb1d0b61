// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Disk faults met by the real main window on the offscreen platform: the default error report
// shows the error's text, the window goes on taking commands, and no other file changes. A
// history the game never wrote never stops the progress reaching "Stat.dat".

#include "app/Composition.h"
#include "core/GameState.h"
#include "history/HistoryHome.h"
#include "session/Language.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/LockHolder.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/GameInternals.h"
#include "tests/support/RecordFixtures.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cctype>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSolvingJunction = 28;
constexpr int kClicksToSolve = 3;
constexpr int kCloserIntervalMs = 30;

struct Report {
    QString title, text;
};

// A data file of the game's folder by its full path, as the reports name it.
QString InGameFolder(const char* name) { return QString::fromStdString((fs::current_path() / name).string()); }

// The report of an I/O error in the Polish of the interface.
QString IoErrorReport(int code, const char* reason, const char* file)
{
    return QStringLiteral("Błąd wejścia/wyjścia %1: %2 (%3)").arg(code).arg(QString::fromUtf8(reason), InGameFolder(file));
}

// Closes every modal window that opens while it lives: error reports are recorded and
// acknowledged, other dialogs (the statistics window) closed.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(kCloserIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActive(); });
        timer_.start();
    }
    std::vector<Report> reports;

private:
    void CloseActive()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            reports.push_back({box->windowTitle(), box->text()});
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }
    QTimer timer_;
};

// The main window with its statistics window, as the program entry makes them.
struct Program {
    void Start()
    {
        main.show();
        QApplication::processEvents();
    }
    // Ewa's new game, its first board solved by the solving junction.
    void SolveFirstBoardOfNewGame()
    {
        main.Nowagra2->trigger();
        main.EImie->setText("Ewa");
        main.Wczytaj->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 5000))
            << "the pause before the first move ends";
        auto* junction = main.findChild<TPanel*>(QStringLiteral("P%1").arg(kSolvingJunction));
        for (int click = 0; click < kClicksToSolve; ++click)
            QTest::mouseClick(junction, Qt::LeftButton);
        ASSERT_NE(game.State().phase, Phase::Playing) << "the board is solved";
    }
    // "Wylosuj planszę" starts a practice board: the window takes commands.
    void ExpectTakesCommands()
    {
        main.Wylosujplansz1->trigger();
        EXPECT_TRUE(game.State().round.PracticeMode);
        EXPECT_EQ(game.State().phase, Phase::Playing);
        EXPECT_TRUE(main.isVisible());
    }
    Composition program;
    Game& game = program.TheGame();
    TForm1& main = program.MainWindow();
};

class WindowFaults : public FaultFixture {
protected:
    void StartNewGame(Program& program, const QString& name)
    {
        program.main.Nowagra2->trigger();
        program.main.EImie->setText(name);
        program.main.Wczytaj->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.State().phase == Phase::Playing; }, 5000))
            << "the pause before the first move ends";
    }
    void ContinueRow(Program& program, int row)
    {
        program.main.Kontynuacja1->trigger();
        program.main.ListaGraczy->setCurrentRow(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.State().phase == Phase::Playing; }, 5000))
            << "the pause before the first move ends";
    }
    void SolveBoard(Program& program)
    {
        auto* junction = program.main.findChild<TPanel*>(QStringLiteral("P%1").arg(kSolvingJunction));
        for (int click = 0; click < kClicksToSolve; ++click)
            QTest::mouseClick(junction, Qt::LeftButton);
    }
    QStringList ListedNames(Program& program)
    {
        program.main.Kontynuacja1->trigger();
        QStringList names;
        for (int row = 0; row < program.main.ListaGraczy->count(); ++row)
            names << program.main.ListaGraczy->item(row)->text();
        program.main.PanelDane->hide();
        return names;
    }
    void ExpectOnlyChanged(const std::set<std::string>& allowed)
    {
        mounts.clear();
        std::set<std::string> changed = Changed(before, Snapshot(dir.Path()));
        for (const std::string& name : allowed)
            changed.erase(name);
        EXPECT_TRUE(changed.empty()) << "changed: " << ::testing::PrintToString(changed);
    }
};

TEST_F(WindowFaults, AReadOnlyRosterAtStartUpIsReportedAndTheWindowGoesOn)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    mounts.push_back(Mount::ReadOnly("Stat.dat"));
    ModalCloser closer;
    Program program;
    program.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty(); }, 5000)) << "the error is reported";
    ASSERT_EQ(closer.reports.size(), 1u);
    EXPECT_EQ(closer.reports[0].title, "Obrotki");
    EXPECT_EQ(closer.reports[0].text, IoErrorReport(30, "system plików tylko do odczytu", "Stat.dat"));
    program.ExpectTakesCommands();
    ExpectOnlyChanged({});
}

// A game folder that cannot be written: the roster the start-up makes cannot be created, and
// the report says so in the interface's language, naming the file by its full path.
TEST_F(WindowFaults, AReadOnlyGameFolderIsReportedInThePlayersLanguageWithTheFullPath)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    struct Case {
        Language language;
        QString report;
    };
    const Case cases[] = {
        {Language::Polish, IoErrorReport(30, "system plików tylko do odczytu", "Stat.dat")},
        {Language::English, QStringLiteral("I/O error 30: Read-only file system (%1)").arg(InGameFolder("Stat.dat"))},
    };
    fs::remove("Stat.dat");
    before = Snapshot(dir.Path());
    mounts.push_back(Mount::ReadOnly(dir.Path()));
    for (const Case& c : cases) {
        ApplyLanguage(c.language);
        ModalCloser closer;
        Program program;
        program.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty(); }, 5000)) << "the error is reported";
        EXPECT_EQ(closer.reports[0].text, c.report);
    }
    ApplyLanguage(Language::Polish);
    ExpectOnlyChanged({});
}

TEST_F(WindowFaults, AFailedSaveAfterASolvedBoardIsReportedAndTheWindowGoesOn)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    ModalCloser closer;
    Program program;
    program.Start();
    mounts.push_back(Mount::ReadOnly("Stat.dat"));
    ASSERT_NO_FATAL_FAILURE(program.SolveFirstBoardOfNewGame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty(); }, 5000)) << "the error is reported";
    ASSERT_EQ(closer.reports.size(), 1u);
    EXPECT_EQ(closer.reports[0].text, IoErrorReport(30, "system plików tylko do odczytu", "Stat.dat"));
    EXPECT_EQ(GameInternals::PlayerRoster(program.game).LastBoard(2), 1) << "memory holds the progress the file could not take";
    program.ExpectTakesCommands();
    // The history records the solved board before its save, in the player's state folder.
    ExpectOnlyChanged({});
}

TEST_F(WindowFaults, AHistoryInTheGameFolderIsMovedOutBeforeTheWindowShows)
{
    {
        HistoryStore left(QString::fromLatin1(kHistoryFileName));
        left.RecordScored(Board("Ola", 1, 12, QDateTime::currentDateTime(), 12), {GameStart::NewGame, {}});
    }
    Program program;
    EXPECT_FALSE(fs::exists(kHistoryFileName)) << "moved as the game was made";
    EXPECT_EQ(program.game.History().LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 12}}));
    EXPECT_TRUE(fs::exists(HistoryFilePath().toStdString()));
    ExpectOnlyChanged({});
}

// Another process holding the history's write lock until it is told to let go.
class HistoryHolder {
public:
    explicit HistoryHolder(const std::string& file)
    {
        if (::pipe(held_) != 0 || ::pipe(release_) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            sqlite3* db = nullptr;
            char byte = 0;
            if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK)
                (void)!::write(held_[1], &byte, 1);
            (void)!::read(release_[0], &byte, 1);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(0);
        }
        char byte = 0;
        holding_ = ::read(held_[0], &byte, 1) == 1;
    }
    ~HistoryHolder() { Release(); }
    bool Holding() const { return holding_; }
    void Release()
    {
        if (pid_ <= 0)
            return;
        char byte = 0;
        (void)!::write(release_[1], &byte, 1);
        ::waitpid(std::exchange(pid_, 0), nullptr, 0);
        for (int fd : {held_[0], held_[1], release_[0], release_[1]})
            ::close(fd);
    }

private:
    int held_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t pid_ = 0;
    bool holding_ = false;
};

TEST_F(WindowFaults, ARowWaitingForAHistoryAnotherProcessHoldsIsKeptAtQuitAndWrittenAtTheNextStart)
{
    const std::string history = HistoryFilePath().toStdString();
    {
        Program first; // makes the history
        ASSERT_TRUE(first.game.History().IsAvailable());
    }
    {
        HistoryHolder holder(history);
        ASSERT_TRUE(holder.Holding());
        ModalCloser closer;
        Program program;
        program.Start();
        ASSERT_NO_FATAL_FAILURE(program.SolveFirstBoardOfNewGame());
        EXPECT_EQ(GetI32(ReadBytes("Stat.dat"), RosterSlotOffset(2) + 12), 1) << "the progress is saved all the same";
        EXPECT_TRUE(program.game.History().HasWaitingRows());
        EXPECT_TRUE(closer.reports.empty()) << "a busy history is not a fault to report";
    } // the game quits while the other process still holds the history
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(history).parent_path()))
        if (entry.path().filename().string().starts_with("Historia.db.czekajace-"))
            kept.push_back(entry.path().filename().string());
    EXPECT_EQ(kept.size(), 1u) << "the row is kept in the history's folder";

    Program next;
    EXPECT_EQ(next.game.History().LastGameBoards("Ewa").size(), 1u) << "written at the next start";
    ExpectOnlyChanged({"Stat.dat"});
}

class UnknownHistoryAtASolvedBoard : public WindowFaults, public ::testing::WithParamInterface<UnknownHistory> {};

TEST_P(UnknownHistoryAtASolvedBoard, TheProgressIsSavedAndTheHistoryBeginsAgain)
{
    fs::create_directories(fs::path(HistoryFilePath().toStdString()).parent_path());
    MakeUnknownHistory(HistoryFilePath().toStdString(), GetParam());
    ModalCloser closer;
    Program program;
    program.Start();
    ASSERT_NO_FATAL_FAILURE(program.SolveFirstBoardOfNewGame());
    const Bytes roster = ReadBytes("Stat.dat");
    ASSERT_EQ(roster.size(), SavedRosterBytes().size());
    EXPECT_EQ(roster[RosterSlotOffset(2)], 3) << "Ewa's name";
    EXPECT_EQ(GetI32(roster, RosterSlotOffset(2) + 12), 1) << "her first board saved";
    EXPECT_EQ(program.game.History().LastGameBoards("Ewa").size(), 1u) << "the board is in a new history";
}

INSTANTIATE_TEST_SUITE_P(WindowFaults, UnknownHistoryAtASolvedBoard, ::testing::ValuesIn(UnknownHistories()),
                         [](const auto& test) {
                             std::string name = test.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(WindowFaults, ADirectoryInPlaceOfTheRankingIsReportedByTheStatisticsWindow)
{
    fs::remove("Statx.dat");
    fs::create_directory("Statx.dat");
    before = Snapshot(dir.Path());
    ModalCloser closer;
    Program program;
    program.Start();
    program.main.Statystyka1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty() && !program.main.StatisticsWindow().isVisible(); }))
        << "the error is reported and the statistics window closed";
    ASSERT_EQ(closer.reports.size(), 1u);
    EXPECT_EQ(closer.reports[0].text, IoErrorReport(21, "to jest katalog", "Statx.dat"));
    program.ExpectTakesCommands();
    ExpectOnlyChanged({});
}

// Ala and Bob are entered one after the other and Bob solves his first board: that save keeps
// them both, and both are listed at once.
TEST_F(WindowFaults, ANewPlayerIsSavedWithTheNextBoardOfAnotherPlayer)
{
    ModalCloser closer;
    Program program;
    program.Start();
    StartNewGame(program, "Ala");
    StartNewGame(program, "Bob");
    EXPECT_EQ(ListedNames(program), (QStringList{"Ola", "Ala", "Bob"}));
    SolveBoard(program);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.State().phase == Phase::Interlude; }, 5000));

    const std::vector<unsigned char> file = ReadBytes("Stat.dat");
    EXPECT_EQ(GetI32(file, 0), 3) << "Count";
    EXPECT_EQ(std::string(file.begin() + 4 + 16 + 1, file.begin() + 4 + 16 + 4), "Ala");
    EXPECT_EQ(GetI32(file, 4 + 16 + 12), 0);
    EXPECT_EQ(std::string(file.begin() + 4 + 32 + 1, file.begin() + 4 + 32 + 4), "Bob");
    EXPECT_EQ(GetI32(file, 4 + 32 + 12), 1);
    EXPECT_EQ(ListedNames(program), (QStringList{"Ola", "Ala", "Bob"}));
    EXPECT_TRUE(closer.reports.empty());
}

// While Ola plays board 6 here, another window has gone on with her game to board 7: the solved
// board here is not stored over it, the window says so, and the board stays solved with nothing
// more to play until the next command.
TEST_F(WindowFaults, AGameThatWentOnInAnotherWindowIsNotMovedBack)
{
    ModalCloser closer;
    Program program;
    program.Start();
    ContinueRow(program, 0);
    std::vector<unsigned char> wentOn = ReadBytes("Stat.dat");
    PutU16(wentOn, 4 + 10, 95);
    PutI32(wentOn, 4 + 12, 7);
    WriteBytes("Stat.dat", wentOn);
    SolveBoard(program);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty(); }, 5000)) << "the window says so";
    ASSERT_EQ(closer.reports.size(), 1u);
    EXPECT_EQ(closer.reports[0].text, "Ola gra dalej w innym oknie");
    EXPECT_EQ(ReadBytes("Stat.dat"), wentOn);
    EXPECT_EQ(program.game.State().phase, Phase::Solved);
    EXPECT_FALSE(program.game.State().progress.RecordPending);
    program.ExpectTakesCommands();
}

// Every save meets the directory that took the roster's place, and every one says so.
TEST_F(WindowFaults, ADirectoryInPlaceOfTheRosterIsReportedAtEverySave)
{
    ModalCloser closer;
    Program program;
    program.Start();
    fs::remove("Stat.dat");
    fs::create_directory("Stat.dat");
    for (int board = 1; board <= 2; ++board) {
        StartNewGame(program, "Ewa");
        SolveBoard(program);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closer.reports.size() == static_cast<std::size_t>(board); }, 5000))
            << "save " << board << " is reported";
        EXPECT_EQ(closer.reports.back().text, IoErrorReport(21, "to jest katalog", "Stat.dat"));
    }
    EXPECT_TRUE(fs::is_empty("Stat.dat"));
}

// Another copy of the game keeps the roster locked: the save waits for it a while, then the
// window says what happened in the player's words, not the system's.
TEST_F(WindowFaults, ARosterLockedByAnotherCopyIsReportedInThePlayersWords)
{
    ModalCloser closer;
    Program program;
    program.Start();
    StartNewGame(program, "Ewa");
    const LockHolder other;
    SolveBoard(program);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty(); }, 10000)) << "the failed save is reported";
    ASSERT_EQ(closer.reports.size(), 1u);
    EXPECT_EQ(closer.reports[0].text, QStringLiteral("Inna kopia gry właśnie zapisuje plik %1. Ten zapis nie został wykonany.")
                                          .arg(InGameFolder("Stat.dat")));
    program.ExpectTakesCommands();
}

} // namespace
} // namespace obrotki::test
