// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the application titled "Obrotki" (in the language the
// command line names, or the remembered one), the game and its main window put together
// (app/Composition.h; the window makes the statistics and help windows when they are first
// shown), and the event loop; a code given on the command line starts its scramble (of the board
// file's set or of a player's set) as soon as the window is up, and a board set given to
// practise on a board drawn from it. A data folder the launcher could not make or write is only
// reported. The program ends without the libraries' global destructors (see ExitAfterSounds).

#include "app/CommandLine.h"
#include "app/Composition.h"
#include "app/DataFolderError.h"
#include "app/ObrotkiApplication.h"
#include "sound/SoundPlayer.h"

namespace {

int RunGame(int argc, char** argv, const obrotki::CommandLineChoice& choice)
{
    obrotki::ObrotkiApplication app(argc, argv, choice.language);
    // Without its data folder the game could keep nothing: it says so and ends.
    if (const QString folder = obrotki::UnusableDataFolder(); !folder.isEmpty()) {
        obrotki::OpenDataFolderError(folder);
        return app.exec();
    }
    obrotki::Composition program;
    obrotki::Game& game = program.TheGame();
    program.MainWindow().show();
    const auto& code = choice.code;
    if (choice.practiceSet)
        game.PracticeOnSet(choice.practiceSet->set, QString::fromStdString(choice.practiceSet->name));
    // The window has read the board file by now: the start-up picture is up only when it could,
    // and the program runs.
    const bool running = game.State().round.BoardNo == obrotki::kStartBoard;
    const bool codePlayed = code && running && game.PlayCode(*code, choice.codeSet);
    if (!codePlayed && choice.practiceSet && running)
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
