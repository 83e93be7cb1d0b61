// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's name panel (PanelDane): the field where a new game's name is typed and its
// button, or the list of the games to go on with. It is made, hidden, when it is first needed
// (it is not on screen when the program starts), and closes once a game has begun.

#include "core/RoundController.h"
#include "core/RoundEvents.h"

#include <QCoreApplication>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace obrotki {

class CommandSubmitter;
class Game;
class TClrBevel;
class TPanel;

// The panel's controls, named as in the layout: null until the panel is first opened.
struct PlayerChoiceControls {
    TPanel* PanelDane = nullptr;
    QLabel* NapisPanel = nullptr;
    TClrBevel* ClrBevel4 = nullptr;
    QListWidget* ListaGraczy = nullptr;
    QLineEdit* EImie = nullptr;
    QPushButton* Wczytaj = nullptr;
};

class PlayerChoicePanel : private RoundEvents {
    // The panel's texts are the main window's, in its part of the catalogue.
    Q_DECLARE_TR_FUNCTIONS(obrotki::TForm1)
public:
    // The panel lies on `client`; `controls` names its controls.
    PlayerChoicePanel(Game& game, CommandSubmitter& submitter, QWidget& client, PlayerChoiceControls& controls);

    // The panel, made hidden unless it is made already.
    TPanel& Panel();
    bool IsOpen() const;
    // The field for a new game's name, focused.
    void AskForName();
    // The list of the games to go on with, none marked; the focus stays where it was.
    void ListGames();
    void Close();
    // The typed name starts a new game, or the player is told to type one.
    void ConfirmName();
    // The game chosen in the list goes on.
    void ContinueChosen();
    // The game of the list's current row goes on, chosen or not.
    void ContinueCurrent();
    // A name confirmed or a player chosen during a timed phase counts only while the panel is
    // still open when it runs: a held Escape or board may have closed it.
    void SubmitWhileOpen(void (PlayerChoicePanel::*handler)());
    void Retranslate();
    // The panel in the colours of the look now shown.
    void ShowLook();
    // The list's rows at a new scale.
    void Fit();

private:
    void Create();
    // The panel at its place, `height` pixels high at 100 %.
    void PlaceAt(int height);
    void ScoredGameStarted(const std::string& windows1250Name, int boardNo, std::uint16_t totalSeconds) override;
    void FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds) override;

    Game& game_;
    CommandSubmitter& submitter_;
    QWidget& client_;
    PlayerChoiceControls& c_;
    std::vector<ListedPlayer> listedPlayers_; // the player of each row of ListaGraczy
    const char* prompt_ = nullptr;            // the source text of NapisPanel, once the panel has opened
    RoundEventRelay::Subscription subscription_;
};

} // namespace obrotki
