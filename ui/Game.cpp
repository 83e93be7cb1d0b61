#include "Game.h"

#include "ErrorReport.h"

namespace obrotki {

Game::Game(std::unique_ptr<SoundOutput> sounds, QObject* parent)
    : QObject(parent), boards_(std::make_unique<BoardSet>()),
      sounds_(sounds ? std::move(sounds) : std::make_unique<GameSounds>()),
      controller_(state_, RoundServices{*boards_, events_, roster_, *sounds_, *this, random_})
{
    phaseTimer_.setSingleShot(true);
    phaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&phaseTimer_, &QTimer::timeout, this, [this] { Guarded([this] { controller_.PhaseTimeUp(); }); });
}

Game::~Game() = default;

void Game::LoadBoards() { obrotki::LoadBoards(*boards_); }

StatisticsOutcome Game::ShowStatistics(RankingGrid& grid)
{
    return RunStatisticsShowing(state_.progress, roster_, ranking_, grid, random_);
}

} // namespace obrotki
