// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's command line, run without any display: the help, the version and an
// unknown option.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

Outcome RunWithoutDisplay(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(OBROTKI_BINARY), arguments);
    program.waitForFinished(10000);
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay)
{
    struct Case { QStringList arguments; QString expected; };
    const Case cases[] = {
        {{"--help"}, "--version"}, {{"-h"}, "--help"},
        {{"--version"}, "Obrotki " OBROTKI_VERSION "\n"}, {{"-v"}, "Obrotki " OBROTKI_VERSION "\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << c.arguments.join(' ').toStdString() << ": " << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.contains(c.expected)) << outcome.out.toStdString();
    }
}

TEST(CommandLine, AnUnknownOptionOrArgumentIsNamedAndFails)
{
    for (const QStringList& arguments : {QStringList{"--frobnicate"}, QStringList{"-x"}, QStringList{"plansze"}}) {
        const Outcome outcome = RunWithoutDisplay(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.front().toStdString();
        EXPECT_TRUE(outcome.err.contains(QString(arguments.front()).remove(QRegularExpression("^-+"))))
            << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

} // namespace
