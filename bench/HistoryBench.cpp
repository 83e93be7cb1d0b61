// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player's history costs: recording one solved board as the round controller reports
// it, the first board of a run (opening and checking the history, on the window's thread or on
// a thread of its own), the queries the history window makes and the window itself, and the CSV
// export (on the calling thread, and from the window on a thread of its own), on histories of
// 10, 1,000 and 10,000 games written by bench/HistoryGenerator.cpp.
//
//   obrotki_history_bench                      run the benchmarks (in a temporary directory of their own)
//   obrotki_history_bench --history_dir=DIR    keep the generated histories in DIR and reuse them
//                                              (10,000 games take a few minutes to write)

#include "bench/HistoryGenerator.h"
#include "history/HistoryCsv.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "ui/history/HistoryWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace obrotki {
namespace {

constexpr std::array<int, 3> kGameCounts = {10, 1000, 10000};
constexpr char kPlayer[] = "Ola";

QString HistoryOf(int games) { return QStringLiteral("Historia-%1.db").arg(games); }

// The store of a run of the game on the history of `games` games.
std::unique_ptr<HistoryStore> StoreOf(int games)
{
    return std::make_unique<HistoryStore>(HistoryOf(games), QString::fromLatin1(bench::kGeneratedFolder));
}

// The generated histories, written into `cache` unless there already, copied into the working
// directory: the benchmarks upgrade, check and write them as the game would.
bool PrepareHistories(const QString& cache)
{
    for (int games : kGameCounts) {
        const QString kept = QDir(cache).filePath(HistoryOf(games));
        if (!QFile::exists(kept))
            bench::GenerateHistory(kept, games);
        if (cache != QDir::currentPath() && !QFile::copy(kept, HistoryOf(games)))
            return false;
    }
    return true;
}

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

// One scored board, as the round controller reports it after the roster is saved.
void RecordBoard(benchmark::State& state)
{
    HistoryStore store(QStringLiteral("Record.db"));
    HistoryRecorder recorder(store);
    recorder.GameEntered(GameStart::NewGame, kPlayer, 1);
    int boardNo = 0;
    for (auto _ : state) {
        boardNo = boardNo % kBoardCount + 1;
        if (boardNo == 1)
            recorder.GameEntered(GameStart::NewGame, kPlayer, 1);
        recorder.BoardSolved(ScoredBoard(boardNo, 17));
    }
}

// The first board of a run: the file is opened, checked (and upgraded, the first time) and written.
void FirstBoardOfARun(benchmark::State& state)
{
    for (auto _ : state) {
        const auto store = StoreOf(static_cast<int>(state.range(0)));
        HistoryRecorder recorder(*store);
        recorder.GameEntered(GameStart::Continued, kPlayer, 1);
        recorder.BoardSolved(ScoredBoard(1, 9));
    }
}

// The time the application's queued calls have taken: the end of a check on another thread
// reaches the store's thread as one.
class QueuedCallClock : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            sinceCall.start();
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer sinceCall;
};

// The same board with the file checked on a thread of its own, as the game does, counting the
// time on the window's thread alone: the start of the check and the board waiting in memory, then
// the end of the check taken in there, the file opened without a second check and the board
// written. The check itself runs beside it (the wait for it is not counted).
void FirstBoardOfARunCheckedBeside(benchmark::State& state)
{
    QueuedCallClock clock;
    QCoreApplication::instance()->installEventFilter(&clock);
    for (auto _ : state) {
        const auto store = StoreOf(static_cast<int>(state.range(0)));
        HistoryRecorder recorder(*store);
        QEventLoop waitForTheCheck; // the benchmark's own loop: the game's runs anyway
        qint64 endTakenIn = 0;
        QElapsedTimer started;
        started.start();
        store->CheckInBackground([&] {
            endTakenIn = clock.sinceCall.nsecsElapsed();
            waitForTheCheck.quit();
        });
        recorder.GameEntered(GameStart::Continued, kPlayer, 1);
        recorder.BoardSolved(ScoredBoard(1, 9));
        const qint64 before = started.nsecsElapsed();
        waitForTheCheck.exec();
        if (store->HasWaitingRows()) {
            state.SkipWithError("the board was not written");
            break;
        }
        state.SetIterationTime(static_cast<double>(before + endTakenIn) * 1e-9);
    }
    QCoreApplication::instance()->removeEventFilter(&clock);
}

// What the history window asks the store for a player, on a store already open (the game's).
void WindowQueries(benchmark::State& state)
{
    const auto opened = StoreOf(static_cast<int>(state.range(0)));
    HistoryStore& store = *opened;
    if (!store.IsAvailable()) {
        state.SkipWithError("no history");
        return;
    }
    const QString player = QString::fromLatin1(kPlayer);
    const QDate today = QDate::currentDate();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Players());
        benchmark::DoNotOptimize(store.LastGameBoards(player));
        benchmark::DoNotOptimize(store.BestPerBoard(player));
        benchmark::DoNotOptimize(store.LastGameTurns(player));
        benchmark::DoNotOptimize(store.Figures(player, today));
    }
}

// The history window built, filled and painted on a store already open: its latest game has 60
// boards, so 120 bars.
void OpenHistoryWindow(benchmark::State& state)
{
    const auto opened = StoreOf(static_cast<int>(state.range(0)));
    HistoryStore& store = *opened;
    store.IsAvailable();
    for (auto _ : state) {
        THistoryWindow window(store);
        window.Present({QString::fromLatin1(kPlayer)}, QString::fromLatin1(kPlayer));
        benchmark::DoNotOptimize(window.grab());
    }
}

// The CSV export of every row of the player, counted per row written.
void ExportCsv(benchmark::State& state)
{
    const auto opened = StoreOf(static_cast<int>(state.range(0)));
    HistoryStore& store = *opened;
    const QString player = QString::fromLatin1(kPlayer);
    const auto rows = static_cast<std::int64_t>(store.Boards(player).size());
    for (auto _ : state) {
        if (ExportHistoryCsv(store, player, QStringLiteral("export.csv"))) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The export from the history window, on a thread of its own: the time the window's thread
// spends starting it (the manual time), the whole export until the window hears its end, and
// the longest the window's event loop went without a turn meanwhile (a timer asking every
// millisecond), which is how long the window could not answer input.
void ExportFromTheWindow(benchmark::State& state)
{
    const auto opened = StoreOf(static_cast<int>(state.range(0)));
    HistoryStore& store = *opened;
    THistoryWindow window(store);
    window.Present({QString::fromLatin1(kPlayer)}, QString::fromLatin1(kPlayer));
    const QString path = QDir::current().filePath(QStringLiteral("window-export.csv"));
    qint64 whole = 0;
    qint64 longestGap = 0;
    for (auto _ : state) {
        QEventLoop untilTheEnd;
        QObject::connect(&window, &THistoryWindow::ExportEnded, &untilTheEnd, &QEventLoop::quit);
        QTimer turns;
        turns.setInterval(1);
        QElapsedTimer sinceTurn;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceTurn.restart());
        });
        QElapsedTimer started;
        started.start();
        window.ExportTo(path);
        const qint64 starting = started.nsecsElapsed();
        sinceTurn.start();
        turns.start();
        untilTheEnd.exec();
        whole += started.elapsed();
        if (!window.Status->text().startsWith(QStringLiteral("Zapisano"))) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(static_cast<double>(starting) * 1e-9);
    }
    state.counters["whole_ms"] = benchmark::Counter(static_cast<double>(whole) / static_cast<double>(state.iterations()));
    state.counters["longest_gap_ms"] = benchmark::Counter(static_cast<double>(longestGap));
}

void GameCounts(benchmark::internal::Benchmark* bench)
{
    for (int games : kGameCounts)
        bench->Arg(games);
}

BENCHMARK(RecordBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstBoardOfARun)->Apply(GameCounts)->Unit(benchmark::kMillisecond);
// A few runs each: the check beside the counted time takes seconds on the longest history.
BENCHMARK(FirstBoardOfARunCheckedBeside)->Apply(GameCounts)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowQueries)->Apply(GameCounts)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenHistoryWindow)->Apply(GameCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCsv)->Apply(GameCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportFromTheWindow)->Apply(GameCounts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
    QString cache = dir.path();
    constexpr char kCacheFlag[] = "--history_dir=";
    for (int arg = 1; arg < argc; ++arg)
        if (std::strncmp(argv[arg], kCacheFlag, std::strlen(kCacheFlag)) == 0) {
            cache = QDir(QString::fromLocal8Bit(argv[arg] + std::strlen(kCacheFlag))).absolutePath();
            QDir().mkpath(cache);
            std::copy(argv + arg + 1, argv + argc, argv + arg); // not for the benchmark library
            --argc;
            break;
        }
    if (!obrotki::PrepareHistories(cache))
        return EXIT_FAILURE;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
