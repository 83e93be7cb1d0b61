// Program entry: the application titled "Obrotki", its main window, then the statistics window
// and the help window, and the event loop.

#include "Glowne.h"
#include "ObrotkiApplication.h"
#include "PomocU.h"
#include "StatU.h"

int main(int argc, char** argv)
{
    obrotki::ObrotkiApplication app(argc, argv);
    obrotki::TForm1 Form1;
    obrotki::TFStat FStat(&Form1);
    obrotki::TForm2 Form2(&Form1);
    Form1.AttachWindows(&FStat, &Form2);
    FStat.Attach(&Form1, &Form1.State(), &Form1.PlayerRoster(), &Form1.RankingTable(), &Form1.Generator());
    Form2.Attach(&Form1);
    Form1.show();
    return app.exec();
}
