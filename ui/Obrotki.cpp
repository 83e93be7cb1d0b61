// Program entry: the application titled "Obrotki", the game, its main window (which makes the
// statistics and help windows when they are first shown), and the event loop.

#include "Game.h"
#include "Glowne.h"
#include "ObrotkiApplication.h"

int main(int argc, char** argv)
{
    obrotki::ObrotkiApplication app(argc, argv);
    obrotki::Game game;
    obrotki::TForm1 Form1(game);
    Form1.show();
    return app.exec();
}
