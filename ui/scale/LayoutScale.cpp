// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scale/LayoutScale.h"

#include "draw/Scale.h"
#include "draw/Typeface.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>

namespace obrotki {

namespace {

// Dynamic properties of the widgets: the scale set on a root, and what was placed at 100 %.
constexpr char kScaleProperty[] = "obrotkiLayoutScale";
constexpr char kGeometryProperty[] = "obrotkiGeometry100";
constexpr char kFixedSizeProperty[] = "obrotkiFixedSize100";
constexpr char kFontProperty[] = "obrotkiFont100";

// Largest first, because FittingScale takes the first entry that fits; a new scale must keep this
// order.
constexpr std::array kFittingScales{3.0, 2.5, 2.25, 2.0, 1.75, 1.5, 1.25, 1.0};

QRect Scaled(const QRect& at100, double scale)
{
    return QRect(ScaledLength(at100.x(), scale), ScaledLength(at100.y(), scale), ScaledLength(at100.width(), scale),
                 ScaledLength(at100.height(), scale));
}

QSize Scaled(const QSize& at100, double scale)
{
    return QSize(ScaledLength(at100.width(), scale), ScaledLength(at100.height(), scale));
}

// A geometry recorded by Place does not count: a window that was only placed keeps scale 1,
// whatever its owner's scale.
bool IsLaidOutHere(const QWidget& widget)
{
    return widget.property(kFixedSizeProperty).isValid() || widget.property(kFontProperty).isValid();
}

// Keeps the scale of a window for its controls (draw/Scale.h): where they read it, it is always
// what LayoutScale says. A window laid out here keeps it from then on, as it follows its owner.
void KeepForControls(QWidget& widget)
{
    if (widget.property(kControlScaleProperty).isValid() || (widget.isWindow() && IsLaidOutHere(widget)))
        widget.setProperty(kControlScaleProperty, LayoutScale(widget));
}

// Works from the font recorded at 100 %, not from the current one, so repeated changes of scale do
// not add up.
void ApplyFont(QWidget& widget)
{
    const QVariant font = widget.property(kFontProperty);
    if (font.isValid())
        widget.setFont(ScaledFont(font.value<QFont>(), LayoutScale(widget))); // text drawn by Qt at its size
}

// The fixed size goes first because setGeometry keeps to the widget's size limits: limits left
// from the old scale would clip the new size. Where both are recorded, the fixed size decides the
// size and the geometry the position.
void ApplyGeometry(QWidget& widget)
{
    const double scale = LayoutScale(widget);
    if (const QVariant size = widget.property(kFixedSizeProperty); size.isValid())
        widget.setFixedSize(Scaled(size.toSize(), scale));
    if (const QVariant geometry = widget.property(kGeometryProperty); geometry.isValid())
        widget.setGeometry(Scaled(geometry.toRect(), scale));
}

} // namespace

// FitScreen has no scale of its own and gives 1 here; ShowAtSize works it out from the screen
// instead.
double ScaleOf(SizeSetting setting)
{
    switch (setting) {
    case SizeSetting::Percent150:
        return 1.5;
    case SizeSetting::Percent200:
        return 2;
    case SizeSetting::Percent100:
    case SizeSetting::FitScreen:
        break;
    }
    return 1;
}

QString SizeCode(SizeSetting setting)
{
    switch (setting) {
    case SizeSetting::Percent150:
        return QStringLiteral("150");
    case SizeSetting::Percent200:
        return QStringLiteral("200");
    case SizeSetting::FitScreen:
        return QStringLiteral("fit");
    case SizeSetting::Percent100:
        break;
    }
    return QStringLiteral("100");
}

// An unknown or empty code gives 100 %, just as "100" does.
SizeSetting SizeFromCode(const QString& code)
{
    for (const SizeSetting setting : {SizeSetting::Percent150, SizeSetting::Percent200, SizeSetting::FitScreen})
        if (code == SizeCode(setting))
            return setting;
    return SizeSetting::Percent100;
}

std::span<const double> FittingScales() { return kFittingScales; }

// For 800 x 600 in 1920 x 1080, 2.0 fails on height (1200) and 1.75 gives 1400 x 1050, which fits.
// Where not even 100 % fits, the answer is still 1, so the result can be larger than the area.
double FittingScale(QSize at100, QSize available)
{
    for (const double scale : kFittingScales) {
        const QSize size = Scaled(at100, scale);
        if (size.width() <= available.width() && size.height() <= available.height())
            return scale;
    }
    return 1;
}

QPoint PlaceWithin(const QRect& window, const QRect& area)
{
    // A window 500 long at 1800 in an area from 0 to 1920 moves back to 1420. One longer than the
    // area starts at the area's start, as the outer max wins, so its top left stays in view.
    auto within = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {within(window.x(), window.width(), area.x(), area.width()),
            within(window.y(), window.height(), area.y(), area.height())};
}

// The nearest scale set on the widget or above it wins. The walk passes from a window to its
// owner, as parentWidget does.
double LayoutScale(const QWidget& widget)
{
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        if (const QVariant scale = w->property(kScaleProperty); scale.isValid())
            return scale.toDouble();
        // A window of its own follows its owner's scale only when it is laid out through here.
        if (w->isWindow() && !IsLaidOutHere(*w))
            return 1;
    }
    return 1;
}

double PhysicalScale(const QWidget& widget) { return LayoutScale(widget) * widget.devicePixelRatioF(); }

int LayoutLength(const QWidget& widget, int length) { return ScaledLength(length, LayoutScale(widget)); }

QPoint LayoutPoint(const QWidget& widget, QPoint at100)
{
    return QPoint(LayoutLength(widget, at100.x()), LayoutLength(widget, at100.y()));
}

void Place(QWidget& widget, const QRect& at100)
{
    widget.setProperty(kGeometryProperty, at100);
    ApplyGeometry(widget);
}

// The size is recorded before KeepForControls, which reads it to tell that a window is laid out
// here.
void FixSize(QWidget& widget, const QSize& at100)
{
    widget.setProperty(kFixedSizeProperty, at100);
    KeepForControls(widget);
    ApplyGeometry(widget);
}

void SetLayoutFont(QWidget& widget, const QFont& at100)
{
    widget.setProperty(kFontProperty, at100);
    KeepForControls(widget);
    ApplyFont(widget);
}

// The scale is stored on the root before anything else, as each later step reads it back through
// LayoutScale.
void SetLayoutScale(QWidget& root, double scale)
{
    root.setProperty(kScaleProperty, scale);
    root.setProperty(kControlScaleProperty, scale);
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        KeepForControls(*widget);
    widgets.prepend(&root);
    // Fonts first: a control fitted to its text measures it in the scaled font.
    for (QWidget* widget : widgets)
        ApplyFont(*widget);
    for (QWidget* widget : widgets)
        ApplyGeometry(*widget);
    widgets.removeFirst();
    // The root is told last, when its children have already adapted: the main window fits itself
    // to its central widget's size. The list holds plain pointers, so no LayoutScaleChanged may
    // delete a widget still to come.
    widgets.append(&root);
    for (QWidget* widget : widgets)
        if (auto* scaled = dynamic_cast<LayoutScaled*>(widget))
            scaled->LayoutScaleChanged();
}

} // namespace obrotki
