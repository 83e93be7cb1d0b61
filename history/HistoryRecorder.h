// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Listens to the round controller and writes each solved board to the history: a scored board
// into the game the player entered with "Nowa gra" or "Kontynuacja", a practice board under
// the player who last entered a game, the board of the day under the player it was played for. The game adds what the round does not know: that help was
// shown on the board in play, and the par of a board's scramble once a search has found it. It
// never throws into the round; what the store has to tell the player is handed to `tell`.

#include "core/RoundEvents.h"
#include "history/HistoryStore.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace obrotki {

class HistoryRecorder : public RoundEvents {
public:
    using Tell = std::function<void(const HistoryNotice&)>;
    using Clock = std::function<QDateTime()>;

    explicit HistoryRecorder(HistoryStore& store, Tell tell = {}, Clock clock = &QDateTime::currentDateTime);

    // Has the store check its file on a thread of its own (see HistoryStore::CheckInBackground);
    // a notice the check leaves is handed on with the board that waited for it. The recorder
    // asks for it itself when the first board of the run comes into play.
    void CheckHistoryInBackground();

    void GameEntered(GameStart start, const std::string& windows1250Name, int slot) override;
    void BoardSolved(const SolvedBoard& board) override;
    // A new board is set up: the help shown on the last one stays with it.
    void BoardAreaCleared() override;
    // The board in play is recorded as solved with help.
    void HelpShown() override;
    // A par for any other board number than the one solved last is dropped.
    void ParFound(int boardNo, const ScramblePar& par) override;
    // The first board in play starts the check of the file, long before that board can be
    // solved: a game that only shows its demonstration loads no database at all.
    void PhaseChanged(Phase phase) override;

private:
    // The scored game in play: how it was entered, and its row once its first board is written.
    struct EnteredGame {
        QString player;
        int slot = 0;
        GameLink link;
    };

    void Record(const SolvedBoard& solved);
    void PassOnNotice();

    HistoryStore& store_;
    Tell tell_;
    Clock clock_;
    std::optional<EnteredGame> game_;
    bool helpShown_ = false;
    bool checkAskedFor_ = false;
};

} // namespace obrotki
