// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's command line, run without any display: the help (with and without Qt's own
// options), the version, an unknown option, a language, a code the program cannot play and a
// board set that cannot be played (in the text or the binary form), said in the run's language;
// and on the offscreen platform, Qt's own options passed on to the toolkit, a language for one
// run, a code of a player's set that it plays and a board file to practise on.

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
#include <sys/stat.h>

namespace {

// An exit code of -1 stands for a program that crashed; it equals neither 0 nor 2, the codes the
// tests expect.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

Outcome RunWithoutDisplay(const QStringList& arguments, const QString& workingDirectory = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these variables gone the program finds no display to connect to, even when the tests
    // run on a desktop. An answer then shows that the command line is dealt with before any window
    // is needed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    // An empty path leaves the program in the directory of the tests.
    program.setWorkingDirectory(workingDirectory);
    program.start(QStringLiteral(OBROTKI_BINARY), arguments);
    program.waitForFinished(10000);
    // QProcess gives a meaningful exit code just for a normal exit, so the status is looked at
    // first.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay)
{
    struct Case { QStringList arguments; QString expected; };
    const Case cases[] = {
        {{"--help"}, "--version"}, {{"-h"}, "--help"}, {{"--help"}, "--help-all"}, {{"--help"}, "--language"},
        {{"--help-all"}, "--code"}, {{"--help-all"}, "-platform"}, {{"--help-all"}, "-style"},
        {{"--help-all"}, "-reverse"},
        {{"--version"}, "Obrotki " OBROTKI_VERSION "\n"}, {{"-v"}, "Obrotki " OBROTKI_VERSION "\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << c.arguments.join(' ').toStdString() << ": " << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.contains(c.expected)) << c.arguments.join(' ').toStdString() << " lacks " << c.expected.toStdString()
                                                      << ":\n" << outcome.out.toStdString();
    }
}

// --version prints the version with the licence notice, in the language of --language or the
// remembered one, and touches nothing: no file appears in the working directory or the home.
TEST(CommandLine, TheVersionGivesTheLicenceNoticeInThePlayersLanguageAndWritesNothing)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = QDir(home.path()).filePath("config");
    ASSERT_TRUE(QDir().mkpath(config + "/obrotki"));
    const auto run = [&](const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_DATA_HOME", QDir(home.path()).filePath("data"));
        env.insert("XDG_STATE_HOME", QDir(home.path()).filePath("state"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(OBROTKI_BINARY), arguments);
        program.waitForFinished(10000);
        EXPECT_EQ(program.exitCode(), 0) << arguments.join(' ').toStdString();
        return QString::fromLocal8Bit(program.readAllStandardOutput()).replace('\n', ' ');
    };
    struct Case {
        const char* remembered; // the settings file's language, if any
        QStringList arguments;
        const char* warranty;
    };
    const Case cases[] = {
        {nullptr, {"--version"}, "BEZ JAKIEJKOLWIEK GWARANCJI"},
        {nullptr, {"--version", "--language", "en"}, "WITHOUT ANY WARRANTY"},
        {"en", {"--version"}, "WITHOUT ANY WARRANTY"},
        {"en", {"--language", "pl", "--version"}, "BEZ JAKIEJKOLWIEK GWARANCJI"},
    };
    for (const Case& c : cases) {
        const QString settings = config + "/obrotki/obrotki.ini";
        QFile::remove(settings);
        if (c.remembered) {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[General]\nlanguage=") + c.remembered + "\n");
        }
        const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString out = run(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_TRUE(out.startsWith("Obrotki " OBROTKI_VERSION " ")) << out.toStdString();
        for (const char* part : {"2026 Obrotki developers", "GNU", "3", "<https://www.gnu.org/licenses/>", "LGPL", c.warranty})
            EXPECT_TRUE(out.contains(QString::fromUtf8(part))) << part << " in " << out.toStdString();
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        EXPECT_EQ(QDir(config + "/obrotki").entryList(QDir::Files), c.remembered ? QStringList{"obrotki.ini"} : QStringList{});
    }
}

// Every option the help lists is one the program answers: none of them starts the game, so
// each ends at once, without a display.
TEST(CommandLine, EveryOptionTheHelpListsIsHandled)
{
    const Outcome help = RunWithoutDisplay({"--help"});
    static const QRegularExpression option(QStringLiteral("^  (?:-\\w, )?(--[\\w-]+)"), QRegularExpression::MultilineOption);
    QStringList listed;
    for (const QRegularExpressionMatch& match : option.globalMatch(help.out))
        listed << match.captured(1);
    EXPECT_EQ(listed, (QStringList{"--help", "--help-all", "--version", "--code", "--boards", "--language"}));
    for (const QString& name : listed) {
        const Outcome outcome = RunWithoutDisplay({name});
        // Those that take a value refuse to start without it.
        const bool takesValue = name == "--code" || name == "--boards" || name == "--language";
        EXPECT_EQ(outcome.exitCode, takesValue ? 2 : 0) << name.toStdString() << ": " << outcome.err.toStdString();
        EXPECT_FALSE(outcome.out.isEmpty() && outcome.err.isEmpty()) << name.toStdString() << " said nothing";
    }
}

// The help says which language the game speaks without a choice, and how to choose another.
TEST(CommandLine, TheHelpSaysTheGameSpeaksPolishUntilEnglishIsChosen)
{
    const Outcome help = RunWithoutDisplay({"--help"});
    EXPECT_TRUE(help.out.contains("Polish")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QString::fromUtf8("Ustawienia → Język"))) << help.out.toStdString();
}

TEST(CommandLine, ALanguageOtherThanPolishOrEnglishIsNamedAndFails)
{
    for (const char* language : {"de", "EN", "polski", ""}) {
        const Outcome outcome = RunWithoutDisplay({"--language", QString::fromLatin1(language)});
        EXPECT_EQ(outcome.exitCode, 2) << language;
        EXPECT_TRUE(outcome.err.contains(QStringLiteral("'%1'").arg(QString::fromLatin1(language)))) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

TEST(CommandLine, AnUnknownOptionOrArgumentIsNamedAndFails)
{
    for (const QStringList& arguments : {QStringList{"--frobnicate"}, QStringList{"-x"}, QStringList{"plansze"}}) {
        const Outcome outcome = RunWithoutDisplay(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.front().toStdString();
        // The message may name the option with or without its dashes: "--frobnicate" is looked for
        // as "frobnicate", "-x" as "x", and "plansze" stays whole.
        EXPECT_TRUE(outcome.err.contains(QString(arguments.front()).remove(QRegularExpression("^-+"))))
            << outcome.err.toStdString();
        // Errors belong on the error stream; standard output stays empty for scripts that read it.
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
        const Outcome outcome = RunWithoutDisplay({"--language", "en", "--code", QString::fromStdString(c.code)}, dir.path());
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
    // A function that returns a value cannot use ASSERT, so a source that does not open is
    // reported here and the test goes on.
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
    // Replaces the first match. When the test set changes and the row is no longer in it, this
    // names the missing text, which is easier to follow than a wrong place in the error output.
    EXPECT_GE(at, 0) << from.toStdString();
    return text.replace(at, from.size(), to);
}

TEST(CommandLine, ABoardSetThatCannotBePlayedIsNamedWithItsBoardAndCellAndFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { QByteArray text; const char* place; };
    const std::vector<Case> cases = {
        {TwoBoards("0...222...0  ........", "0...2x2...0  ........"), "plansza 2, pole (3, 5): nieznany znak pola „x”"},
        {TwoBoards("0..22222..0  ........", "0..2222..0  ........"), "plansza 2, wiersz pól 4: liczba pól w wierszu: 10"},
        {TwoBoards("4.22...22.4  +.......", "4.22...22.4  ........"), "plansza 1: żaden obrót nie jest włączony"},
        {"# no board\n", "w pliku nie ma żadnej planszy"},
    };
    for (const Case& c : cases) {
        QFile set(QDir(dir.path()).filePath(QStringLiteral("set.txt")));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly | QIODevice::Truncate));
        set.write(c.text);
        set.close();
        const Outcome outcome = RunWithoutDisplay({"--boards", "set.txt"}, dir.path());
        EXPECT_EQ(outcome.exitCode, 2) << c.place;
        EXPECT_TRUE(outcome.err.contains("set.txt")) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.place))) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    EXPECT_EQ(RunWithoutDisplay({"--boards", "missing.txt"}, dir.path()).exitCode, 2);
    EXPECT_EQ(RunWithoutDisplay({"--boards"}, dir.path()).exitCode, 2) << "the option needs its file";
}

// For use in void code: a failed ASSERT ends this helper, while the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Only a regular file no larger than a set of 100 boards needs is read: a FIFO, a device or a
// directory is refused at once, and so is a larger file, saying the bound. What the program
// quotes of a file or an argument is short, with its control characters escaped, so that no
// set file or argument can drive the terminal.
TEST(CommandLine, ABoardSetIsReadOnlyFromABoundedRegularFileAndQuotedShort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir here(dir.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(here.filePath("fifo.txt")).constData(), 0644), 0);
    ASSERT_TRUE(here.mkdir("folder.txt"));
    WriteFile(here.filePath("large.txt"), QByteArray("# ") + QByteArray(2 * 1024 * 1024, 'c') + "\n");
    WriteFile(here.filePath("escape.txt"), QByteArray("\x1b]0;owned\x07\x1b[2J") + QByteArray(100000, 'x') + "\n");
    struct Case { QString file; const char* says; };
    const std::vector<Case> cases = {
        {"fifo.txt", "nie jest zwykłym plikiem"}, {"folder.txt", "nie jest zwykłym plikiem"},
        {"/dev/zero", "nie jest zwykłym plikiem"}, {"large.txt", "ma więcej niż 1024 KiB"},
        {"escape.txt", "\\x1B]0;owned\\x07\\x1B[2J"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunWithoutDisplay({"--boards", c.file}, dir.path());
        EXPECT_EQ(outcome.exitCode, 2) << c.file.toStdString() << ": " << outcome.err.left(300).toStdString();
        EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.says))) << outcome.err.left(300).toStdString();
        EXPECT_LT(outcome.err.size(), 400) << c.file.toStdString();
        EXPECT_FALSE(outcome.err.contains(QChar(0x1b))) << c.file.toStdString();
    }
    for (const QString& argument : {QStringLiteral("--\x1b[2Jx"), QStringLiteral("\x1b[2J") + QString(500, 'y')}) {
        const Outcome outcome = RunWithoutDisplay({argument}, dir.path());
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_FALSE(outcome.err.contains(QChar(0x1b))) << outcome.err.toStdString();
        EXPECT_LT(outcome.err.size(), 200);
    }
}

// The bad board files and arguments of the table are refused in the language of the run, naming
// the file and what is wrong, quoted short.
TEST(CommandLine, ABoardFileInTheBinaryFormIsReadAndALongCodeIsQuotedShort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir here(dir.path());
    WriteFile(here.filePath("zeros.dat"), QByteArray(sizeof(BoardSet), '\0'));
    WriteFile(here.filePath("short.dat"), QByteArray(sizeof(BoardSet) - 1, '\0'));
    struct Case { QStringList arguments; QString says; };
    const std::vector<Case> cases = {
        {{"--language", "en", "--boards", "zeros.dat"}, "cannot play the board set 'zeros.dat': board 1: no active junction"},
        {{"--language", "pl", "--boards", "zeros.dat"},
         "nie można grać na zestawie plansz 'zeros.dat': plansza 1: żaden obrót nie jest włączony"},
        {{"--boards", "short.dat"}, "'short.dat': linia 1: powinno tu być „board N: tytuł”, a jest „\\x00\\x00"},
        {{"--language", "en", "--boards", "short.dat"}, "'short.dat': line 1: expected 'board N: title', found '\\x00\\x00"},
        {{"--language", "en", "--code", "37-" + QString(500, 'K')}, "cannot play the code '37-KKKK"},
        {{"--language", "pl", "--code", "37-" + QString(500, 'K')}, "nie można zagrać kodu '37-KKKK"},
        {{"--language", "en", "plansze"}, "unexpected argument 'plansze'"},
        {{"--language", "\x1b[2J" + QString(500, 'p')}, "'\\x1B[2Jppp"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunWithoutDisplay(c.arguments, dir.path());
        const std::string what = c.arguments.join(' ').left(40).toStdString();
        EXPECT_EQ(outcome.exitCode, 2) << what;
        EXPECT_TRUE(outcome.err.contains(c.says)) << what << ": " << outcome.err.toStdString();
        EXPECT_LT(outcome.err.size(), 400) << what;
        EXPECT_TRUE(outcome.out.isEmpty()) << what;
    }
}

// The game on the offscreen platform in `workingDirectory`, reporting its events into a file.
class OffscreenGame {
public:
    // With `platformFromEnvironment` false, the platform is left to the command line.
    OffscreenGame(const QString& workingDirectory, const QStringList& arguments, bool platformFromEnvironment = true)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (platformFromEnvironment)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", ConfigHome());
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

    // The game's remembered settings, as the run left them.
    QString SettingsText() const
    {
        QFile file(QDir(ConfigHome()).filePath("obrotki/obrotki.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString EventsFile() const { return QDir(events_.path()).filePath("events.log"); }
    QString ConfigHome() const { return QDir(events_.path()).filePath("config"); }

    // Declared before program_ and so destroyed after it: the directory outlasts the process
    // object.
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
    const Outcome refused = RunWithoutDisplay({"--language", "en", "--code", code}, dir.path());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("another board set")) << refused.err.toStdString();
}

// Qt's own options are the toolkit's: the game starts with them, and Qt takes them, as the
// offscreen platform named by -platform alone shows. A language given for one run is not kept.
TEST(CommandLine, QtsOwnOptionsAndALanguageForOneRunStartTheGame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(OBROTKI_ONE_JUNCTION_BOARD_FILE), QDir(dir.path()).filePath("Plansze.dat")));
    const QStringList cases[] = {
        {"-platform", "offscreen"},
        {"--platform", "offscreen", "-style", "Fusion", "-reverse"},
        {"-platform", "offscreen", "-style=Fusion", "-widgetcount", "-qwindowtitle", "Obrotki"},
        {"-platform", "offscreen", "--language", "en"},
        {"-platform", "offscreen", "--language", "pl"},
    };
    for (const QStringList& arguments : cases) {
        OffscreenGame game(dir.path(), arguments, false);
        EXPECT_EQ(game.WaitForLine("painted Form1"), "painted Form1") << arguments.join(' ').toStdString();
        EXPECT_FALSE(game.SettingsText().contains("language")) << arguments.join(' ').toStdString();
    }
}

// The game's own board file, in the binary form, is a set to practise on.
TEST(CommandLine, TheGamesBoardFileIsASetToPractiseOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(OBROTKI_ONE_JUNCTION_BOARD_FILE), QDir(dir.path()).filePath("Plansze.dat")));
    OffscreenGame game(dir.path(), {"--boards", "Plansze.dat"});
    const QString playing = game.WaitForLine("phase Playing ");
    EXPECT_TRUE(playing.startsWith("phase Playing board=") && playing.endsWith(" practice")) << playing.toStdString();
}

} // namespace
} // namespace obrotki
