// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Game.h"

#include "records/Names.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/history/HistoryTexts.h"
#include "app/Plugins.h"

#include <QApplication>

namespace obrotki {

Game::Game(std::unique_ptr<SoundOutput> sounds, QObject* parent)
    : QObject(parent), boards_(std::make_unique<BoardSet>()),
      sounds_(WithSoundEvents(sounds ? std::move(sounds) : std::make_unique<GameSounds>(&LoadSoundPlayer))),
      controller_(state_, RoundServices{*boards_, events_, progress_, *sounds_, *this, clock_, random_, roster_, rankingListing_}),
      historyRecorder_(history_,
                       [](const HistoryNotice& notice) {
                           OpenMessageBox(QApplication::activeWindow(),
                                          QCoreApplication::translate("obrotki::THistoryWindow", "Historia"),
                                          HistoryNoticeText(notice), QStringLiteral("HistoryNotice"));
                       }),
      historySubscription_(events_, historyRecorder_)
{
    history_.WriteRowsKeptAtLastQuit();
    state_.settings.ColourMarks = settingsStore_.ColourMarks();
    state_.settings.ShowPar = settingsStore_.ShowPar();
    state_.settings.PauseWhenAway = settingsStore_.PauseWhenAway();
    RestorePracticeSet();
    phaseTimer_.setSingleShot(true);
    phaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&phaseTimer_, &QTimer::timeout, this, [this] { Guarded([this] { controller_.PhaseTimeUp(); }); });
    if (TestEventsOn()) {
        testEvents_ = std::make_unique<TestEventLog>(state_);
        testEventsSubscription_ = std::make_unique<RoundEventRelay::Subscription>(events_, *testEvents_);
    }
}

int Game::ProgressToRoster::StoreProgress(int slot, const std::string& windows1250Name, int lastBoard,
                                          std::uint16_t seconds)
{
    const int stored = roster_.StoreProgress(slot, windows1250Name, lastBoard, seconds);
    WriteTestEvent(QStringLiteral("saved Stat.dat slot=%1 board=%2 seconds=%3").arg(stored).arg(lastBoard).arg(seconds));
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

void Game::SetColourMarks(bool on)
{
    state_.settings.ColourMarks = on;
    settingsStore_.SetColourMarks(on);
}

void Game::SetShowPar(bool on)
{
    state_.settings.ShowPar = on;
    settingsStore_.SetShowPar(on);
}

void Game::SetPauseWhenAway(bool on)
{
    state_.settings.PauseWhenAway = on;
    settingsStore_.SetPauseWhenAway(on);
}

void Game::SetLanguage(const QString& code) { settingsStore_.SetLanguage(code); }

void Game::ChoosePracticeSet(const QString& name)
{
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
    // A set given on the command line for this run alone may share the name; it stays.
    if (name == practiceSetName_ && name == settingsStore_.PracticeSetChosen())
        PracticeOnSet(ownSets_.Load(name.toStdString()), name);
}

bool Game::PlayCode(const ScrambleCode& code, const std::optional<boards::NamedSet>& found)
{
    if (code.boardNo < 1 || code.boardNo > kBoardCount)
        return false;
    if (code.fingerprint == controller_.BoardsFingerprint()) {
        controller_.PlayPracticeBoard(code.boardNo, code.seed);
        return true;
    }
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
    try {
        PracticeOnSet(ownSets_.Load(name.toStdString()), name);
    } catch (const std::exception& error) {
        qWarning("obrotki: the board set '%s' chosen for practice cannot be played (%s); the game's own set is used",
                 qUtf8Printable(ShortExcerpt(name)), error.what());
    }
}

void Game::LastPlayerMemory::GameEntered(GameStart, const std::string& windows1250Name, int slot)
{
    store_.SetLastPlayer({slot, QString::fromStdString(Windows1250ToUtf8(windows1250Name))});
}

} // namespace obrotki
