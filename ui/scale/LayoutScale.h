// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's own size of its layout ("Ustawienia → Rozmiar"). Every control of the main window
// and of the windows it owns is placed with the geometry and font of the 100 % layout; it is
// shown at its window's scale, each length scaled and rounded by the one rule of draw/Scale.h,
// and placed again at once when the scale changes. The scale composes with the screen's device
// pixel ratio: a control's device pixels are its 100 % length times both.
// The scale each window is shown at is also kept on it for the controls of ui/widgets, which
// draw at it without this file (ui/widgets/ControlScale.h).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

class QFont;
class QWidget;

namespace obrotki {

// The choices of the size setting.
enum class SizeSetting { Percent100, Percent150, Percent200, FitScreen };

// The scale of a fixed size setting; FitScreen has none of its own (see FittingScale).
double ScaleOf(SizeSetting setting);
// The setting as the settings file keeps it ("100", "150", "200", "fit"), and back; no code or
// an unknown one is 100 %.
QString SizeCode(SizeSetting setting);
SizeSetting SizeFromCode(const QString& code);

// The scales "Dopasuj do ekranu" picks from; each turns the 40-pixel cell into whole pixels.
std::span<const double> FittingScales();
// The largest of FittingScales() at which a window of `at100` pixels at 100 % fits into
// `available`; 1 when none does.
double FittingScale(QSize at100, QSize available);
// Where a window with the frame `window` goes to lie wholly within `area`: its own place when it
// does, else moved as little as it must; a window larger than the area shows its top or left
// edge at the area's.
QPoint PlaceWithin(const QRect& window, const QRect& area);

// The scale of the layout `widget` belongs to: that of the nearest widget above it, its own
// included, that has one set; 1 without any. A window of its own (a dialog) follows the window
// that owns it when its size or font was set through this file, and is at 100 % otherwise.
double LayoutScale(const QWidget& widget);
// Device pixels per pixel of the 100 % layout: the layout's scale times the device pixel ratio.
double PhysicalScale(const QWidget& widget);
// A length or a point of the 100 % layout at the scale of `widget`.
int LayoutLength(const QWidget& widget, int length);
QPoint LayoutPoint(const QWidget& widget, QPoint at100);

// Places `widget` at the 100 % geometry `at100`, scaled now and at every change of scale.
void Place(QWidget& widget, const QRect& at100);
// Fixes the size of `widget` (a window or a client area) to `at100`, scaled the same way.
void FixSize(QWidget& widget, const QSize& at100);
// Gives `widget` the font `at100`, its size scaled.
void SetLayoutFont(QWidget& widget, const QFont& at100);

// A control that arranges more than its placed geometry (a label fitted to its text, a ring
// around a button): told after its window's controls have been placed at a new scale.
class LayoutScaled {
public:
    virtual void LayoutScaleChanged() = 0;

protected:
    ~LayoutScaled() = default;
};

// Sets the scale of `root` and places again, at once, every control of it and of the windows it
// owns that was placed through this file; then tells each LayoutScaled widget, `root` last.
void SetLayoutScale(QWidget& root, double scale);

} // namespace obrotki
