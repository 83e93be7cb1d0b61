// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays embedded sounds through WavePlayer in a process of its own, so that each test chooses
// the audio server through the environment and the player's audio back end starts afresh.
// Usage: wave_player_probe [--wait] step...
// A step is a resource path, played at once, or +N, which lets N milliseconds pass. Prints what
// Play returns for each path, one line each; with --wait it then stays until the last sound
// has had time to play out. It ends as the game does, through ExitAfterSounds.

#include "sound/SoundPlayer.h"
#include "sound/WavePlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kPlayOutMs = 1200; // the silent tail and the device's latency, with room to spare

void Pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

int RunSteps(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool wait = arguments.removeAll(QStringLiteral("--wait")) > 0;

    obrotki::WavePlayer player;
    int lastDuration = 0;
    for (const QString& step : arguments) {
        if (step.startsWith(QLatin1Char('+'))) {
            Pause(step.mid(1).toInt());
            continue;
        }
        lastDuration = player.Play(step);
        std::printf("%d\n", lastDuration);
        std::fflush(stdout);
    }
    if (!wait)
        return 0;
    QTimer::singleShot(lastDuration + kPlayOutMs, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    obrotki::ExitAfterSounds(RunSteps(argc, argv));
}
