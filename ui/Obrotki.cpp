// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the application titled "Obrotki", the game, its main
// window (which makes the statistics and help windows when they are first shown), and the event
// loop. The program ends without the libraries' global destructors (see ExitAfterSounds).

#include "sound/SoundPlayer.h"
#include "ui/CommandLine.h"
#include "ui/Game.h"
#include "ui/Glowne.h"
#include "ui/ObrotkiApplication.h"

namespace {

int RunGame(int argc, char** argv)
{
    obrotki::ObrotkiApplication app(argc, argv);
    obrotki::Game game;
    obrotki::TForm1 Form1(game);
    Form1.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> exitCode = obrotki::HandleCommandLine(argc, argv))
        return *exitCode;
    obrotki::ExitAfterSounds(RunGame(argc, argv));
}
