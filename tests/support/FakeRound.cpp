// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FakeRound.h"

#include <stdexcept>

namespace obrotki::test {

// Most handlers append a short string to calls, so a test can check the order of events across the
// window, sounds, timer and stores, while separate fields keep the values last reported.
void FakeRound::BoardAreaCleared() { calls.push_back("frame"); }

void FakeRound::PlayBoardChanged(const TBoard& board)
{
    calls.push_back("board");
    lastDrawn = board;
    ++boardsDrawn;
}

void FakeRound::TargetChanged(const TBoard& target)
{
    calls.push_back("preview");
    lastPreview = target;
}

void FakeRound::ActiveJunctionsChanged(const TActiveJunctions& active)
{
    calls.push_back("junctions");
    shownJunctions = active;
}

// An emptied label is logged too, as "CzasRundy=" with nothing after the sign.
void FakeRound::SetLabel(Label label, const std::string& text)
{
    // A new Label needs an entry here, because at() throws for one that is not in the map.
    static const std::map<Label, std::string> names = {
        {Label::LNrPlanszy, "LNrPlanszy"}, {Label::CzasRundy, "CzasRundy"}, {Label::CzasGry, "CzasGry"}};
    calls.push_back(names.at(label) + "=" + text);
    labels[label] = text;
}

void FakeRound::BoardNumberChanged(int boardNo) { SetLabel(Label::LNrPlanszy, std::to_string(boardNo)); }

// No value gives an empty text, which a test can tell from "0".
void FakeRound::RoundSecondsChanged(std::optional<int> seconds)
{
    SetLabel(Label::CzasRundy, seconds ? std::to_string(*seconds) : "");
}

void FakeRound::TotalSecondsChanged(std::uint16_t totalSeconds) { SetLabel(Label::CzasGry, std::to_string(totalSeconds)); }

void FakeRound::PracticeStarted(int boardNo)
{
    BoardNumberChanged(boardNo);
    RoundSecondsChanged(0);
    panels[Panel::PanelRunda] = true;
    panels[Panel::GraczPanel] = false;
}

// For "Ola" on board 1 with 0 seconds the log gains "LNrPlanszy=1", "ImGracza=Ola", "CzasGry=0"
// and "CzasRundy=0", in that order; the panels change without an entry.
void FakeRound::ScoredGameStarted(const std::string& name, int boardNo, std::uint16_t totalSeconds)
{
    BoardNumberChanged(boardNo);
    calls.push_back("ImGracza=" + name);
    playerName = name;
    TotalSecondsChanged(totalSeconds);
    RoundSecondsChanged(0);
    panels[Panel::PanelRunda] = true;
    panels[Panel::GraczPanel] = true;
}

void FakeRound::GameEntered(GameStart start, const std::string& name, int slot)
{
    calls.push_back((start == GameStart::NewGame ? "new game " : "continued game ") + name + " " +
                    std::to_string(slot));
}

void FakeRound::BoardSolved(const SolvedBoard& board)
{
    calls.push_back("solved " + std::to_string(board.boardNo));
    solved.push_back(board);
}

void FakeRound::RoundTimerSwitched(bool on)
{
    calls.push_back(on ? "timer on" : "timer off");
    timerOn = on;
}

void FakeRound::PhaseChanged(Phase phase)
{
    calls.push_back("phase " + std::string(PhaseName(phase)));
    phases.push_back(phase);
}

void FakeRound::GameFinished() { calls.push_back("statistics"); }

// Logs the same "statistics" entry as GameFinished, but leaves the board number, the round time
// and PanelRunda as they were.
void FakeRound::FinishedGameResumed(const std::string& name, std::uint16_t totalSeconds)
{
    calls.push_back("ImGracza=" + name);
    playerName = name;
    TotalSecondsChanged(totalSeconds);
    panels[Panel::GraczPanel] = true;
    calls.push_back("statistics");
}

// saved keeps the slot that was asked for, not the one answered: with storedSlot set to 5, a call
// for slot 3 records 3 and returns 5. The roster map is not updated.
int FakeRound::StoreProgress(int slot, const std::string&, int lastBoard, std::uint16_t seconds)
{
    calls.push_back("save");
    saved.push_back({slot, lastBoard, seconds});
    return storedSlot.value_or(slot);
}

void FakeRound::RankingListed(const RankingOutcome& outcome)
{
    // Indexed by the enumerator's value, so the names must stay in the order of
    // RankingOutcome::Kind, with one for each kind.
    static constexpr const char* kNames[] = {"none", "entered", "already-entered", "too-slow"};
    calls.push_back(std::string("ranking ") + kNames[static_cast<int>(outcome.kind)] + " place=" +
                    std::to_string(outcome.place));
}

// newPlayerSlot does not advance by itself, so a second player replaces the first unless the test
// changes it in between.
int FakeRound::AddPlayer(const std::string& windows1250Name, Random&)
{
    const int slot = newPlayerSlot;
    roster[slot] = SavedGame{windows1250Name, 0, 0};
    calls.push_back("player added " + windows1250Name + " slot=" + std::to_string(slot));
    return slot;
}

// The map is sorted by key, so the slots come out in ascending order.
std::vector<int> FakeRound::ListedSlots() const
{
    std::vector<int> slots;
    for (const auto& [slot, game] : roster)
        slots.push_back(slot);
    return slots;
}

std::optional<SavedGame> FakeRound::SavedGameIn(int slot) const
{
    const auto found = roster.find(slot);
    return found == roster.end() ? std::nullopt : std::optional<SavedGame>(found->second);
}

// Only logs the call; the entry in roster keeps its saved game.
void FakeRound::ResetPlayerEntry(int slot, const std::string& windows1250Name)
{
    calls.push_back("roster reset " + windows1250Name + " slot=" + std::to_string(slot));
}

void FakeRound::ListRanking()
{
    // Thrown before the log entry is made, so a failed reading leaves no "ranking read" in calls.
    if (rankingUnreadable)
        throw std::runtime_error("the ranking cannot be read");
    calls.push_back("ranking read");
}

RankingOutcome FakeRound::OfferGame(const std::string& windows1250Name, std::uint16_t seconds, bool fromRoster)
{
    calls.push_back("ranking offered " + windows1250Name + " " + std::to_string(seconds) +
                    (fromRoster ? " from roster" : ""));
    // A game that is too slow gets place 0, and one of any other kind place 1.
    const int place = offeredGameFares == RankingOutcome::Kind::TooSlow ? 0 : 1;
    return {offeredGameFares, place, seconds};
}

// Nothing is played; the fixed length is returned at once, so times worked out from it are the
// same in every run.
int FakeRound::Play(Sound sound)
{
    switch (sound) {
    case Sound::Ruch: calls.push_back("sound Ruch"); return kRuchMs;
    case Sound::Final: calls.push_back("sound Final"); return kFinalMs;
    case Sound::Koniec: calls.push_back("sound Koniec"); return kKoniecMs;
    }
    return 0;
}

// No time passes here: the length is only kept until RunOutPhaseTimer or Stop clears it, and a
// second Start replaces it.
void FakeRound::Start(int milliseconds)
{
    calls.push_back("phase timer " + std::to_string(milliseconds));
    phaseTimerMs = milliseconds;
}

// Unlike Start, this adds nothing to calls.
void FakeRound::Stop() { phaseTimerMs.reset(); }

RoundRig::RoundRig(std::unique_ptr<BoardSet> boardSet, std::uint32_t seed, ProgressStore* store)
    : RoundRig(std::move(boardSet), seed, RigRecords{store, nullptr, nullptr})
{
}

// The controller is built from the boards, generator, state and view, so it must stay the last
// member declared. Records passed in remain the caller's; a null pointer selects the fake.
RoundRig::RoundRig(std::unique_ptr<BoardSet> boardSet, std::uint32_t seed, RigRecords records)
    : boards(std::move(boardSet)), random([seed] { return seed; }),
      controller(state, RoundServices{*boards, view, records.progress ? *records.progress : view, view, view,
                                      view.clock, random, records.roster ? *records.roster : view,
                                      records.ranking ? *records.ranking : view})
{
}

void RoundRig::RunOutPhaseTimer()
{
    if (!view.phaseTimerMs)
        throw std::logic_error("no phase timer is running");
    // Cleared before the call, since PhaseTimeUp may start the next phase's timer, and clearing
    // afterwards would wipe that one out.
    view.phaseTimerMs.reset();
    controller.PhaseTimeUp();
}

// Four turns bring a junction back to where it began, so three undo a scramble of one.
void RoundRig::ClickThreeTimes(int n)
{
    for (int i = 0; i < 3; ++i)
        controller.JunctionClick(n);
}

} // namespace obrotki::test
