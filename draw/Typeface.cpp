// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/Typeface.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <cmath>

namespace obrotki {

namespace {

const char* const kBitmapFacePath = "/usr/share/wine/fonts/ms_sans_serif.ttf";
const char* const kBitmapFamily = "MS Sans Serif";
const char* const kScalableFallback = "FreeSans";
constexpr int kOverstrikeOffset = 1;

QString LoadBitmapFace()
{
    if (!QFile::exists(kBitmapFacePath))
        return {};
    const int id = QFontDatabase::addApplicationFont(kBitmapFacePath);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// The family to use, decided once per run. The classic face has hand-made pixels for one size
// only, so a screen with more than one device pixel per window pixel gets the scalable face
// closest to it in width.
const QString& ChosenFamily()
{
    static const QString family = [] {
        if (qApp && qApp->devicePixelRatio() > 1.0 && QFontDatabase::hasFamily(kScalableFallback))
            return QString(kScalableFallback);
        const QString loaded = LoadBitmapFace();
        if (!loaded.isEmpty())
            return loaded;
        if (QFontDatabase::hasFamily(kScalableFallback))
            return QString(kScalableFallback);
        return QString();
    }();
    return family;
}

// The font a simulated bold is drawn with: regular glyphs, each advanced one pixel further.
QFont OverstrikeFont(QFont font)
{
    font.setBold(false);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kOverstrikeOffset);
    return font;
}

} // namespace

QFont ObrotkiFont(int pixelSize, bool bold)
{
    QFont font;
    const QString& family = ChosenFamily();
    if (family.isEmpty())
        font.setStyleHint(QFont::SansSerif);
    else
        font.setFamily(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ScaledFont(QFont font, double scale)
{
    if (scale == 1)
        return font;
    if (font.family() == QLatin1String(kBitmapFamily) && QFontDatabase::hasFamily(kScalableFallback))
        font.setFamily(kScalableFallback);
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

bool IsClassicFace(const QFont& font) { return font.family() == QLatin1String(kBitmapFamily); }

bool IsSimulatedBold(const QFont& font) { return font.bold() && IsClassicFace(font); }

void DrawFontText(QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    if (!IsSimulatedBold(painter.font())) {
        painter.drawText(rect, alignment, text);
        return;
    }
    const QFont bold = painter.font();
    painter.setFont(OverstrikeFont(bold));
    painter.drawText(rect, alignment, text);
    painter.drawText(rect.translated(kOverstrikeOffset, 0), alignment, text);
    painter.setFont(bold);
}

int FontTextWidth(const QFont& font, const QString& text)
{
    const QFont drawn = IsSimulatedBold(font) ? OverstrikeFont(font) : font;
    return QFontMetrics(drawn).horizontalAdvance(text);
}

} // namespace obrotki
