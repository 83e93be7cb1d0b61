// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/FullScreen.h"

#include "ui/scale/LayoutScale.h"

#include <QGridLayout>
#include <QMainWindow>
#include <QScreen>

#include <memory>
#include <utility>

namespace obrotki {

FullScreen::FullScreen(QMainWindow& window, QWidget& client, std::function<double(QSize)> scaleFitting,
                       std::function<void()> showChosenSize)
    : window_(window), client_(client), scaleFitting_(std::move(scaleFitting)),
      showChosenSize_(std::move(showChosenSize))
{
}

// Over the screen the game lies in the middle of a frame as large as the window's client area,
// which shows the window's colour around it; at its own size the window holds the game alone.
void FullScreen::FrameTheGame()
{
    window_.takeCentralWidget();
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("FullScreenFrame"));
    auto* centre = new QGridLayout(frame);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(&client_, 0, 0, Qt::AlignCenter);
    window_.setCentralWidget(frame);
    client_.show();
}

void FullScreen::UnframeTheGame()
{
    std::unique_ptr<QWidget> frame(window_.takeCentralWidget());
    window_.setCentralWidget(&client_);
    client_.show();
}

void FullScreen::Toggle()
{
    if (active_)
        Leave();
    else
        Enter();
}

void FullScreen::Enter()
{
    const QScreen* screen = window_.screen();
    if (active_ || !screen)
        return;
    active_ = true;
    placeBefore_ = window_.geometry().topLeft();
    FrameTheGame();
    SetLayoutScale(window_, scaleFitting_(screen->geometry().size()));
}

void FullScreen::Fit()
{
    const QScreen* screen = window_.screen();
    if (!active_ || !screen)
        return;
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.showFullScreen();
    window_.setGeometry(screen->geometry());
}

void FullScreen::Leave()
{
    if (!active_)
        return;
    active_ = false;
    UnframeTheGame();
    window_.showNormal();
    showChosenSize_();
    // The place of the client area: the frame's size is not known again until the window manager
    // has framed the window anew.
    window_.setGeometry(QRect(placeBefore_, window_.size()));
}

} // namespace obrotki
