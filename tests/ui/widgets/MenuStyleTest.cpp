// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus at the window's scale: a check mark, a radio mark and a submenu's arrow grow with
// the scale as the text does, read back from the pixels of the menu as it is drawn; at 100 %
// the menu is drawn as the toolkit draws it.

#include "ui/scale/LayoutScale.h"
#include "ui/widgets/MenuStyle.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace obrotki {
namespace {

// The bounds of what is drawn in `area` of `picture` in another colour than the area's most
// common one, its background.
QRect DrawnWithin(const QImage& picture, const QRect& area)
{
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(background))
            background = count.key();
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

// A menu of the main window with an item of each kind of mark, and no text that would mingle
// with the marks.
class ScaledMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu = new QMenu(&window);
        checked = menu->addAction(QString());
        checked->setCheckable(true);
        checked->setChecked(true);
        auto* group = new QActionGroup(menu);
        chosen = menu->addAction(QString());
        chosen->setCheckable(true);
        chosen->setActionGroup(group);
        chosen->setChecked(true);
        submenu = menu->addMenu(QString())->menuAction();
        submenu->menu()->addAction(QStringLiteral("100 %"));
        SetLayoutFont(*menu, QApplication::font(menu));
        DrawAtItsScale(*menu);
    }
    void TearDown() override { menu->hide(); }

    // What each item shows at `scale`, the menu drawn as it opens.
    std::map<std::string, QRect> Marks(double scale)
    {
        SetLayoutScale(window, scale);
        menu->popup(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage picture = menu->grab().toImage();
        std::map<std::string, QRect> marks;
        for (const auto& [name, action] : {std::pair{"check mark", checked}, {"radio mark", chosen}, {"arrow", submenu}})
            marks[name] = DrawnWithin(picture, menu->actionGeometry(action));
        menu->hide();
        return marks;
    }

    QWidget window;
    QMenu* menu = nullptr;
    QAction* checked = nullptr;
    QAction* chosen = nullptr;
    QAction* submenu = nullptr;
};

TEST_F(ScaledMenu, DrawsItsMarksAndArrowsAtTheScale)
{
    const std::map<std::string, QRect> at100 = Marks(1);
    for (const double scale : {1.5, 2.0}) {
        const std::map<std::string, QRect> scaled = Marks(scale);
        for (const auto& [name, mark] : at100) {
            SCOPED_TRACE(name + " at " + std::to_string(scale));
            ASSERT_FALSE(mark.isEmpty());
            // A length drawn at the scale is rounded to whole pixels at each of its two ends.
            EXPECT_NEAR(scaled.at(name).width(), mark.width() * scale, 2);
            EXPECT_NEAR(scaled.at(name).height(), mark.height() * scale, 2);
        }
    }
}

// At 100 % the style only hands the drawing on: the same pixels as a menu of the toolkit's own.
TEST_F(ScaledMenu, At100PercentIsDrawnAsTheToolkitDrawsIt)
{
    QMenu plain;
    for (QAction* action : menu->actions())
        plain.addAction(action);
    SetLayoutScale(window, 1);
    for (QMenu* shown : {menu, &plain}) {
        shown->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    EXPECT_EQ(menu->grab().toImage(), plain.grab().toImage());
    plain.hide();
}

} // namespace
} // namespace obrotki
