// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small stand-ins for the classic controls the main window is laid out with: a coloured panel
// with a raised bevel that reports clicks, and an image control showing an off-screen picture.

#include "draw/Palette.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace obrotki {

class TPanel : public QWidget {
    Q_OBJECT
public:
    // `bevelWidth` is the width of the raised outer bevel in pixels.
    TPanel(QWidget* parent, const QString& name, QColor colour, int bevelWidth);

    QColor Colour() const { return colour_; }
    void SetColour(QColor colour);

signals:
    void clicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor colour_;
    int bevelWidth_;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

// A junction's button: a yellow panel that assistive technology sees as a push button, whose
// press action is a left click.
class JunctionButton : public TPanel {
    Q_OBJECT
public:
    // The colour of a button that can be turned, in the theme shown now.
    static QRgb Yellow() { return ActivePalette().junction; }

    JunctionButton(QWidget* parent, const QString& name, QColor colour = QColor::fromRgb(Yellow()));

    // Junction n's button at 100 %, in the pixels of the board's area: a 16-pixel square where
    // the four frames around the junction meet, junction 1's at (83, 83), the others on the
    // cells' pitch. The board editor draws its spots there too.
    static QRect Spot(int n);

    // What the press action does: the same as a left click.
    void Press() { emit clicked(); }
};

// Shows `Picture()` from its top-left corner, enlarged pixel for pixel to the layout's scale.
// With `whiteIsTransparent` the white pixels let the parent's colour through.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QString& name, bool whiteIsTransparent = false);

    QImage& Picture() { return picture_; }
    void SetPicture(const QImage& picture);
    // A rendering of the same picture with a device pixel ratio of the layout's scale times the
    // screen's (PhysicalScale), shown instead of the picture while the two match; otherwise the
    // picture is scaled pixel for pixel.
    void SetSharpPicture(const QImage& picture);
    // The rendering itself, to paint into in place; call update() after.
    QImage& SharpPicture() { return sharpPicture_; }
    // Repaint the part of the control that shows `part` of the picture (its pixels) or of the
    // rendering (its device pixels), where that is what the control shows; the other asks nothing.
    void UpdatePicturePart(const QRect& part);
    void UpdateSharpPart(const QRect& part);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowsSharpPicture() const;
    void UpdateScaledPart(const QRect& part, double scale, bool exact);

    QImage picture_;
    QImage sharpPicture_;
    bool whiteIsTransparent_;
};

// The keyboard's cursor: a ring around a junction button, black between two white lines so that
// it shows on every colour of the board. It lets every click through to what lies beneath.
class JunctionCursor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 4; // how far the ring reaches beyond the button at 100 %

    explicit JunctionCursor(QWidget* parent);
    // Places the ring around `button`, and again whenever the button moves or changes its size
    // (as it does when the layout's scale changes).
    void Surround(QWidget& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceAroundButton();

    QPointer<QWidget> button_;
};

// A plain panel in the window's colour that hides what lies beneath it, with a line of text in
// its middle (or none).
class CoverPanel : public QWidget {
    Q_OBJECT
public:
    CoverPanel(QWidget* parent, const QString& name, QColor colour);
    void SetColour(QColor colour);
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    QString text_;
};

} // namespace obrotki
