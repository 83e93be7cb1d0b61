// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/PanelLabels.h"

#include "ui/scale/LayoutScale.h"
#include "ui/widgets/Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace obrotki {

// Makes the labels of the panels and changes them later. MakeLabel sets name, place, font and
// colour once; the setters then change colour or text, and the auto-sizing ones also refit the
// label to its new text.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text, bool bold, QRgb colour)
{
    auto* label = new FontLabel(text, parent);
    label->setObjectName(name);
    Place(*label, geometry);
    SetLayoutFont(*label, ObrotkiFont(kCharacterHeight, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    SetTextColour(*label, colour);
    return label;
}

void SetTextColour(QLabel& label, QRgb colour)
{
    // Zero leaves the label's palette alone. Opaque black can still be asked for, since its alpha
    // of 255 makes it 0xff000000.
    if (colour == 0)
        return;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label.setPalette(palette);
}

void FitToText(QLabel& label) { label.resize(label.sizeHint().width(), LayoutLength(label, kLabelHeight)); }

void SetAutoSizedText(QLabel& label, const QString& text)
{
    // The text goes in before the fit, which measures it: otherwise a change from 9 to 10 would
    // keep the one-digit width.
    label.setText(text);
    FitToText(label);
}

void SetNumber(QLabel& label, long value) { SetAutoSizedText(label, QString::number(value)); }

void AnnounceCreated(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent created(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

} // namespace obrotki
