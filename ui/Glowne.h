#pragma once
// The main window: the board view with its junction buttons, the miniature, the round and
// player panels, the name panel, the menu and the round timer; the start-up of the game.

#include "Board.h"
#include "BoardView.h"
#include "GameState.h"
#include "Random.h"
#include "Ranking.h"
#include "Roster.h"
#include "RoundController.h"
#include "RoundView.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace obrotki {

class TClrBevel;
class TFStat;
class TForm2;
class TImage;
class TPanel;
class WavePlayer;

class TForm1 : public QMainWindow, private RoundView {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The two secondary windows, created after this one.
    void AttachWindows(TFStat* statistics, TForm2* help);

    GameState& State() { return state_; }
    Roster& PlayerRoster() { return roster_; }
    Ranking& RankingTable() { return ranking_; }
    Random& Generator() { return random_; }
    RoundController& Controller() { return *controller_; }

    // Controls, named as in the layout.
    TClrBevel* ClrBevel3;
    TClrBevel* ClrBevel2;
    TClrBevel* ClrBevel1;
    TImage* Im2;
    TImage* Image2;
    std::array<TPanel*, kJunctionCount + 1> JunctionButtons{}; // entries 1 ... 64
    TPanel* Panel1;
    TImage* Image1;
    TPanel* PanelRunda;
    QLabel* Label4;
    QLabel* LNrPlanszy;
    QLabel* Label2;
    QLabel* CzasRundy;
    TPanel* GraczPanel;
    QLabel* Label1;
    QLabel* ImGracza;
    QLabel* Label3;
    QLabel* CzasGry;
    TPanel* PanelDane;
    QLabel* NapisPanel;
    TClrBevel* ClrBevel4;
    QListWidget* ListaGraczy;
    QLineEdit* EImie;
    QPushButton* Wczytaj;
    QMenuBar* MainMenu1;
    QMenu* Nowagra1;
    QAction* Nowagra2;
    QAction* Kontynuacja1;
    QAction* Wylosujplansz1;
    QAction* N1;
    QAction* Zamknij1;
    QMenu* Ustawienia1;
    QAction* Zdwikiem1;
    QAction* Statystyka1;
    QAction* Oprogramie1;
    QTimer* TCzas;

    // Handlers.
    void formShow();
    void FindJunctionButtons();
    void InitResources();
    void Nowagra2Click();
    void Kontynuacja1Click();
    void WczytajClick();
    void ListaGraczyClick();
    void Statystyka1Click();
    void Oprogramie1Click();
    void Zamknij1Click();
    void Zdwikiem1Click();
    // Handles Escape before any control sees it; returns true when the key was swallowed.
    bool FormKeyPress(int key);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(QWidget* client);
    void CreateRoundPanels(QWidget* client);
    void CreateNamePanel(QWidget* client);
    void CreateJunctionButtons(QWidget* client);
    void CreateMenu();
    void CentreOnScreen();
    void SetAutoSizedText(QLabel* label, const QString& text);

    // What the round controller asks of the window.
    void DrawBoardFrame() override;
    void DrawBoard(const TBoard& board) override;
    void DrawPreview(const TBoard& board) override;
    void ShowJunctionButtons(const TActiveJunctions& active) override;
    void SetLabel(RoundLabel label, const std::string& text) override;
    void SetPlayerName(const std::string& windows1250Name) override;
    void SetPanelVisible(GamePanel panel, bool visible) override;
    void SetRoundTimer(bool on) override;
    void PlayWave(Sound sound, PlayMode mode) override;
    void LetPendingEventsRun() override;
    void Wait(int milliseconds, InputDuringWait input) override;
    void ShowFinishedGame() override;

    GameState state_;
    std::unique_ptr<BoardSet> boards_;
    Roster roster_;
    Ranking ranking_;
    Random random_;
    std::unique_ptr<RoundController> controller_;
    std::unique_ptr<BoardPainter> painter_; // the sprite sheet and the scratch cell bitmap
    std::unique_ptr<WavePlayer> wavePlayer_;
    std::vector<int> listedSlots_; // roster slot of each row of ListaGraczy
    TFStat* FStat = nullptr;
    TForm2* Form2 = nullptr;
    bool shown_ = false;
};

} // namespace obrotki
