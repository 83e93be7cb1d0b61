// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A recording stand-in for the window, the sounds, the phase timer, the round clock, the roster
// and the ranking, so the round controller's whole flow runs without a screen and in milliseconds; and a
// rig that builds a controller on it.

#include "core/Random.h"
#include "core/RoundController.h"
#include "core/RoundEvents.h"
#include "core/RoundServices.h"
#include "tests/support/BoardFiles.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace obrotki::test {

enum class Label { LNrPlanszy, CzasRundy, CzasGry };

// The round clock as the window's timer would run it.
class FakeClock : public RoundClock {
public:
    enum class State { Stopped, Running, Held };
    State state = State::Stopped;

    void Start() override { state = State::Running; }
    void Stop() override { state = State::Stopped; }
    void Hold() override
    {
        if (state == State::Running)
            state = State::Held;
    }
    void Resume() override
    {
        if (state == State::Held)
            state = State::Running;
    }
};
enum class Panel { PanelRunda, GraczPanel };

class FakeRound : public RoundEvents,
                  public ProgressStore,
                  public SoundOutput,
                  public PhaseTimer,
                  public PlayerRoster,
                  public RankingStore {
public:
    static constexpr int kFinalMs = 580;
    static constexpr int kKoniecMs = 4030;
    static constexpr int kRuchMs = 300;

    std::vector<std::string> calls;
    // The labels and panels as the main window would show them.
    std::map<Label, std::string> labels;
    std::map<Panel, bool> panels;
    std::string playerName;
    bool timerOn = false;
    std::optional<int> phaseTimerMs; // the running phase timer's time, if it runs
    int boardsDrawn = 0;
    TBoard lastDrawn{};
    TBoard lastPreview{};
    TActiveJunctions shownJunctions;
    int cursor = 0; // the junction the keyboard cursor was last reported on
    std::vector<Phase> phases;
    struct Progress { int slot, lastBoard, seconds; };
    std::vector<Progress> saved;
    std::vector<SolvedBoard> solved;
    FakeClock clock;
    // The roster's saved games by slot, and the slot the next new player is given.
    std::map<int, SavedGame> roster;
    int newPlayerSlot = 1;
    // The slot a store of progress answers with, when the roster had to move the player; none:
    // the slot it was given.
    std::optional<int> storedSlot;
    // The ranking: how an offered game fares (its seconds are the game's), and whether the file
    // can be read at all.
    RankingOutcome::Kind offeredGameFares = RankingOutcome::Kind::Entered;
    bool rankingUnreadable = false;

    void BoardAreaCleared() override;
    void PlayBoardChanged(const TBoard& board) override;
    void TargetChanged(const TBoard& target) override;
    void ActiveJunctionsChanged(const TActiveJunctions& active) override;
    void CursorMoved(int junction) override { cursor = junction; }
    void BoardNumberChanged(int boardNo) override;
    void RoundSecondsChanged(std::optional<int> seconds) override;
    void TotalSecondsChanged(std::uint16_t totalSeconds) override;
    void PracticeStarted(int boardNo) override;
    void ScoredGameStarted(const std::string& name, int boardNo, std::uint16_t totalSeconds) override;
    void GameEntered(GameStart start, const std::string& name, int slot) override;
    void BoardSolved(const SolvedBoard& board) override;
    void HelpShown() override { calls.push_back("help shown"); }
    void RoundTimerSwitched(bool on) override;
    void PhaseChanged(Phase phase) override;
    void GameFinished() override;
    void FinishedGameResumed(const std::string& name, std::uint16_t totalSeconds) override;
    void RankingListed(const RankingOutcome& outcome) override;

    int StoreProgress(int slot, const std::string& windows1250Name, int lastBoard, std::uint16_t seconds) override;
    void LoadRoster() override { calls.push_back("roster loaded"); }
    void RefreshRoster() override { calls.push_back("roster read again"); }
    std::vector<int> ListedSlots() const override;
    int AddPlayer(const std::string& windows1250Name, Random& random) override;
    std::optional<SavedGame> SavedGameIn(int slot) const override;
    void ResetPlayerEntry(int slot, const std::string& windows1250Name) override;
    void ListRanking() override;
    RankingOutcome OfferGame(const std::string& windows1250Name, std::uint16_t seconds, bool fromRoster) override;
    int Play(Sound sound) override;
    void Start(int milliseconds) override;
    void Stop() override;

private:
    void SetLabel(Label label, const std::string& text);
};


// Records in place of the fake's: a real roster, a real ranking.
struct RigRecords {
    ProgressStore* progress = nullptr;
    PlayerRoster* roster = nullptr;
    RankingStore* ranking = nullptr;
};

// A round controller on the fake, with a generator whose clock is fixed to `seed`. The progress,
// the roster and the ranking are the fake's unless others are given.
struct RoundRig {
    explicit RoundRig(std::unique_ptr<BoardSet> boardSet, std::uint32_t seed = 1, ProgressStore* store = nullptr);
    RoundRig(std::unique_ptr<BoardSet> boardSet, std::uint32_t seed, RigRecords records);
    explicit RoundRig(std::initializer_list<int> junctions, std::uint32_t seed = 1)
        : RoundRig(ColourfulBoards(junctions), seed)
    {
    }

    // Lets the running phase timer run out, as the window's timer would.
    void RunOutPhaseTimer();
    // A board with one active junction is scrambled one clockwise turn away: three more solve it.
    void ClickThreeTimes(int n);

    std::unique_ptr<BoardSet> boards;
    Random random;
    GameState state;
    FakeRound view;
    RoundController controller;
};

} // namespace obrotki::test
