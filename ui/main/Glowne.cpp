// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/Glowne.h"

#include "draw/Palette.h"
#include "draw/Pictures.h"
#include "resources/ResourcePaths.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/CloseWindowKey.h"
#include "ui/main/CommandSubmitter.h"
#include "ui/main/FullScreen.h"
#include "ui/main/KeyboardFocus.h"
#include "ui/main/MainActions.h"
#include "ui/main/PanelLabels.h"
#include "ui/main/PlayKeys.h"
#include "ui/main/PlayerChoicePanel.h"
#include "ui/main/ReplayPlayer.h"
#include "ui/main/RoundPanels.h"
#include "ui/main/SecondaryWindows.h"
#include "ui/main/SolverAids.h"
#include "ui/scale/InPlace.h"
#include "ui/scale/LayoutScale.h"
#include "ui/scale/SharpPictures.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MenuStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardOfTheDay.h"
#include "ui/windows/BoardSetsWindow.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/ScrambleCodeDialog.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace obrotki {

// Builds the main window and ties its parts to one game: menu commands and keys reach the round
// controller or a part such as the board, the solver aids or the name panel, and the round's
// reports come back through a subscription. Construction order matters, since later parts take
// references to earlier ones: the submitter comes before the board, the aids before the replay,
// and the menu, texts and size after them. The round starts only at the first show, once the
// sprites are loaded. An application-wide event filter turns key presses into commands.
TForm1::TForm1(Game& game, HistoryWindowLoader loadHistory, QWidget* parent)
    : QMainWindow(parent), game_(game)
{
    setObjectName("Form1");
    // The PNG of the icon, which Qt reads itself, where the .ico needs an image-format plug-in. A
    // 64-pixel one: window managers show 16 to 64 pixels, and the X server gets every pixel of it.
    setWindowIcon(QIcon(QPixmap::fromImage(ReadPicture(resources::kWindowIcon, "PNG"))));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    SetLayoutFont(*this, ObrotkiFont());
    ShowWindowBackground();

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    FixSize(*client, kClientSize);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    submitter_ = new CommandSubmitter(game_.Controller(), *this);
    windows_ = std::make_unique<SecondaryWindows>(game_, *submitter_, *this, std::move(loadHistory));
    CreateControls(client);
    const SizeSetting remembered = SizeFromCode(game_.SizeChosen());
    // The remembered size's pictures are drawn on the other core while the rest of the window is built.
    if (remembered != SizeSetting::FitScreen)
        board_->Pictures().Prepare(ScaleOf(remembered) * devicePixelRatioF());
    aids_ = std::make_unique<SolverAids>(game_);
    aids_->StopOnInputTo(*this, *client);
    connect(aids_.get(), &SolverAids::HintShown, board_, &BoardPanel::ShowHint);
    connect(aids_.get(), &SolverAids::HintWithdrawn, board_, &BoardPanel::HideHint);
    replay_ = std::make_unique<ReplayPlayer>(game_, *aids_);
    replay_->StopOnInputTo(*this, *client);
    connect(replay_.get(), &ReplayPlayer::BoardShown, board_, &BoardPanel::ShowBoard);
    rounds_ = std::make_unique<RoundPanels>(game_, *aids_, *client, *Cursor, roundControls_);
    rounds_->FollowReplay(*replay_);
    names_ = std::make_unique<PlayerChoicePanel>(game_, *submitter_, *client, nameControls_);
    connect(aids_.get(), &SolverAids::Changed, this, [this] {
        rounds_->ShowHelped();
        rounds_->ShowPar();
    });
    connect(submitter_, &CommandSubmitter::PlayerActed, aids_.get(), &SolverAids::PlayerActed);
    // The panel is passed as a function, so PanelRunda is read when it is needed and a panel made
    // after this line is still found.
    codes_ = new ScrambleCodes(game_, *this, [this]() -> QWidget* { return PanelRunda; });
    daily_ = new BoardOfTheDayWindows(game_, *this);
    CreateMenu();
    MakeFullScreen(*client);
    // No pointer is kept: the object makes the main window its QObject parent and is deleted with
    // it.
    new CloseWindowKey(*this);
    new KeyboardFocus(*this);
    // The menus open as windows of their own, which take no font from the main window: each is
    // laid out with the toolkit's menu font, which the size then scales like any other, and
    // drawn whole at that scale.
    for (QMenu* menu : findChildren<QMenu*>()) {
        SetLayoutFont(*menu, QApplication::font(menu));
        DrawAtItsScale(*menu);
    }
    // Needs the board, the round panels, the name panel and the actions, so it cannot move above
    // CreateMenu.
    RetranslateUi();
    // Placing the controls at the remembered size also fixes the window's size.
    ShowAtSize(remembered);

    // Called by hand for the phase the game is in now, since the subscription below brings only
    // later changes.
    EnableCommands(game_.State().phase);
    // The window hears the round's reports after its parts have shown them.
    subscription_.emplace(game_.Events(), static_cast<RoundEvents&>(*this));

    connect(&LiveTheme::Instance(), &LiveTheme::Changed, this, &TForm1::ShowLook);
    // Installed last, because eventFilter uses the menu, the name panel and the submitter, and any
    // widget's event may reach it from here on.
    QApplication::instance()->installEventFilter(this);
    // Our own windows keep the application active; another program's window does not.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            Guarded([this] { game_.Controller().WindowLeft(); });
    });
}

TForm1::~TForm1()
{
    // The timer is this window's child and is deleted after this body, while the game is only
    // referenced and may live on; detaching leaves it no dangling clock.
    game_.AttachRoundClock(nullptr);
    // Removed before the members go, so that no event sent while they are destroyed enters
    // eventFilter with its parts missing.
    QApplication::instance()->removeEventFilter(this);
}

// The phase passed in is not used: the controller is asked for the state of the commands. The
// replay's entry is set afterwards from the replay player's own answer, so that answer is the one
// that stands.
void TForm1::EnableCommands(Phase)
{
    actions_->EnableFor(game_.Controller());
    Powtorka1->setEnabled(replay_->Offered());
}

TFStat& TForm1::StatisticsWindow() { return windows_->Statistics(); }

TBoardSetsWindow& TForm1::BoardSetsWindow() { return windows_->BoardSets(); }

QDialog* TForm1::HistoryWindow() { return windows_->History(); }

void TForm1::Historia1Click() { windows_->PresentHistory(); }

TEdytorPlansz& TForm1::BoardEditor() { return windows_->Editor(); }

void TForm1::Edytorplansz1Click() { windows_->PresentEditor(); }

TPanel& TForm1::NamePanel() { return names_->Panel(); }

bool TForm1::NamePanelOpen() const { return names_->IsOpen(); }

TForm2& TForm1::HelpWindow() { return windows_->Help(); }

// Makes the frame, the board and the round's timer. The pointers taken from the board are second
// names for controls the board panel made, so they must not be deleted through this class. The
// board is given the submitter, which therefore has to exist already.
void TForm1::CreateControls(QWidget* client)
{
    ClrBevel3 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, QColor::fromRgb(FrameGreen()));
    ClrBevel3->setObjectName("ClrBevel3");
    Place(*ClrBevel3, {0, 0, 632, 463});
    board_ = new BoardPanel(game_, *submitter_, *client);
    ClrBevel2 = &board_->PreviewFrame();
    ClrBevel1 = &board_->BoardFrame();
    Im2 = &board_->BoardView();
    Image2 = &board_->Ornament();
    Panel1 = &board_->PreviewPanel();
    Image1 = &board_->Preview();
    Cursor = &board_->Cursor();
    PauseCover = &board_->PauseCover();
    PreviewCover = &board_->PreviewCover();
    FindJunctionButtons();
    // Raising the cursor or the pause covers would put them above an open name panel, so the panel
    // is lifted again each time. The test covers a raise that comes while there is no such panel.
    connect(board_, &BoardPanel::Raised, this, [this] {
        if (PanelDane)
            PanelDane->raise();
    });

    TCzas = new RoundClockTimer(this, "TCzas");
    connect(TCzas, &QTimer::timeout, this, [this] { Guarded([this] { game_.Controller().ClockTicked(); }); });
    game_.AttachRoundClock(TCzas);
}

void TForm1::EnsureRoundPanels() { rounds_->Ensure(); }

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    MenuTable table = MainMenuTable();
    actions_ = new MainActions(*MainMenu1, table.menus, std::move(table.items), *submitter_, staticMetaObject.className());
    Zdwikiem1->setChecked(game_.State().settings.SoundOn);
    Znakikolorow1->setChecked(game_.State().settings.ColourMarks);
    Pokazpar1->setChecked(game_.State().settings.ShowPar);
    Pauzapoprzejsciu1->setChecked(game_.State().settings.PauseWhenAway);
    Bezzegara1->setChecked(game_.State().settings.NoClock);
    Animacjaobrotow1->setChecked(game_.State().settings.AnimateTurns);
    ShowThemeChosen();
}

// Runs at construction and again at each LanguageChange event, so whatever it sets must bear being
// set twice.
void TForm1::RetranslateUi()
{
    setWindowTitle(tr("Obrotki 1.0"));
    board_->Retranslate();
    rounds_->Retranslate();
    names_->Retranslate();

    actions_->Retranslate();
    (CurrentLanguage() == Language::English ? English1 : Polski1)->setChecked(true);
}

// Changes no text of the window itself: the texts are set anew when a LanguageChange event reaches
// changeEvent.
void TForm1::ChooseLanguage(Language language)
{
    game_.ChooseLanguage(language);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    // A window gets a show event each time it reappears, for instance after being minimised; the
    // flag keeps the round from being started again. It is set before the work below, so a show
    // event arriving during that work does not repeat it.
    shown_ = true;
    board_->Pictures().WatchScreen();
    // The window handle exists only once the native window has been made, so this connection
    // cannot be moved into the constructor. Only the fit-to-screen setting is measured again on a
    // new screen, and not while full screen is on.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        if (size_ == SizeSetting::FitScreen && !fullScreen_->Active())
            Guarded([this] { ShowAtSize(size_); });
    });
    CentreOnScreen();
    Guarded([this] { formShow(); });
}

void TForm1::formShow()
{
    // The order of the test matters: when the sprites cannot be loaded, the round is not started
    // at all. Either failure ends in the same message.
    if (!LoadPainter() || game_.Controller().Start() == StartOutcome::NoBoardFile)
        ReportMissingData();
}

// Copies the table of pointers, not the buttons, which stay the client area's children.
void TForm1::FindJunctionButtons() { JunctionButtons = board_->Buttons(); }

bool TForm1::LoadPainter() { return board_->LoadPainter(game_.State().settings.ColourMarks); }

// The program cannot run: the player is told so, and the program ends once the message is closed.
void TForm1::ReportMissingData()
{
    QMessageBox* box = OpenMessageBox(this, tr("Błąd!"), tr("Brak plików z danymi. Program nie może działać!"),
                                      QStringLiteral("StartupError"));
    // Queued, so the quit runs from the event loop after the box has finished closing rather than
    // inside its signal.
    connect(box, &QMessageBox::finished, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// With unsaved boards in the editor this close is refused and the quit command takes over.
// Otherwise the painter is dropped first; without one the board panel still records a reported
// board but draws nothing.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (windows_->EditorHasUnsavedChanges()) {
        event->ignore();
        Zamknij1Click();
        return;
    }
    board_->DropPainter();
    QMainWindow::closeEvent(event);
}

void TForm1::Nowagra2Click() { names_->AskForName(); }

void TForm1::Kontynuacja1Click() { names_->ListGames(); }

void TForm1::WczytajClick() { names_->ConfirmName(); }

void TForm1::ListaGraczyClick() { names_->ContinueChosen(); }

void TForm1::Wylosujplansz1Click()
{
    names_->Close();
    game_.Controller().DrawPracticeBoard();
}

void TForm1::PlanszaDnia1Click()
{
    names_->Close();
    daily_->AskForPlayer();
}

void TForm1::GrajKod1Click()
{
    names_->Close();
    codes_->AskForCode();
}

void TForm1::KodPlanszy1Click() { codes_->ShowCode(); }

void TForm1::KopiujKod1Click() { codes_->CopyCode(); }

void TForm1::Statystyka1Click() { StatisticsWindow().Present(); }

void TForm1::Zestawyplansz1Click() { BoardSetsWindow().Present(); }

void TForm1::Oprogramie1Click() { HelpWindow().Present(); }

void TForm1::Zamknij1Click() { windows_->Quit(); }

// The tick is read back from the game's state after the change, so the menu shows the setting the
// game holds. The other setting toggles here work the same way.
void TForm1::Zdwikiem1Click()
{
    game_.SetSoundOn(!game_.State().settings.SoundOn);
    Zdwikiem1->setChecked(game_.State().settings.SoundOn);
}

void TForm1::Znakikolorow1Click()
{
    game_.SetColourMarks(!game_.State().settings.ColourMarks);
    Znakikolorow1->setChecked(game_.State().settings.ColourMarks);
    // Storing the setting does not repaint the board, so it is passed on here; the panel then
    // draws the whole shown board again, not just changed cells.
    board_->SetColourMarks(game_.State().settings.ColourMarks);
}

void TForm1::Pauza1Click() { game_.Controller().TogglePause(); }

void TForm1::Cofnij1Click() { game_.Controller().UndoTurn(); }

void TForm1::Odnowa1Click() { game_.Controller().RestartBoard(); }

void TForm1::Podpowiedz1Click() { aids_->ShowHint(); }

void TForm1::Pokazrozwiazanie1Click() { aids_->ShowSolution(); }

void TForm1::Powtorka1Click() { replay_->Play(); }

void TForm1::Pokazpar1Click()
{
    game_.SetShowPar(!game_.State().settings.ShowPar);
    Pokazpar1->setChecked(game_.State().settings.ShowPar);
    rounds_->ShowPar();
}

void TForm1::Pauzapoprzejsciu1Click()
{
    game_.SetPauseWhenAway(!game_.State().settings.PauseWhenAway);
    Pauzapoprzejsciu1->setChecked(game_.State().settings.PauseWhenAway);
}

void TForm1::Animacjaobrotow1Click()
{
    game_.SetAnimateTurns(!game_.State().settings.AnimateTurns);
    Animacjaobrotow1->setChecked(game_.State().settings.AnimateTurns);
}

// Qt also sends changes of other kinds while the constructor is still running, before the parts
// exist. Anything added here must allow for that.
void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimising can leave the application active through another of its windows, so it is
    // reported here as well as through the application's state.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Guarded([this] { game_.Controller().WindowLeft(); });
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

// Turns a key press into a command and returns true when the key is used up. The same key can mean
// different things by where it lands: with the name panel closed the panel is None, with the focus
// in the name field NameField, and elsewhere in the open panel NamePanel. A key without a meaning
// there returns false and goes on to its widget.
bool TForm1::FormKeyPress(const QKeyEvent& key)
{
    const KeyPanel panel = !NamePanelOpen()   ? KeyPanel::None
                           : EImie->hasFocus() ? KeyPanel::NameField
                                               : KeyPanel::NamePanel;
    const std::optional<KeyCommand> asked = InterpretKey(key.key(), key.modifiers(), panel);
    if (!asked)
        return false;
    switch (asked->kind) {
    case KeyCommand::Kind::CloseWindows:
        submitter_->Submit(asked->command, [this] {
            CloseSecondaryWindows();
            LeaveFullScreen();
        });
        break;
    // Opens the menu directly instead of through the submitter, so it is neither held by the phase
    // nor announced as PlayerActed.
    case KeyCommand::Kind::OpenMenu:
        MainMenu1->setActiveAction(Nowagra1->menuAction());
        break;
    case KeyCommand::Kind::ConfirmName:
        names_->SubmitWhileOpen(&PlayerChoicePanel::ConfirmName);
        break;
    // A key held through the pause after a new game that finds the name panel opened meanwhile
    // (by a held F2 or F3) is dropped: it would have been the panel's.
    case KeyCommand::Kind::MoveCursor:
        // The step is copied into the action, because a held command runs after `asked` has gone
        // out of scope.
        submitter_->Submit(asked->command, [this, step = asked->step] {
            if (!NamePanelOpen())
                board_->MoveCursor(step);
        });
        break;
    case KeyCommand::Kind::TurnAtCursor:
        submitter_->Submit(asked->command, [this, way = asked->way] {
            if (!NamePanelOpen())
                board_->TurnAtCursor(way);
        });
        break;
    }
    return true;
}

void TForm1::CloseSecondaryWindows()
{
    windows_->CloseOnEscape();
    names_->Close();
}

// Sees a key up to twice: first as a shortcut override, which asks whether a widget claims it from
// the shortcuts, then as a press. Returning true ends the event here; false lets it travel on.
// Commands are given on the press only, so one key stroke does not act twice.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if ((!keyPress && !shortcutOverride) || !watched->isWidgetType())
        return false;
    // The filter sits on the application, so keys meant for other windows arrive as well; these,
    // and keys inside an overlay, are left alone.
    if (static_cast<QWidget*>(watched)->window() != this || IsInsideOverlay(static_cast<QWidget*>(watched)))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Comes before the menu bar and name panel tests and covers both kinds of event, so a stale
    // repeat reaches neither a shortcut nor a command.
    if (keysOfThePhase_.RepeatsFromBefore(key.key(), key.isAutoRepeat(), game_.Controller().HoldsInput())) {
        event->accept(); // an accepted shortcut override keeps a menu shortcut from firing
        return true;
    }
    // The menu bar keeps its own keys for moving between the menus.
    if (watched == MainMenu1 && key.key() != Qt::Key_Escape)
        return false;
    if (shortcutOverride) {
        // With the name panel open, a typed letter is claimed from the menu shortcuts: a p goes
        // into the name instead of pausing the game. False is still returned, so the text field
        // gets the key.
        if (NamePanelOpen() && TypesText(key.text(), key.modifiers()))
            event->accept();
        return false;
    }
    bool swallowed = false;
    Guarded([&] { swallowed = FormKeyPress(key); });
    return swallowed;
}

void TForm1::PhaseChanged(Phase phase)
{
    // Marks the new phase for the repeat test in eventFilter, which tells keys held since before
    // it from fresh ones.
    keysOfThePhase_.PhaseBegan();
    EnableCommands(phase);
}

// The round's time stays on screen until the player has seen the result.
void TForm1::GameFinished()
{
    // The time is cleared by the callback, not here, so the call must stay inside it.
    windows_->PresentFinishedGame([this] { rounds_->ClearRoundTime(); });
}

// The callback is empty: on this path the round's time is not cleared.
void TForm1::FinishedGameResumed(const std::string&, std::uint16_t) { windows_->PresentFinishedGame({}); }

} // namespace obrotki
