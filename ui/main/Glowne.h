// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window, a frame that makes its parts and wires them: the board panel (the board view,
// the miniature, the junction buttons, the cursor, the covers, the hint's mark), the round panels,
// the name panel, the menu's table of actions, the keys (Ctrl+W of every window among them), the
// solver's aids, full screen and the secondary windows; every command goes once through the
// submitter to the round controller. Its size and place are kept in WindowSize.cpp. The window
// keeps the layout's names for the controls its parts own, the round timer and the start-up.

#include "core/Board.h"
#include "session/Game.h"
#include "session/Language.h"
#include "ui/main/MainActions.h"
#include "ui/main/PlayKeys.h"
#include "ui/main/PlayerChoicePanel.h"
#include "ui/main/RoundClockTimer.h"
#include "ui/main/RoundPanels.h"
#include "ui/main/SecondaryWindows.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/Theme.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace obrotki {

class BoardOfTheDayWindows;
class BoardPanel;
class CommandSubmitter;
class CoverPanel;
class FullScreen;
class JunctionCursor;
class MainActions;
class ReplayPlayer;
class ScrambleCodes;
class SolverAids;
class TBoardSetsWindow;
class TClrBevel;
class TEdytorPlansz;
class TFStat;
class TForm2;
class TImage;
class TPanel;

class TForm1 : public QMainWindow, public LayoutScaled, private RoundEvents {
    Q_OBJECT
    // The controls the round panels and the name panel make, named below as in the layout.
    RoundPanelControls roundControls_;
    PlayerChoiceControls nameControls_;

public:
    // The client area at 100 %: the game's whole layout below the menu bar.
    static constexpr QSize kClientSize{632, 463};

    // Without `loadHistory` the window has no history window to show.
    explicit TForm1(Game& game, HistoryWindowLoader loadHistory = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    Game& GameObject() { return game_; }
    // The two secondary windows, made when they are first shown.
    TFStat& StatisticsWindow();
    // "Zestawy plansz", made when first shown.
    TBoardSetsWindow& BoardSetsWindow();
    TForm2& HelpWindow();
    // The history window, as the QDialog it is: its class lives in a plug-in of its own. Null
    // when the plug-in cannot be loaded.
    QDialog* HistoryWindow();
    // The board editor, made when it is first opened; "Zagraj" there plays its board here.
    TEdytorPlansz& BoardEditor();
    // The panel where a new game's name is typed or a game to go on with is chosen, made
    // hidden when it is first needed: it is not on screen when the program starts.
    TPanel& NamePanel();
    bool NamePanelOpen() const;
    // Makes the round and player panels, hidden, unless they are made already: they show only
    // once a round has begun.
    void EnsureRoundPanels();

    // Controls, named as in the layout.
    TClrBevel* ClrBevel3;
    TClrBevel* ClrBevel2;
    TClrBevel* ClrBevel1;
    TImage* Im2;
    TImage* Image2;
    std::array<TPanel*, kJunctionCount + 1> JunctionButtons{}; // entries 1 ... 64
    TPanel* Panel1;
    TImage* Image1;
    // The round and player panels and their labels: null until a round first needs them (see
    // EnsureRoundPanels()).
    TPanel*& PanelRunda = roundControls_.PanelRunda;
    QLabel*& Label4 = roundControls_.Label4;
    QLabel*& LNrPlanszy = roundControls_.LNrPlanszy;
    QLabel*& Label2 = roundControls_.Label2;
    QLabel*& CzasRundy = roundControls_.CzasRundy;
    TPanel*& GraczPanel = roundControls_.GraczPanel;
    QLabel*& Label1 = roundControls_.Label1;
    QLabel*& ImGracza = roundControls_.ImGracza;
    QLabel*& Label3 = roundControls_.Label3;
    QLabel*& CzasGry = roundControls_.CzasGry;
    // The player's turns and the par, shown only while "Pokaż par" is checked: null until then.
    TPanel*& PanelPar = roundControls_.PanelPar;
    QLabel*& LabelPar = roundControls_.LabelPar;
    QLabel*& WartoscPar = roundControls_.WartoscPar;
    // The name panel and its controls: null until the panel is first opened (see NamePanel()).
    TPanel*& PanelDane = nameControls_.PanelDane;
    QLabel*& NapisPanel = nameControls_.NapisPanel;
    TClrBevel*& ClrBevel4 = nameControls_.ClrBevel4;
    QListWidget*& ListaGraczy = nameControls_.ListaGraczy;
    QLineEdit*& EImie = nameControls_.EImie;
    QPushButton*& Wczytaj = nameControls_.Wczytaj;
    QMenuBar* MainMenu1;
    QMenu* Nowagra1;
    QAction* Nowagra2;
    QAction* Kontynuacja1;
    QAction* Wylosujplansz1;
    QAction* Zestawyplansz1;
    QAction* Historia1;
    QAction* Edytorplansz1;
    QAction* PlanszaDnia1;
    QAction* GrajKod1;
    QAction* KodPlanszy1;
    QAction* KopiujKod1;
    QAction* Pauza1;
    QAction* Cofnij1;
    QAction* Ponow1;
    QAction* Odnowa1;
    QAction* Podpowiedz1;
    QAction* Pokazrozwiazanie1;
    QAction* Powtorka1;
    QAction* N1;
    QAction* Zamknij1;
    QMenu* Ustawienia1;
    QAction* Zdwikiem1;
    QAction* Znakikolorow1;
    QAction* Pokazpar1;
    QMenu* Jezyk1;
    QAction* Polski1;
    QAction* English1;
    QMenu* Rozmiar1;
    QAction* Rozmiar100;
    QAction* Rozmiar150;
    QAction* Rozmiar200;
    QAction* Dopasuj1;
    QAction* PelnyEkran1;
    QAction* Pauzapoprzejsciu1;
    QAction* Bezzegara1;
    QAction* Animacjaobrotow1;
    QMenu* Wyglad1;
    QAction* Klasyczny1;
    QAction* Ciemny1;
    QAction* JakPulpit1;
    QAction* Statystyka1;
    QAction* Oprogramie1;
    RoundClockTimer* TCzas;
    JunctionCursor* Cursor;     // the keyboard's cursor, shown once a key has turned or moved
    CoverPanel* PauseCover;     // hides the board view while the game is paused
    CoverPanel* PreviewCover;   // hides the miniature while the game is paused

    // Handlers.
    void formShow();
    void FindJunctionButtons();
    // The board view's sprites; false when they cannot be loaded.
    bool LoadPainter();
    void ReportMissingData();
    void Nowagra2Click();
    void Kontynuacja1Click();
    void WczytajClick();
    void ListaGraczyClick();
    void Wylosujplansz1Click();
    void Zestawyplansz1Click();
    void Historia1Click();
    void Edytorplansz1Click();
    void PlanszaDnia1Click();
    void GrajKod1Click();
    void KodPlanszy1Click();
    void KopiujKod1Click();
    void Statystyka1Click();
    void Oprogramie1Click();
    void Zamknij1Click();
    void Zdwikiem1Click();
    void Znakikolorow1Click();
    // Speaks `language` at once in every open window and remembers it for the next run.
    void ChooseLanguage(Language language);
    // Shows every window at the size `setting` at once and remembers it for the next run.
    void ChooseSize(SizeSetting setting);
    // Shows the look `choice` at once in every window and remembers it for the next run
    // (ui/main/LookMenu.cpp).
    void ChooseTheme(ThemeChoice choice);
    void ShowThemeChosen();
    // Every control and picture of the windows in the colours of the look now shown.
    void ShowLook();
    // The labels fitted to their texts, the window's size, the pictures and the open secondary
    // windows' places, after the controls have been placed at a new scale.
    void LayoutScaleChanged() override;
    // "Pełny ekran" on or off; the size setting stays as it was chosen.
    void PelnyEkran1Click();
    void Pauza1Click();
    void Cofnij1Click();
    void Odnowa1Click();
    void Podpowiedz1Click();
    void Pokazrozwiazanie1Click();
    void Powtorka1Click();
    void Pokazpar1Click();
    void Pauzapoprzejsciu1Click();
    void Animacjaobrotow1Click();
    // The hint, the solution and the par.
    SolverAids& Aids() { return *aids_; }
    // "Powtórka": the player's line and the shortest, played again on a solved practice board.
    ReplayPlayer& Replay() { return *replay_; }
    // The board view, the miniature, the junction buttons, the cursor, the covers and the hint's mark.
    BoardPanel& Board() { return *board_; }
    // Sees every key of the window before its controls: Escape, the key that confirms a typed
    // name, and the keys of play while no panel takes the keyboard, each as the command it
    // asks for. Returns true when the key was swallowed.
    bool FormKeyPress(const QKeyEvent& key);

signals:
    // The player chose the size with code `code`, and the window shows it.
    void SizeChosen(const QString& code);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu commands the phase would drop are disabled.
    void EnableCommands(Phase phase);
    void CloseSecondaryWindows();
    void CreateControls(QWidget* client);
    // The menu, built by MainActions from the table of its items.
    struct MenuTable {
        std::vector<MenuEntry> menus;
        std::vector<MenuItem> items;
    };
    MenuTable MainMenuTable();
    void CreateMenu();
    void ShowAtSize(SizeSetting setting);
    void ShowWindowBackground();
    // The largest scale at which the window fits its screen's available area, or `area`.
    double ScaleFittingTheScreen() const;
    double ScaleFitting(QSize area) const;
    void MakeFullScreen(QWidget& client);
    void LeaveFullScreen();
    // The window's fixed size: its client area and the menu bar above it.
    void FitToClientArea();
    // Puts every text of the window and its parts in the current language.
    void RetranslateUi();
    void CentreOnScreen();
    // A shown window moves as far as it must to lie wholly on its screen's available area.
    void KeepOnScreen();

    // How the window shows what the round controller reports.
    void PhaseChanged(Phase phase) override;
    void GameFinished() override;
    void FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds) override;


    Game& game_;
    CommandSubmitter* submitter_ = nullptr; // every command's way to the round controller
    BoardPanel* board_ = nullptr;
    MainActions* actions_ = nullptr;        // the menu's items
    std::unique_ptr<SecondaryWindows> windows_; // the statistics, board sets, help, history and editor
    std::unique_ptr<SolverAids> aids_;
    std::unique_ptr<ReplayPlayer> replay_;
    std::unique_ptr<FullScreen> fullScreen_;
    std::unique_ptr<RoundPanels> rounds_;
    std::unique_ptr<PlayerChoicePanel> names_;
    ScrambleCodes* codes_ = nullptr;       // the scramble codes' dialogs, a child of the window
    BoardOfTheDayWindows* daily_ = nullptr; // the board of the day's dialogs, a child of the window
    KeysOfThePhase keysOfThePhase_;
    bool shown_ = false;
    SizeSetting size_ = SizeSetting::Percent100;
    std::optional<RoundEventRelay::Subscription> subscription_;
};

} // namespace obrotki
