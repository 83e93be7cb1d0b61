// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandLine.h"

#include "boards/OwnSets.h"
#include "core/DataFile.h"
#include "ui/ErrorReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace obrotki {

namespace {

// Exit status for a command line that cannot be used: a parse error, a stray argument, or a set or
// code that cannot be played.
constexpr int kUsageError = 2;

void Print(std::FILE* stream, const QString& text)
{
    // The text is converted to the system's 8-bit encoding; the temporary byte array lives until
    // fputs has returned.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

const char* FaultText(CodeFault fault)
{
    // The texts complete the message "cannot play the code ...: ". None breaks out to the empty
    // text, and having no default lets a compiler warn about a fault that is not handled here.
    switch (fault) {
    case CodeFault::None: break;
    case CodeFault::BadCharacter: return "it holds a character no code has";
    case CodeFault::WrongLength: return "it needs a board number and 16 letters and digits";
    case CodeFault::CheckFailed: return "a character is mistyped, missing or swapped";
    case CodeFault::UnknownVersion: return "it was made by another version of the game";
    case CodeFault::BoardOutOfRange: return "there is no board of that number";
    case CodeFault::BoardMismatch: return "the board number does not match the code";
    case CodeFault::OtherBoardSet: return "it was made for another board set";
    }
    return "";
}

// The code's form, and that it was made for a set here: one of the player's sets in the folder
// "Zestawy" (kept in `found`, so that the game does not read the folder again), or the board set
// of the working directory when it holds one that can be read. A missing or broken board set is
// the window's to report.
CodeReading ReadCodeForThisDirectory(const std::string& text, std::optional<boards::NamedSet>& found)
{
    // The first reading judges the text alone, so a mistyped code is turned down before any folder
    // or board file is looked at.
    const CodeReading form = ReadScrambleCode(text);
    if (!form.code)
        return form;
    found = boards::SetFolder().FindByFingerprint(form.code->fingerprint);
    if (found)
        return form;
    // With no board file to compare against, the code is accepted on its form.
    if (!FindDataFile(kBoardFileName))
        return form;
    auto boards = std::make_unique<BoardSet>();
    try {
        LoadBoards(*boards);
    } catch (...) {
        return form;
    }
    // This second reading also checks the code against the loaded boards, so it can refuse a code
    // that the first one accepted.
    return ReadScrambleCode(text, *boards);
}

// The choice to end the program here with `status`.
CommandLineChoice Ending(int status)
{
    CommandLineChoice choice;
    choice.exitCode = status;
    return choice;
}

} // namespace

CommandLineChoice HandleCommandLine(int argc, char** argv)
{
    // Without arguments every field stays empty, which means an ordinary start, and no application
    // object is created here.
    if (argc <= 1)
        return {};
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
    const QCommandLineOption code(QStringLiteral("code"),
                                  QStringLiteral("Starts the scramble of CODE (as 37-K7QF-2MDX-9XWA-CTEP) as a practice board."),
                                  QStringLiteral("CODE"));
    parser.addOption(code);
    const QCommandLineOption boardSet(
        QStringLiteral("boards"),
        QStringLiteral("Practises on the board set FILE (1 to 100 boards in the text form of the folder Zestawy): "
                       "F4 draws its boards, and one of them starts at once."),
        QStringLiteral("FILE"));
    parser.addOption(boardSet);

    // parse only records an error, whereas process would print and end the program itself. That
    // keeps the messages and exit statuses in this function. Errors come before help, so --help
    // beside an unknown option still ends with status 2.
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("obrotki: %1\n").arg(ShortExcerpt(parser.errorText())));
        return Ending(kUsageError);
    }
    // A stray word is refused rather than ignored, for instance a code typed without --code before
    // it.
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("obrotki: unexpected argument '%1'\n").arg(ShortExcerpt(parser.positionalArguments().front())));
        return Ending(kUsageError);
    }
    // Help and version are answered before any set or code is read, so they work whatever the
    // files hold.
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return Ending(0);
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Obrotki %1\n").arg(QStringLiteral(OBROTKI_VERSION)));
        return Ending(0);
    }
    CommandLineChoice choice;
    if (parser.isSet(boardSet)) {
        const QString file = parser.value(boardSet);
        try {
            // The set is named after the file without folder or extension: "sets/easy.txt" becomes
            // "easy".
            choice.practiceSet = PracticeSetFile{boards::LoadOwnSet(file.toStdString()),
                                                 std::filesystem::path(file.toStdString()).stem().string()};
        } catch (const std::exception& error) {
            Print(stderr, QStringLiteral("obrotki: cannot play the board set '%1': %2\n")
                              .arg(ShortExcerpt(file), QString::fromUtf8(error.what())));
            return Ending(kUsageError);
        }
    }
    if (!parser.isSet(code))
        return choice;
    // The set and the code can be given together. The call also fills choice.codeSet when the code
    // belongs to one of the player's sets.
    const CodeReading reading = ReadCodeForThisDirectory(parser.value(code).toStdString(), choice.codeSet);
    if (!reading.code) {
        Print(stderr, QStringLiteral("obrotki: cannot play the code '%1': %2\n")
                          .arg(ShortExcerpt(parser.value(code)), QString::fromLatin1(FaultText(reading.fault))));
        // Ending builds a fresh choice, so a practice set loaded above is dropped along with the
        // refused code.
        return Ending(kUsageError);
    }
    choice.code = reading.code;
    return choice;
}

} // namespace obrotki
