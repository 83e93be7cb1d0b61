// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The labels and panels of the main window's round and name panels: how they are made, how a
// label grows to its text, and how a control made after the window was shown is announced.

#include "draw/Palette.h"

#include <QColor>
#include <QRect>
#include <QRgb>
#include <QString>

class QLabel;
class QWidget;

namespace obrotki {

constexpr int kLabelHeight = 13;
// The colours of the frames and of the round panel's figures, in the theme shown now.
inline QRgb FrameGreen() { return ActivePalette().frameGreen; }
inline QRgb NavyText() { return ActivePalette().navyText; }
inline QRgb RedText() { return ActivePalette().redText; }

// The face of the panels: the palette's button colour.
QColor ButtonFace();

// A label of the layout's font at `geometry` (at 100 %), bold and coloured as asked; its text
// is shown as it is, never as markup (a player's name such as "<b>Ewa").
QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text, bool bold = false,
                  QRgb colour = 0);

// The label's text in `colour` (0: the palette's own).
void SetTextColour(QLabel& label, QRgb colour);

// A label as wide as its text and as high as a line of the layout.
void FitToText(QLabel& label);
void SetAutoSizedText(QLabel& label, const QString& text);
void SetNumber(QLabel& label, long value);

// Tells assistive technology, while any listens, that a widget made after the window was
// shown has joined its parent: a reader that keeps the tree it read sees it too.
void AnnounceCreated(QWidget* widget);

} // namespace obrotki
