// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A private PulseAudio server with a null sink, and a recording of that sink's monitor, so that
// tests hear what a program really played.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace obrotki::test {

// Polls the condition until it holds or the time runs out; returns whether it held.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// True when pulseaudio, pactl and parecord are installed; otherwise names the missing one.
std::optional<QString> MissingPulseTool();

// Starts a PulseAudio server in the foreground, owned by the test and ended with it.
class PulseServer {
public:
    explicit PulseServer(const QString& runtimeDir);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // True once the server answers on its socket.
    bool WaitUntilReady();
    // The environment that makes a client play into this server's null sink.
    const QProcessEnvironment& ClientEnvironment() const { return environment_; }

private:
    bool Answers() const;

    QString socket_;
    QProcessEnvironment environment_;
    QProcess server_;
};

// Records the null sink's monitor, mono 16-bit at 44100 Hz, into a WAV file.
class MonitorRecording {
public:
    static constexpr int kRate = 44100;

    MonitorRecording(const QProcessEnvironment& environment, QString path);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // The monitor is slow to deliver its first data; waits until the recording has grown by
    // the given stretch of sound.
    bool WaitForMoreSound(double seconds);
    void Stop();
    // The recorded samples, -1 ... 1.
    std::vector<double> Samples() const;

private:
    QString path_;
    QProcess recorder_;
};

// Seconds from the first to the last sample above the silence threshold, or nothing when
// the recording is silent throughout.
std::optional<double> AudibleLength(const std::vector<double>& samples);
// Seconds of the longest silence between the first and the last sample above the threshold, or
// nothing when the recording is silent throughout.
std::optional<double> LongestSilence(const std::vector<double>& samples);

} // namespace obrotki::test
