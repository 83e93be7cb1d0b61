// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/Widgets.h"

#include "core/Junctions.h"
#include "draw/BoardView.h"
#include "draw/Palette.h"
#include "draw/Scale.h"
#include "ui/widgets/ControlScale.h"
#include "ui/widgets/Fonts.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <mutex>

namespace obrotki {

namespace {

constexpr int kJunctionButtonSize = 16;
constexpr int kFirstJunctionButton = 83; // left and top of junction 1's button


// Makes the painter work in device pixels and returns the widget's rectangle in them: lines and
// frames are then whole device pixels wide, at the scaled and rounded places of the 100 %
// drawing (draw/Scale.h), on every screen's ratio.
QRect InDevicePixels(QPainter& painter, const QWidget& widget)
{
    const double ratio = widget.devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    return QRect(0, 0, ScaledLength(widget.width(), ratio), ScaledLength(widget.height(), ratio));
}

// A raised bevel `width` device pixels wide: light along the top and left edges, shadow along
// the bottom and right.
void DrawRaisedBevel(QPainter& painter, QRect rect, int width)
{
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor::fromRgb(ActivePalette().bevelLight));
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor::fromRgb(ActivePalette().bevelLight));
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor::fromRgb(ActivePalette().bevelShadow));
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor::fromRgb(ActivePalette().bevelShadow));
    }
}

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

// A junction's button as assistive technology sees it: a push button that can be pressed while
// it is shown (a hidden button belongs to a junction the board does not turn).
class JunctionButtonAccessible : public QAccessibleWidget {
public:
    explicit JunctionButtonAccessible(JunctionButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isVisible())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction())
            QAccessibleWidget::doAction(actionName);
        else if (widget()->isVisible())
            static_cast<JunctionButton*>(widget())->Press();
    }
};

QAccessibleInterface* JunctionButtonFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(JunctionButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<JunctionButton*>(object);
    return button != nullptr ? new JunctionButtonAccessible(button) : nullptr;
}

} // namespace

TPanel::TPanel(QWidget* parent, const QString& name, QColor colour, int bevelWidth)
    : QWidget(parent), colour_(colour), bevelWidth_(bevelWidth)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetColour(QColor colour)
{
    colour_ = colour;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect whole = InDevicePixels(painter, *this);
    painter.fillRect(whole, colour_);
    DrawRaisedBevel(painter, whole, ScaledLength(bevelWidth_, ControlPixelScale(*this)));
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button();
}

// A click is a press and a release of the same button over the panel.
void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ == event->button() && rect().contains(event->position().toPoint());
    pressed_ = Qt::NoButton;
    if (!click)
        return;
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit rightClicked();
}

JunctionButton::JunctionButton(QWidget* parent, const QString& name, QColor colour) : TPanel(parent, name, colour, 1)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(JunctionButtonFactory); });
}

QRect JunctionButton::Spot(int n)
{
    const CellPos corner = JunctionCorner(n);
    return {kFirstJunctionButton + kCellPitch * (corner.Col - 1), kFirstJunctionButton + kCellPitch * (corner.Row - 1),
            kJunctionButtonSize, kJunctionButtonSize};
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

void TImage::SetSharpPicture(const QImage& picture)
{
    sharpPicture_ = whiteIsTransparent_ && !picture.isNull() ? WithWhiteTransparent(picture) : picture;
    update();
}

bool TImage::ShowsSharpPicture() const
{
    return !sharpPicture_.isNull() &&
           qFuzzyCompare(sharpPicture_.devicePixelRatio(), ControlScale(*this) * devicePixelRatioF());
}

void TImage::UpdatePicturePart(const QRect& part)
{
    if (ShowsSharpPicture() || picture_.isNull())
        return;
    const double scale = double(ScaledLength(picture_.width(), ControlScale(*this))) / picture_.width();
    UpdateScaledPart(part, scale, scale == 1);
}

void TImage::UpdateSharpPart(const QRect& part)
{
    if (!ShowsSharpPicture())
        return;
    const double ratio = devicePixelRatioF();
    UpdateScaledPart(part, 1 / ratio, ratio == std::floor(ratio));
}

// `part` times `scale` in the control's pixels. Where the two do not meet pixel for pixel, a
// pixel more on each side covers the one an enlargement or the screen rounds into it.
void TImage::UpdateScaledPart(const QRect& part, double scale, bool exact)
{
    if (part.isEmpty())
        return;
    QRect inControl =
        QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale).toAlignedRect();
    if (!exact)
        inControl.adjust(-1, -1, 1, 1);
    update(inControl & rect());
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double layoutScale = ControlScale(*this);
    if (ShowsSharpPicture()) {
        // The rendering has a device pixel for each of the screen's: it is laid over the scaled
        // control pixel for pixel, the same bits taken at the screen's ratio.
        QImage onScreen(sharpPicture_.constBits(), sharpPicture_.width(), sharpPicture_.height(),
                        sharpPicture_.bytesPerLine(), sharpPicture_.format());
        onScreen.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(0, 0, onScreen);
    } else if (!picture_.isNull()) {
        // Without smoothing: sprites and frames stay crisp. At 100 % the picture is drawn as it is.
        painter.drawImage(QRect(QPoint(), QSize(ScaledLength(picture_.width(), layoutScale),
                                                ScaledLength(picture_.height(), layoutScale))),
                          picture_);
    }
}

JunctionCursor::JunctionCursor(QWidget* parent) : QWidget(parent)
{
    setObjectName("JunctionCursor");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void JunctionCursor::Surround(QWidget& button)
{
    if (button_ != &button) {
        if (button_)
            button_->removeEventFilter(this);
        button_ = &button;
        button.installEventFilter(this);
    }
    PlaceAroundButton();
}

void JunctionCursor::PlaceAroundButton()
{
    const int margin = ControlLength(*this, kMargin);
    setGeometry(button_->geometry().adjusted(-margin, -margin, margin, margin));
}

bool JunctionCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceAroundButton();
    return QWidget::eventFilter(watched, event);
}

void JunctionCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = InDevicePixels(painter, *this);
    const double scale = ControlPixelScale(*this);
    // Three nested frames: white, two black lines, white; the button's own face stays free.
    // Each line lies where its pixel of the 100 % layout lies on the device.
    const QColor rings[] = {Qt::white, Qt::black, Qt::black, Qt::white};
    for (int ring = 0; ring < kMargin; ++ring) {
        const int inset = ScaledLength(ring, scale);
        const int line = ScaledLength(ring + 1, scale) - inset;
        const QRect r = outer.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), line), rings[ring]);
        painter.fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), rings[ring]);
        painter.fillRect(QRect(r.left(), r.top(), line, r.height()), rings[ring]);
        painter.fillRect(QRect(r.right() - line + 1, r.top(), line, r.height()), rings[ring]);
    }
}

CoverPanel::CoverPanel(QWidget* parent, const QString& name, QColor colour) : QWidget(parent), colour_(colour)
{
    setObjectName(name);
    hide();
}

void CoverPanel::SetColour(QColor colour)
{
    colour_ = colour;
    update();
}

void CoverPanel::SetText(const QString& text)
{
    text_ = text;
    update();
}

void CoverPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    DrawFontText(painter, rect(), Qt::AlignCenter, text_);
}

} // namespace obrotki
