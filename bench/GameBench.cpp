// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the game's hot paths take: a turn with its repaint, the board view and the
// miniature, the solved test, the scramble, loading the board file, one whole move through the
// round controller, and a practice board set up drawn or from its code. The bound beside them
// is the least any repaint can cost: filling the 446 x 446 view picture once and copying it once.
//
//   obrotki_bench                          run the benchmarks
//   obrotki_bench --write-boards=FILE      write the board file they use (for bench/startup.sh)

#include "core/Board.h"
#include "core/Junctions.h"
#include "core/Random.h"
#include "core/RoundController.h"
#include "core/ScrambleCode.h"
#include "core/Turns.h"
#include "draw/ArtCache.h"
#include "draw/BoardView.h"
#include "draw/OrnamentArt.h"
#include "draw/Preview.h"
#include "draw/ScaledBoardView.h"
#include "draw/SpriteArt.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace obrotki {
namespace {

constexpr int kTurnedJunction = 28;
constexpr int kDigits = 10;
constexpr std::string_view kWriteBoardsOption = "--write-boards=";

// Every cell a sprite (the most a repaint can draw); every junction active.
std::unique_ptr<BoardSet> FullBoards()
{
    auto boards = std::make_unique<BoardSet>();
    for (int n = 1; n <= kBoardCount; ++n) {
        TBoard& board = boards->Board(n);
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                board.Cells[r][c] = TCell{1, static_cast<char>('0' + (r * 3 + c * 7 + n) % kDigits)};
        std::fill(std::begin(board.Junctions), std::end(board.Junctions), 1);
    }
    return boards;
}

void WriteBoards(const std::filesystem::path& path, const BoardSet& boards)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&boards), sizeof boards);
}

// Stands in for the main window: paints the board view as the window does, or nothing at all.
class BenchView : public RoundEvents, public ProgressStore, public SoundOutput, public PhaseTimer {
public:
    explicit BenchView(bool paint) : paint_(paint), painter_(LoadSpriteSheet()), view_(MakeBoardPicture()) {}
    void BoardAreaCleared() override {}
    void PlayBoardChanged(const TBoard& board) override
    {
        if (paint_)
            painter_.DrawBoard(view_, board);
    }
    void TargetChanged(const TBoard&) override {}
    void ActiveJunctionsChanged(const TActiveJunctions&) override {}
    void CursorMoved(int) override {}
    void BoardNumberChanged(int) override {}
    void RoundSecondsChanged(std::optional<int>) override {}
    void TotalSecondsChanged(std::uint16_t) override {}
    void PracticeStarted(int) override {}
    void ScoredGameStarted(const std::string&, int, std::uint16_t) override {}
    void GameEntered(GameStart, const std::string&, int) override {}
    void BoardSolved(const SolvedBoard&) override {}
    void RoundTimerSwitched(bool) override {}
    void PhaseChanged(Phase) override {}
    void GameFinished() override {}
    void FinishedGameResumed(const std::string&, std::uint16_t) override {}
    int StoreProgress(int slot, const std::string&, int, std::uint16_t) override { return slot; }
    int Play(Sound) override { return 0; }
    void Start(int) override {}
    void Stop() override {}

private:
    bool paint_;
    BoardPainter painter_;
    QImage view_;
};

// The round clock does not tick in a benchmark.
struct IdleClock : RoundClock {
    void Start() override {}
    void Stop() override {}
    void Hold() override {}
    void Resume() override {}
};

// No finished game is entered in a benchmark.
struct NoRecords : PlayerRoster, RankingStore {
    void LoadRoster() override {}
    void RefreshRoster() override {}
    std::vector<int> ListedSlots() const override { return {}; }
    int AddPlayer(const std::string&, Random&) override { return 1; }
    std::optional<SavedGame> SavedGameIn(int) const override { return std::nullopt; }
    void ResetPlayerEntry(int, const std::string&) override {}
    void ListRanking() override {}
    RankingOutcome OfferGame(const std::string&, std::uint16_t, bool) override { return {}; }
};

// A round in play on board 1: the play board differs from the target in one cell that the
// turned junction never moves, so no move solves it.
struct RoundInPlay {
    explicit RoundInPlay(bool paint) : view(paint), controller(state, RoundServices{*boards, view, view, view, view, clock, random, records, records})
    {
        obrotki::Round& round = state.round;
        round.BoardNo = 1;
        round.Target = boards->Board(1);
        round.PlayBoard = round.Target;
        round.PlayBoard.Cells[kBoardSize / 2][kBoardSize / 2].Char ^= 1;
        round.ActiveJunctions = FindActiveJunctions(round.Target);
        round.PracticeMode = true;
        state.phase = Phase::Playing;
    }
    std::unique_ptr<BoardSet> boards = FullBoards();
    GameState state;
    BenchView view;
    IdleClock clock;
    Random random;
    NoRecords records;
    RoundController controller;
};

void FillAndCopyBound(benchmark::State& bench)
{
    QImage view = MakeBoardPicture();
    QImage copy = MakeBoardPicture();
    for (auto _ : bench) {
        view.fill(BoardBackground());
        std::memcpy(copy.bits(), view.constBits(), static_cast<std::size_t>(view.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FillAndCopyBound);

void DrawBoard(benchmark::State& bench)
{
    const auto boards = FullBoards();
    BoardPainter painter(LoadSpriteSheet());
    QImage view = MakeBoardPicture();
    for (auto _ : bench) {
        painter.DrawBoard(view, boards->Board(1));
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(DrawBoard);

void DrawPreview(benchmark::State& bench)
{
    const auto boards = FullBoards();
    QImage miniature = MakePreviewPicture();
    for (auto _ : bench) {
        obrotki::DrawPreview(miniature, boards->Board(1));
        benchmark::DoNotOptimize(miniature.constBits());
    }
}
BENCHMARK(DrawPreview);

// The window's drawing after a turn at a scale in per cent: the turned cells of the 100 % view,
// and above 100 % those of the view drawn for the device's pixels besides, as the main window
// draws both.
void DrawBoardAtScale(benchmark::State& bench)
{
    const auto boards = FullBoards();
    const double scale = bench.range(0) / 100.0;
    BoardPainter painter(LoadSpriteSheet());
    ArtCache art;
    const QImage& sheet = art.SpriteSheet(BoardGeometry::At(scale).spriteSize, false);
    QImage view = MakeBoardPicture();
    QImage sharp = RenderBoardView(boards->Board(1), sheet, scale);
    // A turn of junction 28 changes its four cells, and the next turn changes them back.
    TBoard turned = boards->Board(1);
    RotateClockwise(turned, kTurnedJunction);
    painter.DrawBoard(view, boards->Board(1));
    for (auto _ : bench) {
        painter.DrawChangedCells(view, boards->Board(1), turned);
        if (bench.range(0) != 100)
            RepaintChangedCells(sharp, boards->Board(1), turned, sheet, scale);
        std::swap(boards->Board(1), turned);
        benchmark::DoNotOptimize(view.constBits());
        benchmark::DoNotOptimize(sharp.constBits());
    }
}
BENCHMARK(DrawBoardAtScale)->Arg(100)->Arg(150)->Arg(200)->Arg(300);

// What the first showing at a scale draws once: the sprite sheet (0) and the ornament (1) at its size.
void DrawArt(benchmark::State& bench)
{
    const double scale = bench.range(0) / 100.0;
    for (auto _ : bench) {
        if (bench.range(1) == 0)
            benchmark::DoNotOptimize(SpriteSheetArt(qRound(kArtTileSize * scale)).constBits());
        else
            benchmark::DoNotOptimize(OrnamentArt(scale).constBits());
    }
    bench.SetLabel(bench.range(1) == 0 ? "sprite sheet" : "ornament");
}
BENCHMARK(DrawArt)->ArgsProduct({{100, 150, 200}, {0, 1}})->Unit(benchmark::kMillisecond);

void TurnJunctionWithRepaint(benchmark::State& bench)
{
    RoundInPlay round(true);
    for (auto _ : bench)
        round.controller.TurnJunction(kTurnedJunction);
}
BENCHMARK(TurnJunctionWithRepaint);

void IsSolved(benchmark::State& bench)
{
    RoundInPlay round(false);
    round.state.round.PlayBoard = round.state.round.Target; // a solved board compares every cell
    for (auto _ : bench)
        benchmark::DoNotOptimize(obrotki::IsSolved(round.state.round.PlayBoard, round.state.round.Target));
}
BENCHMARK(IsSolved);

void Shuffle(benchmark::State& bench)
{
    RoundInPlay round(false);
    std::uint32_t seed = 0;
    for (auto _ : bench) {
        obrotki::Shuffle(round.state.round.PlayBoard, round.state.round.ActiveJunctions, ++seed);
        benchmark::DoNotOptimize(round.state.round.PlayBoard);
    }
}
BENCHMARK(Shuffle);

// A click on a junction through the controller: the turn, the repaint (or none) and the solved test.
void WholeMove(benchmark::State& bench)
{
    RoundInPlay round(bench.range(0) != 0);
    for (auto _ : bench)
        round.controller.JunctionClick(kTurnedJunction);
    bench.SetLabel(bench.range(0) ? "painting view" : "null view");
}
BENCHMARK(WholeMove)->Arg(0)->Arg(1);

// A practice board set up through the controller, with its repaints: drawn (F4: board and seed
// from the clock) or named by a code (read and checked against the board set, as "Graj kod…"
// and --code do).
void SetUpDrawnBoard(benchmark::State& bench)
{
    RoundInPlay round(true);
    for (auto _ : bench)
        round.controller.DrawPracticeBoard();
}
BENCHMARK(SetUpDrawnBoard);

void SetUpCodedBoard(benchmark::State& bench)
{
    RoundInPlay round(true);
    // The controller works the set's fingerprint out once, when it reads the board file.
    const std::uint32_t fingerprint = BoardSetFingerprint(*round.boards);
    const std::string code = WriteScrambleCode({kScrambleCodeVersion, fingerprint, 37, 4242});
    for (auto _ : bench) {
        const CodeReading reading = ReadScrambleCode(code, fingerprint);
        round.controller.PlayPracticeBoard(reading.code->boardNo, reading.code->seed);
    }
}
BENCHMARK(SetUpCodedBoard);

void LoadBoards(benchmark::State& bench)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("obrotki-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto start = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    WriteBoards(kBoardFileName, *FullBoards());
    auto boards = std::make_unique<BoardSet>();
    for (auto _ : bench) {
        obrotki::LoadBoards(*boards);
        benchmark::DoNotOptimize(boards->Leading);
    }
    std::filesystem::current_path(start);
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadBoards);

} // namespace
} // namespace obrotki

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        using obrotki::kWriteBoardsOption;
        if (argument.substr(0, kWriteBoardsOption.size()) == kWriteBoardsOption) {
            obrotki::WriteBoards(std::string(argument.substr(kWriteBoardsOption.size())), *obrotki::FullBoards());
            return EXIT_SUCCESS;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
