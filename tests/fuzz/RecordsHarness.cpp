// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/RecordsHarness.h"

#include "core/DataFile.h"
#include "core/Errors.h"
#include "core/RoundController.h"
#include "records/Names.h"
#include "records/Ranking.h"
#include "records/Roster.h"
#include "records/Statistics.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/FakeRound.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace obrotki::fuzz {

namespace {

// The input starts with the flags in byte 0, the seconds in bytes 1 and 2, the name's length in
// byte 3, the name from byte 4 and the roster's length in bytes 12 and 13. The roster's bytes
// follow, and the ranking takes what is left. The name's field ends where the roster's length
// begins, so kMaxNameLength may not outgrow it.
constexpr std::size_t kHeaderSize = 14;
constexpr std::size_t kNameLengthAt = 3;
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kRosterLengthAt = 12;
// The clock handed to each Random here and to the round rig, so that an input replays the same
// way.
constexpr std::uint32_t kFixedClock = 4242;

// Bits that combine: 3 places both files, 9 places the roster and leaves a game pending. Higher
// bits are ignored.
enum Flag : std::uint8_t { kRosterPresent = 1, kRankingPresent = 2, kUpperCaseNames = 4, kGamePending = 8 };

struct RecordsInput {
    std::uint8_t flags = 0;
    std::uint16_t seconds = 0;
    std::string newName;
    Bytes roster;
    Bytes ranking;
};

// An input of any length parses: a short header is filled up with zeros, so an empty input means
// no files, an empty name and no pending game.
RecordsInput ParseInput(std::span<const std::uint8_t> input)
{
    Bytes header(kHeaderSize, 0);
    std::copy_n(input.begin(), std::min(input.size(), kHeaderSize), header.begin());
    // A subspan may not start past the end of its span, so an input shorter than the header needs
    // the empty span.
    const auto rest = input.size() > kHeaderSize ? input.subspan(kHeaderSize) : std::span<const std::uint8_t>();

    RecordsInput parsed;
    parsed.flags = header[0];
    // Low byte first: 0x10 and 0x27 give 0x2710, which is 10000 seconds.
    parsed.seconds = static_cast<std::uint16_t>(header[1] | header[2] << 8);
    // The remainder keeps the length within 0 ... kMaxNameLength: with a limit of 8, a length byte
    // of 20 gives 2.
    const std::size_t nameLength = header[kNameLengthAt] % (kMaxNameLength + 1);
    parsed.newName.assign(header.begin() + kNameAt, header.begin() + static_cast<std::ptrdiff_t>(kNameAt + nameLength));
    // A length beyond the input is cut to what is there: 1000 asked with 300 bytes left gives a
    // roster of 300 and an empty ranking.
    const std::size_t rosterLength =
        std::min<std::size_t>(header[kRosterLengthAt] | header[kRosterLengthAt + 1] << 8, rest.size());
    parsed.roster.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(rosterLength));
    parsed.ranking.assign(rest.begin() + static_cast<std::ptrdiff_t>(rosterLength), rest.end());
    return parsed;
}

// A record file as it was written before the program ran.
struct FileBefore {
    std::string name;
    // Empty when there was no file, which is not the same as a file of zero bytes.
    std::optional<Bytes> bytes;
};

// Returns the name the file should have at the end of the run: the one it was written under, or
// the canonical one when the program has to create it.
FileBefore PlaceFile(const RecordsInput& input, Flag present, const std::string& name, const Bytes& bytes)
{
    if (!(input.flags & present))
        return {name, std::nullopt};
    std::string onDisk = name;
    // An upper-case file must be found and reused under that name; CheckRecordFile and the final
    // listing fail if a second one appears beside it.
    if (input.flags & kUpperCaseNames)
        std::transform(onDisk.begin(), onDisk.end(), onDisk.begin(), [](unsigned char c) { return std::toupper(c); });
    WriteWholeFile(onDisk, bytes);
    return {onDisk, bytes};
}

class CheckingGrid : public RankingGrid {
public:
    void ShowPlace(int place, const std::string& utf8Name, std::uint16_t) override
    {
        Check(place >= 1 && place <= kRankingPlaces, "grid row outside the grid");
        Check(IsUtf8(utf8Name), "grid text is not UTF-8");
    }
};

// Runs a step the way an event handler runs it: an I/O error is reported and the program goes on.
template <typename Step>
bool Attempt(Step&& step)
{
    // Only IoError is expected here; any other exception passes through and ends the run. On false
    // the step may have stopped halfway, so callers skip the checks that rely on its result.
    try {
        step();
        return true;
    } catch (const IoError&) {
        return false;
    }
}

// A round controller whose progress goes to the roster under test.
// The round controller on the records themselves.
struct Game {
    Game(Roster& roster, Ranking& ranking)
        : listing(ranking, grid, random), rig(std::make_unique<BoardSet>(), kFixedClock, {&roster, &roster, &listing})
    {
    }
    // The order of the members matters, as they are built in the order declared: the listing
    // refers to the grid and the random source, the rig to the listing, and the last two are
    // references into the rig.
    CheckingGrid grid;
    Random random{[] { return kFixedClock; }};
    RankingListing listing;
    test::RoundRig rig;
    GameState& state = rig.state;
    RoundController& controller = rig.controller;
};

void CheckRankingSorted(const Ranking& ranking)
{
    // Stops one place early because each is compared with the next. Equal times are allowed.
    for (int place = 1; place < kRankingPlaces; ++place)
        Check(ranking.Seconds(place) <= ranking.Seconds(place + 1), "ranking not in order after a showing");
}

// One showing of the statistics window. Returns false when a file error ended it.
bool ShowStatistics(PlayerProgress& player, Roster& roster, Ranking& ranking, Random& random)
{
    CheckingGrid grid;
    // Slot and pending flag are read before the showing, which clears RecordPending; afterwards
    // the two cases below could not be told apart.
    const int slot = player.PlayerSlot;
    const bool pending = player.RecordPending;
    RankingOutcome outcome;
    if (!Attempt([&] { outcome = RunStatisticsShowing(player, roster, ranking, grid, random); }))
        return false;
    CheckRankingSorted(ranking);
    Check(!player.RecordPending, "a pending game stays pending after a showing");
    Check(outcome.kind != RankingOutcome::Kind::Entered || ranking.Seconds(outcome.place) == player.TotalSeconds,
          "entered at the wrong place");
    if (!pending) {
        Check(outcome.kind == RankingOutcome::Kind::NoFinishedGame, "a plain showing must enter nothing");
        return true;
    }
    // Only a slot the roster has can be looked up.
    if (slot >= 1 && slot <= kRosterSlots)
        Check(roster.LastBoard(slot) == 0 && roster.Seconds(slot) == 0, "finished game's slot not reset");
    return true;
}

void ListPlayers(const Roster& roster)
{
    for (const int slot : roster.ListedSlots()) {
        Check(slot >= 1 && slot <= kRosterSlots, "listed slot outside 1 ... 30");
        Check(roster.Name(slot).size() <= static_cast<std::size_t>(kMaxNameLength), "name longer than 8");
        // Names are kept in Windows-1250, where a damaged file can hold any byte, so the
        // conversion must give valid text for all of them.
        Check(IsUtf8(Windows1250ToUtf8(roster.Name(slot))), "listed name is not UTF-8");
    }
}

// Solves the board in play, as three clicks would, and checks the progress it stored.
void SolveBoard(Game& game, Roster& roster)
{
    // A new game may still be in its opening pause; the timer is run out first so that the move
    // falls on a board in play.
    if (game.state.phase == Phase::NewGamePause)
        game.rig.RunOutPhaseTimer();
    // Read before the move, since AfterMove may go on to the next board.
    const int board = game.state.round.BoardNo;
    // Making the board equal to its target lets AfterMove find it solved without any clicks.
    game.state.round.PlayBoard = game.state.round.Target;
    if (!Attempt([&] { game.controller.AfterMove(); }))
        return;
    const int slot = game.state.progress.PlayerSlot;
    Check(roster.LastBoard(slot) == board, "solved board not stored");
    Check(roster.Seconds(slot) == game.state.progress.TotalSeconds, "game time not stored");
}

void ContinueSlot(Roster& roster, Ranking& ranking, int slot)
{
    Game game(roster, ranking);
    // Taken before the game continues, because the controller stores its progress in this same
    // roster.
    const std::int32_t lastBoard = roster.LastBoard(slot);
    const std::uint16_t seconds = roster.Seconds(slot);
    if (!Attempt([&] { game.controller.ContinueGame(slot); }))
        return;
    const Round& round = game.state.round;
    const PlayerProgress& player = game.state.progress;
    Check(round.BoardNo >= 1 && round.BoardNo <= kBoardCount, "continued board outside 1 ... 100");
    // With 100 boards, a stored board 41 and 900 seconds must continue at board 42 with 900
    // seconds. A stored 100 must end in the phase Finished with nothing left pending. Values such
    // as -1 or 101 can only come from a damaged file and must start over at board 1 with no time.
    if (lastBoard >= 0 && lastBoard < kBoardCount)
        Check(round.BoardNo == lastBoard + 1 && player.TotalSeconds == seconds, "continued at the wrong board");
    else if (lastBoard == kBoardCount)
        Check(!player.RecordPending && game.state.phase == Phase::Finished,
              "a finished game must be offered to the ranking");
    else
        Check(round.BoardNo == 1 && player.TotalSeconds == 0, "a damaged board number must start at board 1");

    if (game.state.phase != Phase::Finished)
        SolveBoard(game, roster);
    // Solving the last board can finish the game, so a game that was stored at board 99 may need
    // its showing here.
    if (game.state.progress.RecordPending)
        ShowStatistics(game.state.progress, roster, ranking, game.rig.random);
}

// The count comes from the file and may be damaged. With 30 slots, -5 becomes 1, 12 becomes 13,
// and both 30 and 200 stay as they are.
int ExpectedCountAfterAdding(int count)
{
    if (count < 0)
        return 1;
    return count >= kRosterSlots ? count : count + 1;
}

int AddNewPlayer(Roster& roster, const std::string& name)
{
    Random random([] { return kFixedClock; });
    const int countBefore = roster.Count();
    const int slot = roster.AddPlayer(name, random);
    Check(slot >= 1 && slot <= kRosterSlots, "new player's slot outside 1 ... 30");
    Check(roster.Count() == ExpectedCountAfterAdding(countBefore), "Count after adding a player");
    // The name is compared byte for byte, as the input gave it, zero bytes and an empty name
    // included.
    Check(roster.Name(slot) == name, "new player's name");
    Check(roster.LastBoard(slot) == 0 && roster.Seconds(slot) == 0, "new player's progress");
    return slot;
}

// The player the roster has just been given, from board 1; an empty name holds no player.
void PlayFirstBoard(Roster& roster, Ranking& ranking, int slot)
{
    Game game(roster, ranking);
    StartOutcome outcome = StartOutcome::NoPlayer;
    // Without Started there is no board in play to solve.
    if (Attempt([&] { outcome = game.controller.ContinueGame(slot); }) && outcome == StartOutcome::Started)
        SolveBoard(game, roster);
}

void OfferGame(Roster& roster, Ranking& ranking, const RecordsInput& input, int slot)
{
    Random random([] { return kFixedClock; });
    PlayerProgress player;
    player.PlayerSlot = slot;
    player.PlayerName = input.newName;
    player.TotalSeconds = input.seconds;
    player.RecordPending = (input.flags & kGamePending) != 0;
    ShowStatistics(player, roster, ranking, random);
    // The first showing settles a pending game, so the second must be a plain one that enters
    // nothing; ShowStatistics checks this through the flag the first left behind. If a file error
    // ended the first, the second may still find the game pending.
    ShowStatistics(player, roster, ranking, random);
}

// The file holds the record as memory holds it, keeps whatever followed the record, and every
// reserved byte is the one it had before: no write reached outside its field or its record.
void CheckRecordFile(const FileBefore& before, const std::string& canonicalName, std::span<const std::uint8_t> image,
                     std::size_t firstEntry, std::size_t entrySize, std::size_t reservedOffset)
{
    const std::string name = before.bytes ? before.name : canonicalName;
    const auto found = FindDataFile(canonicalName);
    Check(found == name, "record file not under its name: " + name);
    const auto after = ReadWholeFile(name);
    Check(after.has_value(), "record file gone: " + name);
    const Bytes original = before.bytes.value_or(Bytes());
    // A longer file keeps its length and a shorter one grows to the record: 2000 bytes stay 2000
    // under an image of 1500, while 100 become 1500. The comparisons below rely on this size to
    // stay inside the file.
    Check(after->size() == std::max(original.size(), image.size()), "record file size: " + name);
    Check(std::equal(image.begin(), image.end(), after->begin()), "record file differs from memory: " + name);
    // The minimum makes this range empty when the old file was no longer than the record.
    Check(std::equal(original.begin() + static_cast<std::ptrdiff_t>(std::min(original.size(), image.size())),
                     original.end(), after->begin() + static_cast<std::ptrdiff_t>(image.size())),
          "bytes after the record changed: " + name);
    for (std::size_t at = firstEntry + reservedOffset; at < image.size(); at += entrySize) {
        // A reserved byte past the end of the old file has no earlier value and must be zero, as
        // must each one in a file the program created.
        const std::uint8_t expected = at < original.size() ? original[at] : 0;
        Check((*after)[at] == expected, "reserved byte written: " + name);
    }
}

} // namespace

void RunRecordsInput(std::span<const std::uint8_t> input)
{
    const RecordsInput parsed = ParseInput(input);
    EnterEmptyWorkDir();
    const FileBefore rosterBefore = PlaceFile(parsed, kRosterPresent, kRosterFileName, parsed.roster);
    const FileBefore rankingBefore = PlaceFile(parsed, kRankingPresent, kRankingFileName, parsed.ranking);

    Roster roster;
    Ranking ranking;
    // A roster that cannot be read does not end the run: the steps below go on with whatever the
    // object holds.
    Attempt([&] { roster.LoadRoster(); });
    ListPlayers(roster);
    // A copy, since the games below change the roster. With a single listed player, front and back
    // are the same slot, and the second game continues from what the first stored.
    const std::vector<int> listed = roster.ListedSlots();
    if (!listed.empty()) {
        ContinueSlot(roster, ranking, listed.front());
        ContinueSlot(roster, ranking, listed.back());
    }
    const int slot = AddNewPlayer(roster, parsed.newName);
    ListPlayers(roster);
    PlayFirstBoard(roster, ranking, slot);
    OfferGame(roster, ranking, parsed, slot);

    // These saves stand outside Attempt, so an IoError here ends the run. Both files must exist
    // afterwards, even if the input placed neither.
    roster.SaveRoster();
    ranking.SaveRanking();
    CheckRecordFile(rosterBefore, kRosterFileName, roster.Bytes(), roster_layout::kFirstSlotOffset,
                    roster_layout::kEntrySize, roster_layout::kReservedOffset);
    CheckRecordFile(rankingBefore, kRankingFileName, ranking.Bytes(), 0, rank_layout::kEntrySize,
                    rank_layout::kReservedOffset);
    const std::set<std::string> expected = {rosterBefore.name, rankingBefore.name};
    const std::vector<std::string> entries = WorkDirEntries();
    // The names are compared in the case they had on disk, and the count rules out any further
    // entry.
    Check(std::set<std::string>(entries.begin(), entries.end()) == expected && entries.size() == 2,
          "files other than the roster and the ranking in the working directory");
}

} // namespace obrotki::fuzz
