// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Another copy of the game in the middle of a save: a process of its own (the fault probe) that
// holds the roster's lock from its construction until the test lets it go or it is destroyed.

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace obrotki::test {

class LockHolder {
public:
    static constexpr int kAnswerTimeoutMs = 10000;

    LockHolder()
    {
        process_.start(OBROTKI_FAULT_PROBE, {"hold-lock"});
        EXPECT_TRUE(process_.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && clock.elapsed() < kAnswerTimeoutMs)
            process_.waitForReadyRead(100);
        EXPECT_EQ(process_.readLine().trimmed().toStdString(), "held");
    }
    ~LockHolder()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kAnswerTimeoutMs))
            process_.kill();
        process_.waitForFinished();
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Lets the lock go `milliseconds` after this call.
    void ReleaseAfter(int milliseconds)
    {
        process_.write(QStringLiteral("release-after %1\n").arg(milliseconds).toUtf8());
        process_.waitForBytesWritten(kAnswerTimeoutMs);
    }

private:
    QProcess process_;
};

} // namespace obrotki::test
