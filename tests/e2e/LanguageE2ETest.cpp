// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's language on a real X server: English under an English locale, Polish under a
// Polish one and under C.UTF-8, and the language chosen in Ustawienia → Język at once and after
// a restart.

#include "EndToEnd.h"

#include <QFile>
#include <gtest/gtest.h>

namespace obrotki::e2e {
namespace {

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
        QString caption;
        for (const char* name : {"^Pomoc$", "^Help$"}) {
            const QString id = FindWindow(x, name);
            if (!id.isEmpty()) {
                caption = NetWmName(x, id);
                break;
            }
        }
        Pause(300);
        x.Xdotool({"key", "Escape"});
        Pause(300);
        return caption;
    }
    // Chooses a language from the settings menu with the keyboard: the menu's mnemonic, then
    // "Język"/"Language", then the language's own.
    void ChooseLanguage(const QString& settingsKey, const QString& languageKey)
    {
        game->Key(settingsKey);
        Pause(300);
        for (const QString& key : {settingsKey == "alt+u" ? QStringLiteral("j") : QStringLiteral("l"), languageKey}) {
            x.Xdotool({"key", key});
            Pause(300);
        }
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
        {"en_US.UTF-8", "^Error!$"}, {"pl_PL.UTF-8", "^Błąd!$"}, {"C.UTF-8", "^Błąd!$"}};
    for (const auto& [lang, caption] : cases) {
        WriteBytes("Plansze.dat", std::vector<unsigned char>(30603, 0));
        game = std::make_unique<Game>(x, dir.Path(), 1, Lang(lang));
        const QString box = FindWindow(x, caption);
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
        Pause(300);
        game->Key("Return"); // no name typed
        const QString box = FindWindow(x, QStringLiteral("^%1$").arg(QString::fromUtf8(error)));
        EXPECT_FALSE(box.isEmpty()) << lang << ": no message box " << error;
        game->Kill();
        Pause(300);
    }
}

TEST_F(LanguageE2E, TheLanguageChosenInTheMenuTakesEffectAtOnceAndIsRemembered)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartIn("C.UTF-8");
    EXPECT_EQ(HelpCaption(), "Pomoc");
    ChooseLanguage("alt+u", "e");
    EXPECT_EQ(HelpCaption(), "Help") << "English at once, without a restart";
    EXPECT_TRUE(SettingsText().contains("language=en")) << SettingsText().toStdString();

    game->Kill();
    StartIn("pl_PL.UTF-8");
    EXPECT_EQ(HelpCaption(), "Help") << "the choice outlasts the restart and the locale";
    ChooseLanguage("alt+s", "p");
    EXPECT_EQ(HelpCaption(), "Pomoc");
    game->Kill();
    StartIn("en_US.UTF-8");
    EXPECT_EQ(HelpCaption(), "Pomoc") << "Polish chosen explicitly stays under an English locale";
}

} // namespace
} // namespace obrotki::e2e
