// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Game.h"

#include "core/OutsideText.h"
#include "records/Names.h"

#include <QMetaMethod>
#include <QRandomGenerator>

#include <array>
#include <cstring>

namespace obrotki {

// Ties the round controller to its services and reports back through Qt signals. The controller
// works on the shared round state and calls out to the sounds, the clock, the roster and the
// ranking, while the end of the phase timer leads back into it. Small adapters stand between the
// round and storage: one saves progress, one keeps scramble seeds in the history, one remembers
// the last player. Practice sets pass through one routine that gives the controller the boards and
// their fingerprint together, so a scramble code can be matched to the boards in play.
Game::Game(std::unique_ptr<SoundOutput> sounds, QObject* parent)
    : QObject(parent), boards_(std::make_unique<BoardSet>()),
      sounds_(std::move(sounds)),
      controller_(state_, RoundServices{*boards_, events_, progress_, *sounds_, *this, clock_, random_, roster_, rankingListing_}),
      historyRecorder_(history_, [this](const HistoryNotice& notice) { emit HistoryNoticeRaised(notice); }),
      historySubscription_(events_, historyRecorder_)
{
    history_.WriteRowsKeptAtLastQuit();
    controller_.KeepScoredScrambles(&seeds_);
    RestorePracticeSet();
    phaseTimer_.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5%, which would make phases uneven.
    phaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&phaseTimer_, &QTimer::timeout, this, &Game::EndPhase);
}

void Game::EndPhase()
{
    // The timer's own frames are Qt's: no error may unwind through them.
    try {
        controller_.PhaseTimeUp();
    } catch (...) {
        // With no receiver the signal would drop the exception silently, so it is logged instead.
        if (isSignalConnected(QMetaMethod::fromSignal(&Game::ErrorRaised)))
            emit ErrorRaised(std::current_exception());
        else
            qWarning("obrotki: an error ended a timed phase, and nothing reports it");
    }
}

int Game::ProgressToRoster::StoreProgress(int slot, const std::string& windows1250Name, int lastBoard,
                                          std::uint16_t seconds)
{
    const int stored = roster_.StoreProgress(slot, windows1250Name, lastBoard, seconds);
    // The signal carries the slot the roster returned, which differs from the one passed in when
    // the player had to take a new slot. If the roster throws GameWentOn, no signal is sent.
    emit game_.ProgressStored(stored, lastBoard, seconds);
    return stored;
}

Game::~Game() = default;

QString Game::AdoptedHistoryPath()
{
    const QString path = HistoryFilePath();
    AdoptHistoryOfGameFolder(CurrentGameFolder(), path);
    return path;
}

void Game::SetSoundOn(bool on) { state_.settings.SoundOn = on; }

void Game::ChooseLanguage(Language language)
{
    settingsStore_.SetLanguage(LanguageCode(language));
    ApplyLanguage(language);
}

void Game::ChoosePracticeSet(const QString& name)
{
    // Loading comes before the setting is written: a set that fails to load throws here and leaves
    // the stored choice as it was. An empty name gives the controller no boards and fingerprint 0.
    if (name.isEmpty())
        PracticeOnSet({}, name);
    else
        PracticeOnSet(ownSets_.Load(name.toStdString()), name);
    settingsStore_.SetPracticeSet(name);
}

void Game::PracticeOnSet(const boards::BoardList& set, const QString& name)
{
    std::vector<TBoard> boards(set.Source.Set.Boards, set.Source.Set.Boards + set.Count);
    controller_.ChoosePracticeBoards(std::move(boards), set.Count > 0 ? boards::SetFingerprint(set) : 0);
    practiceSetName_ = name;
}

void Game::SaveOwnSet(const QString& name, const std::vector<TBoard>& boards)
{
    ownSets_.Save(name.toStdString(), boards);
    // The controller holds its own copy of the boards, so a chosen set must be loaded again after
    // its file changes.
    if (ChosenForPractice(name))
        PracticeOnSet(ownSets_.Load(name.toStdString()), name);
    emit OwnSetSaved(name);
}

bool Game::ChosenForPractice(const QString& name) const
{
    // A set given on the command line for this run alone may share the name.
    return !name.isEmpty() && name == practiceSetName_ && name == settingsStore_.PracticeSetChosen();
}

void Game::RemoveOwnSet(const QString& name)
{
    ownSets_.Remove(name.toStdString());
    if (ChosenForPractice(name))
        ChoosePracticeSet(QString());
}

void Game::RenameOwnSet(const QString& from, const QString& to)
{
    // Either name counts: with A chosen, renaming A to B moves the practice and the setting to B;
    // with B chosen, B is read again.
    const bool chosen = ChosenForPractice(from) || ChosenForPractice(to);
    ownSets_.Rename(from.toStdString(), to.toStdString());
    if (chosen)
        ChoosePracticeSet(to);
}

bool Game::PlayCode(const ScrambleCode& code, const std::optional<boards::NamedSet>& found)
{
    if (code.boardNo < 1 || code.boardNo > kBoardCount)
        return false;
    // Boards already in the controller are played directly, without searching the sets.
    if (code.fingerprint == controller_.BoardsFingerprint()) {
        controller_.PlayPracticeBoard(code.boardNo, code.seed);
        return true;
    }
    // The set passed in counts only if its fingerprint equals the code's; otherwise the player's
    // own sets are searched, and false means no board was started.
    const bool foundIsTheCodes = found && boards::SetFingerprint(found->Set) == code.fingerprint;
    const std::optional<boards::NamedSet> own = foundIsTheCodes ? found : ownSets_.FindByFingerprint(code.fingerprint);
    if (!own)
        return false;
    // The board the exported board file holds under the code's number.
    const TBoard board = boards::ExportedBoards(own->Set).Board(code.boardNo);
    controller_.PlaySetBoard(code.boardNo, board, code.seed, code.fingerprint);
    return true;
}

void Game::RestorePracticeSet()
{
    const QString name = settingsStore_.PracticeSetChosen();
    if (name.isEmpty())
        return;
    // A failed load must not stop construction. The stored name is kept, so the next start tries
    // it again.
    try {
        PracticeOnSet(ownSets_.Load(name.toStdString()), name);
    } catch (const std::exception& error) {
        qWarning("obrotki: the board set '%s' chosen for practice cannot be played (%s); the game's own set is used",
                 ShortExcerpt(name.toStdString()).c_str(), error.what());
    }
}

namespace {

GameSeed DrawGameSeed()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    GameSeed seed{};
    std::memcpy(seed.data(), words.data(), seed.size());
    // The four 32-bit words hold 16 bytes, so a seed may not be larger than that.
    return seed;
}

QString PlayerName(const std::string& windows1250Name)
{
    // QString reads a std::string as UTF-8, so the Windows-1250 bytes must be converted first or
    // accented letters would be garbled.
    return QString::fromStdString(Windows1250ToUtf8(windows1250Name));
}

} // namespace

Game::SeedsInHistory::SeedsInHistory(HistoryStore& history) : history_(history), drawSeed_(DrawGameSeed) {}

// A seed the history does not hold would not bring the same scramble back: the clock's scramble
// serves as well.
std::optional<GameSeed> Game::SeedsInHistory::BeginGame(const std::string& windows1250Name, int slot)
{
    const GameSeed seed = drawSeed_();
    if (!history_.KeepGameSeed(PlayerName(windows1250Name), slot, seed))
        return std::nullopt;
    return seed;
}

std::optional<GameSeed> Game::SeedsInHistory::GoOnWithGame(const std::string& windows1250Name, int slot)
{
    // A fresh seed is drawn on each call, even when the history already has one to return.
    return history_.GameSeedKeptOr(PlayerName(windows1250Name), slot, drawSeed_());
}

void Game::SeedsInHistory::KeepSeed(const std::string& windows1250Name, int slot, const GameSeed& seed)
{
    history_.KeepGameSeed(PlayerName(windows1250Name), slot, seed);
}

void Game::LastPlayerMemory::GameEntered(GameStart, const std::string& windows1250Name, int slot)
{
    store_.SetLastPlayer({slot, PlayerName(windows1250Name)});
}

void Game::LastPlayerMemory::PracticeStarted(int /*boardNo*/)
{
    // Only a daily round replaces the remembered player here, with a name and no roster slot;
    // other practice leaves the last entry alone.
    if (const std::optional<DailyRound>& daily = state_.round.Daily)
        store_.SetLastPlayer({kNoRosterSlot, PlayerName(daily->windows1250Name)});
}

} // namespace obrotki
