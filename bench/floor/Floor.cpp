// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the game's start: an empty Qt Widgets main window of the game's size (the
// 632 x 463 client and a menu bar's height), shown and left to idle. bench/startup.sh times it
// beside the game; what the game takes above it is the game's own start-up.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Obrotki floor"));
    int menuHeight = 0;
    {
        QMenuBar probe;
        probe.addMenu(QStringLiteral("&Gra"));
        menuHeight = probe.sizeHint().height();
    }
    auto* client = new QWidget(&window);
    client->setFixedSize(632, 463);
    window.setCentralWidget(client);
    window.setFixedSize(632, 463 + menuHeight);
    window.show();
    return app.exec();
}
