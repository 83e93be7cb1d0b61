// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The looks of the windows on a light and on a dark desktop, measured from their pixels: every
// label, menu item and text of the main window, the statistics, the help, the board sets, the
// board's code and a message box. In the dark look
// each text has a contrast of at least 4.5:1 against what lies behind it; in the classic look no
// text is harder to read on a dark desktop than on a light one, and on a light desktop the
// classic look keeps the desktop's colours.

#include "draw/Palette.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/DesktopPalettes.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextContrast.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/Theme.h"
#include "ui/windows/BoardSetsWindow.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace obrotki {
namespace {

constexpr double kLeastDarkContrast = 4.5; // WCAG AA for text

using test::DarkDesktop;

using test::TextContrast;

// What each text of a window shows, by a name that is the same in every look.
using Contrasts = std::map<std::string, double>;

// The labels and the text fields of `window` (inside the fields' frames).
void MeasureLabels(QWidget& window, const std::string& prefix, Contrasts& out)
{
    const QImage picture = window.grab().toImage();
    int unnamed = 0; // a text without a name of its own is named by its order, the same in every look
    const auto measure = [&](QWidget& widget, const QString& text, int inset) {
        if (!widget.isVisibleTo(&window) || text.isEmpty() || !widget.isEnabled())
            return;
        const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
        const QString name = widget.objectName().isEmpty() ? QStringLiteral("#%1").arg(++unnamed) : widget.objectName();
        out[prefix + name.toStdString()] = TextContrast(picture, area.adjusted(inset, inset, -inset, -inset));
    };
    for (QLabel* label : window.findChildren<QLabel*>())
        measure(*label, label->text(), 0);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        measure(*field, field->text(), 3);
}

void MeasureMenu(QMenu& menu, Contrasts& out)
{
    menu.popup(QPoint(0, 0));
    const QImage picture = menu.grab().toImage();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        out["menu " + action->text().toStdString()] = TextContrast(picture, menu.actionGeometry(action));
        if (action->menu())
            MeasureMenu(*action->menu(), out);
    }
    menu.hide();
}

void MeasureMainWindow(TForm1& window, Contrasts& out)
{
    MeasureLabels(window, "main ", out);
    const QImage picture = window.grab().toImage();
    QMenuBar& bar = *window.menuBar();
    for (QAction* action : bar.actions()) {
        const QRect area(bar.mapTo(&window, bar.actionGeometry(action).topLeft()), bar.actionGeometry(action).size());
        out["bar " + action->text().toStdString()] = TextContrast(picture, area);
        if (action->menu())
            MeasureMenu(*action->menu(), out);
    }
}

void MeasureStatistics(TFStat& statistics, Contrasts& out)
{
    MeasureLabels(statistics, "statistics ", out);
    const QImage picture = statistics.grab().toImage();
    const StringGrid& grid = *statistics.Grid;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            if (grid.Cell(column, row).isEmpty())
                continue;
            // The header's cells are bevelled: their edges are no text.
            const QRect cell = grid.CellRect(column, row).adjusted(2, 2, -2, -2);
            out["grid " + grid.Cell(column, row).toStdString()] =
                TextContrast(picture, QRect(grid.mapTo(&statistics, cell.topLeft()), cell.size()));
        }
    }
}

void MeasureHelp(TForm2& help, Contrasts& out)
{
    MeasureLabels(help, "help ", out);
    const QImage picture = help.grab().toImage();
    QWidget& text = *help.Memo1->viewport();
    out["help text"] = TextContrast(picture, QRect(text.mapTo(&help, QPoint(0, 0)), text.size()));
}

class ThemeContrast : public ::testing::Test {
protected:
    ~ThemeContrast() override
    {
        QApplication::setPalette(original);
        SetActiveTheme(Theme::Classic);
    }

    // Every text of the windows on `desktop` in the look `choice`, the round panels shown.
    Contrasts Measure(const QPalette& desktop, ThemeChoice choice)
    {
        QApplication::setPalette(desktop);
        ApplyTheme(choice, desktop);
        Game game{std::make_unique<test::FakeRound>()};
        TForm1 window(game);
        window.show();
        window.Wylosujplansz1->trigger();
        Contrasts contrasts;
        MeasureMainWindow(window, contrasts);
        window.Statystyka1->trigger();
        MeasureStatistics(window.StatisticsWindow(), contrasts);
        window.StatisticsWindow().hide();
        window.HelpWindow().Present();
        MeasureHelp(window.HelpWindow(), contrasts);
        window.HelpWindow().hide();
        window.Zestawyplansz1->trigger();
        MeasureLabels(window.BoardSetsWindow(), "board sets ", contrasts);
        window.BoardSetsWindow().hide();
        window.KodPlanszy1->trigger();
        auto* code = window.findChild<QDialog*>(QStringLiteral("ScrambleCodeDialog"));
        EXPECT_NE(code, nullptr);
        if (code) {
            MeasureLabels(*code, "board code ", contrasts);
            code->reject();
        }
        QMessageBox* box = OpenMessageBox(&window, QStringLiteral("Obrotki"), QStringLiteral("Komunikat"), "Message");
        MeasureLabels(*box, "message box ", contrasts);
        box->close();
        return contrasts;
    }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    const QPalette original = QApplication::palette();
    const QPalette light = LightDesktopPalette();
};

TEST_F(ThemeContrast, TheDarkLookKeepsEveryTextReadableOnEveryDesktop)
{
    test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({}));
    for (const auto& [desktopName, desktop] : {std::pair{"light", light}, std::pair{"dark", DarkDesktop()}}) {
        const Contrasts contrasts = Measure(desktop, ThemeChoice::Dark);
        ASSERT_GT(contrasts.size(), 40u) << "the windows' texts were found";
        for (const auto& [text, contrast] : contrasts)
            EXPECT_GE(contrast, kLeastDarkContrast) << text << " on the " << desktopName << " desktop";
    }
}

TEST_F(ThemeContrast, TheClassicLookIsNoHarderToReadOnADarkDesktop)
{
    test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({}));
    const Contrasts onLight = Measure(light, ThemeChoice::Classic);
    const Contrasts onDark = Measure(DarkDesktop(), ThemeChoice::Classic);
    ASSERT_EQ(onDark.size(), onLight.size());
    for (const auto& [text, contrast] : onLight) {
        ASSERT_TRUE(onDark.count(text)) << text;
        EXPECT_GE(onDark.at(text), contrast) << text;
    }
}

// What each choice shows on each desktop, and that a light desktop keeps its own colours in
// the classic look, whatever they are.
TEST(ThemeChoiceLook, EachChoiceShowsItsLookOnEachDesktop)
{
    QPalette breeze = LightDesktopPalette(); // another light desktop, a little bluer
    breeze.setColor(QPalette::Window, QColor(0xEF, 0xF0, 0xF1));
    breeze.setColor(QPalette::Button, QColor(0xEF, 0xF0, 0xF1));
    breeze.setColor(QPalette::WindowText, QColor(0x23, 0x26, 0x27));
    struct Case { const char* what; ThemeChoice choice; QPalette desktop; Theme theme; bool replaced; };
    const Case cases[] = {
        {"classic, light", ThemeChoice::Classic, LightDesktopPalette(), Theme::Classic, false},
        {"classic, breeze", ThemeChoice::Classic, breeze, Theme::Classic, false},
        {"classic, dark", ThemeChoice::Classic, DarkDesktop(), Theme::Classic, true},
        {"dark, light", ThemeChoice::Dark, LightDesktopPalette(), Theme::Dark, true},
        {"desktop, light", ThemeChoice::Desktop, breeze, Theme::Classic, false},
        {"desktop, dark", ThemeChoice::Desktop, DarkDesktop(), Theme::Dark, true},
    };
    for (const Case& c : cases) {
        const ThemeLook look = LookFor(c.choice, c.desktop);
        EXPECT_EQ(look.theme, c.theme) << c.what;
        EXPECT_EQ(look.replacesDesktop, c.replaced) << c.what;
        const QPalette expected = !c.replaced ? c.desktop
                                  : c.theme == Theme::Dark ? DarkApplicationPalette()
                                                           : LightDesktopPalette();
        EXPECT_TRUE(look.palette.isCopyOf(expected) || look.palette == expected) << c.what;
    }
}

TEST(ThemeChoiceLook, TheSettingsCodeRoundTripsAndAnUnknownOneIsClassic)
{
    for (ThemeChoice choice : {ThemeChoice::Classic, ThemeChoice::Dark, ThemeChoice::Desktop})
        EXPECT_EQ(ThemeFromCode(ThemeCode(choice)), choice);
    for (const char* code : {"", "Dark", "night", "1"})
        EXPECT_EQ(ThemeFromCode(QString::fromLatin1(code)), ThemeChoice::Classic) << code;
}

} // namespace
} // namespace obrotki
