// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The records the round controller starts games from and enters finished games into: the player
// roster and the ranking of the fastest complete games. The controller holds the rules (which
// game is pending, when it is offered, that the roster slot is reset after it); the ports keep
// the files.

#include "core/GameState.h"
#include "core/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace obrotki {

// The game saved in a roster slot.
struct SavedGame {
    std::string windows1250Name;
    int lastBoard = 0;
    std::uint16_t seconds = 0;
};

// The roster as games start from it. File errors propagate.
class PlayerRoster {
public:
    virtual ~PlayerRoster() = default;
    // Reads the roster file, creating an empty one when it is missing.
    virtual void LoadRoster() = 0;
    // Reads the roster file again as another copy of the game may have changed it; players added
    // and not saved yet stay.
    virtual void RefreshRoster() = 0;
    // The slots that hold a player, in slot order.
    virtual std::vector<int> ListedSlots() const = 0;
    // A new player's slot, in memory until the first board is saved.
    virtual int AddPlayer(const std::string& windows1250Name, Random& random) = 0;
    // The game saved in `slot`; nothing when the slot holds no player.
    virtual std::optional<SavedGame> SavedGameIn(int slot) const = 0;
    // The game saved in `slot` is played on from `game` in this copy of the game. A roster shared
    // with other copies stores this game's progress only over what it last stored or read for it.
    virtual void PlayFrom(int /*slot*/, const SavedGame& /*game*/) {}
    // Clears the progress of the player's slot, once the finished game has been offered.
    virtual void ResetPlayerEntry(int slot, const std::string& windows1250Name) = 0;
};

// How a showing of the ranking went for the finished game waiting for it.
struct RankingOutcome {
    enum class Kind {
        NoFinishedGame, // only the ranking was listed
        Entered,        // the finished game entered the ranking at `place`
        AlreadyEntered, // a game resumed from the roster the ranking already held: not entered again
        TooSlow,        // the finished game was not faster than the tenth place
    };
    Kind kind = Kind::NoFinishedGame;
    int place = 0;
    std::uint16_t seconds = 0; // the finished game's total
    friend bool operator==(const RankingOutcome&, const RankingOutcome&) = default;
};

// The ranking file and its listing. File errors propagate.
class RankingStore {
public:
    virtual ~RankingStore() = default;
    // Reads the ranking as the file holds it now (creating it with empty places when it is
    // missing) and lists it.
    virtual void ListRanking() = 0;
    // Offers a finished game: it enters, is saved and listed when strictly faster than the tenth
    // place. A game back from the roster (`fromRoster`) that the ranking already holds under its
    // name and seconds is not entered again. The outcome is never NoFinishedGame.
    virtual RankingOutcome OfferGame(const std::string& windows1250Name, std::uint16_t seconds, bool fromRoster) = 0;
};

// Lists the ranking, then offers the finished game waiting for it, if one waits, and resets the
// player's roster slot either way. The game stops being pending before anything is saved, so a
// failed save never offers it twice; an error while the ranking is read leaves it pending.
RankingOutcome ListRankingAndFinishGame(PlayerProgress& player, RankingStore& ranking, PlayerRoster& roster);

} // namespace obrotki
