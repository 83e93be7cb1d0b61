// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/XSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unistd.h>

namespace obrotki::e2e {

namespace {

constexpr QSize kClientSize(632, 463);
constexpr QRgb kOuterFrameLight = 0xFF30B030;
constexpr QRgb kDarkOuterFrameLight = 0xFF6FCB87; // the same line in the dark look

} // namespace

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

QString Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs))
        process.kill();
    process.waitForFinished(1000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

XServer::XServer(QSize screen)
{
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // The server picks a free display itself and writes its number to its standard output
    // once it accepts clients, so tests running side by side never race for a number.
    // Without -noreset the server resets whenever its last client goes, and a program started
    // during the reset cannot connect.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
    QElapsedTimer clock;
    clock.start();
    QByteArray announced;
    while (!announced.contains('\n') && clock.elapsed() < 10000 && server_.waitForReadyRead(int(10000 - clock.elapsed())))
        announced += server_.readAllStandardOutput();
    bool isNumber = false;
    const int number = announced.trimmed().toInt(&isNumber);
    if (!isNumber)
        throw std::runtime_error("Xvfb did not start");
    display_ = QStringLiteral(":%1").arg(number);
    SetKeyboard();
}

// The Polish layout, with F24 on a key of its own: xdotool sends a key missing from the map
// by mapping a spare key for a moment, and a program that reads the event after the mapping
// is undone sees no key at all. The probe key must always arrive.
void XServer::SetKeyboard() const
{
    const QProcessEnvironment env = ClientEnvironment();
    QProcess layout;
    layout.setProcessEnvironment(env);
    layout.start("setxkbmap", {"pl"});
    layout.waitForFinished(5000);

    QProcess dump;
    dump.setProcessEnvironment(env);
    dump.start("xkbcomp", {"-xkb", display_, "-"});
    dump.waitForFinished(5000);
    QString keymap = QString::fromUtf8(dump.readAllStandardOutput());
    const qsizetype symbols = keymap.indexOf(QLatin1String("xkb_symbols"));
    const qsizetype symbolsEnd = keymap.indexOf(QLatin1String("\n};"), symbols);
    if (symbols < 0 || symbolsEnd < 0)
        throw std::runtime_error("the X server's keymap could not be read");
    keymap.insert(symbolsEnd, QLatin1String("\n    key <FK24> { [ F24 ] };"));

    QProcess load;
    load.setProcessEnvironment(env);
    load.start("xkbcomp", {"-w", "0", "-", display_});
    load.write(keymap.toUtf8());
    load.closeWriteChannel();
    if (!load.waitForFinished(5000) || load.exitCode() != 0)
        throw std::runtime_error("the X server's keymap could not be set");
}

XServer::~XServer()
{
    server_.terminate();
    if (!server_.waitForFinished(3000))
        server_.kill();
    server_.waitForFinished(1000);
}

QProcessEnvironment XServer::ClientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    return env;
}

QString XServer::Xdotool(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(ClientEnvironment());
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QImage XServer::Screenshot() const
{
    const QString file = QDir::temp().filePath(QStringLiteral("obrotki-shot-%1-%2.png").arg(getpid()).arg(display_.mid(1)));
    QProcess process;
    process.setProcessEnvironment(ClientEnvironment());
    process.start("import", {"-window", "root", file});
    process.waitForFinished(10000);
    QImage image(file);
    QFile::remove(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

Game::Game(const XServer& x, const std::filesystem::path& workDir, double scale, const QProcessEnvironment& environment,
           const QString& program, const QStringList& arguments)
    : x_(x), scale_(scale), ratio_(scale)
{
    auto env = QProcessEnvironment::systemEnvironment();
    // Remembered settings and the history live beside the game's files, so a restart in the
    // same directory finds them and no test sees another's.
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((workDir / "config").string()));
    env.insert("XDG_STATE_HOME", QString::fromStdString(StateHome(workDir).string()));
    // The locale is that of LANG alone, C.UTF-8 unless a test says otherwise, whatever the
    // environment the tests run in: the language tests show that none makes the game leave Polish.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(variable);
    env.insert("LANG", "C.UTF-8");
    env.insert(environment);
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_SCALE_FACTOR", QString::number(scale));
    // The event lines go beside the working directory, which holds only what the game writes.
    static int games = 0;
    eventsFile_ = QString::fromStdString((workDir.parent_path() / ("obrotki-events-" + std::to_string(getpid()) + "-" +
                                                                    std::to_string(++games) + ".log")).string());
    QFile::remove(eventsFile_);
    env.insert("OBROTKI_TEST_EVENTS", eventsFile_);
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(QString::fromStdString(workDir.string()));
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program.isEmpty() ? QStringLiteral(OBROTKI_BINARY) : program, arguments);
}

Game::~Game()
{
    Kill();
    QFile::remove(eventsFile_);
}

std::string Game::LastEvents() const
{
    const QStringList lines = Events();
    return "; its last event lines:\n" + lines.mid(std::max<qsizetype>(0, lines.size() - 12)).join('\n').toStdString();
}

QStringList Game::Events() const
{
    QFile file(eventsFile_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A line is whole once its newline is there.
    text.truncate(text.lastIndexOf(QLatin1Char('\n')) + 1);
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

template <typename Match>
std::optional<QStringList> Game::WaitForLine(Match match, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QStringList lines = Events();
        for (qsizetype i = eventsSeen_; i < lines.size(); ++i)
            if (match(lines[i])) {
                QStringList passed = lines.mid(eventsSeen_, i + 1 - eventsSeen_);
                eventsSeen_ = i + 1;
                return passed;
            }
        if (clock.elapsed() > timeoutMs || !IsRunning())
            return std::nullopt;
        Pause(10);
    }
}

std::optional<QStringList> Game::WaitForEvent(const QString& line, int timeoutMs)
{
    return WaitForLine([&](const QString& candidate) { return candidate == line; }, timeoutMs);
}

std::optional<QStringList> Game::WaitForEventStarting(const QString& prefix, int timeoutMs)
{
    return WaitForLine([&](const QString& candidate) { return candidate.startsWith(prefix); }, timeoutMs);
}

QStringList Game::Probe(int timeoutMs)
{
    Key(QStringLiteral("F24"));
    std::optional<QStringList> lines = WaitForEvent(QStringLiteral("probe %1").arg(++probes_), timeoutMs);
    if (!lines)
        throw std::runtime_error("the game did not answer the probe" + LastEvents());
    lines->removeLast();
    return *lines;
}

void Game::Kill()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(3000);
}

bool Game::WaitForExit(int timeoutMs) { return process_.waitForFinished(timeoutMs); }

int Game::ExitCode() const
{
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

bool Game::FindClientAgain()
{
    clientOrigin_ = FindClientOrigin();
    return !clientOrigin_.isNull();
}

bool Game::SizeChanged(double size)
{
    scale_ = ratio_ * size;
    Probe(); // the window has been laid out and painted at its new size
    return FindClientAgain();
}

bool Game::WaitForWindow(int timeoutMs)
{
    if (!WaitForEvent(QStringLiteral("painted Form1"), timeoutMs))
        return false;
    const QString pid = QString::number(process_.processId());
    const QStringList ids = x_.Xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "Obrotki 1.0"}).split('\n', Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return false;
    windowId_ = ids.front();
    clientOrigin_ = FindClientOrigin();
    return !clientOrigin_.isNull();
}

QPoint Game::FindClientOrigin() const
{
    // The client area starts where the light green line of the outer frame begins.
    const QStringList geometry = x_.Xdotool({"getwindowgeometry", "--shell", windowId_}).split('\n');
    int x = 0, y = 0;
    for (const QString& line : geometry) {
        if (line.startsWith("X="))
            x = line.mid(2).toInt();
        if (line.startsWith("Y="))
            y = line.mid(2).toInt();
    }
    const QImage screen = x_.Screenshot();
    for (int top = y; top < y + 80 * scale_ && top < screen.height(); ++top)
        if (const QRgb pixel = screen.pixel(x + 300, top); pixel == kOuterFrameLight || pixel == kDarkOuterFrameLight)
            return {x, top};
    return {};
}

void Game::ClickClient(QPoint client, int button)
{
    // The device pixel at the middle of the window pixel: inside it at every scale.
    const auto device = [this](int windowPixel) { return int(std::floor((windowPixel + 0.5) * scale_)); };
    const QPoint screen = clientOrigin_ + QPoint(device(client.x()), device(client.y()));
    x_.Xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y()), "click", QString::number(button)});
}

bool Game::WindowActive(const QString& objectName) const
{
    const QString active = QStringLiteral("active ") + objectName;
    const QString inactive = QStringLiteral("inactive ") + objectName;
    const QStringList lines = Events();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (*line == active || *line == inactive)
            return *line == active;
    return false;
}

void Game::Key(const QString& keys)
{
    x_.Xdotool({"windowfocus", "--sync", windowId_});
    QElapsedTimer clock;
    clock.start();
    while (!WindowActive(QStringLiteral("Form1"))) {
        if (clock.elapsed() > 15000 || !IsRunning())
            throw std::runtime_error("the main window did not become active" + LastEvents());
        Pause(10);
    }
    x_.Xdotool({"key", keys});
}

void Game::Type(const QString& text) { x_.Xdotool({"type", "--delay", "60", text}); }

QImage Game::Client() const { return x_.Screenshot().copy(QRect(clientOrigin_, kClientSize * scale_)); }

QImage Game::SettledClient()
{
    Probe();
    return Client();
}

QPoint JunctionCentre(int n)
{
    const int row = (n - 1) / 8;
    const int col = (n - 1) % 8;
    return {83 + 40 * col + 8, 83 + 40 * row + 8};
}

} // namespace obrotki::e2e
