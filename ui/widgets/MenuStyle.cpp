// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/MenuStyle.h"

#include "draw/Typeface.h"
#include "ui/widgets/ControlScale.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <cmath>

namespace obrotki {

namespace {

int Up(double length) { return int(std::ceil(length - 1e-9)); }

// The scale of the menu an item belongs to; 1 for anything else.
double MenuScale(const QWidget* widget)
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    return menu ? ControlScale(*menu) : 1;
}

// The item as the style sees it at 100 %: its font and the room for its shortcut unscaled, its
// rectangle at the origin of a painter that scales by `scale`, covering the item's own.
QStyleOptionMenuItem At100(const QStyleOptionMenuItem& item, double scale)
{
    QStyleOptionMenuItem at100 = item;
    at100.font = ScaledFont(item.font, 1 / scale);
    at100.fontMetrics = QFontMetrics(at100.font);
    at100.rect = QRect(0, 0, Up(item.rect.width() / scale), Up(item.rect.height() / scale));
    at100.reservedShortcutWidth = Up(item.reservedShortcutWidth / scale);
    at100.maxIconWidth = Up(item.maxIconWidth / scale);
    return at100;
}

class MenuStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const double scale = MenuScale(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item || scale == 1) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QStyleOptionMenuItem at100 = At100(*item, scale);
        painter->save();
        painter->translate(item->rect.topLeft());
        painter->scale(scale, scale);
        painter->setFont(at100.font); // the style draws some of the text, the shortcut, in the painter's font
        QProxyStyle::drawControl(element, &at100, painter, widget);
        painter->restore();
    }

    // The item's size at 100 %, scaled: its text measured in the unscaled font, so that the text
    // drawn at the scale always has its room.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const double scale = MenuScale(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item || scale == 1)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QStyleOptionMenuItem at100 = At100(*item, scale);
        QSize contents(Up(size.width() / scale), Up(size.height() / scale));
        if (item->menuItemType != QStyleOptionMenuItem::Separator) {
            const QString text = item->text.section(QLatin1Char('\t'), 0, 0);
            contents = contents.expandedTo(at100.fontMetrics.size(Qt::TextShowMnemonic, text));
        }
        const QSize sized = QProxyStyle::sizeFromContents(type, &at100, contents, widget);
        return QSize(Up(sized.width() * scale), Up(sized.height() * scale));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int length = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_SubMenuOverlap: return int(std::lround(length * MenuScale(widget)));
        default: return length;
        }
    }
};

} // namespace

void DrawAtItsScale(QMenu& menu)
{
    // One style for every menu, kept as long as the application; its base is the application's
    // style, made anew by name when first used.
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    menu.setStyle(style);
}

} // namespace obrotki
