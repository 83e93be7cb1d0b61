// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry of the history's fault tests: a mount namespace of their own, then a Qt application
// for the SQL driver.
#include "tests/faults/PrivateMounts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    obrotki::test::EnterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
