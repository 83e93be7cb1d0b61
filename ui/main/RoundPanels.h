// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's round panels: the board's number and the round's time, or the turns on a
// board played without the clock (PanelRunda), the player and the game's time (GraczPanel), and
// the turns against the par (PanelPar) while "Pokaż par" is checked. They are made, hidden, when a round first needs them, and show what the round
// controller reports of the round.

#include "core/RoundEvents.h"
#include "ui/main/ReplayPlayer.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace obrotki {

class Game;
class SolverAids;
class TPanel;

// The panels' controls, named as in the layout: null until they are made.
struct RoundPanelControls {
    TPanel* PanelRunda = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LNrPlanszy = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* CzasRundy = nullptr;
    TPanel* GraczPanel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ImGracza = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* CzasGry = nullptr;
    TPanel* PanelPar = nullptr;
    QLabel* LabelPar = nullptr;
    QLabel* WartoscPar = nullptr;
};

class RoundPanels : private RoundEvents {
    // The panels' texts are the main window's, in its part of the catalogue.
    Q_DECLARE_TR_FUNCTIONS(obrotki::TForm1)
public:
    // The panels lie on `client` beneath `above` (the keyboard's cursor); `controls` names them.
    RoundPanels(Game& game, const SolverAids& aids, QWidget& client, QWidget& above, RoundPanelControls& controls);
    ~RoundPanels() override;

    // Makes the round and player panels, hidden, unless they are made already.
    void Ensure();
    void Retranslate();
    // The labels fitted to their texts at a new scale.
    void Fit();
    // Shows the player's turns and the par beside the round panel while the setting asks for it:
    // "7 / 9" once the par is proven, "7 / ≤9" while only a solution of that length is known,
    // "7 / ?" while the search has not answered. Once a practice board is solved, the result
    // takes the panel's place until the next board: "34 ruchy, par 21" (or "par ≤21").
    void ShowPar();
    // While "Powtórka" plays, the panel says which line it shows and how far it has come
    // ("Twoje ruchy: 5 z 19", "Najkrótsze: 3 z 17"); the result comes back when it ends.
    void FollowReplay(const ReplayPlayer& replay);
    // A board solved with help has no time that means anything: the panel says so in its place.
    void ShowHelped();
    // The round's time goes from the panel.
    void ClearRoundTime() { RoundSecondsChanged(std::nullopt); }
    // The panels and their figures in the colours of the look now shown.
    void ShowLook();

private:
    void Create();
    void CreateParPanel();
    void FitCaptions();
    void ShowPlayer(const std::string& windows1250Name, std::uint16_t totalSeconds);
    // A practice board played without the clock ("Bez zegara") shows the player's turns where
    // the round's time goes.
    bool Untimed() const;
    QString RoundCaption() const;
    void ShowClockOrTurns();

    // The panel's caption and value: the turns against the par while the board is played, the
    // result in the caption alone once it is solved.
    void ShowTurnsAgainstPar(const QString& parText);
    void ShowResult(const QString& parText);
    void ShowReplayProgress();
    void ShowReplayLine(ReplayLine line, int length);
    void ShowReplayTurn();
    void EndReplay();

    void BoardAreaCleared() override;
    void BoardSolved(const SolvedBoard& board) override;
    void PlayBoardChanged(const TBoard& board) override;
    void BoardNumberChanged(int boardNo) override;
    void RoundSecondsChanged(std::optional<int> seconds) override;
    // The round's time alone, without the word for help.
    void ShowRoundSeconds(std::optional<int> seconds);
    void TotalSecondsChanged(std::uint16_t totalSeconds) override;
    void PracticeStarted(int boardNo) override;
    void ScoredGameStarted(const std::string& windows1250Name, int boardNo, std::uint16_t totalSeconds) override;
    void FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds) override;

    Game& game_;
    const SolverAids& aids_;
    QWidget& client_;
    QWidget& above_;
    RoundPanelControls& c_;
    bool showsResult_ = false; // a practice board is solved, and the panel keeps its result
    struct ReplayProgress {
        ReplayLine line;
        int shown;
        int length;
    };
    std::optional<ReplayProgress> replay_; // the line "Powtórka" plays now, if it plays
    std::vector<QMetaObject::Connection> replayFollowed_;
    RoundEventRelay::Subscription subscription_;
};

} // namespace obrotki
