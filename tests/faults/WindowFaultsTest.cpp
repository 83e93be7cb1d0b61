// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Disk faults met by the real main window on the offscreen platform: the default error report
// shows the error's text, the window goes on taking commands, and no other file changes.

#include "core/GameState.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/LockHolder.h"
#include "tests/support/GameInternals.h"
#include "tests/support/RecordFixtures.h"
#include "ui/Glowne.h"
#include "ui/StatU.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSolvingJunction = 28;
constexpr int kClicksToSolve = 3;
constexpr int kCloserIntervalMs = 30;

struct Report {
    QString title, text;
};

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
    // "Wylosuj planszę" starts a practice board: the window takes commands.
    void ExpectTakesCommands()
    {
        main.Wylosujplansz1->trigger();
        EXPECT_TRUE(game.State().round.PracticeMode);
        EXPECT_EQ(game.State().phase, Phase::Playing);
        EXPECT_TRUE(main.isVisible());
    }
    Game game;
    TForm1 main{game};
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
    EXPECT_EQ(closer.reports[0].text, "I/O error 30: Read-only file system (Stat.dat)");
    program.ExpectTakesCommands();
    ExpectOnlyChanged({});
}

TEST_F(WindowFaults, AFailedSaveAfterASolvedBoardIsReportedAndTheWindowGoesOn)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    ModalCloser closer;
    Program program;
    program.Start();
    mounts.push_back(Mount::ReadOnly("Stat.dat"));
    program.main.Nowagra2->trigger();
    program.main.EImie->setText("Ewa");
    program.main.Wczytaj->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.State().phase == Phase::Playing; }, 5000))
        << "the pause before the first move ends";
    auto* junction = program.main.findChild<TPanel*>(QStringLiteral("P%1").arg(kSolvingJunction));
    for (int click = 0; click < kClicksToSolve; ++click)
        QTest::mouseClick(junction, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.reports.empty(); }, 5000)) << "the error is reported";
    ASSERT_EQ(closer.reports.size(), 1u);
    EXPECT_EQ(closer.reports[0].text, "I/O error 30: Read-only file system (Stat.dat)");
    EXPECT_EQ(GameInternals::PlayerRoster(program.game).LastBoard(2), 1) << "memory holds the progress the file could not take";
    program.ExpectTakesCommands();
    // The history records the solved board before its save; it is the only file written.
    ExpectOnlyChanged({"Historia.db", "Historia.db-shm", "Historia.db-wal"});
}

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
    EXPECT_EQ(closer.reports[0].text, "I/O error 21: Is a directory (Statx.dat)");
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
        EXPECT_EQ(closer.reports.back().text, "I/O error 21: Is a directory (Stat.dat)");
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
    EXPECT_EQ(closer.reports[0].text, "Inna kopia gry właśnie zapisuje plik Stat.dat. Ten zapis nie został wykonany.");
    program.ExpectTakesCommands();
}

} // namespace
} // namespace obrotki::test
