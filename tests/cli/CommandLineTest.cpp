// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's command line, run without any display: the help, the version, an
// unknown option, a code the program cannot play and a board set that cannot be played; and on
// the offscreen platform, a code of a player's set that it plays.

#include "boards/OwnSets.h"
#include "core/ScrambleCode.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

Outcome RunWithoutDisplay(const QStringList& arguments, const QString& workingDirectory = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(workingDirectory);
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

namespace obrotki {
namespace {

TEST(CommandLine, ACodeThatCannotBePlayedIsNamedAndFails)
{
    // A board set of zeros in the working directory: a code is checked against it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile boards(QDir(dir.path()).filePath(QString::fromLatin1(kBoardFileName)));
    ASSERT_TRUE(boards.open(QIODevice::WriteOnly));
    ASSERT_EQ(boards.write(QByteArray(sizeof(BoardSet), '\0')), static_cast<qint64>(sizeof(BoardSet)));
    boards.close();
    const std::uint32_t zeros = BoardSetFingerprint(BoardSet{});
    const std::string otherSet = WriteScrambleCode({kScrambleCodeVersion, zeros ^ 1U, 37, 7});
    const std::string good = WriteScrambleCode({kScrambleCodeVersion, zeros, 37, 7});
    struct Case { std::string code; const char* reason; };
    const std::vector<Case> cases = {
        {otherSet, "another board set"},
        {"38" + good.substr(2), "does not match"},
        {good.substr(0, good.size() - 2), "16 letters and digits"},
        {good.substr(0, 4) + "0" + good.substr(5), "character"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunWithoutDisplay({"--code", QString::fromStdString(c.code)}, dir.path());
        EXPECT_EQ(outcome.exitCode, 2) << c.code;
        EXPECT_TRUE(outcome.err.contains(QString::fromStdString(c.code))) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(QString::fromLatin1(c.reason))) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    EXPECT_EQ(RunWithoutDisplay({"--code"}, dir.path()).exitCode, 2) << "the option needs its code";
}

// The first two boards of the test set in the text form.
QByteArray FirstTwoBoards()
{
    QFile source(QStringLiteral(OBROTKI_ONE_JUNCTION_SOURCE));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    text.truncate(text.indexOf("board 3:"));
    return text;
}

// The same with `from` replaced by `to`.
QByteArray TwoBoards(const QByteArray& from, const QByteArray& to)
{
    QByteArray text = FirstTwoBoards();
    const qsizetype at = text.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return text.replace(at, from.size(), to);
}

TEST(CommandLine, ABoardSetThatCannotBePlayedIsNamedWithItsBoardAndCellAndFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { QByteArray text; const char* place; };
    const std::vector<Case> cases = {
        {TwoBoards("0...222...0  ........", "0...2x2...0  ........"), "board 2, cell (3, 5)"},
        {TwoBoards("0..22222..0  ........", "0..2222..0  ........"), "board 2, cell row 4"},
        {TwoBoards("4.22...22.4  +.......", "4.22...22.4  ........"), "board 1: no active junction"},
        {"# no board\n", "no board"},
    };
    for (const Case& c : cases) {
        QFile set(QDir(dir.path()).filePath(QStringLiteral("set.txt")));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly | QIODevice::Truncate));
        set.write(c.text);
        set.close();
        const Outcome outcome = RunWithoutDisplay({"--boards", "set.txt"}, dir.path());
        EXPECT_EQ(outcome.exitCode, 2) << c.place;
        EXPECT_TRUE(outcome.err.contains("set.txt")) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(QString::fromLatin1(c.place))) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    EXPECT_EQ(RunWithoutDisplay({"--boards", "missing.txt"}, dir.path()).exitCode, 2);
    EXPECT_EQ(RunWithoutDisplay({"--boards"}, dir.path()).exitCode, 2) << "the option needs its file";
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The game on the offscreen platform in `workingDirectory`, reporting its events into a file.
class OffscreenGame {
public:
    OffscreenGame(const QString& workingDirectory, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", QDir(events_.path()).filePath("config"));
        env.insert("XDG_STATE_HOME", QDir(events_.path()).filePath("state"));
        env.insert("OBROTKI_TEST_EVENTS", EventsFile());
        program_.setProcessEnvironment(env);
        program_.setWorkingDirectory(workingDirectory);
        program_.start(QStringLiteral(OBROTKI_BINARY), arguments);
    }
    ~OffscreenGame()
    {
        program_.kill();
        program_.waitForFinished();
    }
    // Waits until the game reports a line starting with `prefix`, or ends, or the deadline
    // passes; returns the line, or nothing.
    QString WaitForLine(const QString& prefix)
    {
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && program_.state() != QProcess::NotRunning) {
            QFile file(EventsFile());
            if (file.open(QIODevice::ReadOnly))
                for (const QByteArray& line : file.readAll().split('\n'))
                    if (line.startsWith(prefix.toUtf8()))
                        return QString::fromUtf8(line);
            program_.waitForFinished(20); // and notes when it has ended
        }
        return {};
    }

private:
    QString EventsFile() const { return QDir(events_.path()).filePath("events.log"); }

    QTemporaryDir events_;
    QProcess program_;
};

// A code of a board of a player's set in the folder Zestawy starts that board; once the set is
// gone, the code is refused as one of another set.
TEST(CommandLine, ACodeOfAPlayersSetPlaysItsBoard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(OBROTKI_ONE_JUNCTION_BOARD_FILE), QDir(dir.path()).filePath("Plansze.dat")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(boards::kSetFolderName));
    const QString setFile = QDir(dir.path()).filePath(QStringLiteral("Zestawy/Moje.txt"));
    WriteFile(setFile, FirstTwoBoards());
    const std::uint32_t mine = boards::SetFingerprint(boards::LoadOwnSet(setFile.toStdString()));
    const QString code = QString::fromStdString(WriteScrambleCode({kScrambleCodeVersion, mine, 2, 99}));

    OffscreenGame game(dir.path(), {"--code", code});
    EXPECT_EQ(game.WaitForLine("phase Playing "), "phase Playing board=2 practice");

    ASSERT_TRUE(QFile::remove(setFile));
    const Outcome refused = RunWithoutDisplay({"--code", code}, dir.path());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("another board set")) << refused.err.toStdString();
}

} // namespace
} // namespace obrotki
