// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as a native Wayland client, under a headless weston: it starts without a platform
// warning, and the help and statistics windows open at their places against the main window,
// which Wayland does not let a program choose for its own top-level windows.

#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/TempDir.h"
#include "ui/main/Glowne.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Runs the game's windows, and then the built program, as Wayland clients of a private weston.
// main starts the compositor, points the environment at it, installs the message handler and only
// then creates the application, because Qt picks its platform at that moment. Messages collected
// in this list are checked after each fixture test. The list is never emptied, so one warning also
// fails the fixture tests that follow. The separate program does not share the list; its standard
// error is read instead.
QStringList warnings;

// Keeps whatever is more serious than debug and info. It replaces Qt's default output, so these
// messages appear only when TearDown reports them.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

// A private headless weston for the whole test program.
class Compositor {
public:
    // Returns true once clients can connect. A started process is not enough, so it looks for the
    // socket file every 50 ms, for about ten seconds at most.
    bool Start()
    {
        if (!runtime_.isValid())
            return false;
        // The runtime directory must be accessible to its owner alone.
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set before weston starts, which inherits it and puts its socket there; the Qt clients
        // later look in the same directory.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        weston_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        weston_.start("weston", {"--backend=headless-backend.so", "--socket=wl-obrotki", "--width=1280",
                                 "--height=1024", "--idle-time=0"});
        if (!weston_.waitForStarted(5000))
            return false;
        for (int waited = 0; waited < 10000; waited += 50) {
            if (QFileInfo::exists(runtime_.filePath("wl-obrotki")))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // Asks weston to end and kills it if it is still running after three seconds. The process goes
    // before the directory, which is declared first.
    ~Compositor()
    {
        weston_.terminate();
        if (!weston_.waitForFinished(3000))
            weston_.kill();
    }

private:
    QTemporaryDir runtime_;
    QProcess weston_;
};

class Wayland : public testing::Test {
protected:
    // The board file is written before the main window is built. Waiting for exposure makes sure
    // the compositor really shows the window before a test uses it.
    void SetUp() override
    {
        obrotki::test::WriteBoardFile("Plansze.dat", *obrotki::test::ColourfulBoards({28}));
        window = std::make_unique<obrotki::TForm1>(game);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Runs while the window still exists, so a warning raised by its destruction is seen only by a
    // later test.
    void TearDown() override { EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString(); }

    // Where a widget of the window's client shows, from the window's outer top-left corner.
    QPoint FromFrame(const QWidget& widget) const
    {
        // Adds the client area's offset within the frame. With a title bar 30 pixels high, a
        // widget at (420, 195) in the client area gives (420, 225).
        return widget.mapTo(window.get(), QPoint(0, 0)) + window->geometry().topLeft() -
               window->frameGeometry().topLeft();
    }

    obrotki::test::ScopedWorkDir dir;
    obrotki::Game game{std::make_unique<obrotki::test::FakeRound>()};
    std::unique_ptr<obrotki::TForm1> window;
};

TEST_F(Wayland, TheGameRunsNatively)
{
    // Rules out a fallback to another platform plugin, which would make the other checks here
    // pointless.
    EXPECT_EQ(QGuiApplication::platformName(), "wayland");
    window->Wylosujplansz1->trigger();
    EXPECT_EQ(game.State().phase, obrotki::Phase::Playing);
}

TEST_F(Wayland, HelpAndStatisticsOpenAtTheirPlacesAgainstTheMainWindow)
{
    struct Case { const char* name; std::function<QDialog&()> open; QPoint offset; };
    // Each callback triggers the menu handler and returns the dialog it opened, so the loop can
    // treat both windows alike.
    const Case cases[] = {
        {"help", [&]() -> QDialog& { window->Oprogramie1Click(); return window->HelpWindow(); },
         obrotki::TForm2::kOffsetFromMainWindow},
        {"statistics", [&]() -> QDialog& { window->Statystyka1Click(); return window->StatisticsWindow(); },
         obrotki::TFStat::kOffsetFromMainWindow},
    };
    for (const Case& c : cases) {
        QDialog& dialog = c.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); })) << c.name;
        EXPECT_EQ(FromFrame(dialog), c.offset) << c.name;
        // The main window's own picture holds the dialog's whole picture at that place.
        const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // mapTo needs the main window to be an ancestor of the dialog. Both pictures are brought
        // to one pixel format, so the comparison depends on colours alone.
        const QRect place(dialog.mapTo(window.get(), QPoint(0, 0)), dialog.size());
        EXPECT_EQ(picture.copy(place), dialog.grab().toImage().convertToFormat(QImage::Format_RGB32)) << c.name;
        // Keys go to the dialog: Escape closes it, and the main window's shortcuts wait.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F4);
        // The game has not been started in this test, so a Playing phase could come only from the
        // key just sent.
        EXPECT_NE(game.State().phase, obrotki::Phase::Playing) << c.name << ": F4 reached the main window";
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

// The real program under the compositor: it starts and says nothing about its platform.
TEST(WaylandProgram, StartsWithoutAPlatformWarning)
{
    obrotki::test::ScopedWorkDir dir;
    obrotki::test::WriteBoardFile("Plansze.dat", *obrotki::test::ColourfulBoards({28}));
    QProcess game;
    game.setWorkingDirectory(QDir::currentPath());
    const QString events = QDir::current().filePath(QStringLiteral("events.log"));
    // Includes the variables main has set, so the program joins the same compositor.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OBROTKI_TEST_EVENTS"), events);
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(OBROTKI_BINARY), {});
    ASSERT_TRUE(game.waitForStarted(5000));
    // Reopens the file on each poll, since it may not exist yet. The line end in the search text
    // makes sure the whole line has been written.
    const auto painted = [&] {
        QFile file(events);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("painted Form1\n");
    };
    // Not an assertion that stops the test: the program must still be killed and its output read.
    EXPECT_TRUE(QTest::qWaitFor(painted, 15000)) << "the main window is painted";
    EXPECT_EQ(game.state(), QProcess::Running) << "the game ended";
    game.kill();
    // Waits for the process to end, so its error output is complete when read.
    game.waitForFinished(3000);
    QString said = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last, after the application has disconnected.
    Compositor compositor;
    if (!compositor.Start()) {
        std::fprintf(stderr, "weston did not start: the Wayland tests cannot run\n");
        return 1;
    }
    qputenv("WAYLAND_DISPLAY", "wl-obrotki");
    qputenv("QT_QPA_PLATFORM", "wayland");
    // Temporary folders keep the user's own settings and state out of the tests; like the
    // compositor, they outlive the application.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    // Installed before the application exists, so warnings from loading the platform are caught
    // too.
    qInstallMessageHandler(CollectWarnings);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
