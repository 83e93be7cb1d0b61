// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Play as people play today, in the real window: the keyboard, the practice aids, the pause,
// the shortcuts and the remembered settings.

#include "tests/e2e/EndToEnd.h"

#include <QDebug>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace obrotki::e2e {
namespace {

constexpr int kRightButton = 3;
// The keyboard's ring lies this far around a junction button's centre; its black lines are
// 10 and 11 pixels left of the centre.
constexpr int kCursorReach = 12;
constexpr int kCursorBlackOffset = 11;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWindowColour = 0xFFCACACA;
// "Pauza po przejściu do innego okna", the sixth entry of the settings menu.
constexpr int kPauseWhenAwayEntry = 5;

bool CursorAround(const QImage& client, int junction)
{
    return (client.pixel(JunctionCentre(junction) - QPoint(kCursorBlackOffset, 0)) & RGB_MASK) == (kBlack & RGB_MASK);
}

QImage View(const QImage& client) { return client.copy(QRect(kViewOrigin, QSize(kViewSize, kViewSize))); }

// The seconds saved for roster slot 1.
int SavedSeconds(const ScopedWorkDir& dir)
{
    const auto roster = ReadBytes(dir.Path() / "Stat.dat");
    return roster.size() == 484 ? roster[4 + 10] | (roster[4 + 11] << 8) : -1;
}

class Play : public EndToEnd {
protected:
    void StartPractice(std::initializer_list<int> junctions)
    {
        boards = test::ColourfulBoards(junctions);
        for (int n = 2; n <= kBoardCount; ++n)
            boards->Board(n) = boards->Board(1);
        WriteBoardFile("Plansze.dat", *boards);
        StartGame();
        boardNo = StartPracticeBoard();
        ASSERT_TRUE(MiniatureShows(game->SettledClient(), boards->Board(1)));
    }
    // A scored game for "Ola" whose first board is up and past its two-second pause; with
    // `pauseWhenAway`, the player has chosen first to pause when another window is active.
    void StartScoredGame(bool pauseWhenAway = false)
    {
        boards = test::ColourfulBoards({kSolvingJunction});
        WriteBoardFile("Plansze.dat", *boards);
        StartGame();
        if (pauseWhenAway)
            ChooseSetting(kPauseWhenAwayEntry);
        EndToEnd::StartScoredGame("Ola");
        boardNo = 1;
    }
    // The seconds the roster saved for the board in play, once it has been solved.
    int SecondsSaved()
    {
        const std::optional<QStringList> lines = game->WaitForEventStarting("saved Stat.dat slot=1 board=1 ");
        return lines ? lines->back().section("seconds=", 1).toInt() : -1;
    }
    // F2 and "Ola" typed in the name field, not yet confirmed.
    void TypeTheNameOfANewGame()
    {
        boards = test::ColourfulBoards({kSolvingJunction});
        WriteBoardFile("Plansze.dat", *boards);
        StartGame();
        game->Key("F2");
        game->Probe();
        game->Type("Ola");
    }
    // Chooses the entry `index` (from 0) of the settings menu with the keyboard.
    void ChooseSetting(int index)
    {
        game->Key("alt+u");
        ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
        for (int step = 0; step < index; ++step)
            game->Key("Down");
        game->Key("Return");
        ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
    }
    bool FramedByTwm(QProcess& manager) { return e2e::FramedByTwm(x, *game, manager); }
    // Whether the game has paused by itself in this run.
    bool PausedUnasked() const { return game->Events().filter(QRegularExpression("^phase Paused ")).size() > 0; }

    // Another program, run by `other`, shows its window and takes the keyboard focus.
    bool FocusAnotherProgram(QProcess& other)
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.Display());
        other.setProcessEnvironment(env);
        other.start("xmessage", {"-geometry", "+700+600", "elsewhere"});
        QString otherWindow;
        const bool shown = WaitUntil([&] {
            otherWindow = x.Xdotool({"search", "--onlyvisible", "--name", "^xmessage$"}).split('\n').front();
            return !otherWindow.isEmpty();
        });
        if (shown)
            x.Xdotool({"windowfocus", "--sync", otherWindow});
        return shown;
    }
    std::unique_ptr<BoardSet> boards;
    int boardNo = 0;
};

TEST_F(Play, APracticeBoardIsSolvedByKeyboardAlone)
{
    StartPractice({kSolvingJunction});
    for (int i = 0; i < 3; ++i)
        game->Key("space");
    const std::optional<QStringList> lines = game->WaitForEventStarting("solved ");
    ASSERT_TRUE(lines);
    EXPECT_EQ(Turns(*lines), QStringList(3, QStringLiteral("turn %1 cw").arg(kSolvingJunction)));
    WaitForTheEndOfFinal(boardNo);
    const QImage client = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(client, PaintedView(boards->Board(1)), {kSolvingJunction}, kCursorReach), 0)
        << "solved";
    EXPECT_TRUE(CursorAround(client, kSolvingJunction)) << "the keyboard's cursor shows";
}

TEST_F(Play, ArrowsMoveTheCursorBetweenTwoJunctions)
{
    StartPractice({20, 44});
    game->Key("Down");
    QImage client = game->SettledClient();
    EXPECT_TRUE(CursorAround(client, 44));
    EXPECT_FALSE(CursorAround(client, 20));
    game->Key("Up");
    client = game->SettledClient();
    EXPECT_TRUE(CursorAround(client, 20));
    game->Key("Return");
    EXPECT_EQ(Turns(game->Probe()), QStringList{"turn 20 cw"}) << "Enter turns junction 20";
    EXPECT_FALSE(SamePixels(View(game->Client()), View(client)));
    game->ClickClient(JunctionCentre(44));
    EXPECT_EQ(Turns(game->Probe()), QStringList{"turn 44 cw"});
    EXPECT_FALSE(CursorAround(game->Client(), 20)) << "a turn by mouse hides the cursor";
}

// The one junction's block is scrambled a quarter turn clockwise away from the pattern, so a
// right click at the start would solve it; one click forward first keeps the board in play.
TEST_F(Play, ARightClickTurnsBackAndCtrlZTakesItBackInPractice)
{
    StartPractice({kSolvingJunction});
    const QString junction = QString::number(kSolvingJunction);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    EXPECT_EQ(Turns(game->Probe()), QStringList{"turn " + junction + " cw"});
    const QImage turned = View(game->Client());
    game->ClickClient(JunctionCentre(kSolvingJunction), kRightButton);
    EXPECT_EQ(Turns(game->Probe()), QStringList{"turn " + junction + " ccw"}) << "the right click turns back";
    EXPECT_FALSE(SamePixels(View(game->Client()), turned));
    game->Key("ctrl+z");
    EXPECT_EQ(Turns(game->Probe()), QStringList()) << "a turn taken back is no turn";
    EXPECT_TRUE(SamePixels(View(game->Client()), turned)) << "Ctrl+Z takes it back";
}

// Each way of confirming a typed name, as the player's hands do it.
struct NameConfirmation {
    const char* way;
    void (*confirm)(Game& game);
};

void PrintTo(const NameConfirmation& confirmation, std::ostream* out) { *out << confirmation.way; }

constexpr QPoint kConfirmButton(144 + 24 + 48, 64 + 12); // "Zatwierdź" on the name panel

const NameConfirmation kNameConfirmations[] = {
    {"ReturnInTheField", [](Game& game) { game.Key("Return"); }},
    {"KeypadEnterInTheField", [](Game& game) { game.Key("KP_Enter"); }},
    {"ClickOnTheButton", [](Game& game) { game.ClickClient(kConfirmButton); }},
    {"SpaceOnTheFocusedButton",
     [](Game& game) {
         game.Key("Tab");
         game.Key("space");
     }},
};

class ConfirmingAName : public Play, public ::testing::WithParamInterface<NameConfirmation> {};

// The key or click that confirms the name starts the game and nothing else: after the pause and
// some thinking nothing has turned, sounded or started the clock, three clicks solve the board,
// and the seconds saved are those from the first click on.
TEST_P(ConfirmingAName, StartsTheGameWithoutAMove)
{
    TypeTheNameOfANewGame();
    GetParam().confirm(*game);
    ASSERT_TRUE(Reported(*game, "phase NewGamePause board=1 scored"));
    ASSERT_TRUE(Reported(*game, "phase Playing board=1 scored"));
    Pause(3000); // the player thinks
    const QStringList thinking = game->Probe();
    EXPECT_EQ(Turns(thinking), QStringList()) << "no turn";
    EXPECT_EQ(Starting(thinking, "sound "), QStringList()) << "no \"Ruch\"";
    EXPECT_EQ(Starting(thinking, "clock "), QStringList()) << "the clock waits for the first move";
    SolveBoard(1);
    EXPECT_LE(SecondsSaved(), 1) << "the thinking time is not counted";
}

INSTANTIATE_TEST_SUITE_P(Play, ConfirmingAName, ::testing::ValuesIn(kNameConfirmations),
                         [](const ::testing::TestParamInfo<NameConfirmation>& row) { return std::string(row.param.way); });

// A key pressed during the pause after a new game turns the board once the pause is over, and
// the round's clock runs from then on.
TEST_F(Play, AKeyPressedDuringThePauseTurnsAfterIt)
{
    TypeTheNameOfANewGame();
    game->Key("Return");
    ASSERT_TRUE(Reported(*game, "phase NewGamePause board=1 scored"));
    game->Key("space");
    const std::optional<QStringList> pause = game->WaitForEvent("phase Playing board=1 scored");
    ASSERT_TRUE(pause);
    EXPECT_EQ(Turns(*pause), QStringList()) << "held during the pause";
    const std::optional<QStringList> after = game->WaitForEventStarting("clock on");
    ASSERT_TRUE(after) << "the key's turn starts the clock";
    EXPECT_EQ(Turns(*after), QStringList{QStringLiteral("turn %1 cw").arg(kSolvingJunction)}) << "turned after it";
    Pause(1500); // the player thinks
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    const std::optional<QStringList> solved = game->WaitForEventStarting("solved board=1 ");
    ASSERT_TRUE(solved) << "the key and two clicks solve the board";
    EXPECT_EQ(Turns(*solved).size(), 2);
    EXPECT_GE(SecondsSaved(), 1) << "the clock ran from the key's turn";
}

TEST_F(Play, AScoredGameRefusesTheAidsButTakesAClick)
{
    StartScoredGame();
    const QImage board = View(game->SettledClient());
    game->ClickClient(JunctionCentre(kSolvingJunction), kRightButton);
    game->Key("shift+space");
    game->Key("ctrl+z");
    EXPECT_EQ(Turns(game->Probe()), QStringList()) << "no turn back in a scored game";
    // Shift+Space shows the keyboard's ring, turn or no turn.
    EXPECT_EQ(DifferingViewPixels(game->Client(), board, {kSolvingJunction}, kCursorReach), 0);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    EXPECT_EQ(Turns(game->Probe()), QStringList{QStringLiteral("turn %1 cw").arg(kSolvingJunction)});
    EXPECT_FALSE(SamePixels(View(game->Client()), board));
}

// The board is hidden while paused, and the seconds saved are those it was played.
TEST_F(Play, PauseHidesTheBoardAndHoldsTheClock)
{
    StartScoredGame();
    game->ClickClient(JunctionCentre(kSolvingJunction));
    ASSERT_TRUE(Reported(*game, "clock on"));
    Pause(1300); // the player thinks
    game->Key("p");
    ASSERT_TRUE(Reported(*game, "phase Paused board=1 scored"));
    const QImage paused = game->SettledClient();
    EXPECT_EQ(paused.pixel(JunctionCentre(kSolvingJunction)), kWindowColour) << "the pause hides the board";
    for (QPoint p : {QPoint(30, 30), QPoint(200, 300), QPoint(540, 70)})
        EXPECT_EQ(paused.pixel(p), kWindowColour) << "no piece at " << p.x() << ", " << p.y();
    Pause(3000); // the pause lasts
    game->Key("p");
    ASSERT_TRUE(Reported(*game, "phase Playing board=1 scored"));
    EXPECT_NE(game->SettledClient().pixel(JunctionCentre(kSolvingJunction)), kWindowColour) << "P shows the board again";
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    const int seconds = SecondsSaved();
    EXPECT_GE(seconds, 1) << "the second before the pause counts";
    EXPECT_LE(seconds, 2) << "the three seconds of the pause are not counted";
    EXPECT_EQ(SavedSeconds(dir), seconds);
}

// Another program takes the focus while the clock runs: with the choice made, the game pauses by
// itself, and P goes on.
TEST_F(Play, LosingTheFocusToAnotherProgramPauses)
{
    StartScoredGame(true);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    QProcess other;
    ASSERT_TRUE(FocusAnotherProgram(other)) << "the other program's window";
    ASSERT_TRUE(Reported(*game, "phase Paused board=1 scored")) << "the game paused itself";
    EXPECT_EQ(game->SettledClient().pixel(JunctionCentre(kSolvingJunction)), kWindowColour);
    other.kill();
    other.waitForFinished(3000);
    game->Key("p");
    ASSERT_TRUE(Reported(*game, "phase Playing board=1 scored"));
    EXPECT_NE(game->SettledClient().pixel(JunctionCentre(kSolvingJunction)), kWindowColour);
}

// With a window manager and the choice made, minimising the window pauses the game.
TEST_F(Play, MinimisingTheWindowPauses)
{
    StartScoredGame(true);
    QProcess manager;
    if (!FramedByTwm(manager))
        GTEST_SKIP() << "twm is not installed";
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game->FindClientAgain());
    game->ClickClient(JunctionCentre(kSolvingJunction));
    ASSERT_TRUE(Reported(*game, "clock on"));
    x.Xdotool({"windowminimize", "--sync", game->WindowId()});
    ASSERT_TRUE(Reported(*game, "phase Paused board=1 scored")) << "the game paused itself";
    Pause(2500); // the player is away
    x.Xdotool({"windowmap", "--sync", game->WindowId()});
    ASSERT_TRUE(Reported(*game, "painted Form1")) << "the window is back";
    ASSERT_TRUE(game->FindClientAgain());
    EXPECT_EQ(game->SettledClient().pixel(JunctionCentre(kSolvingJunction)), kWindowColour) << "still paused";
    game->Key("p");
    ASSERT_TRUE(Reported(*game, "phase Playing board=1 scored"));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    EXPECT_LE(SecondsSaved(), 1) << "the time away is not counted";
    manager.kill();
    manager.waitForFinished(3000);
}

// Without the choice, neither another program's window nor minimising pauses the game: the
// clock counts the time away.
TEST_F(Play, LosingTheFocusOrMinimisingDoesNotPauseUnasked)
{
    StartScoredGame();
    game->ClickClient(JunctionCentre(kSolvingJunction));
    ASSERT_TRUE(Reported(*game, "clock on"));

    QProcess other;
    ASSERT_TRUE(FocusAnotherProgram(other)) << "the other program's window";
    ASSERT_TRUE(Reported(*game, "inactive Form1")) << "the game saw the focus go";
    Pause(1200); // the player is away
    other.kill();
    other.waitForFinished(3000);
    game->Probe();
    EXPECT_FALSE(PausedUnasked()) << "no pause when the focus went";

    QProcess manager;
    if (!FramedByTwm(manager))
        GTEST_SKIP() << "twm is not installed";
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game->FindClientAgain());
    x.Xdotool({"windowminimize", "--sync", game->WindowId()});
    Pause(1200); // away again
    x.Xdotool({"windowmap", "--sync", game->WindowId()});
    ASSERT_TRUE(Reported(*game, "painted Form1")) << "the window is back";
    ASSERT_TRUE(game->FindClientAgain());
    game->Probe();
    EXPECT_FALSE(PausedUnasked()) << "no pause when minimised";
    EXPECT_NE(game->SettledClient().pixel(JunctionCentre(kSolvingJunction)), kWindowColour) << "the board shows";
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    EXPECT_GE(SecondsSaved(), 2) << "the time away counts";
    manager.kill();
    manager.waitForFinished(3000);
}

// The window's place and size on the screen, as the X server has them (xwininfo: xdotool counts
// the offset within a window manager's frame twice).
QRect WindowGeometry(const XServer& x, const QString& window)
{
    QRect area;
    const QString info = Run("xwininfo", {"-display", x.Display(), "-id", window});
    for (QString line : info.split('\n')) {
        line = line.trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (line.startsWith("Absolute upper-left X:"))
            area.moveLeft(value);
        if (line.startsWith("Absolute upper-left Y:"))
            area.moveTop(value);
        if (line.startsWith("Width:"))
            area.setWidth(value);
        if (line.startsWith("Height:"))
            area.setHeight(value);
    }
    return area;
}

// F11 covers the whole screen without a window manager, where Qt's own full screen would leave
// the window as it was; the lower corners show the window's colour around the game, and F11
// brings the window back to its place and size.
TEST_F(Play, F11CoversTheScreenWithoutAWindowManagerAndGoesBack)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    const QRect before = WindowGeometry(x, game->WindowId());
    const QRect screen(QPoint(0, 0), x.Screenshot().size());
    game->Key("F11");
    ASSERT_TRUE(WaitUntil([&] { return WindowGeometry(x, game->WindowId()) == screen; }))
        << "the window covers the screen, not " << QDebug::toString(WindowGeometry(x, game->WindowId())).toStdString();
    // The window is painted anew at its new size.
    const QPoint corners[] = {{2, screen.height() - 3}, {screen.width() - 3, screen.height() - 3}};
    EXPECT_TRUE(WaitUntil([&] {
        const QImage shot = x.Screenshot();
        return std::all_of(std::begin(corners), std::end(corners),
                           [&](QPoint corner) { return shot.pixel(corner) == kWindowColour; });
    })) << "the window's colour in the lower corners";
    game->Key("F11");
    ASSERT_TRUE(WaitUntil([&] { return WindowGeometry(x, game->WindowId()) == before; }))
        << "the window is back at its place and size";
}

// Under a window manager that knows no full screen of its own (twm), F11 still covers the screen
// exactly: the top-left corner shows the menu bar, not the manager's title bar above a window
// pushed down by it, and the lower corners the window's colour. The game keeps the keyboard, so
// that F11 or Escape, pressed with no window given the focus, brings the window back to its
// place and size within the manager's frame.
TEST_F(Play, F11CoversTheScreenExactlyUnderAWindowManagerAndGoesBack)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    QProcess manager;
    if (!FramedByTwm(manager))
        GTEST_SKIP() << "twm is not installed";
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game->FindClientAgain());
    const QRect before = WindowGeometry(x, game->WindowId());
    const QRgb menuBar = x.Screenshot().pixel(before.topLeft());
    ASSERT_NE(menuBar, x.Screenshot().pixel(before.topLeft() - QPoint(0, 2))) << "twm's frame lies above the window";
    const QRect screen(QPoint(0, 0), x.Screenshot().size());
    const QPoint corners[] = {{0, 0}, {2, screen.height() - 3}, {screen.width() - 3, screen.height() - 3}};
    const QRgb expected[] = {menuBar, kWindowColour, kWindowColour};
    for (const char* leaveKey : {"F11", "Escape"}) {
        SCOPED_TRACE(leaveKey);
        game->Probe();
        game->Key("F11");
        ASSERT_TRUE(WaitUntil([&] { return WindowGeometry(x, game->WindowId()) == screen; }))
            << "the window covers the screen, not "
            << QDebug::toString(WindowGeometry(x, game->WindowId())).toStdString();
        EXPECT_TRUE(WaitUntil([&] {
            const QImage shot = x.Screenshot();
            for (std::size_t n = 0; n < std::size(corners); ++n)
                if (shot.pixel(corners[n]) != expected[n])
                    return false;
            return true;
        })) << "the menu bar in the top-left corner, the window's colour in the lower ones";
        ASSERT_TRUE(WaitUntil([&] { return game->WindowActive("Form1"); })) << "the game keeps the keyboard";
        x.Xdotool({"key", leaveKey}); // to whichever window has the keyboard
        ASSERT_TRUE(WaitUntil([&] { return WindowGeometry(x, game->WindowId()) == before; }))
            << "the window is back at its place and size, not "
            << QDebug::toString(WindowGeometry(x, game->WindowId())).toStdString();
        ASSERT_TRUE(Reported(*game, "painted Form1"));
    }
    manager.kill();
    manager.waitForFinished(3000);
}

TEST_F(Play, CtrlQEndsTheProgramNormally)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    game->Key("ctrl+q");
    ASSERT_TRUE(game->WaitForExit(5000));
    EXPECT_EQ(game->ExitCode(), 0);
}

// The settings menu as it shows its check marks.
QImage SettingsMenu(const XServer& x, Game& game)
{
    game.Key("alt+u");
    if (!Reported(game, "painted Ustawienia1"))
        return {};
    QString menu;
    for (const QString& id : x.Xdotool({"search", "--onlyvisible", "--class", "obrotki"}).split('\n', Qt::SkipEmptyParts))
        if (id != game.WindowId())
            menu = id;
    if (menu.isEmpty())
        return {};
    const QStringList geometry = x.Xdotool({"getwindowgeometry", "--shell", menu}).split('\n');
    QRect area;
    for (const QString& line : geometry) {
        if (line.startsWith("X="))
            area.moveLeft(line.mid(2).toInt());
        if (line.startsWith("Y="))
            area.moveTop(line.mid(2).toInt());
        if (line.startsWith("WIDTH="))
            area.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT="))
            area.setHeight(line.mid(7).toInt());
    }
    const QImage shot = x.Screenshot().copy(area);
    game.Key("Escape");
    if (!Reported(game, "hidden Ustawienia1"))
        return {};
    return shot;
}

// The colour marks outlast a restart; the sound switch starts on again whatever it was.
TEST_F(Play, SettingsSurviveARestartButTheSoundStartsOn)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    const QImage firstRun = SettingsMenu(x, *game);
    ASSERT_FALSE(firstRun.isNull());
    ChooseSetting(0); // "Z dźwiękiem": sound off
    ChooseSetting(1); // "Znaki kolorów": marks on
    const QImage changed = SettingsMenu(x, *game);
    ASSERT_FALSE(changed.isNull());
    EXPECT_FALSE(SamePixels(changed, firstRun)) << "the check marks changed";
    game->Key("ctrl+q");
    ASSERT_TRUE(game->WaitForExit(5000));
    // The window went away in the middle of the chord; the server must not keep Ctrl down.
    x.Xdotool({"keyup", "ctrl", "q"});

    StartGame();
    const QImage nextRun = SettingsMenu(x, *game);
    ASSERT_FALSE(nextRun.isNull()) << "the settings menu opens";
    EXPECT_FALSE(SamePixels(nextRun, changed)) << "the next run starts with sound on";
    ChooseSetting(1); // marks off again
    const QImage marksOff = SettingsMenu(x, *game);
    ASSERT_FALSE(marksOff.isNull());
    EXPECT_TRUE(SamePixels(marksOff, firstRun)) << "the marks were remembered and the sound is on";
}

QImage PaintedWithMarks(const TBoard& board)
{
    BoardPainter painter(LoadSpriteSheet());
    painter.SetColourMarks(true);
    QImage view = MakeBoardPicture();
    painter.DrawBoard(view, board);
    return view;
}

TEST_F(Play, TheColourMarksShowOnEveryButtonOnceSwitchedOn)
{
    StartPractice({kSolvingJunction});
    const QImage plain = game->SettledClient();
    game->Key("alt+u");
    ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
    game->Key("Down");
    game->Key("Return"); // "Znaki kolorów"
    ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
    const TBoard& shown = boards->Board(1);
    // The scrambled board is shown, so compare it solved: three turns by keyboard.
    for (int i = 0; i < 3; ++i)
        game->Key("space");
    ASSERT_TRUE(game->WaitForEventStarting("solved "));
    WaitForTheEndOfFinal(boardNo);
    const QImage marked = game->SettledClient();
    marked.save(QString::fromStdString((dir.Path() / "colour-marks.png").string()));
    EXPECT_EQ(DifferingViewPixels(marked, PaintedWithMarks(shown), {kSolvingJunction}, kCursorReach), 0)
        << "the board is painted with its marks";
    EXPECT_GT(DifferingViewPixels(marked, PaintedView(shown), {kSolvingJunction}, kCursorReach), 1000)
        << "the marks change the picture";
    EXPECT_TRUE(MiniatureShows(marked, shown)) << "the miniature stays plain";
    EXPECT_FALSE(SamePixels(plain, marked));
}

} // namespace
} // namespace obrotki::e2e
