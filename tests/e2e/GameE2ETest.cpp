// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a real X server, driven as a player would drive it.

#include "tests/e2e/EndToEnd.h"
#include "tests/support/PulseAudio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace obrotki::e2e {
namespace {

TEST_F(EndToEnd, StartUpPaintsBoard37WithExactlyItsJunctionButtons)
{
    auto boards = test::ColourfulBoards({});
    // Junctions counts from 0 and the buttons from 1, so elements 0, 20 and 63 are the buttons 1,
    // 21 and 64 that the checks below name.
    boards->Board(37).Junctions[0] = 1;
    boards->Board(37).Junctions[20] = 1;
    boards->Board(37).Junctions[63] = 1;
    WriteBoardFile("Plansze.dat", *boards);
    StartGame();
    const QImage client = game->SettledClient();
    client.save(QString::fromStdString((dir.Path() / "start.png").string()));
    EXPECT_EQ(DifferingViewPixels(client, PaintedView(boards->Board(37)), {1, 21, 64}), 0);
    // Both directions count: the three active centres must have the button colour, and every other
    // centre must not, so an extra button fails the test as surely as a missing one.
    for (int n = 1; n <= kJunctionCount; ++n) {
        const bool active = n == 1 || n == 21 || n == 64;
        EXPECT_EQ(client.pixel(JunctionCentre(n)) == 0xFFD7D700, active) << "junction " << n;
    }
    // Junction 21 has a button here, so an empty list of turns means the click was ignored, not
    // that it missed.
    game->ClickClient(JunctionCentre(21));
    EXPECT_EQ(Turns(game->Probe()), QStringList()) << "the demonstration takes no moves";
    EXPECT_TRUE(SamePixels(game->Client(), client));
}

TEST_F(EndToEnd, WithoutABoardFileTheWindowOpensEmpty)
{
    StartGame();
    const QImage client = game->SettledClient();
    // The empty button list leaves no pixel out: the whole view must equal a picture on which no
    // board was drawn.
    EXPECT_EQ(DifferingViewPixels(client, MakeBoardPicture(), {}), 0);
    EXPECT_TRUE(game->IsRunning());
}

TEST_F(EndToEnd, AShortBoardFileEndsTheProgramAfterItsMessage)
{
    WriteBytes("Plansze.dat", std::vector<unsigned char>(30603, 0));
    // StartGame would wait for the main window and fail, because here the message box comes first.
    game = std::make_unique<Game>(x, dir.Path());
    const QString box = FindWindow(x, "^Błąd!$");
    ASSERT_FALSE(box.isEmpty()) << "the message box did not appear";
    // With --sync xdotool returns after the focus has moved, so the Return that follows reaches
    // the box.
    x.Xdotool({"windowfocus", "--sync", box});
    x.Xdotool({"key", "Return"});
    EXPECT_TRUE(game->WaitForExit(5000)) << "the program must end after OK";
}

TEST_F(EndToEnd, APracticeBoardIsSolvedByThreeClicks)
{
    auto boards = test::ColourfulBoards({kSolvingJunction});
    // The program picks the practice board's number. With every board a copy of board 1, `target`
    // is the right picture whichever number comes back.
    for (int n = 2; n <= kBoardCount; ++n)
        boards->Board(n) = boards->Board(1);
    WriteBoardFile("Plansze.dat", *boards);
    const TBoard& target = boards->Board(1);
    StartGame();
    const int boardNo = StartPracticeBoard();
    QImage client = game->SettledClient();
    EXPECT_TRUE(MiniatureShows(client, target));
    // This count must be above zero, or the comparison with zero after solving would prove
    // nothing. The button is left out of both because the painted target has none.
    EXPECT_GT(DifferingViewPixels(client, PaintedView(target), {kSolvingJunction}), 0) << "scrambled";
    SolveBoard(boardNo);
    WaitForTheEndOfFinal(boardNo); // "Final" plays before the round's time is cleared
    client = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(client, PaintedView(target), {kSolvingJunction}), 0) << "solved";
    game->ClickClient(JunctionCentre(kSolvingJunction));
    EXPECT_EQ(Turns(game->Probe()), QStringList()) << "a solved practice board takes no more moves";
    EXPECT_TRUE(SamePixels(game->Client(), client));
    // Statx.dat holds the ranking, which a practice board must not even create.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Statx.dat"));
}

// The program alone in its directory, without the sound player and history window plug-ins:
// the board's phases last as long as ever, F5 says the window is missing, and the game goes on.
TEST_F(EndToEnd, WithoutItsPlugInsTheGameIsSilentAndSaysTheHistoryWindowIsMissing)
{
    QTemporaryDir programDir;
    ASSERT_TRUE(programDir.isValid());
    const QString program = programDir.filePath(QStringLiteral("obrotki"));
    // The binary is copied by itself into a fresh directory, so nothing that normally lies beside
    // it is there. QFile::copy keeps the permissions, and the copy can be run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(OBROTKI_BINARY), program));
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    game = std::make_unique<Game>(x, dir.Path(), 1, QProcessEnvironment(), program);
    ASSERT_TRUE(game->WaitForWindow()) << "the main window did not appear";

    const int boardNo = StartPracticeBoard();
    SolveBoard(boardNo);
    WaitForTheEndOfFinal(boardNo);
    game->Key("F5");
    const std::optional<QStringList> lines = game->WaitForEventStarting(QStringLiteral("shown "));
    ASSERT_TRUE(lines) << "F5 showed nothing";
    EXPECT_EQ(lines->back(), QStringLiteral("shown HistoryWindowMissing"));
    const QString box = FindWindow(x, "^Historia$");
    ASSERT_FALSE(box.isEmpty()) << "the message is not on the screen";
    x.Xdotool({"windowfocus", "--sync", box});
    x.Xdotool({"key", "Return"});
    // The message has the keyboard until it is hidden; waiting for that report lets the next F4 go
    // to the main window.
    ASSERT_TRUE(Reported(*game, "hidden HistoryWindowMissing"));
    // StartPracticeBoard returns 0 when no board begins, so a positive number means that F4
    // worked.
    EXPECT_GT(StartPracticeBoard(), 0) << "the game goes on";
}

TEST_F(EndToEnd, AGameIsSavedAfterEveryBoardAndContinuedAfterARestart)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    StartGame(QuickPhases());
    StartScoredGame("Żółć");
    EXPECT_TRUE(MiniatureShows(game->SettledClient(), boards->Board(1)));
    SolveGameBoard(2);
    SolveBoard(2);
    ASSERT_TRUE(game->WaitForEventStarting("saved Stat.dat slot=1 board=2 ")) << "board 2 is saved";
    game->Kill();

    const auto roster = ReadBytes(dir.Path() / "Stat.dat");
    ASSERT_EQ(roster.size(), 484u);
    EXPECT_EQ(roster[0], 1) << "one player";
    const std::vector<unsigned char> name(roster.begin() + 4, roster.begin() + 9);
    EXPECT_EQ(name, (std::vector<unsigned char>{4, 0xAF, 0xF3, 0xB3, 0xE6})) << "Żółć in Windows-1250";
    EXPECT_EQ(roster[4 + 12], 2) << "the last board solved";

    StartGame(QuickPhases());
    game->Key("F3");
    game->Probe();
    game->ClickClient({144 + 8 + 20, 32 + 8});
    ASSERT_TRUE(Reported(*game, "phase NewGamePause board=3 scored")) << "the game goes on at board 3";
    EXPECT_TRUE(MiniatureShows(game->SettledClient(), boards->Board(3)));
}

} // namespace
} // namespace obrotki::e2e

namespace obrotki::e2e {
namespace {


TEST_F(EndToEnd, ALongerBoardFileStartsNormally)
{
    auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    auto bytes = ReadBytes(dir.Path() / "Plansze.dat");
    // The tail is filled with a value other than zero, so that any of it read as board data could
    // show in the picture.
    bytes.resize(bytes.size() + 777, 0x5A);
    WriteBytes("Plansze.dat", bytes);
    StartGame();
    EXPECT_EQ(DifferingViewPixels(game->SettledClient(), PaintedView(boards->Board(37)), {kSolvingJunction}), 0);
}

TEST_F(EndToEnd, ABadCellIsReportedAndTheProgramGoesOn)
{
    auto boards = test::ColourfulBoards({kSolvingJunction});
    boards->Board(37).Cells[4][4] = TCell{1, 'a'};
    WriteBoardFile("Plansze.dat", *boards);
    game = std::make_unique<Game>(x, dir.Path());
    const QString box = FindWindow(x, "^Obrotki$");
    ASSERT_FALSE(box.isEmpty()) << "the error report did not appear";
    x.Xdotool({"windowfocus", "--sync", box});
    ASSERT_TRUE(WaitUntil([&] { return game->WindowActive("ErrorReport"); })) << "the report never had the keyboard";
    x.Xdotool({"key", "Return"});
    ASSERT_TRUE(game->WaitForWindow());
    EXPECT_TRUE(game->IsRunning());
    // A scored game's first board, which is whole; a practice board could be the damaged one.
    StartScoredGame("Ola");
    EXPECT_EQ(game->SettledClient().pixel(JunctionCentre(kSolvingJunction)), 0xFFD7D700u)
        << "after the report the game takes commands";
}

TEST_F(EndToEnd, EscapeClosesWhatIsOpen)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    StartGame();
    // This picture serves twice: the client area must differ from it while the name panel is open
    // and match it exactly once the panel is hidden.
    const QImage idle = game->SettledClient();
    game->Key("F2");
    ASSERT_FALSE(SamePixels(game->SettledClient(), idle)) << "the name panel opens";
    game->Key("Escape");
    EXPECT_TRUE(SamePixels(game->SettledClient(), idle)) << "Escape hides the name panel";

    game->Key("F1");
    ASSERT_TRUE(Reported(*game, "painted Form2")) << "the help window opens";
    const QString help = FindWindow(x, "^Pomoc$");
    ASSERT_FALSE(help.isEmpty());
    // The help window is a separate X window, unlike the name panel inside the client area, so it
    // needs the focus before Escape is sent.
    x.Xdotool({"windowfocus", "--sync", help});
    x.Xdotool({"key", "Escape"});
    ASSERT_TRUE(Reported(*game, "hidden Form2")) << "Escape closes the help window";
    EXPECT_TRUE(StartPracticeBoard()) << "after the help window closed, the main window takes commands again";
}


// With no window manager to hand it over, the main window takes the keyboard itself: when it is
// first shown, and when a window of its own that had the keyboard closes. A key typed then, with
// nothing giving the window the focus, reaches it.
TEST_F(EndToEnd, TheMainWindowTakesTheKeyboardWhenShownAndWhenItsWindowCloses)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    EXPECT_TRUE(WaitUntil([&] { return game->WindowActive("Form1"); })) << "the window shown first";
    game->Key("F1");
    ASSERT_TRUE(Reported(*game, "painted Form2")) << "the help window opens";
    const QString help = FindWindow(x, "^Pomoc$");
    ASSERT_FALSE(help.isEmpty());
    x.Xdotool({"windowfocus", "--sync", help});
    ASSERT_TRUE(WaitUntil([&] { return game->WindowActive("Form2"); }));
    x.Xdotool({"key", "Escape"});
    ASSERT_TRUE(Reported(*game, "hidden Form2"));
    EXPECT_TRUE(WaitUntil([&] { return game->WindowActive("Form1"); })) << "the help window closed";
    x.Xdotool({"key", "F4"});
    EXPECT_TRUE(game->WaitForEventStarting("phase Playing board=")) << "F4 reached the main window";
}

TEST_F(EndToEnd, CaptionsAreExactlyTheProgramsTitles)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    EXPECT_EQ(NetWmName(x, game->WindowId()), "Obrotki 1.0");
    game->Key("F2");
    game->Probe();
    game->Key("Return"); // no name typed
    // The pattern has no end anchor, so a caption with something after the word is found too, and
    // the exact comparison below then rejects it.
    const QString box = FindWindow(x, "^Błąd");
    ASSERT_FALSE(box.isEmpty()) << "the message box did not appear";
    EXPECT_EQ(NetWmName(x, box), "Błąd");
}

// A whole game of 100 boards ends in the statistics window and enters the ranking. Its timed
// phases pass twenty times faster; the sound tests below play "Final" and "Koniec" at their
// real lengths.
TEST_F(EndToEnd, AWholeGameEntersTheRanking)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    StartGame(QuickPhases());
    StartScoredGame("Ola");
    for (int board = 1; board < kBoardCount; ++board)
        SolveGameBoard(board + 1);
    SolveBoard(kBoardCount);
    // "Koniec" plays, then the statistics window opens over the main window.
    ASSERT_TRUE(Reported(*game, "phase Finished board=100 scored"));
    ASSERT_TRUE(Reported(*game, "statistics entered place=1"));
    ASSERT_TRUE(Reported(*game, "painted FStat"));
    ASSERT_FALSE(FindWindow(x, "^Statystyka$").isEmpty());
    const auto ranking = ReadBytes(dir.Path() / "Statx.dat");
    EXPECT_EQ(std::vector<unsigned char>(ranking.begin(), ranking.begin() + 4), (std::vector<unsigned char>{3, 'O', 'l', 'a'}));
    const int seconds = ranking[10] | ranking[11] << 8;
    EXPECT_LT(seconds, 64000);
    EXPECT_EQ(ranking[12], 1) << "place 2 is still empty";
    EXPECT_EQ(ranking[13], 'x');
    const auto roster = ReadBytes(dir.Path() / "Stat.dat");
    EXPECT_EQ(roster[4 + 12], 0) << "the finished game's slot is reset";
    EXPECT_EQ(roster[4 + 10], 0);
    EXPECT_EQ(roster[4 + 1], 'O') << "and keeps its name";
}

} // namespace
} // namespace obrotki::e2e

namespace obrotki::e2e {
namespace {

// What a player hears from the real window, recorded from the null sink of a PulseAudio server
// of the test's own. The move click is switched off first, so only the sounds of solved boards,
// which play whatever the switch says, reach the sink.
class EndToEndSound : public EndToEnd {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the body can rely on `server`
        // and `game` being set.
        if (const auto missing = test::MissingPulseTool())
            GTEST_SKIP() << missing->toStdString() << " is not installed";
        ASSERT_TRUE(runtimeDir.isValid());
        server.emplace(runtimeDir.path());
        ASSERT_TRUE(server->WaitUntilReady()) << "PulseAudio did not start";
        game = std::make_unique<Game>(x, dir.Path(), 1, server->ClientEnvironment());
    }

    void StartGameWithoutMoveClicks()
    {
        ASSERT_TRUE(game->WaitForWindow()) << "the main window did not appear";
        // Each key waits for the menu's report: "d" means the sound switch only while the menu is
        // open, and later keys must not land in it.
        game->Key("alt+u");
        ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
        game->Key("d"); // Ustawienia, Z dźwiękiem
        ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
    }

    // Seconds of sound heard while the player solves the board in play, recorded until
    // `quietAfter` seconds after the last click.
    std::optional<double> HeardWhileSolving(int boardNo, const char* name, double quietAfter)
    {
        test::MonitorRecording recording(server->ClientEnvironment(), runtimeDir.filePath(name));
        // Half a second must have been recorded before the first click, or the beginning of the
        // sound could be cut off and the measured length come out short.
        EXPECT_TRUE(recording.WaitForMoreSound(0.5)) << "no data from the monitor";
        SolveBoard(boardNo);
        // `quietAfter` has to exceed the length of the sound, or its end would be missing: the
        // tests pass 1.5 for 0.58 seconds and 5.5 for 4.03.
        EXPECT_TRUE(recording.WaitForMoreSound(quietAfter));
        recording.Stop();
        return test::AudibleLength(recording.Samples());
    }

    QTemporaryDir runtimeDir;
    // Declared after `runtimeDir`, the server is destroyed first, while its directory still
    // exists. It is optional because it needs that directory's path, and it stays empty when the
    // test is skipped.
    std::optional<test::PulseServer> server;
};

// The sounds' lengths in their files, and how far the sink's recording may stray from them.
constexpr double kFinalSeconds = 0.58;
constexpr double kKoniecSeconds = 4.03;
constexpr double kHeardTolerance = 0.05;
// The silence after "Final" before the next board of a scored game.
constexpr double kPauseBeforeNextBoardSeconds = 2.0;

TEST_F(EndToEndSound, ASolvedPracticeBoardPlaysFinalWhole)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGameWithoutMoveClicks();
    const int boardNo = StartPracticeBoard();
    const std::optional<double> heard = HeardWhileSolving(boardNo, "final.wav", 1.5);
    ASSERT_TRUE(heard.has_value()) << "nothing was heard";
    // The accepted range is 0.53 to 0.63 seconds, so a sound cut short fails as well as one that
    // is missing.
    EXPECT_NEAR(*heard, kFinalSeconds, kHeardTolerance);
}

// Between two boards of a scored game "Final" plays and then two seconds pass before the next
// board takes turns, at their real length: the silence between the two boards' "Final" lasts
// those two seconds and the time the clicks on the next board take.
TEST_F(EndToEndSound, TheNextBoardOfAGameComesTwoSecondsAfterFinal)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGameWithoutMoveClicks();
    StartScoredGame("Ola");
    test::MonitorRecording recording(server->ClientEnvironment(), runtimeDir.filePath("pause.wav"));
    ASSERT_TRUE(recording.WaitForMoreSound(0.5)) << "no data from the monitor";
    SolveGameBoard(2);
    SolveBoard(2);
    EXPECT_TRUE(recording.WaitForMoreSound(1.5));
    recording.Stop();
    const std::optional<double> silence = test::LongestSilence(recording.Samples());
    ASSERT_TRUE(silence.has_value()) << "nothing was heard";
    EXPECT_GE(*silence, kPauseBeforeNextBoardSeconds - kHeardTolerance);
}

TEST_F(EndToEndSound, TheLastBoardOfAGamePlaysKoniecWhole)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    // Ola has solved 99 boards in 1000 seconds.
    std::vector<unsigned char> roster(484, 0);
    roster[0] = 1;
    // The slot has the layout the game saves: name length and letters, the seconds in bytes 10 and
    // 11 with the low byte first (232 + 3 * 256 = 1000), and the last board solved in byte 12.
    const unsigned char slot[] = {3, 'O', 'l', 'a', 0, 0, 0, 0, 0, 0, 1000 & 0xFF, 1000 >> 8, 99, 0, 0, 0};
    std::copy(std::begin(slot), std::end(slot), roster.begin() + 4);
    WriteBytes(dir.Path() / "Stat.dat", roster);

    StartGameWithoutMoveClicks();
    game->Key("F3");
    game->Probe();
    game->ClickClient({144 + 8 + 20, 32 + 8});
    // With 99 boards solved the game resumes at board 100. The clicks must wait for Playing,
    // because the pause before the board comes first.
    ASSERT_TRUE(Reported(*game, "phase Playing board=100 scored"));
    const std::optional<double> heard = HeardWhileSolving(100, "koniec.wav", 5.5);
    ASSERT_TRUE(heard.has_value()) << "nothing was heard";
    // Three times the tolerance allows 3.88 to 4.18 seconds.
    EXPECT_NEAR(*heard, kKoniecSeconds, 3 * kHeardTolerance) << "its fading end sinks below the threshold";
    EXPECT_FALSE(FindWindow(x, "^Statystyka$").isEmpty()) << "the statistics window follows the tune";
}

} // namespace
} // namespace obrotki::e2e
