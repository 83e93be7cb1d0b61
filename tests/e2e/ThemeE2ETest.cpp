// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The looks on a real desktop's dark scheme, as Qt takes it from the desktop: from qt6ct, the
// colour tool, with its "darker" scheme, and from a KDE Plasma session's settings with Breeze
// Dark's colours (which Qt reads without a plug-in). The texts of the main window, the help and
// the statistics are measured on the screen: in the classic look none is harder to read than on
// a light desktop; in the dark look each has a contrast of at least 4.5:1.

#include "tests/e2e/EndToEnd.h"
#include "tests/support/TextContrast.h"

#include <QFile>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace obrotki::e2e {
namespace {

constexpr double kLeastDarkContrast = 4.5;
const std::filesystem::path kDarkerScheme = "/usr/share/qt6ct/colors/darker.conf";

bool Qt6ctInstalled()
{
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqt6ct.so";
    return QFile::exists(plugin) && std::filesystem::exists(kDarkerScheme);
}

using test::TextContrast;

using Contrasts = std::map<std::string, double>;

// The texts at their places of the 100 % layout, within each window's client area.
struct Text {
    const char* name;
    QRect area;
};
const Text kMainTexts[] = {
    {"round panel: Plansza nr", {493, 172, 52, 13}}, {"round panel: the board's number", {562, 172, 15, 13}},
    {"round panel: Czas gry", {493, 188, 43, 13}},    {"round panel: the seconds", {559, 188, 26, 13}},
};
const Text kHelpTexts[] = {{"help: the text", {18, 18, 276, 330}}};
const Text kStatisticsTexts[] = {
    {"statistics: the title", {24, 10, 161, 13}},
    {"statistics: the grid's header", {11, 29, 187, 11}},
    {"statistics: the status line", {12, 234, 185, 19}},
};

enum class DarkScheme { Qt6ct, Plasma };

// The environment of a game on `scheme`, its files written into the configuration folder.
QProcessEnvironment OnDarkScheme(DarkScheme scheme, const std::filesystem::path& config)
{
    QProcessEnvironment environment;
    if (scheme == DarkScheme::Qt6ct) {
        std::filesystem::create_directories(config / "qt6ct" / "colors");
        std::filesystem::copy_file(kDarkerScheme, config / "qt6ct" / "colors" / "darker.conf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(config / "qt6ct" / "qt6ct.conf") << "[Appearance]\ncustom_palette=true\nstyle=Fusion\ncolor_scheme_path="
                                                       << (config / "qt6ct" / "colors" / "darker.conf").string() << "\n";
        environment.insert("QT_QPA_PLATFORMTHEME", "qt6ct");
        return environment;
    }
    std::ofstream kdeglobals(config / "kdeglobals");
    for (const char* group : {"Window", "Button", "View", "Selection", "Tooltip"}) {
        const std::string name = group;
        const char* background = name == "View" ? "35,38,41" : name == "Selection" ? "61,174,233" : "49,54,59";
        kdeglobals << "[Colors:" << group << "]\nBackgroundNormal=" << background
                   << "\nForegroundNormal=239,240,241\nForegroundInactive=161,169,177\n";
    }
    environment.insert("XDG_CURRENT_DESKTOP", "KDE");
    environment.insert("KDE_SESSION_VERSION", "5");
    environment.insert("KDE_FULL_SESSION", "true");
    return environment;
}

class ThemeE2E : public EndToEnd, public ::testing::WithParamInterface<DarkScheme> {
protected:
    void SetUp() override
    {
        if (GetParam() == DarkScheme::Qt6ct && !Qt6ctInstalled())
            GTEST_SKIP() << "qt6ct is not installed";
    }

    // Starts the game in the look `code`, on the dark scheme of the test when `darkDesktop`.
    void StartIn(const char* code, bool darkDesktop)
    {
        const std::filesystem::path config = dir.Path() / "config";
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config / "obrotki");
        std::ofstream(config / "obrotki" / "obrotki.ini") << "[General]\ntheme=" << code << "\n";
        StartGame(darkDesktop ? OnDarkScheme(GetParam(), config) : QProcessEnvironment());
    }

    // Chooses a look in Ustawienia → Wygląd by the key of its item.
    void ChooseLook(const char* key)
    {
        game->ClickClient({70, -10});
        ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
        x.Xdotool({"key", "w"});
        ASSERT_TRUE(Reported(*game, "painted Wyglad1"));
        x.Xdotool({"key", key});
        ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
        game->Probe();
    }

    // The picture of the window named `name`, as the screen shows it.
    QImage WindowPicture(const QString& name)
    {
        const QString id = FindWindow(x, name);
        EXPECT_FALSE(id.isEmpty()) << name.toStdString();
        std::map<QString, int> geometry;
        for (const QString& line : x.Xdotool({"getwindowgeometry", "--shell", id}).split('\n', Qt::SkipEmptyParts))
            geometry[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        return x.Screenshot().copy(geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]);
    }

    // Every measured text of the main window (a practice board shown), the help and the
    // statistics in the look the game was started in.
    Contrasts Measure()
    {
        Contrasts out;
        StartPracticeBoard();
        const QImage client = game->SettledClient();
        for (const Text& text : kMainTexts)
            out[text.name] = TextContrast(client, text.area);
        // The menu bar, above the client area.
        const QImage screen = x.Screenshot();
        out["menu bar"] = TextContrast(screen, QRect(game->ClientOrigin() - QPoint(0, 16), QSize(300, 14)));

        game->Key("F1");
        EXPECT_TRUE(Reported(*game, "painted Form2"));
        const QImage help = WindowPicture("^Pomoc$");
        for (const Text& text : kHelpTexts)
            out[text.name] = TextContrast(help, text.area);
        x.Xdotool({"windowfocus", "--sync", FindWindow(x, "^Pomoc$")});
        x.Xdotool({"key", "Escape"});
        EXPECT_TRUE(Reported(*game, "hidden Form2"));

        game->Key("alt+s");
        EXPECT_TRUE(Reported(*game, "painted FStat"));
        const QImage statistics = WindowPicture("^Statystyka$");
        for (const Text& text : kStatisticsTexts)
            out[text.name] = TextContrast(statistics, text.area);
        game->Kill();
        game.reset();
        return out;
    }
};

TEST_P(ThemeE2E, OnADarkDesktopSchemeTheClassicLookStaysAsReadableAsOnALightOne)
{
    StartIn("classic", false);
    ASSERT_FALSE(HasFatalFailure());
    const Contrasts onLight = Measure();
    StartIn("classic", true);
    ASSERT_FALSE(HasFatalFailure());
    const Contrasts onDark = Measure();
    for (const auto& [text, contrast] : onLight)
        EXPECT_GE(onDark.at(text), contrast) << text;
}

TEST_P(ThemeE2E, OnADarkDesktopSchemeTheDarkLookKeepsEveryTextReadable)
{
    StartIn("dark", true);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [text, contrast] : Measure())
        EXPECT_GE(contrast, kLeastDarkContrast) << text;
}

// A look chosen while the game runs shows at once: classic to dark, and dark back to classic.
TEST_P(ThemeE2E, ALookChosenWhileTheGameRunsShowsAtOnce)
{
    StartIn("classic", true);
    ASSERT_FALSE(HasFatalFailure());
    const Contrasts classic = Measure();
    StartIn("classic", true);
    ASSERT_FALSE(HasFatalFailure());
    ChooseLook("c");
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [text, contrast] : Measure())
        EXPECT_GE(contrast, kLeastDarkContrast) << text << ", dark chosen";
    StartIn("dark", true);
    ASSERT_FALSE(HasFatalFailure());
    ChooseLook("k");
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [text, contrast] : Measure())
        EXPECT_GE(contrast, classic.at(text)) << text << ", classic chosen";
}

INSTANTIATE_TEST_SUITE_P(Schemes, ThemeE2E, ::testing::Values(DarkScheme::Qt6ct, DarkScheme::Plasma),
                         [](const ::testing::TestParamInfo<DarkScheme>& scheme) {
                             return scheme.param == DarkScheme::Qt6ct ? "Qt6ctDarker" : "PlasmaDark";
                         });

} // namespace
} // namespace obrotki::e2e
