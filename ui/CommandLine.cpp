// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace obrotki {

namespace {

constexpr int kUsageError = 2;

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    // A plain application for the parser, which needs no display; it is gone before the game's
    // own application starts.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QCoreApplication::setApplicationName(QStringLiteral("Obrotki"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OBROTKI_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Obrotki: turn 2 by 2 blocks of coloured buttons until the board matches its pattern.\n"
        "The game works in the current directory, which holds the board set Plansze.dat."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("obrotki: %1\n").arg(parser.errorText()));
        return kUsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("obrotki: unexpected argument '%1'\n").arg(parser.positionalArguments().front()));
        return kUsageError;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Obrotki %1\n").arg(QStringLiteral(OBROTKI_VERSION)));
        return 0;
    }
    return std::nullopt;
}

} // namespace obrotki
