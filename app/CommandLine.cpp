// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "boards/OwnSets.h"
#include "core/DataFile.h"
#include "session/SettingsStore.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/SetRefusals.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/ScrambleCodeDialog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace obrotki {

namespace {

constexpr int kUsageError = 2;

constexpr char kDescription[] =
    "Obrotki: turn 2 by 2 blocks of coloured buttons until the board matches its pattern.\n"
    "The game works in the current directory, which holds the board set Plansze.dat.\n"
    "It speaks Polish; English is chosen in Ustawienia → Język (remembered) or with --language en\n"
    "(for one run).";

// The options QGuiApplication and QApplication take for themselves, which the parser accepts so
// that they reach the application object untouched. Qt takes each with one dash or two.
struct QtOption {
    const char* name;
    const char* valueName; // null for an option without a value
    const char* description;
};

constexpr QtOption kQtOptions[] = {
    {"platform", "NAME[:OPTIONS]", "The platform plug-in, such as xcb, wayland or offscreen (QGuiApplication)."},
    {"platformpluginpath", "PATH", "A folder to look for platform plug-ins in (QGuiApplication)."},
    {"platformtheme", "THEME", "The platform theme (QGuiApplication)."},
    {"plugin", "PLUGIN", "An input plug-in to load (QGuiApplication)."},
    {"qwindowgeometry", "GEOMETRY", "The main window's geometry, as WIDTHxHEIGHT+X+Y (QGuiApplication)."},
    {"geometry", "GEOMETRY", "The same as -qwindowgeometry, on X11 (QGuiApplication)."},
    {"qwindowicon", "ICON", "The windows' default icon (QGuiApplication)."},
    {"qwindowtitle", "TITLE", "The title of the first window (QGuiApplication)."},
    {"display", "HOST:SCREEN", "The X display, on X11 (QGuiApplication)."},
    {"session", "SESSION", "Restores the session of that name (QGuiApplication)."},
    {"reverse", nullptr, "Lays the windows out from right to left (QGuiApplication)."},
    {"style", "STYLE", "The widget style, such as Fusion (QApplication)."},
    {"stylesheet", "FILE", "A style sheet for every widget (QApplication)."},
    {"widgetcount", nullptr, "Says at the end how many widgets were left (QApplication)."},
    {"qmljsdebugger", "PORT", "Opens the QML debugger on PORT (QCoreApplication)."},
};

void AddQtOptions(QCommandLineParser& parser, bool shown)
{
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description),
                                  qt.valueName ? QString::fromLatin1(qt.valueName) : QString());
        if (!shown)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The errors of the command line, in the language of this run.
QString Text(const char* source) { return QCoreApplication::translate("obrotki::CommandLine", source); }

void PrintError(const QString& text) { Print(stderr, QStringLiteral("obrotki: %1\n").arg(text)); }

// The code's form, and that it was made for a set here: one of the player's sets in the folder
// "Zestawy" (kept in `found`, so that the game does not read the folder again), or the board set
// of the working directory when it holds one that can be read. A missing or broken board set is
// the window's to report.
CodeReading ReadCodeForThisDirectory(const std::string& text, std::optional<boards::NamedSet>& found)
{
    const CodeReading form = ReadScrambleCode(text);
    if (!form.code)
        return form;
    found = boards::SetFolder().FindByFingerprint(form.code->fingerprint);
    if (found)
        return form;
    if (!FindDataFile(kBoardFileName))
        return form;
    auto boards = std::make_unique<BoardSet>();
    try {
        LoadBoards(*boards);
    } catch (...) {
        return form;
    }
    return ReadScrambleCode(text, *boards);
}

// The choice to end the program here with `status`.
CommandLineChoice Ending(int status)
{
    CommandLineChoice choice;
    choice.exitCode = status;
    return choice;
}

// The parser of the program's options; Qt's own are listed in the help only when asked for.
class Options {
public:
    explicit Options(bool listQtOptions)
    {
        parser.setApplicationDescription(QString::fromUtf8(kDescription));
        // Qt's own options are words after one dash, as -style; so are the game's with one dash.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption& option : {code, boardSet, language})
            parser.addOption(option);
        AddQtOptions(parser, listQtOptions);
    }

    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption code{
        QStringLiteral("code"), QStringLiteral("Starts the scramble of CODE (as 37-4QRP-CEQR-DUAX-DV74) as a practice board."),
        QStringLiteral("CODE")};
    const QCommandLineOption boardSet{
        QStringLiteral("boards"),
        QStringLiteral("Practises on the board set FILE (1 to 100 boards in the text form of the folder Zestawy, or "
                       "a board file such as Plansze.dat): "
                       "F4 draws its boards, and one of them starts at once."),
        QStringLiteral("FILE")};
    const QCommandLineOption language{
        QStringLiteral("language"),
        QString::fromUtf8("Speaks LANGUAGE, pl (Polish) or en (English), for this run only; the choice of "
                          "Ustawienia → Język is kept for the next."),
        QStringLiteral("LANGUAGE")};
};

// The version with its licence notice, as the help's last section has it, in the language of this
// run: the one given, or the remembered one. Nothing is written anywhere.
void PrintVersionNotice()
{
    Print(stdout, TForm2::AboutLines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

} // namespace

CommandLineChoice HandleCommandLine(int argc, char** argv)
{
    if (argc <= 1)
        return {};
    // A plain application for the parser, which needs no display; it is gone before the game's
    // own application starts. It takes a copy of the arguments: Qt removes its own options from
    // the list it is given, and the game's application must find them all.
    std::vector<char*> copy(argv, argv + argc + 1);
    int copyCount = argc;
    QCoreApplication application(copyCount, copy.data());
    const QStringList arguments = QCoreApplication::arguments();
    QCoreApplication::setApplicationName(QStringLiteral("Obrotki"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OBROTKI_VERSION));
    Options options(false);
    QCommandLineParser& parser = options.parser;
    // Errors before --language is read speak the remembered language.
    ApplyLanguage(StartupLanguage(SettingsStore()));
    if (!parser.parse(arguments)) {
        PrintError(ShortExcerpt(parser.errorText()));
        return Ending(kUsageError);
    }
    CommandLineChoice choice;
    if (parser.isSet(options.language)) {
        choice.language = LanguageFromCode(parser.value(options.language));
        if (!choice.language) {
            PrintError(Text(QT_TRANSLATE_NOOP("obrotki::CommandLine", "gra mówi pl (po polsku) lub en (po angielsku), nie '%1'"))
                           .arg(ShortExcerpt(parser.value(options.language))));
            return Ending(kUsageError);
        }
        ApplyLanguage(*choice.language);
    }
    if (!parser.positionalArguments().isEmpty()) {
        PrintError(Text(QT_TRANSLATE_NOOP("obrotki::CommandLine", "nieoczekiwany argument '%1'"))
                       .arg(ShortExcerpt(parser.positionalArguments().front())));
        return Ending(kUsageError);
    }
    // The help is written in English, as its options' descriptions are: Qt's own headings
    // ("Usage:", "Options:") must not come in another language beside them.
    if (parser.isSet(options.help)) {
        ApplyLanguage(Language::English);
        Print(stdout, parser.helpText());
        return Ending(0);
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        ApplyLanguage(Language::English);
        Options all(true);
        Print(stdout, all.parser.helpText());
        return Ending(0);
    }
    if (parser.isSet(options.version)) {
        PrintVersionNotice();
        return Ending(0);
    }
    if (parser.isSet(options.boardSet)) {
        const QString file = parser.value(options.boardSet);
        try {
            choice.practiceSet = PracticeSetFile{boards::LoadSetOfEitherForm(file.toStdString()),
                                                 std::filesystem::path(file.toStdString()).stem().string()};
        } catch (const std::exception&) {
            PrintError(Text(QT_TRANSLATE_NOOP("obrotki::CommandLine", "nie można grać na zestawie plansz '%1': %2"))
                           .arg(ShortExcerpt(file), SetErrorText(std::current_exception())));
            return Ending(kUsageError);
        }
    }
    if (!parser.isSet(options.code))
        return choice;
    const CodeReading reading = ReadCodeForThisDirectory(parser.value(options.code).toStdString(), choice.codeSet);
    if (!reading.code) {
        PrintError(Text(QT_TRANSLATE_NOOP("obrotki::CommandLine", "nie można zagrać kodu '%1': %2"))
                       .arg(ShortExcerpt(parser.value(options.code)), CodeFaultText(reading.fault)));
        return Ending(kUsageError);
    }
    choice.code = reading.code;
    return choice;
}

} // namespace obrotki
