// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A move in the real main window: a click on a junction's button, the turn, and the window's
// repaint of what it changed, flushed to the screen, at the size setting's 100 %, 150 % and 200 %.
// The board is full (every cell a sprite, every junction active); the junction is clicked with
// the left button and then the right, so the board goes back and forth between two states.
// AnimatedMove is the same with "Animacja obrotów" on: each click also cuts the turn before
// short and starts its own; AnimationFrame is one frame of a turn travelling, repainted.
// It runs on the platform QT_QPA_PLATFORM names, offscreen unless given; under Xvfb (xcb) the
// flush goes to the X server.
//
//   obrotki_window_bench [--benchmark_filter=Move]

#include "core/Board.h"
#include "core/RoundServices.h"
#include "session/Game.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/Glowne.h"
#include "ui/main/TurnAnimation.h"
#include "ui/widgets/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace obrotki {
namespace {

constexpr int kTurnedJunction = 28;

class Silence : public SoundOutput {
public:
    int Play(Sound) override { return 0; }
};

// Every cell a sprite (the most a repaint can draw); every junction active.
void WriteFullBoards()
{
    auto boards = std::make_unique<BoardSet>();
    for (int n = 1; n <= kBoardCount; ++n) {
        TBoard& board = boards->Board(n);
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                board.Cells[r][c] = TCell{1, static_cast<char>('0' + (r * 3 + c * 7 + n) % 10)};
        std::fill(std::begin(board.Junctions), std::end(board.Junctions), 1);
    }
    std::ofstream out("Plansze.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(boards.get()), sizeof *boards);
}

QAction* SizeAction(TForm1& window, int percent)
{
    switch (percent) {
    case 150: return window.Rozmiar150;
    case 200: return window.Rozmiar200;
    default: return window.Rozmiar100;
    }
}

// Shows the window at the size the benchmark's argument names, with a practice board drawn;
// false, with the benchmark skipped, when the window cannot be shown.
bool ShowPracticeBoard(benchmark::State& bench, TForm1& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        bench.SkipWithError("the window is not shown");
        return false;
    }
    SizeAction(window, int(bench.range(0)))->trigger();
    window.Wylosujplansz1->trigger();
    QCoreApplication::sendPostedEvents();
    return true;
}

void Moves(benchmark::State& bench, bool animated)
{
    Game game(std::make_unique<Silence>());
    game.SetAnimateTurns(animated);
    TForm1 window(game);
    if (!ShowPracticeBoard(bench, window))
        return;
    auto* button = window.findChild<TPanel*>(QStringLiteral("P%1").arg(kTurnedJunction));
    const std::size_t turnsBefore = game.State().round.Turns.size();
    Qt::MouseButton way = Qt::LeftButton;
    for (auto _ : bench) {
        QTest::mouseClick(button, way);
        QCoreApplication::sendPostedEvents(); // the repaint and the flush
        way = way == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
    }
    if (game.State().phase != Phase::Playing ||
        game.State().round.Turns.size() != turnsBefore + std::size_t(bench.iterations()))
        bench.SkipWithError("a click took no turn");
    if (animated != window.Board().Animation().Running())
        bench.SkipWithError("the turns did not travel as chosen");
    bench.SetLabel(QGuiApplication::platformName().toStdString());
}

void Move(benchmark::State& bench) { Moves(bench, false); }
BENCHMARK(Move)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

void AnimatedMove(benchmark::State& bench) { Moves(bench, true); }
BENCHMARK(AnimatedMove)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// Two frames of one turn travelling by turns, each painted and flushed as the clock would have it.
void AnimationFrame(benchmark::State& bench)
{
    Game game(std::make_unique<Silence>());
    game.SetAnimateTurns(true);
    TForm1 window(game);
    if (!ShowPracticeBoard(bench, window))
        return;
    QTest::mouseClick(window.findChild<TPanel*>(QStringLiteral("P%1").arg(kTurnedJunction)), Qt::LeftButton);
    TurnAnimation& animation = window.Board().Animation();
    int at = TurnAnimation::kLengthMs / 3;
    for (auto _ : bench) {
        animation.HoldAt(at);
        QCoreApplication::sendPostedEvents();
        at = TurnAnimation::kLengthMs - at;
    }
    if (!animation.Running())
        bench.SkipWithError("the turn did not travel");
    bench.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(AnimationFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace obrotki

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return EXIT_FAILURE;
    // The game's settings stay in the temporary folder.
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).absoluteFilePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(dir.path()).absoluteFilePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    obrotki::WriteFullBoards();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
