// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scale a control is drawn at: the one the layout (ui/scale/LayoutScale.h) keeps on its
// window (draw/Scale.h), so that a control draws its lines and pictures at the size its window is
// shown at without knowing how that size was chosen.

class QWidget;

namespace obrotki {

// The scale kept on the nearest widget above `control`, its own included, up to its window; 1
// without any.
double ControlScale(const QWidget& control);
// Device pixels per pixel of the 100 % layout: the control's scale times the device pixel ratio.
double ControlPixelScale(const QWidget& control);
// A length of the 100 % layout at the control's scale.
int ControlLength(const QWidget& control, int length);

} // namespace obrotki
