// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound player, run in a child process (wave_player_probe) so that each test chooses its
// audio server: none at all, or a real PulseAudio server whose null sink is recorded.

#include "tests/support/PulseAudio.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace obrotki::test;

constexpr int kProcessTimeoutMs = 30000;
constexpr int kSampleRate = 11025;

struct ProbeResult {
    int exitCode = -1;
    bool crashed = true;
    QList<int> durations; // what Play returned, one per sound played
};

// Plays steps (resource paths, or +N to let N ms pass); with --wait among them the probe
// waits for the last sound to end.
ProbeResult RunProbe(const QProcessEnvironment& environment, const QStringList& steps)
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(OBROTKI_WAVE_PROBE), steps);
    ProbeResult result;
    if (!probe.waitForFinished(kProcessTimeoutMs)) {
        probe.kill();
        probe.waitForFinished();
        return result;
    }
    result.crashed = probe.exitStatus() != QProcess::NormalExit;
    result.exitCode = probe.exitCode();
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            result.durations.append(line.trimmed().toInt());
    return result;
}

// An environment whose audio server address leads nowhere; no server is started for it.
QProcessEnvironment EnvironmentWithoutServer(const QString& runtimeDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    environment.insert(QStringLiteral("HOME"), runtimeDir);
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtimeDir + QStringLiteral("/no-server"));
    return environment;
}

int DurationMs(int dataBytes) { return int(std::lround(dataBytes * 1000.0 / kSampleRate)); }

TEST(WavePlayer, WithoutAnAudioServerReturnsTheDurationsAndCarriesOn)
{
    QTemporaryDir runtimeDir;
    ASSERT_TRUE(runtimeDir.isValid());
    const ProbeResult result = RunProbe(EnvironmentWithoutServer(runtimeDir.path()),
                                        {"--wait", ":/sounds/Ruch.wav", ":/sounds/Final.wav", ":/sounds/Koniec.wav", ":/sounds/Brak.wav"});
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.durations, (QList<int>{DurationMs(3293), DurationMs(6385), DurationMs(44426), 0}));
}

// ---- A real PulseAudio server with a null sink -----------------------------------------------

class WavePlayerOnPulseAudio : public testing::Test {
protected:
    void SetUp() override
    {
        if (const auto missing = MissingPulseTool())
            GTEST_SKIP() << missing->toStdString() << " is not installed";
        ASSERT_TRUE(runtimeDir_.isValid());
        server_.emplace(runtimeDir_.path());
        ASSERT_TRUE(server_->WaitUntilReady()) << "PulseAudio did not start";
    }

    // Records while the probe plays the steps; returns the length of what was heard.
    std::optional<double> RecordWhilePlaying(const QStringList& steps)
    {
        MonitorRecording recording(server_->ClientEnvironment(), runtimeDir_.filePath(QStringLiteral("capture.wav")));
        EXPECT_TRUE(recording.WaitForMoreSound(0.5)) << "no data from the monitor";
        const ProbeResult result = RunProbe(server_->ClientEnvironment(), QStringList{"--wait"} + steps);
        EXPECT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(recording.WaitForMoreSound(0.5));
        recording.Stop();
        return AudibleLength(recording.Samples());
    }

    QTemporaryDir runtimeDir_;
    std::optional<PulseServer> server_;
};

constexpr double kFinalSeconds = 0.58;
constexpr double kLengthTolerance = 0.05;

TEST_F(WavePlayerOnPulseAudio, PlaysTheWholeSoundToItsLastTone)
{
    const std::optional<double> heard = RecordWhilePlaying({":/sounds/Final.wav"});
    ASSERT_TRUE(heard.has_value()) << "nothing was heard";
    EXPECT_NEAR(*heard, kFinalSeconds, kLengthTolerance);
}

TEST_F(WavePlayerOnPulseAudio, ANewSoundCutsTheOneStillPlayingShort)
{
    // Koniec alone would last 4.03 s; Final starts 0.5 s into it and ends 0.58 s later.
    const std::optional<double> heard = RecordWhilePlaying({":/sounds/Koniec.wav", "+500", ":/sounds/Final.wav"});
    ASSERT_TRUE(heard.has_value()) << "nothing was heard";
    EXPECT_GT(*heard, 0.9);
    EXPECT_LT(*heard, 1.6);
}

// Leaving while the audio server still reports on the sound just played once aborted the
// program in the audio library's teardown, in about one exit in twelve; thirty exits make
// that fault all but certain to show.
TEST_F(WavePlayerOnPulseAudio, QuittingJustAfterASoundEndsExitsCleanly)
{
    constexpr int kExits = 30;
    for (int exit = 0; exit < kExits; ++exit) {
        const ProbeResult result = RunProbe(server_->ClientEnvironment(), {":/sounds/Ruch.wav", "+400"});
        ASSERT_FALSE(result.crashed) << "exit " << exit << " ended by signal " << result.exitCode;
        ASSERT_EQ(result.exitCode, 0) << "exit " << exit;
    }
}

} // namespace
