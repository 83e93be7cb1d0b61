// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the application titled "Obrotki", the game, its main
// window (which makes the statistics and help windows when they are first shown), and the event
// loop; a code given on the command line starts its scramble as soon as the window is up, and a
// board set given to practise on a board drawn from it. The
// program ends without the libraries' global destructors (see ExitAfterSounds).

#include "sound/SoundPlayer.h"
#include "ui/CommandLine.h"
#include "ui/Game.h"
#include "ui/Glowne.h"
#include "ui/ObrotkiApplication.h"

namespace {

int RunGame(int argc, char** argv, const obrotki::CommandLineChoice& choice)
{
    obrotki::ObrotkiApplication app(argc, argv);
    obrotki::Game game;
    obrotki::TForm1 Form1(game);
    Form1.show();
    const auto& code = choice.code;
    if (choice.practiceSet)
        game.PracticeOnSet(choice.practiceSet->set, QString::fromStdString(choice.practiceSet->name));
    // The window has loaded the board set by now; one that failed to load is not the code's set.
    if (code && game.Controller().BoardsFingerprint() == code->fingerprint)
        game.Controller().PlayPracticeBoard(code->boardNo, code->seed);
    // The start-up picture is up only when the board file was read: the program runs.
    else if (choice.practiceSet && game.State().round.BoardNo == obrotki::kStartBoard)
        game.Controller().DrawPracticeBoard();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const obrotki::CommandLineChoice choice = obrotki::HandleCommandLine(argc, argv);
    if (choice.exitCode)
        return *choice.exitCode;
    obrotki::ExitAfterSounds(RunGame(argc, argv, choice));
}
