// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// End-to-end tests on a real X server: a private Xvfb display with a Polish keyboard, the real
// game binary in a temporary working directory, xdotool for the player's hands and screenshots
// read back as images.

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <optional>

namespace obrotki::e2e {

// Runs a command to its end and returns its standard output.
QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000);
// The player's own time (thinking, being away), or one step of a poll inside a deadline.
void Pause(int ms);

// The state folder (XDG_STATE_HOME) of a game run in `workDir`, and the history in it.
inline std::filesystem::path StateHome(const std::filesystem::path& workDir) { return workDir / "state"; }
inline std::filesystem::path HistoryFile(const std::filesystem::path& workDir)
{
    return StateHome(workDir) / "obrotki" / "Historia.db";
}

class XServer {
public:
    explicit XServer(QSize screen = QSize(1024, 768));
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const QString& Display() const { return display_; }
    QImage Screenshot() const;
    QString Xdotool(const QStringList& arguments) const;

private:
    // The test's environment with this server's display, for the X tools the test runs.
    QProcessEnvironment ClientEnvironment() const;
    void SetKeyboard() const;

    QString display_;
    QProcess server_;
};

// The game running in a working directory on a display.
class Game {
public:
    // `scale` is the window scale factor the program runs with (QT_SCALE_FACTOR); `environment`
    // adds to or overrides the test's own environment, e.g. to choose an audio server or LANG
    // (C.UTF-8 unless given; LANGUAGE, LC_ALL and LC_MESSAGES are never passed on). `program`
    // is the game's binary, the one built beside its plug-ins unless given, and `arguments` its
    // command line.
    Game(const XServer& x, const std::filesystem::path& workDir, double scale = 1,
         const QProcessEnvironment& environment = QProcessEnvironment(), const QString& program = QString(),
         const QStringList& arguments = {});
    ~Game();

    bool WaitForWindow(int timeoutMs = 15000);
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    bool WaitForExit(int timeoutMs);
    // The exit code of a program that ended normally; -1 after a crash or a kill.
    int ExitCode() const;
    void Kill();
    // Finds the client area again, after a window manager has framed or moved the window.
    bool FindClientAgain();
    // The game's own size setting was changed to `size` (1 for 100 %): the client area is found
    // again, and clicks and pictures follow it.
    bool SizeChanged(double size);

    // Screen position of the client area's top-left corner (below the menu bar).
    QPoint ClientOrigin() const { return clientOrigin_; }
    QString WindowId() const { return windowId_; }

    // A click of the mouse button (1 left, 3 right) at a point of the client area.
    void ClickClient(QPoint client, int button = 1);
    // Gives the main window the keyboard, waits until the program reports it active (window
    // shortcuts reach only the active window), and presses the keys.
    void Key(const QString& keys);
    void Type(const QString& text);
    // Presses the probe key and waits until the program has handled it, and so every input sent
    // before it; returns the lines reported since the last wait (the probe's own line left out).
    QStringList Probe(int timeoutMs = 15000);

    // The lines the program reported (see app/TestEvents.h), one event each.
    QStringList Events() const;
    // Waits for a line equal to `line` among those after the last one waited for; the lines in
    // between are passed over. Returns the lines passed over and the line, or nothing when the
    // deadline passed (a failure).
    std::optional<QStringList> WaitForEvent(const QString& line, int timeoutMs = 15000);
    // As WaitForEvent, for the first line that starts with `prefix`.
    std::optional<QStringList> WaitForEventStarting(const QString& prefix, int timeoutMs = 15000);

    // The screen, cut to the client area: 632 x 463 at 100 %, times the scale.
    QImage Client() const;
    // The client area once the program has handled and painted all input sent before (the probe).
    QImage SettledClient();
    // Whether the window of that object name is active by the last event lines about it.
    bool WindowActive(const QString& objectName) const;

private:
    // The last event lines, for a failure's message.
    std::string LastEvents() const;
    QPoint FindClientOrigin() const;
    template <typename Match>
    std::optional<QStringList> WaitForLine(Match match, int timeoutMs);

    const XServer& x_;
    QProcess process_;
    QString windowId_;
    QPoint clientOrigin_;
    double scale_; // device pixels per pixel of the 100 % layout
    double ratio_; // the window scale factor the program runs with
    QString eventsFile_;
    qsizetype eventsSeen_ = 0; // the lines the waits have gone past
    int probes_ = 0;
};

// The junction button of junction n in client coordinates (its centre).
QPoint JunctionCentre(int n);

} // namespace obrotki::e2e
