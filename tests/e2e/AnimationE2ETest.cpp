// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns travelling on the board, in the real window: with "Animacja obrotów" chosen, a practice
// board is solved by keys that each arrive while the turn before is still on its way; each key
// finishes that turn's animation and turns at once, and the board at rest is the solved one.

#include "tests/e2e/EndToEnd.h"

namespace obrotki::e2e {
namespace {

// The animations last a hundred times longer than the player's 120 ms: a key sent once the
// program has reported an animation's start arrives before its end, however busy the machine.
QProcessEnvironment SlowAnimations()
{
    QProcessEnvironment environment;
    environment.insert("OBROTKI_TIME_SCALE", "100");
    return environment;
}

class Animation : public EndToEnd {};

TEST_F(Animation, APracticeBoardIsSolvedByTurnsThatArriveWhileTheTurnBeforeTravels)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    StartGame(SlowAnimations());
    // "Animacja obrotów" by its key in the settings menu.
    game->Key("alt+u");
    ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
    game->Key("o");
    ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
    const int boardNo = StartPracticeBoard();

    const QString turn = QStringLiteral("turn %1 cw").arg(kSolvingJunction);
    const QString began = QStringLiteral("animating %1 cw").arg(kSolvingJunction);
    const QString cut = QStringLiteral("animated %1 cut").arg(kSolvingJunction);
    game->Key("space");
    ASSERT_TRUE(Reported(*game, turn));
    ASSERT_TRUE(Reported(*game, began));
    for (int next = 2; next <= 3; ++next) {
        SCOPED_TRACE(next);
        game->Key("space");
        const std::optional<QStringList> lines = game->WaitForEvent(began);
        ASSERT_TRUE(lines);
        EXPECT_EQ(Starting(*lines, "animat") + Turns(*lines), (QStringList{cut, began, turn}))
            << "the key cut the animation short, then turned";
        EXPECT_LT(lines->indexOf(cut), lines->indexOf(turn));
    }
    const std::optional<QStringList> solved = game->WaitForEventStarting("solved ");
    ASSERT_TRUE(solved);
    EXPECT_TRUE(solved->back().startsWith(QStringLiteral("solved board=%1 ").arg(boardNo)));
    EXPECT_TRUE(solved->back().endsWith(" turns=3 practice")) << solved->back().toStdString();

    // A key that does nothing else brings the last turn to rest at once: the solved board.
    game->Key("shift");
    ASSERT_TRUE(Reported(*game, cut));
    constexpr int kCursorReach = 12; // the keyboard's ring round the junction's button
    EXPECT_EQ(DifferingViewPixels(game->SettledClient(), PaintedView(boards->Board(boardNo)), {kSolvingJunction},
                                  kCursorReach),
              0)
        << "the board at rest is the solved one";
}

} // namespace
} // namespace obrotki::e2e
