// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry of the history's fault tests: a mount namespace of their own, then a Qt application
// for the SQL driver.
#include "tests/faults/PrivateMounts.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    obrotki::test::EnterPrivateMountNamespace();
    QTemporaryDir state; // the history's own folder stays out of the user's directory
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
