// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game without its windows: one Game, made by the program's composition (app/Composition.h),
// owns the board set, the roster, the ranking, the state, the remembered choices, the random
// generator, the sounds it is given, the phase timer and the round controller. The windows take
// it by reference, give the round controller their commands and subscribe to what it reports;
// they decide how it looks. The game's state is theirs to read, never to change. What the game
// has to tell the player beyond the round's reports (a notice of the history, an error in a timed
// phase) it signals; the program shows it.

#include "boards/OwnSets.h"
#include "core/Board.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/RoundController.h"
#include "core/RoundEvents.h"
#include "core/RoundServices.h"
#include "core/ScrambleCode.h"
#include "history/HistoryHome.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "records/Ranking.h"
#include "records/Roster.h"
#include "records/Statistics.h"
#include "session/Language.h"
#include "session/PhaseTimeScale.h"
#include "session/RememberedChoices.h"
#include "session/SettingsStore.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace obrotki {

class Game : public QObject, private PhaseTimer {
    Q_OBJECT

public:
    // `sounds` plays the round's sounds: the game's WAVs through the player plug-in in the
    // program, a stand-in in tests.
    explicit Game(std::unique_ptr<SoundOutput> sounds, QObject* parent = nullptr);
    ~Game() override;

    const GameState& State() const { return state_; }
    RoundController& Controller() { return controller_; }
    RoundEventRelay& Events() { return events_; }
    // Every solved board, kept in "Historia.db" in the player's state folder (opened with the
    // first board recorded), for the history window to show.
    HistoryStore& History() { return history_; }

    // The main window's round clock, which ticks for the controller while the window lives;
    // nullptr when it goes.
    void AttachRoundClock(RoundClock* clock) { clock_.window = clock; }
    // The sound switch, for this run only: every run starts with sound on.
    void SetSoundOn(bool on);
    // The player's choices, remembered for the next run.
    void SetColourMarks(bool on) { choices_.Remember(kColourMarksSwitch, on); }
    void SetShowPar(bool on) { choices_.Remember(kShowParSwitch, on); }
    void SetPauseWhenAway(bool on) { choices_.Remember(kPauseWhenAwaySwitch, on); }
    // Practice boards without the clock, from the next one on.
    void SetNoClock(bool on) { choices_.Remember(kNoClockSwitch, on); }
    void SetAnimateTurns(bool on) { choices_.Remember(kAnimateTurnsSwitch, on); }
    // The player's language: the windows speak it at once (ApplyLanguage), and the next run
    // starts in it.
    void ChooseLanguage(Language language);
    // The size of the windows, as SettingsStore keeps it.
    QString SizeChosen() const { return settingsStore_.SizeChosen(); }
    void SetSize(const QString& code) { settingsStore_.SetSize(code); }
    QString ThemeChosen() const { return settingsStore_.ThemeChosen(); }
    void SetTheme(const QString& code) { settingsStore_.SetTheme(code); }
    // The set practice boards are drawn from: a player's set in the folder "Zestawy" by its name,
    // or the board file's set for an empty name; remembered for the next run. A set that cannot
    // be played is refused (boards::SetRefused), and the choice stays as it was.
    void ChoosePracticeSet(const QString& name);
    // A set for this run alone (the command line's --boards), named after its file.
    void PracticeOnSet(const boards::BoardList& set, const QString& name);
    // The name of the set practice boards are drawn from; empty for the board file's set.
    const QString& PracticeSetName() const { return practiceSetName_; }
    // The player's own sets.
    const boards::SetFolder& OwnSets() const { return ownSets_; }
    // Keeps `boards` as the player's set `name` (see SetFolder::Save); when it is the set chosen
    // for practice, practice boards are drawn from the new boards at once.
    void SaveOwnSet(const QString& name, const std::vector<TBoard>& boards);
    // Takes the player's set `name` out of the folder (see SetFolder::Remove); when it is the set
    // chosen for practice, practice boards are drawn from the game's own set again.
    void RemoveOwnSet(const QString& name);
    // Names the player's set `from` `to` (see SetFolder::Rename), replacing a set of that name;
    // the choice of either for practice follows the boards to their new name, and a set replaced
    // while chosen gives way to the renamed one.
    void RenameOwnSet(const QString& from, const QString& to);
    // Plays the scramble of `code` as a practice board: a board of the board file's set, or of the
    // player's set in "Zestawy" whose fingerprint the code carries (`found`, when the caller has
    // looked it up already, so that the folder's sets are not read again). False, and nothing
    // changes, when no set here is the code's.
    bool PlayCode(const ScrambleCode& code, const std::optional<boards::NamedSet>& found = std::nullopt);
    // The player who entered a scored game or started the board of the day last, in this run or
    // an earlier one.
    std::optional<LastPlayer> LastPlayerChosen() const { return settingsStore_.LastPlayerChosen(); }

signals:
    // The history has something to tell the player, once: its damaged file was set aside, or it
    // is off for the run (see HistoryNotice).
    void HistoryNoticeRaised(const HistoryNotice& notice);
    // A scored board's progress is in the roster's file: `slot`, the last board solved and the
    // game's seconds.
    void ProgressStored(int slot, int lastBoard, std::uint16_t seconds);
    // The player's set `name` is on disk (SaveOwnSet), and practice draws from it if chosen.
    void OwnSetSaved(const QString& name);
    // An error left the end of a timed phase (a record that could not be written); the game
    // goes on.
    void ErrorRaised(std::exception_ptr error);

private:
    // Tests reach the parts behind the commands through it (tests/support/GameInternals.h).
    friend struct GameInternals;

    // Remembers the player of every scored game entered and of every board of the day started,
    // whom the board of the day offers first (so that its next day offers whoever played it,
    // solved or not).
    class LastPlayerMemory final : public RoundEvents {
    public:
        LastPlayerMemory(SettingsStore& store, const GameState& state) : store_(store), state_(state) {}
        void GameEntered(GameStart start, const std::string& windows1250Name, int slot) override;
        void PracticeStarted(int boardNo) override;

    private:
        SettingsStore& store_;
        const GameState& state_;
    };

    // The roster as the round controller stores progress in it; the game signals every store.
    class ProgressToRoster final : public ProgressStore {
    public:
        ProgressToRoster(Roster& roster, Game& game) : roster_(roster), game_(game) {}
        int StoreProgress(int slot, const std::string& windows1250Name, int lastBoard, std::uint16_t seconds) override;

    private:
        Roster& roster_;
        Game& game_;
    };

    // Passes the controller's clock commands on to the window's timer, while there is a window.
    class ClockOfWindow final : public RoundClock {
    public:
        RoundClock* window = nullptr;
        void Start() override { Tell(&RoundClock::Start); }
        void Stop() override { Tell(&RoundClock::Stop); }
        void Hold() override { Tell(&RoundClock::Hold); }
        void Resume() override { Tell(&RoundClock::Resume); }

    private:
        void Tell(void (RoundClock::*command)())
        {
            if (window)
                (window->*command)();
        }
    };

    // The seeds of scored games, kept in the history with the games' other rows: a new game's
    // seed is drawn from the system's random source (a test may fix it).
    class SeedsInHistory final : public GameSeeds {
    public:
        using SeedSource = std::function<GameSeed()>;
        explicit SeedsInHistory(HistoryStore& history);
        std::optional<GameSeed> BeginGame(const std::string& windows1250Name, int slot) override;
        std::optional<GameSeed> GoOnWithGame(const std::string& windows1250Name, int slot) override;
        void KeepSeed(const std::string& windows1250Name, int slot, const GameSeed& seed) override;

        SeedSource& Source() { return drawSeed_; }

    private:
        HistoryStore& history_;
        SeedSource drawSeed_;
    };

    // The end of a timed phase, when its timer runs out.
    void EndPhase();
    void Start(int milliseconds) override { phaseTimer_.start(ScaledPhaseLength(milliseconds, phaseTimeScale_)); }
    void Stop() override { phaseTimer_.stop(); }

    // The remembered set of practice boards, or the board file's set when it is gone or broken.
    void RestorePracticeSet();
    // Whether practice draws from the player's set `name` by the player's choice, not for this
    // run alone.
    bool ChosenForPractice(const QString& name) const;
    // The history's file, into which a history an older version left in the game folder is
    // moved first, before the window takes any input.
    static QString AdoptedHistoryPath();

    SettingsStore settingsStore_;
    GameState state_;
    RememberedChoices choices_{state_.settings, settingsStore_};
    boards::SetFolder ownSets_;
    QString practiceSetName_;
    std::unique_ptr<BoardSet> boards_;
    Roster roster_;
    ProgressToRoster progress_{roster_, *this};
    Ranking ranking_;
    Random random_;
    std::unique_ptr<SoundOutput> sounds_;
    RoundEventRelay events_;
    QTimer phaseTimer_;
    const double phaseTimeScale_ = PhaseTimeScale(); // 1 but in tests that wait through the phases
    ClockOfWindow clock_;
    RankingReports rankingReports_{events_};
    RankingListing rankingListing_{ranking_, rankingReports_, random_};
    RoundController controller_;
    HistoryStore history_{AdoptedHistoryPath()};
    HistoryRecorder historyRecorder_;
    SeedsInHistory seeds_{history_};
    RoundEventRelay::Subscription historySubscription_;
    LastPlayerMemory lastPlayerMemory_{settingsStore_, state_};
    RoundEventRelay::Subscription lastPlayerSubscription_{events_, lastPlayerMemory_};
};

} // namespace obrotki
