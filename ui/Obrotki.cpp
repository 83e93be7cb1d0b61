// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the application titled "Obrotki", the game, its main
// window (which makes the statistics and help windows when they are first shown), and the event
// loop; a code given on the command line starts its scramble as soon as the window is up. The
// program ends without the libraries' global destructors (see ExitAfterSounds).

#include "sound/SoundPlayer.h"
#include "ui/CommandLine.h"
#include "ui/Game.h"
#include "ui/Glowne.h"
#include "ui/ObrotkiApplication.h"

namespace {

int RunGame(int argc, char** argv, const std::optional<obrotki::ScrambleCode>& code)
{
    obrotki::ObrotkiApplication app(argc, argv);
    obrotki::Game game;
    obrotki::TForm1 Form1(game);
    Form1.show();
    // The window has loaded the board set by now; one that failed to load is not the code's set.
    if (code && game.Controller().BoardsFingerprint() == code->fingerprint)
        game.Controller().PlayPracticeBoard(code->boardNo, code->seed);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const obrotki::CommandLineChoice choice = obrotki::HandleCommandLine(argc, argv);
    if (choice.exitCode)
        return *choice.exitCode;
    obrotki::ExitAfterSounds(RunGame(argc, argv, choice.code));
}
