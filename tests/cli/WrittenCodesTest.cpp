// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every scramble code the player can read in the README, the --help text, the help window and
// the manual pages is one the game plays on its own board set: an example that is refused would
// teach the player that codes do not work.

#include "core/Board.h"
#include "core/ScrambleCode.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace obrotki {
namespace {

QString FileText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString ProgramOutput(const QStringList& arguments)
{
    QProcess program;
    program.start(QStringLiteral(OBROTKI_BINARY), arguments);
    EXPECT_TRUE(program.waitForFinished(10000)) << arguments.join(' ').toStdString();
    return QString::fromLocal8Bit(program.readAllStandardOutput());
}

// Whatever has the shape of a code: a board number, then four groups of four letters or digits.
// A manual page writes its dashes as "\-".
QStringList CodesIn(QString text)
{
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    static const QRegularExpression shape(QStringLiteral(R"(\b\d{1,3}(?:-[0-9A-Za-z]{4}){4}\b)"));
    QStringList codes;
    for (const QRegularExpressionMatch& match : shape.globalMatch(text))
        codes << match.captured();
    return codes;
}

std::unique_ptr<BoardSet> GameBoards()
{
    auto boards = std::make_unique<BoardSet>();
    std::ifstream in(OBROTKI_BOARD_FILE, std::ios::binary);
    in.read(reinterpret_cast<char*>(boards.get()), sizeof(BoardSet));
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(sizeof(BoardSet))) << OBROTKI_BOARD_FILE;
    return boards;
}

TEST(WrittenCodes, EveryCodeInTheDocumentsAndTheHelpIsOneTheGamePlays)
{
    const QString source = QStringLiteral(OBROTKI_SOURCE_DIR "/");
    struct Case { QString where; QString text; bool givesAnExample; };
    const std::vector<Case> cases = {
        {"README.md", FileText(source + "README.md"), true},
        {"--help", ProgramOutput({"--help"}), true},
        {"--help-all", ProgramOutput({"--help-all"}), true},
        {"packaging/obrotki.6", FileText(source + "packaging/obrotki.6"), true},
        {"packaging/obrotki.pl.6", FileText(source + "packaging/obrotki.pl.6"), true},
        {"the help window", FileText(source + "ui/windows/PomocU.cpp"), false},
        {"the English texts", FileText(source + "translations/obrotki_en.ts"), false},
    };
    const std::unique_ptr<BoardSet> boards = GameBoards();
    for (const Case& c : cases) {
        const QStringList codes = CodesIn(c.text);
        if (c.givesAnExample) {
            EXPECT_FALSE(codes.isEmpty()) << c.where.toStdString() << " shows no code";
        }
        for (const QString& code : codes) {
            const CodeReading reading = ReadScrambleCode(code.toStdString(), *boards);
            EXPECT_TRUE(reading.code.has_value())
                << c.where.toStdString() << ": " << code.toStdString() << " is refused (" << static_cast<int>(reading.fault) << ")";
        }
    }
}

} // namespace
} // namespace obrotki
