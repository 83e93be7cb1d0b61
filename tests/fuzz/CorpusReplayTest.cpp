// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input of the seed corpus, and every crash input kept beside it, replayed through the
// fuzz harnesses in an ordinary build, so a regression shows in the normal test run.

#include "tests/fuzz/BoardsHarness.h"
#include "tests/fuzz/EditorHarness.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/HistoryHarness.h"
#include "tests/fuzz/NamesHarness.h"
#include "tests/fuzz/RecordsHarness.h"
#include "tests/fuzz/ScrambleHarness.h"
#include "tests/fuzz/SetsHarness.h"
#include "tests/fuzz/SettingsHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace obrotki::fuzz {
namespace {

// A type of its own, so that the catch in the test takes failed checks alone; another exception
// out of a harness leaves the loop and ends the case.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Harness = void (*)(std::span<const std::uint8_t>);

struct CorpusCase {
    const char* name;
    Harness harness;
};

// Test names and failure messages show the case by its name.
void PrintTo(const CorpusCase& c, std::ostream* out) { *out << c.name; }

class CorpusReplay : public ::testing::TestWithParam<CorpusCase> {
protected:
    void SetUp() override
    {
        // Throwing unwinds out of the harness at the first failed check, which lets the test
        // report that input and go on with the next.
        SetCheckFailureHandler([](const std::string& what) { throw CheckFailed(what); });
    }
    void TearDown() override
    {
        // A harness may leave the process in another directory; start_ was taken when the fixture
        // was built, before the harness ran.
        std::filesystem::current_path(start_);
    }

private:
    std::filesystem::path start_ = std::filesystem::current_path();
};

TEST_P(CorpusReplay, EveryInputKeepsTheRules)
{
    // The case's name is both its folder in the corpus and the end of its test name, so it has to
    // suit both. The path has to be absolute where a harness changes the directory, since files
    // are opened between runs.
    const std::filesystem::path dir = std::filesystem::path(OBROTKI_FUZZ_CORPUS) / GetParam().name;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        const auto bytes = ReadWholeFile(entry.path().string());
        // An unreadable file ends the case here, while a failed check below is noted and the
        // remaining inputs still run.
        ASSERT_TRUE(bytes.has_value()) << entry.path();
        try {
            GetParam().harness(*bytes);
        } catch (const CheckFailed& failure) {
            ADD_FAILURE() << entry.path().filename() << ": " << failure.what();
        }
        ++replayed;
    }
    // An empty folder would otherwise pass with nothing replayed.
    EXPECT_GT(replayed, 0) << "no corpus in " << dir;
}

INSTANTIATE_TEST_SUITE_P(Harnesses, CorpusReplay,
                         ::testing::Values(CorpusCase{"records", &RunRecordsInput}, CorpusCase{"boards", &RunBoardsInput},
                                           CorpusCase{"sets", &RunSetsInput}, CorpusCase{"names", &RunNamesInput},
                                           CorpusCase{"scramble", &RunScrambleInput},
                                           CorpusCase{"settings", &RunSettingsInput},
                                           CorpusCase{"history", &RunHistoryInput}, CorpusCase{"editor", &RunEditorInput}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace obrotki::fuzz
