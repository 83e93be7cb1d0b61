// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's pictures drawn for the pixels the screen has: the board view, the
// miniature and the ornament. The 100 % pictures stay what the window paints and tests read;
// where a window pixel is more than one device pixel, each image control also gets a rendering
// at that ratio, drawn again when the window moves to a screen with another ratio.

#include "core/Board.h"
#include "draw/ArtCache.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace obrotki {

class SharpPictures : public QObject {
    Q_OBJECT
public:
    // An image control the pictures are drawn for: the control, how it is given a rendering,
    // the rendering it holds, to paint into in place, and how it repaints a part of the rendering
    // painted into (its device pixels).
    struct Control {
        QWidget& widget;
        std::function<void(const QImage&)> setRendering;
        std::function<QImage&()> rendering;
        std::function<void(const QRect&)> updatePart;

        // Any control with SetSharpPicture, SharpPicture and UpdateSharpPart (TImage).
        template <class Image>
        static Control Of(Image& image)
        {
            return {image, [&image](const QImage& picture) { image.SetSharpPicture(picture); },
                    [&image]() -> QImage& { return image.SharpPicture(); },
                    [&image](const QRect& part) { image.UpdateSharpPart(part); }};
        }
    };

    // `board` is Im2, `miniature` Image1 and `ornament` Image2 of the main window `window`.
    SharpPictures(QWidget& window, Control board, Control miniature, Control ornament);
    template <class Image>
    SharpPictures(QWidget& window, Image& board, Image& miniature, Image& ornament)
        : SharpPictures(window, Control::Of(board), Control::Of(miniature), Control::Of(ornament))
    {
    }

    // The device pixels per pixel of the 100 % layout the pictures are drawn for: the size
    // setting's scale times the screen's ratio.
    double Scale() const;

    // Draws `board`; where the rendering already shows a board at this scale with these marks,
    // only the cells that look different are drawn and repainted.
    void ShowBoard(const TBoard& board, bool colourMarks);
    // The board area emptied from (10, 10) on, as the 100 % view is.
    void ClearBoardArea();
    void ShowTarget(const TBoard& target);
    // Follows the window to its screen; call once the window has its native window.
    void WatchScreen();
    // Draws every picture again for the window's present ratio.
    void Redraw();
    // Draws every picture again in the colours of the look now shown.
    void ShowLook();
    // Starts drawing, on another thread, what the pictures will need at `scale` (device pixels
    // per pixel of the 100 % layout), while the window is still being built.
    void Prepare(double scale);

private:
    void DrawBoard();
    void DropBoardRendering();
    void DrawTarget();
    void DrawOrnament();

    QWidget& window_;
    Control board_;
    Control miniature_;
    Control ornament_;
    ArtCache art_;
    TBoard shownBoard_{};
    // What the board's rendering shows, so that a turn repaints only the cells it changed.
    struct Drawn {
        TBoard board{};
        double scale = 0;
        bool colourMarks = false;
    };
    std::optional<Drawn> drawn_;
    TBoard shownTarget_{};
    bool colourMarks_ = false;
    bool boardShown_ = false;
    bool boardCleared_ = false;
    bool targetShown_ = false;
    QPointer<QWindow> watched_;
};

} // namespace obrotki
