#pragma once
// The state of the game that every part of the program shares. All of it starts at zero,
// false or empty; the start-up of the main window sets the demonstration values.

#include "Board.h"
#include "Junctions.h"

#include <cstdint>
#include <string>

namespace obrotki {

constexpr int kLastBoard = kBoardCount;

struct GameState {
    int BoardNo = 0;
    TBoard Target{};
    TBoard PlayBoard{};
    TActiveJunctions ActiveJunctions;
    bool InputLocked = false;
    bool PracticeMode = false;
    bool TimerArmed = false;
    bool SoundOn = false;
    int RoundSeconds = 0;
    std::uint16_t TotalSeconds = 0;
    std::string PlayerName; // Windows-1250 bytes, at most 8, as stored in the files
    int PlayerSlot = 0;     // roster slot 1 ... 30 of the player of a scored game
    bool RecordPending = false;
};

// Adds a round's seconds to a game's total. The total is stored in 16 bits, so it stops at
// 65535 instead of starting again from a small number.
std::uint16_t AddSeconds(std::uint16_t total, int roundSeconds);

} // namespace obrotki
