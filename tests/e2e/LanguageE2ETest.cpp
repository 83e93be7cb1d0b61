// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's language on a real X server: Polish under every locale, English included, until
// English is chosen in Ustawienia → Język (at once and after a restart) or given with --language
// for one run.

#include "tests/e2e/EndToEnd.h"

#include <QFile>
#include <gtest/gtest.h>

namespace obrotki::e2e {
namespace {

// The first visible window whose caption is `caption`, waiting for it a while. Captions are
// compared as the window manager reads them (_NET_WM_NAME, UTF-8): the Latin-1 WM_NAME that
// xdotool searches holds a Polish caption only where the C library has the locale installed.
QString WindowCaptioned(const XServer& x, const QString& caption)
{
    QString found;
    WaitUntil([&] {
        for (const QString& id : x.Xdotool({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
            if (NetWmName(x, id) == caption) {
                found = id;
                return true;
            }
        return false;
    }, 8000);
    return found;
}

QProcessEnvironment Lang(const QString& lang)
{
    QProcessEnvironment env;
    env.insert("LANG", lang);
    return env;
}

class LanguageE2E : public EndToEnd {
protected:
    void StartIn(const QString& lang, const QStringList& arguments = {})
    {
        game = std::make_unique<Game>(x, dir.Path(), 1, Lang(lang), QString(), arguments);
        ASSERT_TRUE(game->WaitForWindow()) << "the main window did not appear under " << lang.toStdString();
    }
    // Opens the help window with F1 and tells its caption, then closes it again.
    QString HelpCaption()
    {
        game->Key("F1");
        const ::testing::AssertionResult opened = Reported(*game, "painted Form2");
        EXPECT_TRUE(opened) << "F1 opens the help window";
        if (!opened)
            return {};
        QString caption, window;
        for (const QString& id : x.Xdotool({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
            if (const QString name = NetWmName(x, id); name == "Pomoc" || name == "Help") {
                caption = name;
                window = id;
            }
        x.Xdotool({"windowfocus", "--sync", window});
        x.Xdotool({"key", "Escape"});
        EXPECT_TRUE(Reported(*game, "hidden Form2")) << "Escape closes the help window";
        return caption;
    }
    // Chooses a language from the settings menu: a click on "Ustawienia"/"Settings" in the
    // menu bar above the client area, then the keys of "Język"/"Language" and of the language.
    void ChooseLanguage(const QString& languageMenuKey, const QString& languageKey)
    {
        game->ClickClient({70, -10});
        ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
        x.Xdotool({"key", languageMenuKey});
        ASSERT_TRUE(Reported(*game, "painted Jezyk1"));
        x.Xdotool({"key", languageKey});
        ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
        game->Probe();
    }
    QString SettingsText() const
    {
        QFile file(QString::fromStdString((dir.Path() / "config" / "obrotki" / "obrotki.ini").string()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(LanguageE2E, TheStartUpGuardSpeaksPolishUnlessTheCommandLineSaysEnglish)
{
    struct Case { const char* lang; QStringList arguments; const char* caption; };
    const Case cases[] = {{"en_US.UTF-8", {}, "Błąd!"}, {"pl_PL.UTF-8", {}, "Błąd!"}, {"C.UTF-8", {}, "Błąd!"},
                          {"pl_PL.UTF-8", {"--language", "en"}, "Error!"}};
    for (const Case& c : cases) {
        WriteBytes("Plansze.dat", std::vector<unsigned char>(30603, 0));
        game = std::make_unique<Game>(x, dir.Path(), 1, Lang(c.lang), QString(), c.arguments);
        const QString box = WindowCaptioned(x, QString::fromUtf8(c.caption));
        ASSERT_FALSE(box.isEmpty()) << c.lang << ": no message box " << c.caption;
        x.Xdotool({"windowfocus", "--sync", box});
        x.Xdotool({"key", "Return"});
        EXPECT_TRUE(game->WaitForExit(5000)) << c.lang << ": the program must end after OK";
    }
}

TEST_F(LanguageE2E, EveryLocaleGetsAPolishGameAndTheCommandLineEnglishForOneRun)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    struct Case { const char* lang; QStringList arguments; const char* help; const char* error; };
    const Case cases[] = {
        {"en_US.UTF-8", {}, "Pomoc", "Błąd"}, {"en_GB.UTF-8", {}, "Pomoc", "Błąd"}, {"pl_PL.UTF-8", {}, "Pomoc", "Błąd"},
        {"C.UTF-8", {}, "Pomoc", "Błąd"},     {"de_DE.UTF-8", {}, "Pomoc", "Błąd"},
        {"C.UTF-8", {"--language", "en"}, "Help", "Error"}, {"en_US.UTF-8", {"--language", "pl"}, "Pomoc", "Błąd"},
        {"C.UTF-8", {}, "Pomoc", "Błąd"}, // --language is for one run
    };
    for (const Case& c : cases) {
        const std::string name = c.lang + (" " + c.arguments.join(' ').toStdString());
        StartIn(c.lang, c.arguments);
        EXPECT_EQ(NetWmName(x, game->WindowId()), "Obrotki 1.0") << name;
        EXPECT_EQ(HelpCaption(), c.help) << name;
        game->Key("F2");
        game->Probe();
        game->Key("Return"); // no name typed
        EXPECT_FALSE(WindowCaptioned(x, QString::fromUtf8(c.error)).isEmpty()) << name << ": no message box " << c.error;
        game->Kill();
        EXPECT_FALSE(SettingsText().contains("language")) << name << ": " << SettingsText().toStdString();
    }
}

TEST_F(LanguageE2E, TheLanguageChosenInTheMenuTakesEffectAtOnceAndIsRemembered)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartIn("C.UTF-8");
    EXPECT_EQ(HelpCaption(), "Pomoc");
    ChooseLanguage("j", "e");
    EXPECT_EQ(HelpCaption(), "Help") << "English at once, without a restart";
    EXPECT_TRUE(SettingsText().contains("language=en")) << SettingsText().toStdString();

    game->Kill();
    StartIn("pl_PL.UTF-8");
    EXPECT_EQ(HelpCaption(), "Help") << "the choice outlasts the restart and the locale";
    ChooseLanguage("l", "p");
    EXPECT_EQ(HelpCaption(), "Pomoc");
    game->Kill();
    StartIn("en_US.UTF-8");
    EXPECT_EQ(HelpCaption(), "Pomoc") << "Polish chosen explicitly stays under an English locale";

    ChooseLanguage("j", "e");
    game->Kill();
    StartIn("C.UTF-8", {"--language", "pl"});
    EXPECT_EQ(HelpCaption(), "Pomoc") << "the command line speaks for its run";
    game->Kill();
    StartIn("C.UTF-8");
    EXPECT_EQ(HelpCaption(), "Help") << "the remembered choice is still English";
}

} // namespace
} // namespace obrotki::e2e
