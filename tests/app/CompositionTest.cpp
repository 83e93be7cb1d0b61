// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program put together shows what the game signals: the history's notice in its own box,
// and an error that ended a timed phase in the default error report, after which the game goes
// on.

#include "app/Composition.h"
#include "history/HistoryHome.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace obrotki {
namespace {

constexpr int kJunction = 12; // the one junction of every board: three clockwise turns solve it

// The open message box named `objectName`, once one is open.
QMessageBox* WaitForBox(const QString& objectName)
{
    QMessageBox* found = nullptr;
    [[maybe_unused]] const bool opened = QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == objectName && widget->isVisible())
                found = qobject_cast<QMessageBox*>(widget);
        return found != nullptr;
    });
    return found;
}

void CloseBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->close();
}

class ProgramComposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kJunction}));
        // The timed phases at a twentieth of their length, read when the game is made.
        qputenv("OBROTKI_TIME_SCALE", "0.05");
        program = std::make_unique<Composition>();
        qunsetenv("OBROTKI_TIME_SCALE");
        program->MainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->MainWindow()));
    }
    void TearDown() override
    {
        CloseBoxes();
        program.reset();
        QFile::remove(HistoryFilePath());
    }
    Game& TheGame() { return program->TheGame(); }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    std::unique_ptr<Composition> program;
};

TEST_F(ProgramComposition, TheHistorysNoticeOpensItsBox)
{
    // A history that is no database is set aside when the first solved board is recorded.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(HistoryFilePath()).absolutePath()));
    QFile damaged(HistoryFilePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    TheGame().Controller().PlayPracticeBoard(1, 4242);
    for (int turn = 0; turn < 3; ++turn)
        TheGame().Controller().JunctionClick(kJunction);

    QMessageBox* box = WaitForBox(QStringLiteral("HistoryNotice"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Historia");
    EXPECT_TRUE(box->text().startsWith("Plik historii był uszkodzony.")) << box->text().toStdString();
}

// Throws when the round enters the phase after the pause that starts a game.
class FailingListener : public RoundEvents {
public:
    void PhaseChanged(Phase phase) override
    {
        if (phase == Phase::Playing && armed) {
            armed = false;
            throw std::runtime_error("the listener failed");
        }
    }
    bool armed = true;
};

TEST_F(ProgramComposition, AnErrorThatEndsATimedPhaseIsReportedAndTheGameGoesOn)
{
    FailingListener listener;
    const RoundEventRelay::Subscription subscription(TheGame().Events(), listener);
    ASSERT_EQ(TheGame().Controller().StartNewGame("Ola"), StartOutcome::Started);
    ASSERT_EQ(TheGame().State().phase, Phase::NewGamePause);

    QMessageBox* box = WaitForBox(QStringLiteral("ErrorReport"));
    ASSERT_NE(box, nullptr) << "the end of the pause is reported";
    EXPECT_EQ(box->text(), "the listener failed");
    EXPECT_FALSE(listener.armed);

    box->close();
    TheGame().Controller().PlayPracticeBoard(1, 4242);
    EXPECT_EQ(TheGame().State().phase, Phase::Playing) << "the game takes commands after the report";
}

} // namespace
} // namespace obrotki
