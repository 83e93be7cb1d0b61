// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TurnSequence.h"

#include "core/Junctions.h"

#include <cstdlib>

namespace obrotki {

namespace {

// Counts turns as clockwise quarters modulo four, so taking back, merging and cancelling turns
// become small sums. TakeBackTurns and ShortenTurns pass such counts to AppendQuarters, which
// spells them out in the turns allowed. ApplyTurns plays a finished list on a board.
constexpr int kQuarters = 4;

// A junction and how many quarter turns clockwise it makes in all, 1 ... 3.
struct NetTurn {
    int Junction;
    int Quarters;
};

// One counter-clockwise turn leaves the block as three clockwise ones do.
int QuartersOf(Direction way) { return way == Direction::Clockwise ? 1 : kQuarters - 1; }

void AppendQuarters(std::vector<Turn>& turns, const NetTurn& net, TurnsAllowed allowed)
{
    if (net.Quarters == kQuarters - 1 && allowed == TurnsAllowed::BothWays) {
        turns.push_back({net.Junction, Direction::CounterClockwise});
        return;
    }
    for (int i = 0; i < net.Quarters; ++i)
        turns.push_back({net.Junction, Direction::Clockwise});
}

} // namespace

bool BlocksOverlap(int a, int b)
{
    const CellPos pa = JunctionCorner(a);
    const CellPos pb = JunctionCorner(b);
    // A block is two cells wide and high, so it meets another when their corners differ by at most
    // one row and one column.
    return std::abs(pa.Row - pb.Row) <= 1 && std::abs(pa.Col - pb.Col) <= 1;
}

std::vector<Turn> TakeBackTurns(const std::vector<int>& scrambleJunctions, const std::vector<Turn>& playerTurns,
                                TurnsAllowed allowed)
{
    std::vector<Turn> back;
    for (auto it = playerTurns.rbegin(); it != playerTurns.rend(); ++it) {
        // The quarters that complete a full circle: 4 - 1 = 3 after a clockwise turn, 4 - 3 = 1
        // after a counter-clockwise one.
        const int quarters = kQuarters - QuartersOf(it->Way);
        AppendQuarters(back, {it->Junction, quarters}, allowed);
    }
    for (auto it = scrambleJunctions.rbegin(); it != scrambleJunctions.rend(); ++it)
        back.push_back({*it, Direction::Clockwise});
    return back;
}

std::vector<Turn> ShortenTurns(const std::vector<Turn>& turns, TurnsAllowed allowed)
{
    std::vector<NetTurn> net;
    for (const Turn& turn : turns) {
        // The walk back stops at the nearest overlapping entry. If that is another junction, the
        // turn cannot move past it without changing the board, so it starts a new entry.
        auto it = net.rbegin();
        while (it != net.rend() && !BlocksOverlap(it->Junction, turn.Junction))
            ++it;
        if (it == net.rend() || it->Junction != turn.Junction) {
            net.push_back({turn.Junction, QuartersOf(turn.Way)});
            continue;
        }
        it->Quarters = (it->Quarters + QuartersOf(turn.Way)) % kQuarters;
        // A vanished entry must go, as it would block later merges: A, B, B back, A leaves A with
        // two quarters. The base of a reverse iterator lies one element further on, hence the
        // next.
        if (it->Quarters == 0)
            net.erase(std::next(it).base());
    }
    std::vector<Turn> shortened;
    for (const NetTurn& n : net)
        AppendQuarters(shortened, n, allowed);
    return shortened;
}

void ApplyTurns(TBoard& board, const std::vector<Turn>& turns)
{
    for (const Turn& turn : turns) {
        if (turn.Way == Direction::Clockwise)
            RotateClockwise(board, turn.Junction);
        else
            RotateCounterClockwise(board, turn.Junction);
    }
}

} // namespace obrotki
