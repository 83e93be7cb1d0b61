// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays the embedded WAV sounds. A sound plays from memory through one audio sink while the
// program goes on; starting another sound cuts the one still playing short. Nothing is
// reported: without an audio device the sounds are simply not heard.

#include <QObject>
#include <QString>
#include <QTimer>

class QAudioSink;

namespace obrotki {

class WavePlayer : public QObject {
    Q_OBJECT

public:
    explicit WavePlayer(QObject* parent = nullptr);
    ~WavePlayer() override;

    // Starts the WAV file at resourcePath (e.g. ":/sounds/Ruch.wav") and returns at once with
    // the sound's duration in milliseconds, taken from the file's header; 0 when there is no
    // such resource or it is not a PCM wave file. A caller that wants to wait for the end of
    // the sound waits that long itself.
    int Play(const QString& resourcePath);

private:
    void Stop();

    QAudioSink* sink_ = nullptr;
    // Ends the sink once its sound, the silent tail and the device's latency have passed.
    QTimer release_;
};

} // namespace obrotki
