// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two languages: the English catalogue as a whole, the choice of the language from the
// settings (Polish without one), the windows shown anew on a change, and every text of the main
// window and the two small windows measured against the room it has, in Polish and in English.

#include "app/Plugins.h"
#include "session/Language.h"
#include "session/SettingsStore.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/history/HistoryTexts.h"
#include "ui/history/HistoryWindow.h"
#include "ui/history/HistoryWindowPlugin.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace obrotki {
namespace {

using test::FreshSettings;
using test::SettingsFile;

// Checks the translations at three levels: the catalogue's source against the compiled one, the
// stored choice against the language picked at startup, and the texts of real windows against the
// space they have. The language is state of the whole application, so the fixtures set it back to
// Polish after each test. Parameterized tests apply the language before they build a window, while
// the later ones change it with windows open or panels still unmade. Windows get a game with a
// fake round and run in a temporary working directory with fresh settings.
HistoryWindowPlugin* LoadHistoryWindow()
{
    return LoadPlugin<HistoryWindowPlugin>(QLatin1StringView(kHistoryWindowPlugin));
}

// One message of the catalogue; type is the attribute of its translation element, empty when the
// translation is finished.
struct TsMessage {
    QString context, source, translation, type;
};

// Walks the XML once. A context's name comes before its messages, so the name read last belongs to
// each message that follows; source and translation then fill in the newest message.
std::vector<TsMessage> ReadTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            messages.back().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // Read before the element's text, because readElementText() moves on to the end tag,
            // where the attributes are gone.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// A set, so a translation may reorder or repeat placeholders: "%2 of %1" matches "%1: %2". One
// digit is taken, so "%12" counts as "%1".
QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

// A doubled ampersand shows as a plain one and is removed first: "&Game" has a mnemonic, "A && B"
// has none.
bool HasMnemonic(const QString& text) { return QString(text).remove(QStringLiteral("&&")).contains('&'); }

TEST(EnglishCatalogue, EveryMessageIsFinishedAndKeepsItsPlaceholdersAndMnemonic)
{
    const std::vector<TsMessage> messages = ReadTs(QStringLiteral(OBROTKI_TS_FILE));
    // Stops a nearly empty list from passing, since the loop below would then have little or
    // nothing to check.
    ASSERT_GT(messages.size(), 26u) << "the help text alone has 26 lines";
    QSet<QString> seen;
    for (const TsMessage& m : messages) {
        const std::string where = (m.context + " / " + m.source).toStdString();
        EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString(); // unfinished, vanished, obsolete
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
        EXPECT_EQ(HasMnemonic(m.translation), HasMnemonic(m.source)) << where;
        // The context is part of the key, as the same source text may occur in several contexts
        // with different translations.
        EXPECT_FALSE(seen.contains(m.context + '\n' + m.source)) << where << " twice";
        seen << m.context + '\n' + m.source;
    }
}

// Looks up each source text in the compiled resource, so a catalogue embedded from other texts
// than the .ts file shows up here.
TEST(EnglishCatalogue, TheEmbeddedCatalogueGivesEveryTranslation)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("obrotki_en"), QStringLiteral(":/i18n")));
    for (const TsMessage& m : ReadTs(QStringLiteral(OBROTKI_TS_FILE)))
        EXPECT_EQ(translator.translate(m.context.toUtf8(), m.source.toUtf8()), m.translation)
            << (m.context + " / " + m.source).toStdString();
}

void WriteSettingsText(const std::string& text)
{
    // An output stream does not create missing folders, and the first run may not have made this
    // one.
    std::filesystem::create_directories(SettingsFile().parent_path());
    test::WriteBytes(SettingsFile(), std::vector<unsigned char>(text.begin(), text.end()));
}

// Without a choice the game speaks Polish, whatever the locale; the remembered choice wins.
TEST(Language, PolishUntilTheRememberedChoiceAndADamagedOneIsNoChoice)
{
    // Declared before the store, so the settings file is gone before anything reads it.
    FreshSettings fresh;
    SettingsStore store;
    EXPECT_EQ(store.LanguageChosen(), QString());
    EXPECT_EQ(StartupLanguage(store), Language::Polish);
    store.SetLanguage(QStringLiteral("en"));
    EXPECT_EQ(store.LanguageChosen(), "en");
    EXPECT_EQ(StartupLanguage(store), Language::English);
    store.SetLanguage(QStringLiteral("pl"));
    EXPECT_EQ(StartupLanguage(store), Language::Polish);

    // An unknown code, a known one in capitals, QSettings' mark for an invalid value, a comma list
    // that QSettings reads as several strings, a broken section header and a key without a value.
    const char* damaged[] = {"[General]\nlanguage=fr\n", "[General]\nlanguage=EN\n", "[General]\nlanguage=@Invalid()\n",
                             "[General]\nlanguage=en, pl\n", "\xff\xfe[General\nlanguage\n", "[General]\nlanguage=\n"};
    // QSettings keeps what it read while the file keeps its size and time: each damaged file
    // gets a comment line of its own length, as a file damaged between two runs would be read.
    std::size_t padding = 40;
    for (const char* text : damaged) {
        // The first two texts have 22 bytes each; 40 and 41 dashes, with the semicolon and two
        // line ends, make files of 65 and 66 bytes. The extra line is an INI comment and adds no
        // setting.
        WriteSettingsText(text + ("\n;" + std::string(padding++, '-') + "\n"));
        EXPECT_EQ(store.LanguageChosen(), QString()) << text;
        EXPECT_EQ(StartupLanguage(store), Language::Polish) << text;
    }
}

TEST(Language, QtsOwnTextsFollowTheLanguage)
{
    ApplyLanguage(Language::Polish);
    // Qt's Polish texts come from a separate package; the assertion names it instead of letting
    // the next line fail without a reason.
    ASSERT_TRUE(QtCatalogueLoaded()) << "qt6-translations-l10n holds qtbase_pl.qm";
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Cofnij");
    ApplyLanguage(Language::English);
    // Qt's source texts are English, so they come through untranslated. The game's are Polish, so
    // there it is English that needs a catalogue.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
    EXPECT_EQ(QCoreApplication::translate("obrotki::TForm1", "Błąd!"), "Error!");
    ApplyLanguage(Language::Polish);
    // Getting the source text back shows that the English catalogue no longer answers.
    EXPECT_EQ(QCoreApplication::translate("obrotki::TForm1", "Błąd!"), "Błąd!");
}

// Runs each test once per language. Members are built in order and destroyed in reverse, so the
// game goes first, while its working directory is still there, and the settings file is removed
// last.
class Languages : public ::testing::TestWithParam<Language> {
protected:
    // Runs before the test body, so windows are built in the language under test.
    void SetUp() override { ApplyLanguage(GetParam()); }
    void TearDown() override { ApplyLanguage(Language::Polish); }
    FreshSettings settings;
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
};

// Ends the test's name, as in
// BothLanguages/Languages.TheHelpNamesTheKeyOfEveryMenuCommand/English. GoogleTest wants distinct
// names made of letters, digits and underscores.
std::string LanguageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param == Language::English ? "English" : "Polish";
}

// The text as shown on screen: an ampersand goes unless another follows it, so "&Gra" becomes
// "Gra" and "A && B" becomes "A & B".
QString Plain(const QString& text) { return QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// The room of a label ends where the value beside it begins.
TEST_P(Languages, EveryTextOfTheMainWindowFitsItsRoom)
{
    TForm1 window(game);
    window.show();
    // The round's panels are made only when first needed; the lookups and measurements below need
    // them to exist.
    window.EnsureRoundPanels();
    window.Nowagra2Click();
    struct Case { const char* label; const char* neighbour; };
    const Case labels[] = {{"Label4", "LNrPlanszy"}, {"Label2", "CzasRundy"}, {"Label1", "ImGracza"}, {"Label3", "CzasGry"}};
    for (const Case& c : labels) {
        auto* label = window.findChild<QLabel*>(c.label);
        auto* neighbour = window.findChild<QLabel*>(c.neighbour);
        EXPECT_LE(FontTextWidth(label->font(), label->text()), neighbour->x() - label->x())
            << c.label << " \"" << label->text().toStdString() << "\"";
    }
    // Measures the prompt now shown and also one that is not on screen at this moment, against the
    // same panel.
    for (const QString& prompt : {window.NapisPanel->text(), QCoreApplication::translate("obrotki::TForm1", "Wybierz z listy")})
        EXPECT_LE(FontTextWidth(window.NapisPanel->font(), prompt), window.NapisPanel->width()) << prompt.toStdString();
    EXPECT_LE(window.Wczytaj->fontMetrics().horizontalAdvance(window.Wczytaj->text()) + 8, window.Wczytaj->width());
    // Measured through the translation, so the game need not be paused.
    const QString pause = QCoreApplication::translate("obrotki::TForm1", "Pauza — naciśnij P, aby grać dalej");
    EXPECT_LE(FontTextWidth(window.PauseCover->font(), pause), window.PauseCover->width());

    // Every menu of the bar is shown, none pushed into an overflow.
    for (QAction* action : window.MainMenu1->actions()) {
        const QRect place = window.MainMenu1->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
        EXPECT_LE(place.right(), window.MainMenu1->width()) << action->text().toStdString();
        EXPECT_GE(place.width(), window.MainMenu1->fontMetrics().horizontalAdvance(Plain(action->text())))
            << action->text().toStdString();
    }
    // The menus are measured without being opened; actionGeometry() lays out their entries itself.
    for (QMenu* menu : {window.Nowagra1, window.Ustawienia1, window.Jezyk1}) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            EXPECT_GE(menu->actionGeometry(action).width(), menu->fontMetrics().horizontalAdvance(Plain(action->text())))
                << action->text().toStdString();
        }
        EXPECT_LE(menu->sizeHint().width(), window.width()) << menu->title().toStdString();
    }
}

TEST_P(Languages, EveryTextOfTheStatisticsAndHelpWindowsFitsItsRoom)
{
    QWidget mainWindow;
    TFStat statistics(game, &mainWindow);
    const auto tr = [](const char* source) { return QCoreApplication::translate("obrotki::TFStat", source); };
    EXPECT_LE(FontTextWidth(statistics.NapisG->font(), statistics.NapisG->text()), statistics.NapisG->width());
    for (const QString& header : {tr("Imie gracza"), tr("  Czas")})
        EXPECT_LE(statistics.Grid->fontMetrics().horizontalAdvance(header) + 4, 93) << header.toStdString();
    // The room runs from the label's left edge to the inside of the panel's right frame. A label
    // at 10 in a panel 200 wide with a 1 pixel line would have 189.
    const int statusRoom = statistics.Panel1->width() - statistics.Label1->x() - statistics.Panel1->lineWidth();
    // The longest number of seconds that 16 bits can hold, so that shorter times fit as well.
    for (const QString& status : {tr("GRATULACJE"), tr("Staraj się tutaj znaleźć"), tr("Niestety, %1 s to zbyt długo").arg(65535)})
        EXPECT_LE(FontTextWidth(statistics.Label1->font(), status), statusRoom) << status.toStdString();

    TForm2 help(&mainWindow);
    EXPECT_LE(help.ClB->fontMetrics().horizontalAdvance(help.ClB->text()) + 8, help.ClB->width());
    // The memo has no frame and no scroll bar: every line takes one row at its width, and the
    // first screen's rows stand above the close button, which overlaps the memo's bottom.
    const QFontMetrics metrics(help.Memo1->font());
    // The document keeps its margin on both sides of the text, so it is taken off twice.
    const int width = help.Memo1->width() - 2 * static_cast<int>(help.Memo1->document()->documentMargin());
    for (const QString& line : TForm2::HelpLines())
        EXPECT_EQ(metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, line).height(), metrics.height())
            << line.toStdString();
    EXPECT_LE(TForm2::kFirstScreenLines * metrics.lineSpacing(), help.ClB->y() - help.Memo1->y());
}

// Each key the menu gives a command has a help line that names the key before " - " and the
// command after it, in the menu's own words.
TEST_P(Languages, TheHelpNamesTheKeyOfEveryMenuCommand)
{
    TForm1 window(game);
    const QStringList lines = TForm2::HelpLines();
    // Takes in the actions of all menus; one without a shortcut skips the inner loop.
    for (QAction* action : window.findChildren<QAction*>()) {
        const QString command = Plain(action->text());
        for (const QKeySequence& shortcut : action->shortcuts()) {
            // The portable form does not depend on the language, so the help must write keys the
            // same way in both.
            const QString key = shortcut.toString(QKeySequence::PortableText);
            const bool named = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                const QStringList halves = line.split(QStringLiteral(" - "));
                static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
                // Keys are compared as whole words: "F1, F2 - ..." gives "F1" and "F2", and a line
                // that names only "F10" does not count for "F1". A line with a second " - " has
                // three parts and never matches.
                return halves.size() == 2 && halves[0].split(separators).contains(key) &&
                       halves[1].contains(command, Qt::CaseInsensitive);
            });
            EXPECT_TRUE(named) << key.toStdString() << " for " << command.toStdString();
        }
    }
}

// Each figure of the history window stands beside its caption, in the window's language, and
// both fit the window, the longest value included.
TEST_P(Languages, EveryFigureOfTheHistoryWindowHasItsCaptionBesideIt)
{
    TForm1 window(game, LoadHistoryWindow);
    // The cast is unchecked and relies on LoadHistoryWindow supplying this very type.
    auto& history = static_cast<THistoryWindow&>(*window.HistoryWindow());
    history.Present({"Ola"}, "Ola");
    // Positions and visibility mean something only once the window is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    struct Figure { QLabel* value; const char* polish; const char* english; };
    const Figure figures[] = {{history.GamesFinished, "Ukończone gry:", "Games finished:"},
                              {history.BestTotal, "Najlepszy wynik gry:", "Best game total:"},
                              {history.SolvedToday, "Plansze rozwiązane dziś:", "Boards solved today:"},
                              {history.Fastest, "Najszybciej rozwiązana plansza:", "Fastest board:"},
                              {history.Slowest, "Najwolniej rozwiązana plansza:", "Slowest board:"}};
    const QList<QLabel*> labels = history.findChildren<QLabel*>();
    for (const Figure& figure : figures) {
        // The caption is found by its buddy, the figure it belongs to, and not by its text, so a
        // wrong text is reported as such below.
        const auto caption = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == figure.value; });
        // Must stop the test, because the iterator is dereferenced next.
        ASSERT_NE(caption, labels.end()) << figure.polish;
        const QRect place = (*caption)->geometry();
        const QRect value = figure.value->geometry();
        EXPECT_EQ((*caption)->text(), GetParam() == Language::English ? figure.english : figure.polish);
        EXPECT_TRUE((*caption)->isVisible()) << figure.polish;
        EXPECT_LT(place.right(), value.left()) << figure.polish;
        // The two vertical ranges have to overlap, not match: rows 10 to 22 and 12 to 30 count as
        // one row, 10 to 22 and 23 to 35 do not.
        EXPECT_TRUE(place.top() <= value.bottom() && value.top() <= place.bottom()) << figure.polish << ": one row";
        EXPECT_LE(FontTextWidth((*caption)->font(), (*caption)->text()), place.width()) << figure.polish;
        const QString longest = QCoreApplication::translate("obrotki::THistoryWindow", "nr %1, %2 s").arg(100).arg(65535);
        // The longest value is not shown but measured from where the figure starts, so the
        // window's width is the limit.
        EXPECT_LE(value.left() + FontTextWidth(figure.value->font(), longest), history.width()) << figure.polish;
    }
    history.close();
}

// The tabs of the history window and the columns of its turns table each show their whole title.
TEST_P(Languages, EveryTabAndColumnOfTheHistoryWindowFitsItsRoom)
{
    TForm1 window(game, LoadHistoryWindow);
    auto& history = static_cast<THistoryWindow&>(*window.HistoryWindow());
    history.Present({"Ola"}, "Ola");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    const QTabBar* tabs = history.Tabs->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_LE(tabs->fontMetrics().horizontalAdvance(Plain(tabs->tabText(tab))), tabs->tabRect(tab).width())
            << tabs->tabText(tab).toStdString();
    // Pages other than the current one are hidden, so the table is brought to the front before its
    // columns are measured.
    history.Tabs->setCurrentWidget(history.TurnsTable);
    const QHeaderView* columns = history.TurnsTable->horizontalHeader();
    // The style's header margin lies on both sides of a title.
    const int margins = 2 * columns->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, columns);
    for (int column = 0; column < history.TurnsTable->columnCount(); ++column) {
        const QString title = history.TurnsTable->horizontalHeaderItem(column)->text();
        EXPECT_LE(columns->fontMetrics().horizontalAdvance(title) + margins, columns->sectionSize(column))
            << title.toStdString();
    }
    const QString longestPar = ParText({65535, false});
    // Here a cell's content is measured, not the title: the longest par has to fit its column too.
    EXPECT_LE(history.TurnsTable->fontMetrics().horizontalAdvance(longestPar), columns->sectionSize(THistoryWindow::kParColumn));
    history.close();
}

// The suite runs in Polish first and then in English; a new language needs an entry here and a
// name in LanguageName().
INSTANTIATE_TEST_SUITE_P(BothLanguages, Languages, ::testing::Values(Language::Polish, Language::English), LanguageName);

// Has no parameter, since these tests switch the language themselves. TearDown() matters because a
// test may end in English, or stop early while English is on.
class OpenWindows : public ::testing::Test {
protected:
    void TearDown() override { ApplyLanguage(Language::Polish); }
    FreshSettings settings;
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
};

// Every open window speaks the new language at once, and speaks Polish again exactly as before.
TEST_F(OpenWindows, AChangeOfLanguageReachesEveryOpenWindow)
{
    ApplyLanguage(Language::Polish);
    TForm1 window(game, LoadHistoryWindow);
    window.show();
    window.EnsureRoundPanels();
    window.Kontynuacja1Click();
    // The windows are opened before the switch, so the new language has to reach widgets that
    // already exist.
    TForm2& help = window.HelpWindow();
    help.Present();
    TFStat& statistics = window.StatisticsWindow();
    statistics.ShowCongratulations();
    auto& history = static_cast<THistoryWindow&>(*window.HistoryWindow());
    // Reads the widgets afresh at each call. The checks below go by position: 0 is the window's
    // title, 1 to 5 the labels, prompt, button and first menu, 9 the help text, 12 the statistics
    // status and 13 the history title.
    const auto texts = [&] {
        QStringList all{window.windowTitle(), window.Label4->text(), window.Label3->text(), window.NapisPanel->text(),
                        window.Wczytaj->text(), window.Nowagra1->title(), window.Kontynuacja1->text(),
                        window.Jezyk1->title(), window.Oprogramie1->text(), help.Memo1->toPlainText(), help.ClB->text(),
                        statistics.NapisG->text(), statistics.Label1->text(), history.windowTitle(),
                        history.ExportButton->text()};
        return all;
    };
    const QStringList polish = texts();
    EXPECT_EQ(polish.mid(1, 5), (QStringList{"Plansza nr:", "Czas ogółem:", "Wybierz z listy", "Zatwierdź", "&Gra"}));
    EXPECT_TRUE(window.Polski1->isChecked());

    // Goes through the menu's action, so the check mark and the saved setting are tested along
    // with the texts.
    window.English1->trigger();
    const QStringList english = texts();
    EXPECT_EQ(english.mid(1, 5), (QStringList{"Board no.:", "Total time:", "Choose from the list", "Confirm", "&Game"}));
    EXPECT_EQ(english[9].split('\n').size(), polish[9].split('\n').size()) << "the help line by line";
    EXPECT_TRUE(english[9].contains("How to play:"));
    EXPECT_EQ(english[12], "CONGRATULATIONS");
    EXPECT_EQ(english[13], "History");
    // Starts at 1 because the main window's title is not expected to change; an entry that shows
    // just the program's name and version is passed over for the same reason.
    for (int i = 1; i < polish.size(); ++i) {
        if (polish[i] != QLatin1String("Obrotki 1.0")) {
            EXPECT_NE(english[i], polish[i]) << i;
        }
    }
    EXPECT_TRUE(window.English1->isChecked());
    // Read from the file itself, then through a new store, as the next start of the game would.
    EXPECT_EQ(QSettings(QString::fromStdString(SettingsFile().string()), QSettings::IniFormat).value("language").toString(), "en");
    EXPECT_EQ(StartupLanguage(SettingsStore()), Language::English) << "remembered for the next run";

    window.Polski1->trigger();
    // Compares the whole list, so a text left in English or changed by the round trip fails.
    EXPECT_EQ(texts(), polish);
    EXPECT_EQ(window.Label4->geometry(), QRect(21, 12, 52, 13)) << "the layout of the Polish labels comes back";
    EXPECT_EQ(StartupLanguage(SettingsStore()), Language::Polish);
}

// The panels the window makes when they are first needed speak the language chosen before.
TEST_F(OpenWindows, PanelsMadeAfterAChangeOfLanguageSpeakIt)
{
    TForm1 window(game);
    window.show();
    // The order is the point of this test: the switch comes before the panels exist, so they must
    // pick up the language when they are made.
    window.English1->trigger();
    window.EnsureRoundPanels();
    window.Nowagra2Click();
    EXPECT_EQ(window.Label4->text(), "Board no.:");
    EXPECT_EQ(window.Label3->text(), "Total time:");
    EXPECT_EQ(window.Wczytaj->text(), "Confirm");
}

} // namespace
} // namespace obrotki
