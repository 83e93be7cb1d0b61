// The sound player, run in a child process (wave_player_probe) so that each test chooses its
// audio server: none at all, or a real PulseAudio server whose null sink is recorded.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr int kProcessTimeoutMs = 30000;
constexpr int kServerStartTimeoutMs = 20000;
constexpr int kPollMs = 50;
constexpr int kSampleRate = 11025;

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += kPollMs) {
        if (condition())
            return true;
        QThread::msleep(kPollMs);
    }
    return condition();
}

struct ProbeResult {
    int exitCode = -1;
    bool crashed = true;
    QList<int> durations; // what Play returned, one per sound played
};

// Plays steps (resource paths, or +N to let N ms pass) and waits for the last sound to end.
ProbeResult RunProbe(const QProcessEnvironment& environment, const QStringList& steps)
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(OBROTKI_WAVE_PROBE), QStringList{QStringLiteral("--wait")} + steps);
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
                                        {":/sounds/Ruch.wav", ":/sounds/Final.wav", ":/sounds/Koniec.wav", ":/sounds/Brak.wav"});
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.durations, (QList<int>{DurationMs(3293), DurationMs(6385), DurationMs(44426), 0}));
}

// ---- A real PulseAudio server with a null sink -----------------------------------------------

const QString kSinkName = QStringLiteral("obrotki");

// Starts a private PulseAudio server in the foreground, owned by the test and ended with it.
class PulseServer {
public:
    explicit PulseServer(const QString& runtimeDir) : socket_(runtimeDir + QStringLiteral("/native"))
    {
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        environment_.insert(QStringLiteral("HOME"), runtimeDir);
        environment_.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_);
        server_.setProcessEnvironment(environment_);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("pulseaudio"),
                      {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "--disallow-exit",
                       "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket_,
                       "-L", "module-null-sink sink_name=" + kSinkName, "-L", "module-always-sink"});
    }

    ~PulseServer()
    {
        server_.terminate();
        if (!server_.waitForFinished(kProcessTimeoutMs)) {
            server_.kill();
            server_.waitForFinished();
        }
    }

    // True once the server answers on its socket.
    bool WaitUntilReady()
    {
        if (!server_.waitForStarted(kServerStartTimeoutMs))
            return false;
        return WaitFor([this] { return server_.state() == QProcess::Running && Answers(); }, kServerStartTimeoutMs);
    }

    const QProcessEnvironment& ClientEnvironment() const { return environment_; }

private:
    bool Answers() const
    {
        QProcess info;
        info.setProcessEnvironment(environment_);
        info.start(QStringLiteral("pactl"), {"info"});
        return info.waitForFinished(kProcessTimeoutMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
    }

    QString socket_;
    QProcessEnvironment environment_;
    QProcess server_;
};

constexpr int kCaptureRate = 44100;
constexpr int kCaptureBytesPerSecond = kCaptureRate * 2;
constexpr double kSilenceThreshold = 0.01; // of full scale

// Records the sink's monitor, mono 16-bit at 44100 Hz, into a WAV file.
class MonitorRecording {
public:
    MonitorRecording(const QProcessEnvironment& environment, QString path) : path_(std::move(path))
    {
        recorder_.setProcessEnvironment(environment);
        recorder_.start(QStringLiteral("parecord"),
                        {"--latency-msec=20", "-d", kSinkName + ".monitor", "--channels=1", "--rate=44100",
                         "--format=s16le", "--file-format=wav", path_});
    }

    ~MonitorRecording() { Stop(); }

    // The monitor is slow to deliver its first data; waits until the recording has grown by
    // the given stretch of sound.
    bool WaitForMoreSound(double seconds)
    {
        const qint64 target = QFileInfo(path_).size() + qint64(seconds * kCaptureBytesPerSecond);
        return WaitFor([&] { return QFileInfo(path_).size() >= target; }, kProcessTimeoutMs);
    }

    void Stop()
    {
        if (recorder_.state() == QProcess::NotRunning)
            return;
        recorder_.terminate(); // parecord completes the file's header on SIGTERM
        if (!recorder_.waitForFinished(kProcessTimeoutMs)) {
            recorder_.kill();
            recorder_.waitForFinished();
        }
    }

    // The recorded samples, -1 ... 1.
    std::vector<double> Samples() const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray wav = file.readAll();
        const qsizetype data = wav.indexOf("data");
        std::vector<double> samples;
        if (data < 0)
            return samples;
        // Read to the end of the file: a recording cut short may leave the size field unset.
        for (qsizetype i = data + 8; i + 1 < wav.size(); i += 2)
            samples.push_back(qFromLittleEndian<qint16>(wav.constData() + i) / 32768.0);
        return samples;
    }

private:
    QString path_;
    QProcess recorder_;
};

// Seconds from the first to the last sample above the silence threshold.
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
    return double(*last - *first) / kCaptureRate;
}

class WavePlayerOnPulseAudio : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"pulseaudio", "pactl", "parecord"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(runtimeDir_.isValid());
        server_.emplace(runtimeDir_.path());
        ASSERT_TRUE(server_->WaitUntilReady()) << "PulseAudio did not start";
    }

    // Records while the probe plays the steps; returns the length of what was heard.
    std::optional<double> RecordWhilePlaying(const QStringList& steps)
    {
        MonitorRecording recording(server_->ClientEnvironment(), runtimeDir_.filePath(QStringLiteral("capture.wav")));
        EXPECT_TRUE(recording.WaitForMoreSound(0.5)) << "no data from the monitor";
        const ProbeResult result = RunProbe(server_->ClientEnvironment(), steps);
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

} // namespace
