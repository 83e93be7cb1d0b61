// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Junctions.h"
#include "core/Random.h"
#include "core/Turns.h"
#include "draw/Palette.h"
#include "session/SettingsStore.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/TempDir.h"
#include "ui/editor/EdytorPlansz.h"
#include "ui/main/Glowne.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardSetsWindow.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>

namespace obrotki {
namespace {

using test::ColourfulBoards;
using test::FreshSettings;
using test::ScopedWorkDir;
using test::SettingsFile;
using test::WriteBoardFile;

// Closes the next message box as soon as it shows and tells what it said. It watches only
// while it lives, so a test's watcher never meets another test's box.
class ModalBox : public QObject {
public:
    // Installed on the application object, the filter sees the events of widgets made after it as
    // well, so it can be set up before the box exists.
    ModalBox() { qApp->installEventFilter(this); }
    ~ModalBox() override { qApp->removeEventFilter(this); }

    QString title, text;
    bool seen = false;

protected:
    // Acts on the first Show event of a QMessageBox and on none after it, because `seen` then ends
    // the call early. A second box would stay open, so a test that expects another needs a new
    // watcher. Each path returns false: the event still reaches its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (seen || !box || event->type() != QEvent::Show)
            return false;
        seen = true;
        title = box->windowTitle();
        text = box->text();
        // Queued, because the box is still in the middle of its Show event here. The accept runs
        // when the event loop next turns, which also works inside the loop of a box that blocks
        // its caller.
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
        return false;
    }
};

// The caller has to keep the returned pointer for as long as a box may show; a dropped result
// takes the filter away at once and leaves the box open.
std::unique_ptr<ModalBox> CloseNextModalBox() { return std::make_unique<ModalBox>(); }

// Gives each test its own settings, working directory and Game. Show makes a visible window on
// that Game; a test that needs no visible window builds a TForm1 itself. Files that start-up
// should find, such as Plansze.dat or Stat.dat, have to be written before the window is made.
class MainWindow : public ::testing::Test {
protected:
    std::unique_ptr<TForm1> Show()
    {
        auto window = std::make_unique<TForm1>(game);
        window->show();
        return window;
    }
    // Finds the buttons by their object names, P1 upwards, and so returns ascending numbers.
    // isVisible is also false for a child of a window that is not shown, so the answer means
    // something only after Show.
    std::vector<int> VisibleJunctions(TForm1& window)
    {
        std::vector<int> visible;
        for (int n = 1; n <= kJunctionCount; ++n)
            if (window.findChild<TPanel*>(QStringLiteral("P%1").arg(n))->isVisible())
                visible.push_back(n);
        return visible;
    }
    // How often the game played the move sound.
    long RuchPlayed() const { return std::count(sounds.calls.begin(), sounds.calls.end(), "sound Ruch"); }
    // Types a name into the name panel that F2 opens.
    void TypeName(TForm1& window, const char* name)
    {
        // F2 is a menu shortcut, and Qt matches shortcuts only in the active window, so the key
        // would be lost without this wait. A failed ASSERT leaves just this helper, not the test
        // that called it.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F2);
        ASSERT_TRUE(window.NamePanelOpen());
        QTest::keyClicks(window.EImie, name);
    }
    // Waits until the pause after a new game is over and what it held has been handed on.
    bool PauseAfterNewGameOver()
    {
        // The pause takes about two seconds; the limit of 4000 ms leaves room for a slow machine
        // and turns a pause that never ends into a false result instead of a hang.
        if (!QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 4000))
            return false;
        // The moves held during the pause are handed on as posted events; sending them here lets
        // the caller check their results straight away.
        QCoreApplication::sendPostedEvents();
        return true;
    }
    FreshSettings settings;
    ScopedWorkDir dir;
    // The order of these three members matters. `sounds` is bound to the object while soundOutput
    // still owns it, then `game` takes the object over and leaves soundOutput null. The reference
    // stays good because the object itself does not move.
    std::unique_ptr<test::FakeRound> soundOutput = std::make_unique<test::FakeRound>();
    const test::FakeRound& sounds = *soundOutput; // what the game played
    Game game{std::move(soundOutput)};
};

// A key as the player types it: to the control with the keyboard focus.
void PressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Without a focused control the key goes to the window itself, as QTest needs a widget to send
    // it to.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, static_cast<Qt::Key>(key),
                    modifiers);
}

TEST_F(MainWindow, ControlsSitWhereTheLayoutPutsThem)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({1}));
    TForm1 window(game);
    // The round panels and the name panel are made on demand. Without these two calls findChild
    // would return null for PanelRunda, GraczPanel, PanelDane and the controls on them.
    window.EnsureRoundPanels();
    window.NamePanel();
    struct Case { const char* name; const char* parent; QRect geometry; };
    const Case cases[] = {
        {"ClrBevel3", "ClientArea", {0, 0, 632, 463}},   {"ClrBevel2", "ClientArea", {470, 5, 147, 148}},
        {"ClrBevel1", "ClientArea", {6, 6, 450, 450}},   {"Im2", "ClientArea", {8, 8, 446, 446}},
        {"Image2", "ClientArea", {520, 320, 57, 89}},    {"P1", "ClientArea", {83, 83, 16, 16}},
        {"P8", "ClientArea", {363, 83, 16, 16}},         {"P9", "ClientArea", {83, 123, 16, 16}},
        {"P64", "ClientArea", {363, 363, 16, 16}},       {"Panel1", "ClientArea", {472, 8, 142, 142}},
        {"Image1", "Panel1", {1, 1, 140, 140}},          {"PanelRunda", "ClientArea", {472, 160, 145, 52}},
        {"Label4", "PanelRunda", {21, 12, 52, 13}},      {"Label2", "PanelRunda", {21, 28, 43, 13}},
        {"GraczPanel", "ClientArea", {472, 216, 145, 52}}, {"Label1", "GraczPanel", {8, 12, 33, 13}},
        {"ImGracza", "GraczPanel", {43, 12, 97, 13}},    {"Label3", "GraczPanel", {9, 28, 65, 13}},
        {"PanelDane", "ClientArea", {144, 0, 153, 169}}, {"NapisPanel", "PanelDane", {16, 8, 121, 13}},
        {"ClrBevel4", "PanelDane", {1, 1, 151, 167}},    {"ListaGraczy", "PanelDane", {8, 32, 129, 129}},
        {"EImie", "PanelDane", {16, 32, 121, 21}},       {"Wczytaj", "PanelDane", {24, 64, 97, 25}},
    };
    for (const Case& c : cases) {
        auto* control = window.findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        // The geometry is relative to the parent, so the parent is checked with it. Label4 at (21,
        // 12) in PanelRunda, itself at (472, 160), lies at (493, 172) of ClientArea.
        EXPECT_EQ(control->parentWidget()->objectName(), c.parent) << c.name;
        EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(window.centralWidget()->size(), QSize(632, 463));
    EXPECT_EQ(window.windowTitle(), "Obrotki 1.0");
    EXPECT_EQ(window.findChild<QLineEdit*>("EImie")->maxLength(), 8);
}

TEST_F(MainWindow, TheNamePanelLiesAboveTheBoardAndTheJunctionButtons)
{
    TForm1 window(game);
    // Makes and opens the name panel, which otherwise would not be among the children yet.
    window.Kontynuacja1Click();
    QWidget* client = window.centralWidget();
    // Qt stacks siblings in the order of the child list: a later one is drawn over an earlier one.
    // An index can therefore stand for a layer.
    const QObjectList& order = client->children();
    auto position = [&](const char* name) { return order.indexOf(window.findChild<QWidget*>(name)); };
    EXPECT_LT(position("ClrBevel3"), position("Im2"));
    EXPECT_LT(position("Im2"), position("P1"));
    EXPECT_LT(position("P64"), position("PanelDane"));
    // The point is 6 pixels inside the panel, whose left edge is at 144, and short of ListaGraczy,
    // which begins at 8. It also lies on Im2, so the answer tells which of the two is on top.
    EXPECT_EQ(client->childAt(150, 100), window.findChild<QWidget*>("PanelDane")) << "the panel is on top where it overlaps";
}

TEST_F(MainWindow, TheMenuHasItsCaptionsShortcutsAndCheckMarks)
{
    TForm1 window(game);
    struct Case { const char* name; const char* caption; QKeySequence shortcut; };
    const Case cases[] = {
        {"Nowagra2", "&Nowa gra", QKeySequence(Qt::Key_F2)},
        {"Kontynuacja1", "&Kontynuacja", QKeySequence(Qt::Key_F3)},
        {"Wylosujplansz1", "&Wylosuj planszę", QKeySequence(Qt::Key_F4)},
        {"Edytorplansz1", "&Edytor plansz", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Pauza1", "&Pauza", QKeySequence(Qt::Key_P)},
        {"Cofnij1", "&Cofnij", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Ponow1", "Ponów", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Odnowa1", "&Od nowa", QKeySequence()},
        {"Podpowiedz1", "Po&dpowiedź", QKeySequence(Qt::Key_H)},
        {"Pokazrozwiazanie1", "Pokaż &rozwiązanie", QKeySequence(Qt::SHIFT | Qt::Key_H)},
        {"Powtorka1", "Powtórka", QKeySequence()},
        {"Zamknij1", "Zamknij", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Zdwikiem1", "Z &dźwiękiem", QKeySequence()},
        {"Znakikolorow1", "&Znaki kolorów", QKeySequence()},
        {"Pokazpar1", "Pokaż p&ar", QKeySequence()},
        {"Pauzapoprzejsciu1", "Pauza po przejściu do &innego okna", QKeySequence()},
        {"Klasyczny1", "&Klasyczny", QKeySequence()},
        {"Ciemny1", "&Ciemny", QKeySequence()},
        {"JakPulpit1", "Jak &pulpit", QKeySequence()},
        {"Bezzegara1", "&Bez zegara", QKeySequence()},
        {"PelnyEkran1", "Pełny &ekran", QKeySequence(Qt::Key_F11)},
        {"Statystyka1", "&Statystyka", QKeySequence()},
        {"Oprogramie1", "&Pomoc", QKeySequence(Qt::Key_F1)},
    };
    for (const Case& c : cases) {
        auto* action = window.findChild<QAction*>(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(action->shortcut(), c.shortcut) << c.name;
    }
    // shortcut() in the loop above gives just the first key of an action; the second one for a new
    // game has to be looked up in the whole list.
    EXPECT_TRUE(window.Nowagra2->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_N)));
    const QList<QAction*> bar = window.MainMenu1->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "&Gra");
    EXPECT_EQ(bar[1]->text(), "&Ustawienia");
    EXPECT_EQ(bar[2], window.Statystyka1);
    EXPECT_EQ(bar[3], window.Oprogramie1);
    EXPECT_TRUE(window.Zdwikiem1->isChecked());
    EXPECT_FALSE(window.Znakikolorow1->isChecked());
    EXPECT_FALSE(window.Pokazpar1->isChecked());
    EXPECT_TRUE(window.Pauzapoprzejsciu1->isCheckable());
    EXPECT_FALSE(window.Pauzapoprzejsciu1->isChecked());
    EXPECT_TRUE(window.Bezzegara1->isCheckable());
    EXPECT_FALSE(window.Bezzegara1->isChecked());
    // The game menu opens with its three ways to a board and ends with the separator and Zamknij.
    const QList<QAction*> gameMenu = window.Nowagra1->actions();
    // Three ways to a board, the separator and Zamknij make five; the bound also guards the
    // indexing from the end below.
    ASSERT_GE(gameMenu.size(), 5);
    EXPECT_EQ(gameMenu.mid(0, 3), (QList<QAction*>{window.Nowagra2, window.Kontynuacja1, window.Wylosujplansz1}));
    EXPECT_EQ(gameMenu.back(), window.Zamknij1);
    EXPECT_EQ(gameMenu[gameMenu.size() - 2], window.N1);
    // indexOf gives -1 for an item that is not in the menu. Were both absent, -1 would be compared
    // with 0, so the check cannot pass by accident.
    EXPECT_EQ(gameMenu.indexOf(window.Powtorka1), gameMenu.indexOf(window.Pokazrozwiazanie1) + 1)
        << "the replay follows the solution";
    EXPECT_TRUE(window.N1->isSeparator());
    // The settings menu keeps its first items in their order, the language's submenu (Polski and
    // English) and the size's (at 100 % on a first run) among them; every later item follows.
    EXPECT_EQ(window.Ustawienia1->actions(),
              (QList<QAction*>{window.Zdwikiem1, window.Znakikolorow1, window.Pokazpar1, window.Jezyk1->menuAction(),
                               window.Rozmiar1->menuAction(), window.Pauzapoprzejsciu1,
                               window.Wyglad1->menuAction(), window.Bezzegara1, window.Animacjaobrotow1}));
    EXPECT_EQ(window.Wyglad1->title(), QString::fromUtf8("&Wygląd"));
    EXPECT_EQ(window.Wyglad1->actions(), (QList<QAction*>{window.Klasyczny1, window.Ciemny1, window.JakPulpit1}));
    EXPECT_TRUE(window.Klasyczny1->isChecked()) << "the classic look without a choice";
    EXPECT_EQ(window.Jezyk1->title(), QString::fromUtf8("&Język"));
    EXPECT_EQ(window.Jezyk1->actions(), (QList<QAction*>{window.Polski1, window.English1}));
    EXPECT_EQ(window.Polski1->text(), "&Polski");
    EXPECT_EQ(window.English1->text(), "&English");
    EXPECT_EQ(window.Rozmiar1->title(), "&Rozmiar");
    QList<QAction*> sizes = window.Rozmiar1->actions();
    ASSERT_EQ(sizes.size(), 6);
    EXPECT_TRUE(sizes[4]->isSeparator());
    EXPECT_EQ(sizes[5], window.PelnyEkran1) << "full screen follows the sizes";
    EXPECT_TRUE(window.PelnyEkran1->isCheckable());
    EXPECT_FALSE(window.PelnyEkran1->isChecked());
    // Cuts off the separator and the full screen item, checked above, so that index 0 in the loop
    // below is 100 % and the captions match by position.
    sizes = sizes.mid(0, 4);
    ASSERT_EQ(sizes, (QList<QAction*>{window.Rozmiar100, window.Rozmiar150, window.Rozmiar200, window.Dopasuj1}));
    const char* const sizeCaptions[] = {"100 %", "150 %", "200 %", "Dopasuj do ekranu"};
    for (int i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i]->text(), sizeCaptions[i]);
        EXPECT_EQ(sizes[i]->isChecked(), i == 0) << sizeCaptions[i];
    }
}

// The language's and the size's submenus each check one item of their own: choosing a size
// leaves the language checked, and the other way round.
TEST_F(MainWindow, EachChoiceSubmenuKeepsItsOwnCheck)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({}));
    auto window = Show();
    // Collects the names of all checked items instead of stopping at the first, so a submenu with
    // two marks fails the comparison just as one with none does.
    const auto checked = [](const QMenu* menu) {
        QStringList names;
        for (const QAction* action : menu->actions())
            if (action->isChecked())
                names << action->objectName();
        return names;
    };
    EXPECT_EQ(checked(window->Jezyk1), QStringList{"Polski1"});
    EXPECT_EQ(checked(window->Rozmiar1), QStringList{"Rozmiar100"});
    window->Rozmiar150->trigger();
    EXPECT_EQ(checked(window->Jezyk1), QStringList{"Polski1"});
    EXPECT_EQ(checked(window->Rozmiar1), QStringList{"Rozmiar150"});
    // Polski1 is checked already. Choosing it again must neither clear its mark nor disturb the
    // size chosen before.
    window->Polski1->trigger();
    EXPECT_EQ(checked(window->Jezyk1), QStringList{"Polski1"});
    EXPECT_EQ(checked(window->Rozmiar1), QStringList{"Rozmiar150"});
}

// A look is checked, remembered and shown at once, without a word to the player; the next run's
// window checks the remembered look.
TEST_F(MainWindow, ALookChosenIsRememberedAndShownAtOnce)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({}));
    // Kept before a look is chosen, to be compared with the palette once the classic look is back.
    const QPalette desktop = QApplication::palette();
    auto window = Show();
    struct Case { QAction* TForm1::*item; const char* code; Theme theme; };
    // The dark look comes twice, so that choosing the look already shown is covered too. The
    // "desktop" row expects the classic theme and so relies on the palette the test starts with
    // leading to it.
    const Case cases[] = {
        {&TForm1::Ciemny1, "dark", Theme::Dark}, {&TForm1::Ciemny1, "dark", Theme::Dark},
        {&TForm1::JakPulpit1, "desktop", Theme::Classic}, {&TForm1::Klasyczny1, "classic", Theme::Classic},
    };
    for (const Case& c : cases) {
        // A new watcher for each row, made before the trigger, so that `seen` speaks of this
        // choice alone.
        const auto box = CloseNextModalBox();
        ((*window).*c.item)->trigger();
        // Delivers what the switch has posted before the results are read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(SettingsStore().ThemeChosen(), c.code);
        EXPECT_TRUE(((*window).*c.item)->isChecked()) << c.code;
        EXPECT_FALSE(box->seen) << c.code;
        EXPECT_EQ(ActiveTheme(), c.theme) << c.code;
    }
    EXPECT_TRUE(QApplication::palette() == desktop) << "the desktop's colours back with the classic look";
    // Written straight to the store while the classic look is active, so the mark in the window
    // built next can come only from the remembered choice.
    SettingsStore().SetTheme(QStringLiteral("dark"));
    EXPECT_TRUE(TForm1(game).Ciemny1->isChecked());
}

TEST_F(MainWindow, StartUpShowsBoard37WithItsJunctionsAndLocksInput)
{
    auto boards = ColourfulBoards({});
    // Junctions counts from 0 and the buttons from 1, so entries 4 and 40 show P5 and P41. The
    // value 200 counts as set just as 1 does.
    boards->Board(37).Junctions[4] = 1;
    boards->Board(37).Junctions[40] = 200;
    WriteBoardFile("Plansze.dat", *boards);
    auto window = Show();
    EXPECT_EQ(VisibleJunctions(*window), (std::vector<int>{5, 41}));
    EXPECT_EQ(window->PanelRunda, nullptr) << "the round panels are made when a round first needs them";
    EXPECT_EQ(window->GraczPanel, nullptr);
    EXPECT_EQ(window->PanelDane, nullptr) << "the name panel is made when it is first opened";
    EXPECT_EQ(game.State().phase, Phase::Demonstration);
    EXPECT_EQ(game.State().round.BoardNo, 37);
    // Cell (0, 0) of board 37 is "8": the greyish-brown button sits at the view's (8, 8) ... (37, 37).
    const QImage view = window->Im2->grab().toImage();
    EXPECT_EQ(view.pixel(4, 4), 0xFF004000u) << "frame corner";
    EXPECT_EQ(view.pixel(43, 20), 0xFFCACACAu) << "gap between two frames";
    // JunctionButtons is indexed by the junction's number, so this is P5, one of the two buttons
    // shown. The click does reach a visible button, and it is the phase that refuses it.
    QTest::mouseClick(window->JunctionButtons[5], Qt::LeftButton);
    EXPECT_EQ(window->Im2->grab().toImage(), view) << "a click on the demonstration changes nothing";
}

TEST_F(MainWindow, WithoutABoardFileTheViewIsEmptyAndNoButtonShows)
{
    // Set up before the window, because a message from start-up could already appear while Show
    // runs.
    auto box = CloseNextModalBox();
    auto window = Show();
    QCoreApplication::processEvents(); // whatever the start-up posted or timed at once has run
    EXPECT_FALSE(box->seen) << "no message without a board file";
    EXPECT_TRUE(VisibleJunctions(*window).empty());
    const QImage view = window->Im2->grab().toImage();
    // Two opposite corners, the middle and a point on the first cell; (445, 445) is the last pixel
    // of a view 446 pixels wide and high.
    for (QPoint p : {QPoint(0, 0), QPoint(20, 20), QPoint(445, 445), QPoint(224, 224)})
        EXPECT_EQ(view.pixel(p), 0xFFCACACAu);
}

TEST_F(MainWindow, AShortBoardFileStopsTheProgramWithItsMessage)
{
    std::vector<unsigned char> bytes(30603, 0);
    test::WriteBytes("Plansze.dat", bytes);
    auto box = CloseNextModalBox();
    auto window = Show();
    // The wait runs the event loop, so it serves a box opened while the window was being shown as
    // well as one that comes later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->seen; }));
    EXPECT_EQ(box->title, "Błąd!");
    EXPECT_EQ(box->text, "Brak plików z danymi. Program nie może działać!");
}

TEST_F(MainWindow, TheFramesAreEtchedInGreen)
{
    auto window = Show();
    QWidget* client = window->centralWidget();
    const QImage image = client->grab().toImage();
    // The outer frame is 632 by 463 pixels, so (631, 462) is its last pixel. Light green one pixel
    // further in and dark green on the edge are the two lines of the etching.
    EXPECT_EQ(image.pixel(0, 0), 0xFF30B030u);
    EXPECT_EQ(image.pixel(630, 461), 0xFF30B030u);
    EXPECT_EQ(image.pixel(631, 462), 0xFF005000u);
    // The first pixel at the top left tells the two styles apart: a raised frame begins with the
    // light green, a lowered one with the dark.
    EXPECT_EQ(image.pixel(6, 6), 0xFF30B030u) << "ClrBevel1 raised";
    EXPECT_EQ(image.pixel(470, 5), 0xFF005000u) << "ClrBevel2 lowered";
    EXPECT_EQ(image.pixel(200, 440), 0xFFCACACAu) << "window colour";
}

TEST_F(MainWindow, EscapeHidesTheNamePanelAndIsSwallowed)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({1}));
    auto window = Show();
    window->Nowagra2Click();
    ASSERT_TRUE(window->PanelDane->isVisible());
    EXPECT_EQ(window->NapisPanel->text(), "Wpisz imię");
    // The panel changes its height with its use: 100 pixels with the name field, 170 with the list
    // of players.
    EXPECT_EQ(window->PanelDane->height(), 100);
    QTest::keyClick(window->EImie, 'a');
    // Sent to the field, as it is while the player types: the panel has to go although one of its
    // children receives the key. The text typed so far is kept.
    QTest::keyClick(window->EImie, Qt::Key_Escape);
    EXPECT_FALSE(window->PanelDane->isVisible());
    EXPECT_EQ(window->EImie->text(), "a") << "other keys reach the focused control";
}

TEST_F(MainWindow, TheNameFieldRefusesCharactersANameCannotStore)
{
    TForm1 window(game);
    window.Nowagra2Click();
    // Each character goes as the text of a key event with no key code of its own, so what decides
    // is the field's treatment of the text.
    for (QChar ch : QStringLiteral("Żó€漢")) {
        QTest::sendKeyEvent(QTest::Click, window.EImie, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Names are stored as Windows-1250 bytes. Ż, ó and € have a place in that encoding and 漢 has
    // none, so it is dropped while the characters before it stay.
    EXPECT_EQ(window.EImie->text(), "Żó€");
}

TEST_F(MainWindow, AnEmptyNameIsRefusedWithAMessage)
{
    TForm1 window(game);
    window.Nowagra2Click();
    auto box = CloseNextModalBox();
    window.WczytajClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->seen; }));
    EXPECT_EQ(box->title, "Błąd");
    EXPECT_EQ(box->text, "Wpisz imię");
    // isHidden instead of isVisible: the window is never shown here, and isVisible would be false
    // for an open panel too.
    EXPECT_FALSE(window.PanelDane->isHidden());
}

TEST_F(MainWindow, ThePlayerListShowsTheRosterNames)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({1}));
    auto window = Show();
    // The players are added after start-up, so the list can show them only by reading the roster
    // when the panel opens.
    GameInternals::PlayerRoster(game).AddPlayer("Ola", GameInternals::Generator(game));
    // The roster takes the name as Windows-1250 bytes, whereas the list is expected to show it as
    // Unicode text.
    GameInternals::PlayerRoster(game).AddPlayer("\xAF\xF3\xB3\xE6", GameInternals::Generator(game)); // Żółć in Windows-1250
    window->Kontynuacja1Click();
    EXPECT_EQ(window->NapisPanel->text(), "Wybierz z listy");
    EXPECT_EQ(window->PanelDane->height(), 170);
    ASSERT_EQ(window->ListaGraczy->count(), 2);
    EXPECT_EQ(window->ListaGraczy->item(1)->text(), "Żółć");
    EXPECT_TRUE(window->ListaGraczy->selectedItems().isEmpty());
    EXPECT_FALSE(window->EImie->isVisible());
}

TEST_F(MainWindow, TheSoundSwitchFlipsTogetherWithItsMark)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({1}));
    auto window = Show();
    // Goes through the action, as a click in the menu does, so the mark and the setting have to
    // change together; the second trigger checks the way back.
    window->Zdwikiem1->trigger();
    EXPECT_FALSE(game.State().settings.SoundOn);
    EXPECT_FALSE(window->Zdwikiem1->isChecked());
    window->Zdwikiem1->trigger();
    EXPECT_TRUE(game.State().settings.SoundOn);
    EXPECT_TRUE(window->Zdwikiem1->isChecked());
}

// A roster that fails to load stops the start-up before the demonstration; the sound stays on
// and its check mark says so.
TEST_F(MainWindow, TheSoundSwitchAgreesWithItsMarkAfterARosterError)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({1}));
    // A directory under the roster's file name cannot be read as a file, which makes loading fail.
    std::filesystem::create_directory("Stat.dat");
    auto box = CloseNextModalBox();
    auto window = Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->seen; })) << "the roster error is reported";
    EXPECT_TRUE(game.State().settings.SoundOn);
    EXPECT_TRUE(window->Zdwikiem1->isChecked());
    window->Zdwikiem1->trigger();
    // Mark and setting are compared with each other rather than with a fixed value, because their
    // agreement is the point here.
    EXPECT_EQ(window->Zdwikiem1->isChecked(), game.State().settings.SoundOn);
}

// A name is shown as typed, never read as markup.
TEST_F(MainWindow, PlayerNamesArePlainText)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({1}));
    auto window = Show();
    window->Nowagra2Click();
    // Six characters, within the field's limit of eight, so nothing is cut off.
    window->EImie->setText("<b>Ewa");
    window->WczytajClick();
    EXPECT_EQ(window->ImGracza->text(), "<b>Ewa");
    // text() returns the raw string even from a label that reads it as markup, so the check above
    // is not enough. As markup the label would be about as wide as "Ewa" alone, and the width
    // shows the difference.
    const QFontMetrics metrics(window->ImGracza->font());
    EXPECT_GE(window->ImGracza->sizeHint().width(), metrics.horizontalAdvance("<b>Ewa"))
        << "the label is as wide as the whole name, angle brackets and all";
}

// A finished game that could not reach the ranking, then another player's unfinished game: the
// unfinished total must never be entered, nor its slot reset.
TEST_F(MainWindow, AnUnfinishedGameNeverEntersTheRanking)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({28}));
    // Each entry is name, seconds and last board solved. Ola in slot 1 has solved board 100 and is
    // finished; Ewa in slot 2 has solved 57 and goes on at 58.
    test::WriteBytes("Stat.dat", test::RosterFile(2, {{"Ola", 900, 100}, {"Ewa", 500, 57}}));
    // A directory in place of the ranking file makes reading it fail until it is removed further
    // down.
    std::filesystem::create_directory("Statx.dat");
    auto window = Show();
    // Making a row current is already the player's choice and continues that game. Rows count from
    // 0 and slots from 1, so row 1 is slot 2.
    auto continueRow = [&](int row) {
        window->Kontynuacja1Click();
        window->ListaGraczy->setCurrentRow(row);
    };
    auto box = CloseNextModalBox();
    continueRow(0); // Ola's finished game is offered, and the ranking cannot be read
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->seen; })) << "the ranking error is reported";
    window->StatisticsWindow().close();
    // From here on the ranking can be read and written again, so a wrong entry would really reach
    // the file.
    std::filesystem::remove("Statx.dat");

    continueRow(1); // Ewa goes on at board 58 with 500 s
    ASSERT_EQ(game.State().round.BoardNo, 58);
    // Opening the statistics turns to the ranking again, this time while Ewa's game is unfinished.
    window->Statystyka1Click();
    window->StatisticsWindow().close();

    // The ranking has to exist now and hold no entry, and Ewa's slot has to keep its 57 boards and
    // 500 seconds both in memory and in the file.
    EXPECT_EQ(test::ReadBytes("Statx.dat"), test::RankingFile({}));
    EXPECT_EQ(GameInternals::PlayerRoster(game).LastBoard(2), 57);
    EXPECT_EQ(GameInternals::PlayerRoster(game).Seconds(2), 500);
    EXPECT_EQ(test::ReadBytes("Stat.dat"), test::RosterFile(2, {{"Ola", 900, 100}, {"Ewa", 500, 57}}));
}

// Each way of confirming a typed name. The confirming key or click starts the game and nothing
// else: the round's clock waits for the player's first move.
struct NameConfirmation {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* way;
    // Called with the name typed and the name panel open. A plain function pointer, so the lambdas
    // in the table cannot capture anything and work on the window alone.
    void (*confirm)(TForm1& window);
};

const NameConfirmation kNameConfirmations[] = {
    {"ReturnInTheField", [](TForm1& w) { QTest::keyClick(w.EImie, Qt::Key_Return); }},
    {"KeypadEnterInTheField", [](TForm1& w) { QTest::keyClick(w.EImie, Qt::Key_Enter, Qt::KeypadModifier); }},
    {"ClickOnTheButton", [](TForm1& w) { QTest::mouseClick(w.Wczytaj, Qt::LeftButton); }},
    {"SpaceOnTheFocusedButton",
     [](TForm1& w) {
         // Tab takes the focus from the field to the button. The assertion makes sure of it, as
         // otherwise the case would not test the focused button at all.
         QTest::keyClick(w.EImie, Qt::Key_Tab);
         ASSERT_TRUE(w.Wczytaj->hasFocus());
         QTest::keyClick(w.Wczytaj, Qt::Key_Space);
     }},
    // Held past the keyboard's repeat delay, the key repeats through the pause.
    {"ReturnHeldDown",
     [](TForm1& w) {
         // A held key shows up as one real press, then pairs of release and press marked as
         // repeats, then the real release. The pairs are built by hand to set the repeat flag, the
         // last argument of QKeyEvent.
         QTest::keyPress(w.EImie, Qt::Key_Return);
         for (int repeat = 0; repeat < 3; ++repeat) {
             for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                 QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                 // The focus is looked up anew for each event, because the first press confirms
                 // the name and the field may lose the focus by it.
                 QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &w, &event);
             }
         }
         QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Return);
     }},
    {"ReturnOnTheFocusedButton",
     [](TForm1& w) {
         QTest::keyClick(w.EImie, Qt::Key_Tab);
         ASSERT_TRUE(w.Wczytaj->hasFocus());
         QTest::keyClick(w.Wczytaj, Qt::Key_Return);
     }},
};

// GoogleTest finds this function by its parameter type and prints the name in a failure instead of
// the bytes of the struct.
void PrintTo(const NameConfirmation& confirmation, std::ostream* out) { *out << confirmation.way; }

// Joins the window fixture with a parameter, so each way of confirming runs with a Game, settings
// and files of its own.
class ConfirmingAName : public MainWindow, public ::testing::WithParamInterface<NameConfirmation> {};

TEST_P(ConfirmingAName, StartsTheGameWithoutAMove)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({20, 44}));
    auto window = Show();
    TypeName(*window, "Ola");
    GetParam().confirm(*window);
    ASSERT_EQ(game.State().phase, Phase::NewGamePause);
    // Waiting out the pause matters: a turn caused by the confirming key would be held until then,
    // and a check made earlier would miss it.
    ASSERT_TRUE(PauseAfterNewGameOver());
    EXPECT_TRUE(game.State().round.Turns.empty()) << "no turn";
    EXPECT_EQ(RuchPlayed(), 0);
    EXPECT_FALSE(window->TCzas->isActive()) << "the clock waits for the first move";

    // Junction 44 is one of the two in the board file, so its button is shown. The click also
    // proves that the empty list above did not come from input being locked.
    QTest::mouseClick(window->JunctionButtons[44], Qt::LeftButton);
    EXPECT_EQ(game.State().round.Turns, (std::vector<Turn>{{44, Direction::Clockwise}}));
    EXPECT_EQ(RuchPlayed(), 1);
    EXPECT_TRUE(window->TCzas->isActive()) << "the first move starts the clock";
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ConfirmingAName, ::testing::ValuesIn(kNameConfirmations),
                         [](const ::testing::TestParamInfo<NameConfirmation>& row) { return std::string(row.param.way); });

// What the player does during a new game's first two seconds is held, and counts once they are
// over, in the order it was done.
TEST_F(MainWindow, KeysAndClicksDuringThePauseAfterANewGameCountAfterIt)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({20, 44}));
    GameInternals::GameSeedSource(game) = [] { return GameSeed{1}; }; // a scramble the held turns leave unsolved
    auto window = Show();
    TypeName(*window, "Ola");
    QTest::keyClick(window->EImie, Qt::Key_Return);
    ASSERT_EQ(game.State().phase, Phase::NewGamePause);
    // The two turns are tried on a copy first. If they solved the scramble, the round would end
    // with them and the checks after the pause would meet another phase.
    TBoard afterHeldTurns = game.State().round.PlayBoard;
    RotateClockwise(afterHeldTurns, 20);
    RotateClockwise(afterHeldTurns, 44);
    ASSERT_FALSE(IsSolved(afterHeldTurns, game.State().round.Target)) << "choose a seed whose scramble needs more turns";
    // The click is for junction 20; Down puts the cursor on 44 and Space turns there. After the
    // pause the list therefore has to read 20, then 44.
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    PressKey(*window, Qt::Key_Down);
    PressKey(*window, Qt::Key_Space);
    EXPECT_TRUE(game.State().round.Turns.empty()) << "held during the pause";
    EXPECT_FALSE(window->TCzas->isActive());
    ASSERT_TRUE(PauseAfterNewGameOver());
    // Both turns in the order given: the held input is neither dropped nor cut down to the latest
    // piece.
    EXPECT_EQ(game.State().round.Turns, (std::vector<Turn>{{20, Direction::Clockwise}, {44, Direction::Clockwise}}));
    EXPECT_EQ(RuchPlayed(), 2);
    EXPECT_TRUE(window->TCzas->isActive()) << "the first held move starts the clock";
}

// The menu offers the commands the phase takes or holds and greys out those it drops; the
// junction buttons keep their colour whatever the phase does with their clicks.
TEST_F(MainWindow, TheMenuOffersTheCommandsOfEachPhase)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({30}));
    auto window = Show();
    // Wylosujplansz1, Nowagra2, Pauza1, Cofnij1, Odnowa1, Zamknij1: 1 offered, 0 greyed out.
    const auto offered = [&] {
        // One digit for each action in the order of the list. "111001", for example, means that
        // Cofnij1 and Odnowa1 are greyed out and the other four can be chosen.
        std::string enabled;
        for (QAction* action : {window->Wylosujplansz1, window->Nowagra2, window->Pauza1, window->Cofnij1,
                                window->Odnowa1, window->Zamknij1})
            enabled += action->isEnabled() ? '1' : '0';
        return enabled;
    };
    TPanel& junction = *window->JunctionButtons[30];
    EXPECT_EQ(offered(), "110001") << "Demonstration";
    window->Wylosujplansz1->trigger();
    ASSERT_EQ(game.State().phase, Phase::Playing);
    EXPECT_EQ(offered(), "111111");
    // Kept from the playing phase, to show later that the button looks the same while "Final" is
    // up.
    const QImage button = junction.grab().toImage();
    window->Pauza1->trigger();
    ASSERT_EQ(game.State().phase, Phase::Paused);
    EXPECT_EQ(offered(), "111001");
    window->Pauza1->trigger();
    // Stops as soon as the phase leaves Playing, since a further click would fall into the timed
    // phase. After four clicks it gives up, and the assertion below reports it instead of the test
    // hanging.
    for (int click = 0; click < 4 && game.State().phase == Phase::Playing; ++click)
        QTest::mouseClick(&junction, Qt::LeftButton);
    ASSERT_EQ(game.State().phase, Phase::PracticeFinal);
    EXPECT_EQ(offered(), "110001") << "boards and windows are held until \"Final\" is over";
    EXPECT_TRUE(junction.isEnabled());
    EXPECT_EQ(junction.grab().toImage(), button) << "not greyed out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Solved; }));
    EXPECT_EQ(offered(), "110011");
    // Goes to the controller directly and leaves out the name panel, which plays no part in this
    // test.
    game.Controller().StartNewGame("Ola");
    ASSERT_EQ(game.State().phase, Phase::NewGamePause);
    EXPECT_EQ(offered(), "111001") << "held until the pause is over, but a scored board takes no undo and no start over";
}

// A short wait: a timed phase, reached as the player reaches it.
struct ShortWait {
    // First half of the combined test name, in which an underscore joins it to the command's name.
    const char* name;
    Phase phase;
    bool endsInAModalWindow; // the statistics window after the last board
};

const ShortWait kShortWaits[] = {
    {"NewGamePause", Phase::NewGamePause, false},
    {"Interlude", Phase::Interlude, false},
    {"PracticeFinal", Phase::PracticeFinal, false},
    {"Finale", Phase::Finale, true},
};

// A command given during the wait, and whether it was carried out.
struct GivenCommand {
    const char* name;
    void (*give)(TForm1& window);
    // Asked twice: during the wait, when it has to be false, and after it, when the answer depends
    // on the wait. It must therefore only look and change nothing.
    bool (*carriedOut)(TForm1& window, const Game& game);
};

bool HelpShown(TForm1& window, const Game&) { return window.HelpWindow().isVisible(); }

// A scored game reaches Playing as well when its pause ends, so the phase alone would not show
// that F4 worked. The practice flag tells the two apart.
bool PracticeBoardDrawn(TForm1&, const Game& game)
{
    return game.State().phase == Phase::Playing && game.State().round.PracticeMode;
}

// The game menu opened on the menu bar and "Kontynuacja" clicked in it.
void ContinueFromTheMenu(TForm1& window)
{
    // Clicks the middle of the entry on the bar and then the item, instead of triggering the
    // action, so the menu itself has to open and take input during the wait.
    QTest::mouseClick(window.MainMenu1, Qt::LeftButton, {},
                      window.MainMenu1->actionGeometry(window.Nowagra1->menuAction()).center());
    ASSERT_TRUE(window.Nowagra1->isVisible());
    QTest::mouseClick(window.Nowagra1, Qt::LeftButton, {}, window.Nowagra1->actionGeometry(window.Kontynuacja1).center());
}

const GivenCommand kGivenCommands[] = {
    {"F1", [](TForm1& w) { PressKey(w, Qt::Key_F1); }, HelpShown},
    {"F4", [](TForm1& w) { PressKey(w, Qt::Key_F4); }, PracticeBoardDrawn},
    {"GameMenuKontynuacja", ContinueFromTheMenu,
     [](TForm1& w, const Game&) { return w.NamePanelOpen() && w.ListaGraczy->isVisible(); }},
    {"F4ThenF1",
     [](TForm1& w) {
         // Two commands in one wait: the second may not replace the first, so the check asks for
         // the practice board and the help together.
         PressKey(w, Qt::Key_F4);
         PressKey(w, Qt::Key_F1);
     },
     [](TForm1& w, const Game& g) { return PracticeBoardDrawn(w, g) && HelpShown(w, g); }},
};

// These two overloads name the parameters in failure output; GoogleTest prints the elements of a
// tuple one by one.
void PrintTo(const ShortWait& wait, std::ostream* out) { *out << wait.name; }
void PrintTo(const GivenCommand& command, std::ostream* out) { *out << command.name; }

// The window with a one-junction board set and Ola's game saved at board 99, for the tests of
// what happens to input during the short waits.
class WaitingWindow : public MainWindow {
protected:
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *ColourfulBoards({30}));
        // Slot 1 with 900 seconds and board 99 solved. Continuing it opens board 100, the last
        // one, so a single solved board is enough to reach Finale.
        test::WriteBytes("Stat.dat", test::RosterFile(1, {{"Ola", 900, 99}}));
        window = Show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Stops the running wait's timer, so that the test acts during it however slowly the
    // machine runs.
    void HoldTheWait() { GameInternals::PhaseTimer(game).stop(); }
    // Lets the wait end now, and everything it posted run.
    void EndWait()
    {
        // Restarting the timer at 0 ms ends the wait without its full length, whether the timer
        // was stopped or still running. Call it in a timed phase only: it waits for the phase to
        // change, and in a phase without a timer that change may never come.
        const Phase timed = game.State().phase;
        GameInternals::PhaseTimer(game).start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase != timed; }));
        // The commands held during the wait run from posted events, so without this the caller
        // could look before they have acted.
        QCoreApplication::sendPostedEvents();
    }
    // Clicks the board set's only junction until the board is solved. The phase is checked before
    // each click, so no click falls into the wait that follows the solution, where it would count
    // as held input. Four clicks are the limit.
    void Solve()
    {
        for (int click = 0; click < 4 && game.State().phase == Phase::Playing; ++click)
            QTest::mouseClick(window->JunctionButtons[30], Qt::LeftButton);
    }
    std::unique_ptr<TForm1> window;
};

// The two parameters are combined freely: four waits with four commands give sixteen tests, each
// with a window and files of its own.
class CommandsDuringAShortWait : public WaitingWindow,
                                 public ::testing::WithParamInterface<std::tuple<ShortWait, GivenCommand>> {
protected:
    // Plays the game into the wanted wait and stops its timer there. Interlude takes a new game,
    // the end of its pause and a solved board; Finale does the same with Ola's last board.
    // PracticeFinal needs no EndWait, since a drawn practice board is in play at once. A failure
    // here leaves only this method, so the test checks the phase again.
    void Reach(Phase phase)
    {
        switch (phase) {
        case Phase::NewGamePause: game.Controller().StartNewGame("Ewa"); break;
        case Phase::Interlude:
            game.Controller().StartNewGame("Ewa");
            EndWait();
            Solve();
            break;
        case Phase::PracticeFinal:
            window->Wylosujplansz1->trigger();
            Solve();
            break;
        case Phase::Finale:
            game.Controller().ContinueGame(1); // Ola, at board 100
            EndWait();
            Solve();
            break;
        default: FAIL() << "not a short wait";
        }
        // Each branch ends with the wanted wait running. Stopped now, it cannot run out between
        // this line and the command under test.
        HoldTheWait();
    }
};

// F1, F4 and a menu's command given during each short wait are carried out once it is over, in
// the order given; after the last board's "Koniec" they find the statistics window open, which
// takes the main window's input, and are dropped quietly, as they would be if given then.
TEST_P(CommandsDuringAShortWait, AreCarriedOutAfterIt)
{
    const auto& [wait, command] = GetParam();
    Reach(wait.phase);
    ASSERT_EQ(game.State().phase, wait.phase);
    for (QAction* item : {window->Oprogramie1, window->Wylosujplansz1, window->Kontynuacja1, window->Statystyka1})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString() << " is not greyed during the wait";
    command.give(*window);
    // With the timer stopped, only the command itself could have changed the phase, so this
    // catches a command that acts at once.
    ASSERT_EQ(game.State().phase, wait.phase) << "given during the wait";
    EXPECT_FALSE(command.carriedOut(*window, game)) << "held";

    EndWait();
    // After NewGamePause, Interlude and PracticeFinal the command must have worked. After Finale
    // the expectation turns round: the statistics window is in front and the command must have had
    // no effect.
    EXPECT_EQ(command.carriedOut(*window, game), !wait.endsInAModalWindow);
    if (wait.endsInAModalWindow) {
        EXPECT_TRUE(window->StatisticsWindow().isVisible());
        EXPECT_EQ(game.State().phase, Phase::Finished);
        EXPECT_FALSE(window->HelpWindow().isVisible());
        EXPECT_FALSE(window->NamePanelOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, CommandsDuringAShortWait,
                         ::testing::Combine(::testing::ValuesIn(kShortWaits), ::testing::ValuesIn(kGivenCommands)),
                         [](const auto& row) {
                             // Gives names such as Interlude_F4ThenF1.
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

// A key held through a wait acts on the window as it is when the wait is over: a turn key that
// finds the name panel opened by a held F2 is the panel's and turns nothing, and a name
// confirmed in a panel that a held Escape has closed starts no game.
TEST_F(WaitingWindow, HeldKeysMeetTheNamePanelAsItIsWhenTheyRun)
{
    game.Controller().StartNewGame("Ola");
    HoldTheWait();
    // Both keys are held and run in this order after the wait, so the panel is open by the time
    // Space is looked at. Had Space been judged when it was pressed, junction 30 might have been
    // turned.
    PressKey(*window, Qt::Key_F2);
    PressKey(*window, Qt::Key_Space);
    EndWait();
    EXPECT_TRUE(window->NamePanelOpen());
    EXPECT_TRUE(game.State().round.Turns.empty());
    EXPECT_EQ(RuchPlayed(), 0);

    window->Wylosujplansz1->trigger();
    window->Nowagra2->trigger();
    QTest::keyClicks(window->EImie, "Ewa");
    // Solve sends its clicks straight to the junction button, so the practice board can be
    // finished although the name panel is open.
    Solve();
    ASSERT_EQ(game.State().phase, Phase::PracticeFinal);
    HoldTheWait();
    PressKey(*window, Qt::Key_Escape);
    // Escape is still held at this point, so the field is there to take the Return. When both run
    // after the wait, Escape closes the panel first and the Return has nothing left to confirm.
    QTest::keyClick(window->EImie, Qt::Key_Return);
    EndWait();
    EXPECT_FALSE(window->NamePanelOpen());
    EXPECT_EQ(game.State().phase, Phase::Solved) << "no game started";
    // Still the name from the first half of the test; "Ewa" was typed but never taken over.
    EXPECT_EQ(game.State().progress.PlayerName, "Ola");
}

TEST_F(MainWindow, ABadCellIsReportedAndThePreviousBoardKeepsItsEdge)
{
    auto boards = ColourfulBoards({1});
    // The bad cell goes into each board of the set, board 37 included, which start-up paints. The
    // message then quotes the character found in it.
    for (int n = 1; n <= kBoardCount; ++n)
        boards->Board(n).Cells[5][5] = TCell{1, 'a'};
    WriteBoardFile("Plansze.dat", *boards);
    auto box = CloseNextModalBox();
    auto window = Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->seen; })) << "board 37 itself fails to paint";
    EXPECT_EQ(box->text, "'a' is not a valid integer value");
}

// The window with a practice board drawn and shown, for the tests of play by keyboard.
class PracticeWindow : public MainWindow {
protected:
    // Leaves a practice board in play with no turn made, so the clock is not running yet. The
    // window is activated first, since the menu's shortcuts need an active window.
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *ColourfulBoards({20, 44}));
        window = Show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game.State().phase, Phase::Playing);
        // A corner cell never moves: with it changed no turn can solve the board, so every key
        // of a test acts on a board in play.
        GameInternals::State(game).round.PlayBoard.Cells[0][0] = TCell{1, '*'};
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(*window, key, modifiers); }
    std::unique_ptr<TForm1> window;
};

TEST_F(PracticeWindow, ArrowsMoveTheCursorAndSpaceTurnsTheJunctionUnderIt)
{
    EXPECT_FALSE(window->Cursor->isVisible()) << "no cursor before a key is used";
    Key(Qt::Key_Down);
    ASSERT_TRUE(window->Cursor->isVisible());
    EXPECT_EQ(game.State().round.Cursor, 44);
    // The cursor is a frame around the button, so it has to contain the button's rectangle rather
    // than equal it.
    EXPECT_TRUE(window->Cursor->geometry().contains(window->JunctionButtons[44]->geometry()));
    EXPECT_EQ(QApplication::focusWidget(), window->JunctionButtons[44]) << "the focus follows for screen readers";
    Key(Qt::Key_Space);
    // Return turns as Space does, and Shift reverses the direction, so the three keys give two
    // clockwise turns and one the other way.
    Key(Qt::Key_Return);
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(game.State().round.Turns, (std::vector<Turn>{{44, Direction::Clockwise},
                                                           {44, Direction::Clockwise},
                                                           {44, Direction::CounterClockwise}}));
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    EXPECT_FALSE(window->Cursor->isVisible()) << "a turn by mouse hides the cursor";
}

TEST_F(PracticeWindow, TheNameFieldKeepsItsKeys)
{
    window->Nowagra2Click();
    // Outside the field P pauses, Space turns and Left belongs to the cursor. In the field the
    // first three keys type "pa " with its space at the end, and Left merely moves the text
    // cursor.
    for (int key : {Qt::Key_P, Qt::Key_A, Qt::Key_Space, Qt::Key_Left})
        QTest::keyClick(window->EImie, static_cast<Qt::Key>(key));
    EXPECT_EQ(window->EImie->text(), "pa ");
    EXPECT_EQ(game.State().phase, Phase::Playing) << "p typed into a name does not pause";
    EXPECT_TRUE(game.State().round.Turns.empty());
}

TEST_F(PracticeWindow, PauseHidesTheBoardAndHoldsTheClock)
{
    // The clock starts with the first turn; without this click there would be no running clock for
    // the pause to hold.
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    ASSERT_TRUE(window->TCzas->isActive());
    const QImage board = window->centralWidget()->grab().toImage();
    Key(Qt::Key_P);
    ASSERT_EQ(game.State().phase, Phase::Paused);
    EXPECT_FALSE(window->TCzas->isActive()) << "the clock stands still";
    const QImage hidden = window->centralWidget()->grab().toImage();
    // The first three points lie on the large view, (91, 91) where button P1 has its place, and
    // the fourth on the small picture in Panel1. Both pictures have to be covered.
    for (QPoint p : {QPoint(20, 20), QPoint(230, 230), QPoint(91, 91), QPoint(540, 80)})
        EXPECT_EQ(hidden.pixel(p), 0xFFCACACAu) << "no piece shows at " << p.x() << ", " << p.y();
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    EXPECT_EQ(game.State().round.Turns.size(), 1u) << "a hidden board takes no turn";
    Key(Qt::Key_P);
    EXPECT_EQ(game.State().phase, Phase::Playing);
    EXPECT_TRUE(window->TCzas->isActive()) << "the clock goes on";
    // The client area has to look as it did before the pause, which also shows that the click made
    // meanwhile was dropped and not kept for later.
    EXPECT_EQ(window->centralWidget()->grab().toImage(), board);
}

// "Bez zegara": the next practice board runs no clock and shows the player's turns where its
// time went; the board in play when it is chosen, and a board after it is undone, have the clock.
TEST_F(PracticeWindow, WithoutTheClockAPracticeBoardShowsItsTurnsInstead)
{
    window->Bezzegara1->trigger();
    ASSERT_TRUE(window->Bezzegara1->isChecked());
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    EXPECT_TRUE(window->TCzas->isActive()) << "the board in play keeps its clock";

    window->Wylosujplansz1->trigger();
    ASSERT_EQ(game.State().phase, Phase::Playing);
    // The new board replaces the one SetUp altered, so its corner has to be changed again;
    // otherwise the clicks below might solve it and end the round.
    GameInternals::State(game).round.PlayBoard.Cells[0][0] = TCell{1, '*'};
    EXPECT_EQ(window->Label2->text(), QString::fromUtf8("Ruchy:"));
    EXPECT_EQ(window->CzasRundy->text(), "0");
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    QTest::mouseClick(window->JunctionButtons[44], Qt::LeftButton);
    EXPECT_FALSE(window->TCzas->isActive()) << "no clock runs";
    EXPECT_EQ(window->CzasRundy->text(), "2");
    // The number follows the list of turns and not the clicks: two turns and one undo leave 1.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->CzasRundy->text(), "1") << "a turn taken back is no turn";

    // Switches the clock on again, which takes effect with the board drawn next, just as switching
    // it off did.
    window->Bezzegara1->trigger();
    window->Wylosujplansz1->trigger();
    EXPECT_EQ(window->Label2->text(), "Czas gry:");
    EXPECT_EQ(window->CzasRundy->text(), "0");
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    EXPECT_TRUE(window->TCzas->isActive());
}

// Minimising the window leaves a running clock alone until the player chooses "Pauza po
// przejściu do innego okna"; then it pauses a clock that runs, and only that.
TEST_F(PracticeWindow, MinimisingPausesARunningClockOnlyWhenChosen)
{
    ASSERT_FALSE(window->Pauzapoprzejsciu1->isChecked()) << "off at first";
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    ASSERT_TRUE(window->TCzas->isActive());
    window->showMinimized();
    EXPECT_EQ(game.State().phase, Phase::Playing) << "no pause unasked";
    EXPECT_TRUE(window->TCzas->isActive()) << "the clock goes on";
    // Shown normally again, so that the next showMinimized is a real change of state.
    window->showNormal();

    window->Pauzapoprzejsciu1->trigger();
    ASSERT_TRUE(window->Pauzapoprzejsciu1->isChecked());
    window->showMinimized();
    EXPECT_EQ(game.State().phase, Phase::Paused);
    EXPECT_FALSE(window->TCzas->isActive());
    window->showNormal();
    // P switches the pause on and off. That it leads to Playing here shows that bringing the
    // window back had not ended the pause by itself.
    Key(Qt::Key_P);
    ASSERT_EQ(game.State().phase, Phase::Playing);

    // A new board without a turn: its clock has not started, so this minimising finds nothing to
    // pause even with the option on.
    window->Wylosujplansz1->trigger();
    window->showMinimized();
    EXPECT_EQ(game.State().phase, Phase::Playing) << "a clock that has not started yet is not paused";
}

TEST_F(PracticeWindow, RightClickAndUndoTurnBackOnAPracticeBoard)
{
    // A copy, not a reference, because the turn changes the board in the game's state.
    const TBoard scramble = game.State().round.PlayBoard;
    QTest::mouseClick(window->JunctionButtons[44], Qt::RightButton);
    EXPECT_EQ(game.State().round.Turns, (std::vector<Turn>{{44, Direction::CounterClockwise}}));
    window->Cofnij1->trigger();
    EXPECT_TRUE(game.State().round.Turns.empty());
    // Compares the bytes of the whole board, so the undo has to restore it completely and not just
    // shorten the list of turns.
    EXPECT_EQ(std::memcmp(&scramble, &game.State().round.PlayBoard, sizeof(TBoard)), 0);
}

// Every key of "Ponów" makes again, in order, what the keys of "Cofnij" took back.
TEST_F(PracticeWindow, TheRedoKeysMakeAgainTheTurnsUndoTookBack)
{
    const QList<QAction*> gameMenu = window->Nowagra1->actions();
    EXPECT_EQ(gameMenu.indexOf(window->Ponow1), gameMenu.indexOf(window->Cofnij1) + 1) << "Ponów follows Cofnij";
    struct Chord { int key; Qt::KeyboardModifiers modifiers; };
    const Chord kRedoKeys[] = {{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Y, Qt::ControlModifier}};
    // The turns the clicks below make, in their order. One goes each way, so a redo that lost the
    // direction would be noticed.
    const std::vector<Turn> made{{44, Direction::Clockwise}, {20, Direction::CounterClockwise}};
    for (const Chord& redo : kRedoKeys) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(redo.modifiers, Qt::Key(redo.key))).toString().toStdString());
        // Clears what the previous pass left. Without it the second chord would begin with two
        // turns already in the list, and the two undos would still leave a result that depends on
        // the first chord.
        window->Odnowa1->trigger();
        QTest::mouseClick(window->JunctionButtons[44], Qt::LeftButton);
        QTest::mouseClick(window->JunctionButtons[20], Qt::RightButton);
        const TBoard turned = game.State().round.PlayBoard;
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(game.State().round.Turns.empty());
        Key(redo.key, redo.modifiers);
        // Undo took back 20 first and then 44, so redo starts with the one taken back last, 44.
        // The range holds just the first element of `made`.
        EXPECT_EQ(game.State().round.Turns, std::vector<Turn>(made.begin(), made.begin() + 1));
        Key(redo.key, redo.modifiers);
        EXPECT_EQ(game.State().round.Turns, made);
        EXPECT_EQ(std::memcmp(&turned, &game.State().round.PlayBoard, sizeof(TBoard)), 0);
        Key(redo.key, redo.modifiers); // nothing is left to make again
        EXPECT_EQ(game.State().round.Turns, made);
    }
}

// "Ponów" is offered exactly where "Cofnij" is: on a practice board in play, never in a scored game.
TEST_F(MainWindow, RedoIsGreyedWhereUndoIs)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({30}));
    auto window = Show();
    // Compares the two actions with each other, so the paused case needs no opinion on whether
    // they are offered, only that they agree.
    const auto same = [&] { return window->Ponow1->isEnabled() == window->Cofnij1->isEnabled(); };
    EXPECT_FALSE(window->Ponow1->isEnabled()) << "Demonstration";
    window->Wylosujplansz1->trigger();
    EXPECT_TRUE(window->Ponow1->isEnabled()) << "a practice board";
    window->Pauza1->trigger();
    EXPECT_TRUE(same()) << "paused";
    window->Pauza1->trigger();
    game.Controller().StartNewGame("Ola");
    // The pause has to be over first: the check is about a scored board in play, not about the
    // wait before it.
    ASSERT_TRUE(PauseAfterNewGameOver());
    EXPECT_FALSE(window->Ponow1->isEnabled()) << "a scored board";
    EXPECT_TRUE(same());
}

// Where the platform has its own keys for a command, they are bound beside the named ones, which
// stay first, and no key is bound twice.
TEST_F(MainWindow, TheStandardKeysAreBoundBesideTheNamedOnes)
{
    TForm1 window(game);
    struct Case {
        QAction* action;
        QList<QKeySequence> named;
        QKeySequence::StandardKey standard;
    };
    const Case cases[] = {
        {window.Cofnij1, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo},
        {window.Ponow1, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         QKeySequence::Redo},
        {window.Zamknij1, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, QKeySequence::Quit},
        {window.Oprogramie1, {QKeySequence(Qt::Key_F1)}, QKeySequence::HelpContents},
    };
    for (const Case& c : cases) {
        const QList<QKeySequence> bound = c.action->shortcuts();
        // The named keys have to be the first ones and in this order, since the menu shows the
        // first shortcut of an action.
        EXPECT_EQ(bound.mid(0, c.named.size()), c.named) << c.action->objectName().toStdString();
        // What keyBindings returns depends on the platform and may be empty. A standard key that
        // equals a named one, as Ctrl+Z may for undo, still has to be bound exactly once, or Qt
        // would treat the key as ambiguous.
        for (const QKeySequence& key : QKeySequence::keyBindings(c.standard))
            EXPECT_EQ(bound.count(key), 1) << c.action->objectName().toStdString() << " " << key.toString().toStdString();
        for (const QKeySequence& key : bound)
            EXPECT_EQ(bound.count(key), 1) << c.action->objectName().toStdString() << " " << key.toString().toStdString();
    }
}

TEST_F(PracticeWindow, F10OpensTheFirstMenuOfTheBar)
{
    Key(Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget(), window->Nowagra1);
    EXPECT_TRUE(game.State().round.Turns.empty());
    // An open popup takes the mouse and the keyboard, so it is closed before the fixture goes on
    // to destroy the window.
    window->Nowagra1->close();
}

// Ctrl+W closes the secondary window in front and leaves the main window open.
TEST_F(PracticeWindow, CtrlWClosesTheWindowInFrontButNeverTheMainWindow)
{
    struct Case {
        const char* name;
        // The lambdas name QWidget* as their return type because each returns a pointer to another
        // class, and a function pointer needs the exact signature.
        QWidget* (*open)(TForm1& window);
    };
    const Case cases[] = {
        {"help", [](TForm1& w) -> QWidget* {
             w.HelpWindow().Present();
             return &w.HelpWindow();
         }},
        {"statistics", [](TForm1& w) -> QWidget* {
             w.Statystyka1->trigger();
             return &w.StatisticsWindow();
         }},
        {"board sets", [](TForm1& w) -> QWidget* {
             w.Zestawyplansz1->trigger();
             return &w.BoardSetsWindow();
         }},
        {"board editor", [](TForm1& w) -> QWidget* {
             w.Edytorplansz1->trigger();
             return &w.BoardEditor();
         }},
    };
    for (const Case& c : cases) {
        QWidget* shown = c.open(*window);
        ASSERT_TRUE(shown->isVisible()) << c.name;
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown)) << c.name;
        // Sent to the control that has the focus in that window, if there is one, so Ctrl+W has to
        // work from inside it too.
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(shown->isVisible()) << c.name;
        EXPECT_TRUE(window->isVisible()) << c.name;
    }
    // The main window has to be active again, or the key would not be tried on it at all and the
    // last check would prove nothing.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible()) << "the main window stays";
}

// "Pełny ekran" covers the screen with the game at the largest size step that fits it, centred
// on the window's colour; F11 or Escape brings back the size and place before, and the size
// setting is never touched.
TEST_F(PracticeWindow, FullScreenFitsTheGameToTheScreenAndGoesBack)
{
    const QRect screen = window->screen()->geometry();
    const QRect before = window->geometry();
    const QWidget& client = *window->findChild<QWidget*>(QStringLiteral("ClientArea"));
    const QSize clientBefore = client.size();
    const QString sizeSetting = game.SizeChosen();
    // One pass for each way out. Both enter with F11, so the second pass also shows that full
    // screen works again after it has been left.
    for (const int leaveKey : {Qt::Key_F11, Qt::Key_Escape}) {
        Key(Qt::Key_F11);
        ASSERT_TRUE(window->PelnyEkran1->isChecked());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == screen; }));
        const double scale = LayoutScale(*window);
        const int menuBar = window->MainMenu1->height();
        const QSize game100 = TForm1::kClientSize;
        EXPECT_EQ(client.size(),
                  QSize(LayoutLength(*window, game100.width()), LayoutLength(*window, game100.height())));
        // FittingScale works in lengths at 100 %, while the menu bar is measured as it stands on
        // the screen. Its height is therefore divided by the scale and rounded up: 45 pixels at a
        // scale of 2.0 count as 23.
        EXPECT_EQ(scale, FittingScale(game100 + QSize(0, qCeil(menuBar / scale)), screen.size()));
        EXPECT_GT(scale, 1) << "the offscreen screen has room for more than 100 %";
        const QRect area(0, menuBar, screen.width(), screen.height() - menuBar);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->geometry() == area; }));
        const QRect placed = QRect(client.mapTo(window.get(), QPoint(0, 0)), client.size());
        // One pixel of difference is allowed, because an odd remainder cannot be split evenly
        // between the two sides.
        EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 1);
        const QImage shot = window->grab().toImage();
        EXPECT_EQ(shot.pixel(1, shot.height() - 2), 0xFFCACACAu) << "the window's colour around the game";
        EXPECT_EQ(game.SizeChosen(), sizeSetting);

        Key(leaveKey);
        EXPECT_FALSE(window->PelnyEkran1->isChecked());
        // The window system may apply the old geometry a little later, so this waits for it before
        // the sizes are compared.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }));
        EXPECT_EQ(client.size(), clientBefore);
        EXPECT_EQ(game.SizeChosen(), sizeSetting);
    }
}

// What a screen reader finds on a practice board: the shown junctions are buttons it can press,
// the hidden ones are not; each value of the round panel is labelled by its caption.
TEST_F(PracticeWindow, AScreenReaderPressesAShownJunctionAndReadsEachValueWithItsCaption)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window->JunctionButtons[20]);
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(window->JunctionButtons[1]);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(shown->role(), QAccessible::Button);
    ASSERT_NE(shown->actionInterface(), nullptr);
    ASSERT_NE(hidden->actionInterface(), nullptr);
    EXPECT_TRUE(shown->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(hidden->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The hidden junction is pressed first. If that had any effect, turn 1 would stand before turn
    // 20 in the list.
    hidden->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    shown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(game.State().round.Turns, (std::vector<Turn>{{20, Direction::Clockwise}}));

    struct Case { QLabel* value; QLabel* caption; };
    for (const Case& c : {Case{window->LNrPlanszy, window->Label4}, Case{window->CzasRundy, window->Label2},
                          Case{window->ImGracza, window->Label1}, Case{window->CzasGry, window->Label3}}) {
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(c.value);
        ASSERT_NE(value, nullptr);
        const auto labels = value->relations(QAccessible::Label);
        // Exactly one label for each value: with a second one a screen reader could not tell which
        // caption belongs to it.
        ASSERT_EQ(labels.size(), 1) << c.value->objectName().toStdString();
        EXPECT_EQ(labels.front().first->object(), c.caption);
    }
    // The accessible name is the value itself; the caption reaches the reader through the relation
    // checked above and is not repeated in the name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->LNrPlanszy)->text(QAccessible::Name),
              QString::number(game.State().round.BoardNo));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->CzasRundy)->text(QAccessible::Name), "0");
}

TEST_F(MainWindow, JunctionButtonsAndViewsHaveAccessibleNames)
{
    TForm1 window(game);
    QAccessibleInterface* junction = QAccessible::queryAccessibleInterface(window.findChild<TPanel*>("P27"));
    ASSERT_NE(junction, nullptr);
    // The junctions are numbered row by row, eight to a row: 27 is 3 × 8 + 3, which is row 4,
    // column 3.
    EXPECT_EQ(junction->text(QAccessible::Name), "Obrót 27, wiersz 4, kolumna 3");
    for (QWidget* view : {static_cast<QWidget*>(window.Im2), static_cast<QWidget*>(window.Image1)}) {
        QAccessibleInterface* image = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->text(QAccessible::Name).isEmpty()) << view->objectName().toStdString();
        EXPECT_FALSE(image->text(QAccessible::Description).isEmpty()) << view->objectName().toStdString();
    }
    // The policy is a set of bits, so this also accepts a button that takes the focus by click as
    // well as by Tab.
    EXPECT_TRUE(window.findChild<TPanel*>("P27")->focusPolicy() & Qt::TabFocus);
}

// The player's choices come back with the next run, except the sound switch, which starts on at
// every run and is never written; a damaged settings file is no error.
TEST_F(MainWindow, SettingsAreRememberedAndADamagedFileGivesTheDefaults)
{
    {
        // The block ends the first window before the second one is made, as between two runs of
        // the program.
        TForm1 window(game);
        window.Zdwikiem1->trigger();
        window.Znakikolorow1->trigger();
        window.Pokazpar1->trigger();
        window.Pauzapoprzejsciu1->trigger();
        ASSERT_FALSE(game.State().settings.SoundOn);
    }
    {
        // A new Game, so the choices seen below cannot come from the state of the first one and
        // must have been read back from the settings.
        Game next{std::make_unique<test::FakeRound>()};
        TForm1 window(next);
        EXPECT_TRUE(next.State().settings.SoundOn) << "sound is on at every start";
        EXPECT_TRUE(window.Zdwikiem1->isChecked());
        EXPECT_TRUE(window.Znakikolorow1->isChecked());
        EXPECT_TRUE(window.Pokazpar1->isChecked());
        EXPECT_TRUE(window.Pauzapoprzejsciu1->isChecked());
        EXPECT_TRUE(next.State().settings.PauseWhenAway);
    }
    const std::filesystem::path file = SettingsFile();
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::vector<unsigned char> written = test::ReadBytes(file);
    EXPECT_EQ(std::string(written.begin(), written.end()).find("sound"), std::string::npos) << "the switch is not stored";
    // The damaged file has a section head that is never closed, with a null byte in it, and a line
    // "sound=7". The Game has to start with its defaults all the same.
    test::WriteBytes(file, {'[', 0xFF, 0x00, '=', '\n', 's', 'o', 'u', 'n', 'd', '=', '7', '\n'});
    Game damaged{std::make_unique<test::FakeRound>()};
    EXPECT_TRUE(damaged.State().settings.SoundOn);
    EXPECT_FALSE(damaged.State().settings.ColourMarks);
    EXPECT_FALSE(damaged.State().settings.PauseWhenAway);
}

// The list opens with no entry selected or current and the focus where it was, also when the
// player chose an entry last time: nothing starts until the player chooses.
TEST_F(MainWindow, ThePlayerListOpensWithNoEntryMarkedAndTheFocusWhereItWas)
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({28}));
    // Two players share the name "Ola" and differ only by slot: slot 2 has solved board 3 and slot
    // 3 board 5. Row 2 must therefore go on at board 6; board 4 would mean a mix-up by name.
    test::WriteBytes("Stat.dat", test::RosterFile(3, {{"Ala", 0, 0}, {"Ola", 70, 3}, {"Ola", 90, 5}}));
    auto window = Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Kontynuacja1Click();
    window->ListaGraczy->setCurrentRow(2); // the second "Ola", slot 3
    ASSERT_EQ(game.State().round.BoardNo, 6);
    ASSERT_TRUE(GameInternals::RememberedSettings(game).LastPlayerChosen()) << "the last player is remembered";
    // Puts the focus on a known control outside the panel, so that a move of the focus can be
    // noticed when the list opens.
    window->JunctionButtons[28]->setFocus();
    QWidget* focused = QApplication::focusWidget();
    window->Kontynuacja1Click();
    // The current row and the selection are separate in a Qt list, so both are checked; the row
    // chosen last time must not come back in either.
    EXPECT_EQ(window->ListaGraczy->currentRow(), -1);
    EXPECT_TRUE(window->ListaGraczy->selectedItems().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus is not moved";
    EXPECT_EQ(game.State().round.BoardNo, 6);
}


// After Tab the list's first row is current but not chosen; Return or the keypad's Enter goes on
// with the current row's game.
TEST_F(MainWindow, EnterInThePlayerListContinuesTheCurrentRowsGame)
{
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"return", Qt::Key_Return, Qt::NoModifier}, {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier}};
    WriteBoardFile("Plansze.dat", *ColourfulBoards({28}));
    for (const auto& c : cases) {
        test::WriteBytes("Stat.dat", test::RosterFile(3, {{"Ala", 0, 0}, {"Ola", 70, 3}, {"Ewa", 90, 5}}));
        // Made after the roster is written anew, so the second pass begins with the same three
        // players, whatever the first pass has saved.
        Game fresh{std::make_unique<test::FakeRound>()};
        TForm1 window(fresh);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << c.what;
        window.Kontynuacja1Click();
        // The reason is given as Tab because the list makes its first row current for a focus that
        // arrives by keyboard.
        window.ListaGraczy->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(window.ListaGraczy->currentRow(), 0) << c.what;
        ASSERT_TRUE(window.ListaGraczy->selectedItems().isEmpty()) << c.what << ": nothing starts on Tab";
        ASSERT_TRUE(window.NamePanelOpen()) << c.what;
        // NoUpdate moves the current row without selecting it. A plain setCurrentRow would select
        // it too and so start the game before Enter is pressed.
        window.ListaGraczy->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        PressKey(window, c.key, c.modifiers);
        EXPECT_FALSE(window.NamePanelOpen()) << c.what;
        EXPECT_EQ(fresh.State().progress.PlayerName, "Ola") << c.what;
        // Row 1 is Ola with board 3 solved, so her game goes on at board 4.
        EXPECT_EQ(fresh.State().round.BoardNo, 4) << c.what;
    }
}

} // namespace
} // namespace obrotki
