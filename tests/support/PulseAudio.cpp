// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/PulseAudio.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace obrotki::test {

namespace {

// Runs a sound server, its readiness check and a recorder as child processes, then turns the
// recorded WAV file into figures a test can compare. The server's constructor builds an
// environment naming its own socket, and the recorder and the program under test need that same
// environment to meet at the null sink. Readiness and growth of the recording are found by
// polling. Samples are read back from the file, and the two measuring functions work on plain
// sample vectors.
constexpr int kProcessTimeoutMs = 30000;
constexpr int kServerStartTimeoutMs = 20000;
constexpr int kPollMs = 50;
// One channel of two-byte samples: 44100 * 2 = 88200 bytes a second.
constexpr int kCaptureBytesPerSecond = MonitorRecording::kRate * 2;
// Of 32768 steps, so a raw sample of 327 still counts as silence and 328 as sound.
constexpr double kSilenceThreshold = 0.01; // of full scale

const QString kSinkName = QStringLiteral("obrotki");

void EndProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // A polite end comes first, so that a recorder can finish its file; kill follows only after 30
    // seconds without an exit.
    process.terminate();
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // Only the sleeps are counted, so a slow condition stretches the wait beyond timeoutMs.
    for (int waited = 0; waited < timeoutMs; waited += kPollMs) {
        if (condition())
            return true;
        QThread::msleep(kPollMs);
    }
    // One more look after the last sleep; with a timeout of 0 it is the only one.
    return condition();
}

std::optional<QString> MissingPulseTool()
{
    for (const char* tool : {"pulseaudio", "pactl", "parecord"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    // An empty result means that all three tools were found.
    return std::nullopt;
}

PulseServer::PulseServer(const QString& runtimeDir) : socket_(runtimeDir + QStringLiteral("/native"))
{
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    environment_.insert(QStringLiteral("HOME"), runtimeDir);
    environment_.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_);
    server_.setProcessEnvironment(environment_);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n only the modules listed here are loaded, and without daemonizing the server stays
    // the child process that EndProcess() can end.
    server_.start(QStringLiteral("pulseaudio"),
                  {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "--disallow-exit",
                   "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket_,
                   "-L", "module-null-sink sink_name=" + kSinkName, "-L", "module-always-sink"});
}

PulseServer::~PulseServer() { EndProcess(server_); }

bool PulseServer::WaitUntilReady()
{
    if (!server_.waitForStarted(kServerStartTimeoutMs))
        return false;
    // A running process may not have opened its socket yet, so pactl has to get an answer too.
    return WaitFor([this] { return server_.state() == QProcess::Running && Answers(); }, kServerStartTimeoutMs);
}

bool PulseServer::Answers() const
{
    QProcess info;
    info.setProcessEnvironment(environment_);
    info.start(QStringLiteral("pactl"), {"info"});
    return info.waitForFinished(kProcessTimeoutMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

MonitorRecording::MonitorRecording(const QProcessEnvironment& environment, QString path) : path_(std::move(path))
{
    recorder_.setProcessEnvironment(environment);
    recorder_.start(QStringLiteral("parecord"),
                    {"--latency-msec=20", "-d", kSinkName + ".monitor", "--channels=1",
                     "--rate=" + QString::number(kRate), "--format=s16le", "--file-format=wav", path_});
}

MonitorRecording::~MonitorRecording() { Stop(); }

bool MonitorRecording::WaitForMoreSound(double seconds)
{
    // Counted from the size at the call, so each call waits for new sound: 0.5 s asks for 44100
    // more bytes.
    const qint64 target = QFileInfo(path_).size() + qint64(seconds * kCaptureBytesPerSecond);
    return WaitFor([&] { return QFileInfo(path_).size() >= target; }, kProcessTimeoutMs);
}

// parecord completes the file's header on SIGTERM.
void MonitorRecording::Stop() { EndProcess(recorder_); }

std::vector<double> MonitorRecording::Samples() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wav = file.readAll();
    // The samples start 8 bytes after this mark, past the chunk's name and its four-byte size.
    const qsizetype data = wav.indexOf("data");
    std::vector<double> samples;
    if (data < 0)
        return samples;
    // Read to the end of the file: a recording cut short may leave the size field unset.
    for (qsizetype i = data + 8; i + 1 < wav.size(); i += 2)
        samples.push_back(qFromLittleEndian<qint16>(wav.constData() + i) / 32768.0);
    return samples;
}

std::optional<double> AudibleLength(const std::vector<double>& samples)
{
    std::optional<std::size_t> first, last;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > kSilenceThreshold) {
            if (!first)
                first = i;
            last = i;
        }
    if (!first)
        return std::nullopt;
    // A distance between indices: sound from sample 4410 to 48510 gives 1.0, a single audible
    // sample 0.
    return double(*last - *first) / MonitorRecording::kRate;
}

std::optional<double> LongestSilence(const std::vector<double>& samples)
{
    std::optional<std::size_t> lastHeard;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > kSilenceThreshold) {
            // A gap counts only once sound follows it, which leaves out silence at both ends.
            // Sound at 10 and 15 gives 15 - 10 - 1 = 4 silent samples.
            if (lastHeard)
                longest = std::max(longest, i - *lastHeard - 1);
            lastHeard = i;
        }
    if (!lastHeard)
        return std::nullopt;
    return double(longest) / MonitorRecording::kRate;
}

} // namespace obrotki::test
