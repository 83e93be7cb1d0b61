// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the application titled "Obrotki" (in the language the
// command line names, or the remembered one), the game, its main window (which makes the
// statistics and help windows when they are first shown), and the event loop; a code given on
// the command line starts its scramble (of the board file's set or of a player's set) as soon as
// the window is up, and a board set given to practise on a board drawn from it. A data folder the
// launcher could not make or write is only reported. The program ends without the libraries' global destructors (see ExitAfterSounds).

#include "sound/SoundPlayer.h"
#include "app/CommandLine.h"
#include "app/DataFolderError.h"
#include "session/Game.h"
#include "app/ObrotkiApplication.h"
#include "app/Plugins.h"
#include "app/TestEvents.h"
#include "ui/history/HistoryWindowPlugin.h"
#include "ui/main/Glowne.h"
#include "ui/main/SolverAids.h"

namespace {

// The main window's own reports, as lines of the test-event log.
void ListenForTestEvents(obrotki::TForm1& window)
{
    using namespace obrotki;
    QObject::connect(&window.Aids(), &SolverAids::HintShown, &window, &WriteHintEvent);
    QObject::connect(&window.Aids(), &SolverAids::SolutionStarted, &window, &WriteSolutionEvent);
    QObject::connect(&window, &TForm1::SizeChosen, &window,
                     [](const QString& code) { WriteTestEvent(QStringLiteral("size ") + code); });
}

int RunGame(int argc, char** argv, const obrotki::CommandLineChoice& choice)
{
    obrotki::ObrotkiApplication app(argc, argv, choice.language);
    // Without its data folder the game could keep nothing: it says so and ends.
    if (const QString folder = obrotki::UnusableDataFolder(); !folder.isEmpty()) {
        obrotki::OpenDataFolderError(folder);
        return app.exec();
    }
    obrotki::Game game;
    obrotki::TForm1 Form1(game, [] {
        return obrotki::LoadPlugin<obrotki::HistoryWindowPlugin>(QLatin1StringView(obrotki::kHistoryWindowPlugin));
    });
    ListenForTestEvents(Form1);
    Form1.show();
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
