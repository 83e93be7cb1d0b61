// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Play as people play today, in the real window: the keyboard, the practice aids, the pause,
// the shortcuts and the remembered settings.

#include "EndToEnd.h"

#include <QProcess>
#include <QRect>

namespace obrotki::e2e {
namespace {

constexpr int kRightButton = 3;
// The keyboard's ring lies this far around a junction button's centre; its black lines are
// 10 and 11 pixels left of the centre.
constexpr int kCursorReach = 12;
constexpr int kCursorBlackOffset = 11;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWindowColour = 0xFFCACACA;

bool CursorAround(const QImage& client, int junction)
{
    return (client.pixel(JunctionCentre(junction) - QPoint(kCursorBlackOffset, 0)) & RGB_MASK) == (kBlack & RGB_MASK);
}

QImage View(const QImage& client) { return client.copy(QRect(kViewOrigin, QSize(kViewSize, kViewSize))); }

// Whether two pictures of the view agree beside the keyboard's ring around the solving junction,
// which a key shows even when it turns nothing.
bool SameBesideTheCursor(const QImage& a, const QImage& b)
{
    for (int y = 0; y < kViewSize; ++y)
        for (int x = 0; x < kViewSize; ++x)
            if (!Inside({x, y}, {kSolvingJunction}, kCursorReach) && (a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK))
                return false;
    return true;
}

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
        game->Key("F4");
        ASSERT_TRUE(WaitUntil([&] { return MiniatureShows(game->Client(), boards->Board(1)); }));
    }
    // A scored game for "Ola" whose first board is up, still in its two-second pause.
    void EnterScoredGame()
    {
        boards = test::ColourfulBoards({kSolvingJunction});
        WriteBoardFile("Plansze.dat", *boards);
        StartGame();
        game->Key("F2");
        Pause(300);
        game->Type("Ola");
        game->Key("Return");
        ASSERT_TRUE(WaitUntil([&] { return MiniatureShows(game->Client(), boards->Board(1)); }));
    }
    // The same, past the pause.
    void StartScoredGame()
    {
        EnterScoredGame();
        Pause(2300);
    }
    std::unique_ptr<BoardSet> boards;
};

TEST_F(Play, APracticeBoardIsSolvedByKeyboardAlone)
{
    StartPractice({kSolvingJunction});
    for (int i = 0; i < 3; ++i) {
        game->Key("space");
        Pause(120);
    }
    Pause(1000);
    const QImage client = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(client, PaintedView(boards->Board(1)), {kSolvingJunction}, kCursorReach), 0)
        << "solved";
    EXPECT_TRUE(CursorAround(client, kSolvingJunction)) << "the keyboard's cursor shows";
}

TEST_F(Play, ArrowsMoveTheCursorBetweenTwoJunctions)
{
    StartPractice({20, 44});
    game->Key("Down");
    ASSERT_TRUE(WaitUntil([&] { return CursorAround(game->Client(), 44); }));
    EXPECT_FALSE(CursorAround(game->Client(), 20));
    game->Key("Up");
    ASSERT_TRUE(WaitUntil([&] { return CursorAround(game->Client(), 20); }));
    const QImage before = View(game->SettledClient());
    game->Key("Return");
    EXPECT_TRUE(WaitUntil([&] { return !SamePixels(View(game->Client()), before); })) << "Enter turns junction 20";
    game->ClickClient(JunctionCentre(44));
    EXPECT_TRUE(WaitUntil([&] { return !CursorAround(game->Client(), 20); })) << "a turn by mouse hides the cursor";
}

// The one junction's block is scrambled a quarter turn clockwise away from the pattern, so a
// right click at the start would solve it; one click forward first keeps the board in play.
TEST_F(Play, ARightClickTurnsBackAndCtrlZTakesItBackInPractice)
{
    StartPractice({kSolvingJunction});
    game->ClickClient(JunctionCentre(kSolvingJunction));
    Pause(200);
    const QImage turned = View(game->SettledClient());
    game->ClickClient(JunctionCentre(kSolvingJunction), kRightButton);
    ASSERT_TRUE(WaitUntil([&] { return !SamePixels(View(game->Client()), turned); })) << "the right click turns";
    game->Key("ctrl+z");
    EXPECT_TRUE(WaitUntil([&] { return SamePixels(View(game->Client()), turned); })) << "Ctrl+Z takes it back";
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
// some thinking the board is as it was set up, three clicks solve it, and the seconds saved are
// those from the first click on.
TEST_P(ConfirmingAName, StartsTheGameWithoutAMove)
{
    boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    StartGame();
    game->Key("F2");
    Pause(300);
    game->Type("Ola");
    GetParam().confirm(*game);
    ASSERT_TRUE(WaitUntil([&] { return MiniatureShows(game->Client(), boards->Board(1)); }));
    const QImage setUp = View(game->SettledClient());
    Pause(2000 + 3000); // the pause, then three seconds of thinking
    EXPECT_TRUE(SamePixels(View(game->SettledClient()), setUp)) << "no turn";
    for (int click = 0; click < 3; ++click) {
        game->ClickClient(JunctionCentre(kSolvingJunction));
        Pause(120);
    }
    ASSERT_TRUE(WaitUntil([&] { return SavedSeconds(dir) >= 0; })) << "three clicks solve the board";
    EXPECT_LE(SavedSeconds(dir), 1) << "the thinking time is not counted";
}

INSTANTIATE_TEST_SUITE_P(Play, ConfirmingAName, ::testing::ValuesIn(kNameConfirmations),
                         [](const ::testing::TestParamInfo<NameConfirmation>& row) { return std::string(row.param.way); });

// A key pressed during the pause after a new game turns the board once the pause is over, and
// the round's clock runs from then on.
TEST_F(Play, AKeyPressedDuringThePauseTurnsAfterIt)
{
    EnterScoredGame();
    const QImage setUp = View(game->SettledClient());
    game->Key("space");
    Pause(300);
    EXPECT_TRUE(SamePixels(View(game->Client()), setUp)) << "held during the pause";
    EXPECT_TRUE(WaitUntil([&] { return !SamePixels(View(game->Client()), setUp); })) << "turned after it";
    Pause(1500);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    Pause(120);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    ASSERT_TRUE(WaitUntil([&] { return SavedSeconds(dir) >= 0; })) << "the key and two clicks solve the board";
    EXPECT_GE(SavedSeconds(dir), 1) << "the clock ran from the key's turn";
}

TEST_F(Play, AScoredGameRefusesTheAidsButTakesAClick)
{
    StartScoredGame();
    const QImage board = View(game->SettledClient());
    game->ClickClient(JunctionCentre(kSolvingJunction), kRightButton);
    game->Key("shift+space");
    game->Key("ctrl+z");
    Pause(400);
    EXPECT_TRUE(SameBesideTheCursor(View(game->SettledClient()), board)) << "no turn back in a scored game";
    game->ClickClient(JunctionCentre(kSolvingJunction));
    EXPECT_TRUE(WaitUntil([&] { return !SamePixels(View(game->Client()), board); }));
}

// The board is hidden while paused, and the seconds saved are those it was played.
TEST_F(Play, PauseHidesTheBoardAndHoldsTheClock)
{
    StartScoredGame();
    game->ClickClient(JunctionCentre(kSolvingJunction)); // the clock starts
    Pause(1300);
    game->Key("p");
    ASSERT_TRUE(WaitUntil([&] { return game->Client().pixel(JunctionCentre(kSolvingJunction)) == kWindowColour; }))
        << "the pause hides the board";
    const QImage paused = game->Client();
    for (QPoint p : {QPoint(30, 30), QPoint(200, 300), QPoint(540, 70)})
        EXPECT_EQ(paused.pixel(p), kWindowColour) << "no piece at " << p.x() << ", " << p.y();
    Pause(3000);
    game->Key("p");
    ASSERT_TRUE(WaitUntil([&] { return game->Client().pixel(JunctionCentre(kSolvingJunction)) != kWindowColour; }))
        << "P shows the board again";
    game->ClickClient(JunctionCentre(kSolvingJunction));
    Pause(150);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    ASSERT_TRUE(WaitUntil([&] { return SavedSeconds(dir) >= 0; })) << "the solved board is saved";
    EXPECT_LE(SavedSeconds(dir), 2) << "the three seconds of the pause are not counted";
}

// Another program takes the focus while the clock runs: the game pauses by itself, and P goes on.
TEST_F(Play, LosingTheFocusToAnotherProgramPauses)
{
    StartScoredGame();
    game->ClickClient(JunctionCentre(kSolvingJunction));
    QProcess other;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    other.setProcessEnvironment(env);
    other.start("xmessage", {"-geometry", "+700+600", "elsewhere"});
    QString otherWindow;
    ASSERT_TRUE(WaitUntil([&] {
        otherWindow = x.Xdotool({"search", "--onlyvisible", "--name", "^xmessage$"}).split('\n').front();
        return !otherWindow.isEmpty();
    })) << "the other program's window";
    x.Xdotool({"windowfocus", "--sync", otherWindow});
    EXPECT_TRUE(WaitUntil([&] { return game->Client().pixel(JunctionCentre(kSolvingJunction)) == kWindowColour; }))
        << "the game paused itself";
    other.kill();
    other.waitForFinished(3000);
    game->Key("p");
    EXPECT_TRUE(WaitUntil([&] { return game->Client().pixel(JunctionCentre(kSolvingJunction)) != kWindowColour; }));
}

// With a window manager, minimising the window pauses the game.
TEST_F(Play, MinimisingTheWindowPauses)
{
    StartScoredGame();
    QProcess manager;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    manager.setProcessEnvironment(env);
    manager.start("twm", {});
    if (!manager.waitForStarted(5000))
        GTEST_SKIP() << "twm is not installed";
    Pause(800);
    // Without its fonts (xfonts-base) twm leaves the window unmanaged, and nothing minimises it.
    if (!e2e::Run("xprop", {"-display", x.Display(), "-id", game->WindowId(), "WM_STATE"}).contains("window state"))
        GTEST_SKIP() << "twm did not take the window";
    ASSERT_TRUE(game->FindClientAgain()) << "the window in its frame";
    game->ClickClient(JunctionCentre(kSolvingJunction)); // the clock starts
    x.Xdotool({"windowminimize", "--sync", game->WindowId()});
    Pause(2500);
    x.Xdotool({"windowmap", "--sync", game->WindowId()});
    ASSERT_TRUE(game->FindClientAgain()) << "the window is back";
    EXPECT_TRUE(WaitUntil([&] { return game->Client().pixel(JunctionCentre(kSolvingJunction)) == kWindowColour; }))
        << "the game paused itself";
    game->Key("p");
    ASSERT_TRUE(WaitUntil([&] { return game->Client().pixel(JunctionCentre(kSolvingJunction)) != kWindowColour; }));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    Pause(150);
    game->ClickClient(JunctionCentre(kSolvingJunction));
    ASSERT_TRUE(WaitUntil([&] { return SavedSeconds(dir) >= 0; }));
    EXPECT_LE(SavedSeconds(dir), 1) << "the time away is not counted";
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
    QString menu;
    for (int attempt = 0; attempt < 3 && menu.isEmpty(); ++attempt) {
        game.Key("alt+u");
        WaitUntil([&] {
            const QStringList popups =
                x.Xdotool({"search", "--onlyvisible", "--class", "obrotki"}).split('\n', Qt::SkipEmptyParts);
            for (const QString& id : popups)
                if (id != game.WindowId())
                    menu = id;
            return !menu.isEmpty();
        }, 2000);
    }
    if (menu.isEmpty())
        return {};
    Pause(300);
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
    Pause(200);
    return shot;
}

TEST_F(Play, SettingsSurviveARestart)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    const QImage firstRun = SettingsMenu(x, *game);
    ASSERT_FALSE(firstRun.isNull());
    game->Key("alt+u");
    Pause(300);
    game->Key("Return"); // "Z dźwiękiem", the first entry: sound off
    Pause(300);
    const QImage changed = SettingsMenu(x, *game);
    ASSERT_FALSE(changed.isNull());
    EXPECT_FALSE(SamePixels(changed, firstRun)) << "the check mark went";
    game->Key("ctrl+q");
    ASSERT_TRUE(game->WaitForExit(5000));
    // The window went away in the middle of the chord; the server must not keep Ctrl down.
    x.Xdotool({"keyup", "ctrl", "q"});

    StartGame();
    const QImage nextRun = SettingsMenu(x, *game);
    ASSERT_FALSE(nextRun.isNull()) << "the settings menu opens";
    EXPECT_TRUE(SamePixels(nextRun, changed)) << "the next run starts with sound off";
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
    Pause(300);
    game->Key("Down");
    game->Key("Return"); // "Znaki kolorów"
    const TBoard& shown = boards->Board(1);
    // The scrambled board is shown, so compare it solved: three turns by keyboard.
    for (int i = 0; i < 3; ++i) {
        game->Key("space");
        Pause(120);
    }
    Pause(1000);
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
