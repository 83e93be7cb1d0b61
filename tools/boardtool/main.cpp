// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// boardtool: compiles, decompiles, checks and pictures the board set.
#include "tools/boardtool/BoardCommands.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Only the contact sheet paints, and painting text needs a GUI application, though no display.
    std::unique_ptr<QGuiApplication> app;
    if (!args.empty() && args[0] == "sheet") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return obrotki::boardtool::RunBoardTool(args, std::cout, std::cerr);
}
