// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale the controls draw at, as the layout keeps it on their windows: always the layout's
// own, in every kind of window the game shows, and the keyboard's ring placed around its button
// at every scale.
#include "draw/Scale.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ControlScale.h"
#include "ui/widgets/Widgets.h"

#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace obrotki {
namespace {

TEST(ControlScale, IsTheLayoutsScaleInEveryKindOfWindow)
{
    QWidget root;
    auto* inRoot = new QWidget(new QWidget(&root));
    auto* laidOut = new QDialog(&root); // a secondary window laid out at its owner's scale
    FixSize(*laidOut, {100, 50});
    auto* inLaidOut = new QWidget(laidOut);
    auto* ownWindow = new QWidget(&root, Qt::Window); // a window at 100 % whatever its owner's scale
    auto* inOwnWindow = new QWidget(ownWindow);
    auto* overlay = new QDialog(&root); // a secondary window shown inside the main window
    SetLayoutFont(*overlay, QFont());
    auto* inOverlay = new QWidget(overlay);

    struct Case { const char* name; QWidget* widget; bool followsRoot; };
    const Case cases[] = {
        {"the main window", &root, true},          {"a control of the main window", inRoot, true},
        {"a laid out window", laidOut, true},      {"a control of a laid out window", inLaidOut, true},
        {"a window of its own", ownWindow, false}, {"a control of a window of its own", inOwnWindow, false},
        {"an overlay", overlay, true},             {"a control of an overlay", inOverlay, true},
    };
    const auto check = [&](double scale, const std::string& when) {
        for (const Case& c : cases) {
            EXPECT_EQ(ControlScale(*c.widget), c.followsRoot ? scale : 1) << c.name << " " << when;
            EXPECT_EQ(ControlScale(*c.widget), LayoutScale(*c.widget)) << c.name << " " << when;
        }
    };
    check(1, "before any scale is set");
    for (const double scale : {1.5, 2.0, 1.25, 1.0}) {
        SetLayoutScale(root, scale);
        check(scale, "at " + std::to_string(scale));
    }
    SetLayoutScale(root, 2);
    overlay->setParent(&root, Qt::Widget);
    check(2, "once the overlay lies inside the main window");
    auto* lateWindow = new QDialog(&root);
    auto* inLateWindow = new QWidget(lateWindow);
    FixSize(*lateWindow, {10, 10});
    EXPECT_EQ(ControlScale(*inLateWindow), 2) << "a window laid out after the scale was set";
    SetLayoutScale(root, 3);
    EXPECT_EQ(ControlScale(*inLateWindow), 3);
    check(3, "at 3");
}

// The ring stays around its button when the layout's scale changes, shown or hidden meanwhile.
TEST(JunctionCursor, SurroundsItsButtonAtEveryScale)
{
    QWidget root;
    root.resize(400, 400);
    auto* button = new JunctionButton(&root, "P1");
    Place(*button, JunctionButton::Spot(2));
    auto* cursor = new JunctionCursor(&root);
    root.show();
    cursor->Surround(*button);
    cursor->show();
    const auto ringAt = [&](double scale) {
        const int margin = ScaledLength(JunctionCursor::kMargin, scale);
        return button->geometry().adjusted(-margin, -margin, margin, margin);
    };
    EXPECT_EQ(cursor->geometry(), ringAt(1));
    for (const double scale : {2.0, 1.5, 3.0, 1.0, 1.25}) {
        SetLayoutScale(root, scale);
        EXPECT_EQ(button->geometry().topLeft(), QPoint(ScaledLength(123, scale), ScaledLength(83, scale)));
        EXPECT_EQ(cursor->geometry(), ringAt(scale)) << "at " << scale;
    }
    root.hide();
    SetLayoutScale(root, 2);
    root.show();
    EXPECT_EQ(cursor->geometry(), ringAt(2)) << "the scale changed while the window was hidden";
    auto* other = new JunctionButton(&root, "P2");
    Place(*other, JunctionButton::Spot(11));
    other->show();
    cursor->Surround(*other);
    SetLayoutScale(root, 1);
    EXPECT_EQ(cursor->geometry(), other->geometry().adjusted(-4, -4, 4, 4)) << "the ring follows the button it is around";
}

} // namespace
} // namespace obrotki
