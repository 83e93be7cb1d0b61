// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's remembered choices: each switch the player turns is read by the round at once and
// by the next run, and leaves every other switch as it was; the language is spoken at once and
// is the next run's.

#include "session/Game.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace obrotki {
namespace {

struct SwitchCase {
    const char* name;
    void (Game::*turn)(bool);
    bool Settings::*setting;
};

constexpr SwitchCase kSwitches[] = {
    {"colour marks", &Game::SetColourMarks, &Settings::ColourMarks},
    {"par", &Game::SetShowPar, &Settings::ShowPar},
    {"pause when away", &Game::SetPauseWhenAway, &Settings::PauseWhenAway},
    {"no clock", &Game::SetNoClock, &Settings::NoClock},
    {"animate turns", &Game::SetAnimateTurns, &Settings::AnimateTurns},
};

std::unique_ptr<Game> NextRun() { return std::make_unique<Game>(std::make_unique<test::FakeRound>()); }

// Which of the switches `settings` has on, in the order of kSwitches.
std::vector<bool> SwitchesOn(const Settings& settings)
{
    std::vector<bool> on;
    for (const SwitchCase& other : kSwitches)
        on.push_back(settings.*(other.setting));
    return on;
}

TEST(RememberedChoices, EachSwitchIsReadAtOnceAndByTheNextRunAndNoOtherChanges)
{
    for (std::size_t index = 0; index < std::size(kSwitches); ++index) {
        const SwitchCase& choice = kSwitches[index];
        SCOPED_TRACE(choice.name);
        const test::FreshSettings settings;
        std::vector<bool> expected(std::size(kSwitches), false);
        ASSERT_EQ(SwitchesOn(NextRun()->State().settings), expected) << "a first run starts with every switch off";

        for (const bool on : {true, false}) {
            expected[index] = on;
            const auto game = NextRun();
            (game.get()->*choice.turn)(on);
            EXPECT_EQ(SwitchesOn(game->State().settings), expected) << "the round reads it at once";
            EXPECT_EQ(SwitchesOn(NextRun()->State().settings), expected) << "the next run starts with it";
        }
    }
}

TEST(RememberedChoices, TheLanguageIsSpokenAtOnceAndIsTheNextRunsToo)
{
    const test::FreshSettings settings;
    for (const Language language : {Language::English, Language::Polish}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        NextRun()->ChooseLanguage(language);
        EXPECT_EQ(CurrentLanguage(), language);
        EXPECT_EQ(StartupLanguage(SettingsStore()), language);
    }
}

} // namespace
} // namespace obrotki
