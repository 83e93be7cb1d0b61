// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's dialogs and message boxes in the main window's face, at the size of the windows,
// in both looks; a window that sets its own font keeps it.

#include "draw/Palette.h"
#include "draw/Typeface.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/main/Glowne.h"
#include "ui/scale/DialogFace.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Theme.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace obrotki {
namespace {

// Opens message boxes and the board code dialog over a shown main window and compares their fonts
// with the game's font scaled to the chosen size. While the fixture lives, its DialogFace is an
// event filter on the application, so the dialogs the test opens pass through it. The test steps
// through two looks and two sizes, and ExpectGameFace does the comparing. Palette and theme belong
// to the whole process, so the destructor puts them back.
class DialogFaceTest : public ::testing::Test {
protected:
    DialogFaceTest() { qApp->installEventFilter(&face); }
    ~DialogFaceTest() override
    {
        qApp->removeEventFilter(&face);
        QApplication::setPalette(original);
        SetActiveTheme(Theme::Classic);
    }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    // Read while the fixture is built, before the test applies a look, so the destructor has the
    // untouched palette to put back.
    const QPalette original = QApplication::palette();
    DialogFace face;
};

// The face the main window's texts are drawn in, at `scale`.
void ExpectGameFace(const QWidget& widget, double scale, const std::string& what)
{
    const QFont expected = ScaledFont(ObrotkiFont(), scale);
    EXPECT_EQ(widget.font().family(), expected.family()) << what;
    EXPECT_EQ(widget.font().pixelSize(), expected.pixelSize()) << what;
}

TEST_F(DialogFaceTest, DialogsAndMessageBoxesShowTheGamesFaceAtTheWindowsSizeInEveryLook)
{
    test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({}));
    for (ThemeChoice look : {ThemeChoice::Classic, ThemeChoice::Dark}) {
        ApplyTheme(look, original);
        Game game{std::make_unique<test::FakeRound>()};
        TForm1 window(game);
        window.show();
        window.Wylosujplansz1->trigger();
        // Taken before the sizes change; the comparison after the loop is made at 100 % again, so
        // it shows whether the way through 200 % left this font alone.
        const QFont statistics = window.StatisticsWindow().font();
        for (const auto& [size, scale] : {std::pair{window.Rozmiar100, 1.0}, std::pair{window.Rozmiar200, 2.0}}) {
            size->trigger();
            const std::string at = (look == ThemeChoice::Dark ? "dark, " : "classic, ") + std::to_string(scale);
            QMessageBox* box = OpenMessageBox(&window, QStringLiteral("Obrotki"), QStringLiteral("Komunikat"), "Message");
            ExpectGameFace(*box, scale, "message box, " + at);
            // The text of a message box sits in child labels with fonts of their own, so the box's
            // font alone would not prove the text right.
            for (const QLabel* label : box->findChildren<QLabel*>())
                ExpectGameFace(*label, scale, "message box text, " + at);
            box->close();
            window.KodPlanszy1->trigger();
            auto* code = window.findChild<QDialog*>(QStringLiteral("ScrambleCodeDialog"));
            ASSERT_NE(code, nullptr);
            ExpectGameFace(*code, scale, "board code, " + at);
            code->reject();
            // Deleted at once, so that the next findChild by this name cannot return the dialog of
            // this round.
            delete code;
        }
        window.Rozmiar100->trigger();
        window.Statystyka1->trigger();
        EXPECT_EQ(window.StatisticsWindow().font(), statistics) << "the statistics keep their own font";
        window.StatisticsWindow().hide();
    }
}

} // namespace
} // namespace obrotki
