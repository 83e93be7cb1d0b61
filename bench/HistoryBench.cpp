// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player's history costs: recording one solved board as the round controller reports
// it, the first board of a run (opening and checking a history of 10,000 rows), and opening the
// history window on that history (the queries, the chart and the first paint).
//
//   obrotki_history_bench          run the benchmarks (in a temporary directory of their own)

#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "ui/history/HistoryWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace obrotki {
namespace {

constexpr int kLargeHistoryRows = 10000;
constexpr char kPlayer[] = "Ola";
constexpr char kLargeHistory[] = "Duza.db";

SolvedBoard ScoredBoard(int boardNo, int seconds)
{
    SolvedBoard board;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = 12;
    board.windows1250Name = kPlayer;
    board.slot = 1;
    board.totalSeconds = static_cast<std::uint16_t>(seconds * boardNo);
    return board;
}

// Plays whole games of 100 boards through the recorder until `rows` boards are recorded.
void RecordGames(HistoryRecorder& recorder, int rows)
{
    for (int row = 0; row < rows; ++row) {
        const int boardNo = row % kBoardCount + 1;
        if (boardNo == 1)
            recorder.GameEntered(GameStart::NewGame, kPlayer, 1);
        recorder.BoardSolved(ScoredBoard(boardNo, 5 + (row * 7) % 90));
    }
}

void MakeLargeHistory()
{
    HistoryStore store(QString::fromLatin1(kLargeHistory));
    HistoryRecorder recorder(store);
    RecordGames(recorder, kLargeHistoryRows);
}

// One scored board, as the round controller reports it after the roster is saved.
void RecordBoard(benchmark::State& state)
{
    HistoryStore store(QStringLiteral("Record.db"));
    HistoryRecorder recorder(store);
    RecordGames(recorder, 1); // the file is open and the game begun
    int boardNo = 1;
    for (auto _ : state) {
        boardNo = boardNo % kBoardCount + 1;
        if (boardNo == 1)
            recorder.GameEntered(GameStart::NewGame, kPlayer, 1);
        recorder.BoardSolved(ScoredBoard(boardNo, 17));
    }
}

// The first board of a run on a history of 10,000 rows: the file is opened, checked and written.
void FirstBoardOfARun(benchmark::State& state)
{
    for (auto _ : state) {
        HistoryStore store(QString::fromLatin1(kLargeHistory));
        HistoryRecorder recorder(store);
        recorder.GameEntered(GameStart::Continued, kPlayer, 1);
        recorder.BoardSolved(ScoredBoard(1, 9));
    }
}

// The history window opened on 10,000 rows: its latest game has 100 boards, so 200 bars.
void OpenHistoryWindow(benchmark::State& state)
{
    for (auto _ : state) {
        HistoryStore store(QString::fromLatin1(kLargeHistory));
        THistoryWindow window(store);
        window.Present({QString::fromLatin1(kPlayer)}, QString::fromLatin1(kPlayer));
        benchmark::DoNotOptimize(window.grab());
    }
}

BENCHMARK(RecordBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstBoardOfARun)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenHistoryWindow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrotki

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return EXIT_FAILURE;
    obrotki::MakeLargeHistory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
