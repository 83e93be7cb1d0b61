// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's language on a real X server: English under an English locale, Polish under a
// Polish one and under C.UTF-8, and the language chosen in Ustawienia → Język at once and after
// a restart.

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
    void StartIn(const QString& lang)
    {
        game = std::make_unique<Game>(x, dir.Path(), 1, Lang(lang));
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

TEST_F(LanguageE2E, TheStartUpGuardSpeaksTheLocalesLanguage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "Error!"}, {"pl_PL.UTF-8", "Błąd!"}, {"C.UTF-8", "Błąd!"}};
    for (const auto& [lang, caption] : cases) {
        WriteBytes("Plansze.dat", std::vector<unsigned char>(30603, 0));
        game = std::make_unique<Game>(x, dir.Path(), 1, Lang(lang));
        const QString box = WindowCaptioned(x, QString::fromUtf8(caption));
        ASSERT_FALSE(box.isEmpty()) << lang << ": no message box " << caption;
        x.Xdotool({"windowfocus", "--sync", box});
        x.Xdotool({"key", "Return"});
        EXPECT_TRUE(game->WaitForExit(5000)) << lang << ": the program must end after OK";
    }
}

TEST_F(LanguageE2E, EnglishLocalesGetAnEnglishGameAndOthersAPolishOne)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US.UTF-8", "Help", "Error"}, {"en_GB.UTF-8", "Help", "Error"},
        {"pl_PL.UTF-8", "Pomoc", "Błąd"}, {"C.UTF-8", "Pomoc", "Błąd"}, {"de_DE.UTF-8", "Pomoc", "Błąd"}};
    for (const auto& [lang, help, error] : cases) {
        StartIn(lang);
        EXPECT_EQ(NetWmName(x, game->WindowId()), "Obrotki 1.0") << lang;
        EXPECT_EQ(HelpCaption(), help) << lang;
        game->Key("F2");
        game->Probe();
        game->Key("Return"); // no name typed
        EXPECT_FALSE(WindowCaptioned(x, QString::fromUtf8(error)).isEmpty()) << lang << ": no message box " << error;
        game->Kill();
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
}

} // namespace
} // namespace obrotki::e2e
