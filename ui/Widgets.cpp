/*
 * Provides two small painted widgets: a flat coloured panel with a raised bevel that reports
 * clicks, and a picture holder. The panel remembers a left press and emits clicked when the
 * release comes inside it. The picture holder keeps a 100 % picture and optionally a sharp one
 * made for a certain device pixel ratio; its setters store a picture and schedule a repaint, and
 * painting chooses between the two.
 */
#include "Widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace obrotki {

namespace {

constexpr QRgb kBevelLight = 0xFFFFFFFF;
constexpr QRgb kBevelShadow = 0xFF808080;

// A raised bevel: light along the top and left edges, shadow along the bottom and right.
void DrawRaisedBevel(QPainter& painter, QRect rect, int width)
{
    // Each pass draws one ring, a pixel further in. Shadow comes after light, so the top right and
    // bottom left corner pixels are shadow.
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor::fromRgb(kBevelLight));
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor::fromRgb(kBevelLight));
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor::fromRgb(kBevelShadow));
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor::fromRgb(kBevelShadow));
    }
}

// The conversion guarantees 32 bits a pixel, which the cast to QRgb needs. Alpha is ignored in the
// test, and near-white such as 0xFEFFFF stays opaque.
QImage WithWhiteTransparent(const QImage& picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = 0;
    }
    return result;
}

} // namespace

TPanel::TPanel(QWidget* parent, const QString& name, QColor colour, int bevelWidth)
    : QWidget(parent), colour_(colour), bevelWidth_(bevelWidth)
{
    setObjectName(name);
    // Promises Qt that paintEvent covers each pixel, so no background is erased first; the fill of
    // the whole rect keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    DrawRaisedBevel(painter, rect(), bevelWidth_);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, so a slot already finds the press finished.
    pressed_ = false;
    if (click)
        emit clicked();
}

TImage::TImage(QWidget* parent, const QString& name, bool whiteIsTransparent)
    : QWidget(parent), whiteIsTransparent_(whiteIsTransparent)
{
    setObjectName(name);
}

void TImage::SetPicture(const QImage& picture)
{
    picture_ = whiteIsTransparent_ ? WithWhiteTransparent(picture) : picture;
    update();
}

// The picture is taken as it is, without the white-to-transparent step. A null one brings back the
// 100 % picture.
void TImage::SetSharpPicture(const QImage& picture)
{
    sharpPicture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // After a move to a screen with another ratio the sharp picture no longer fits, and the 100 %
    // one is shown until a new one is set.
    if (!sharpPicture_.isNull() && qFuzzyCompare(sharpPicture_.devicePixelRatio(), devicePixelRatioF()))
        painter.drawImage(0, 0, sharpPicture_);
    else if (!picture_.isNull())
        painter.drawImage(0, 0, picture_); // without smoothing: sprites and frames stay crisp
}

} // namespace obrotki
