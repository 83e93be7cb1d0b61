// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's size and place: the size setting's scale, the window fitted to its client
// area and the menu bar, its place in the middle of the screen at the start and wholly on the
// screen after a change of size, and full screen.

#include "ui/main/BoardPanel.h"
#include "ui/main/FullScreen.h"
#include "ui/main/Glowne.h"
#include "ui/main/PlayerChoicePanel.h"
#include "ui/main/RoundPanels.h"
#include "ui/main/SecondaryWindows.h"
#include "ui/scale/LayoutScale.h"
#include "ui/scale/SharpPictures.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QtMath>

namespace obrotki {

void TForm1::ChooseSize(SizeSetting setting)
{
    LeaveFullScreen();
    game_.SetSize(SizeCode(setting));
    ShowAtSize(setting);
    emit SizeChosen(SizeCode(setting));
}

void TForm1::ShowAtSize(SizeSetting setting)
{
    size_ = setting;
    for (const auto& [action, size] : {std::pair{Rozmiar100, SizeSetting::Percent100},
                                       {Rozmiar150, SizeSetting::Percent150},
                                       {Rozmiar200, SizeSetting::Percent200},
                                       {Dopasuj1, SizeSetting::FitScreen}})
        action->setChecked(size == setting);
    SetLayoutScale(*this, setting == SizeSetting::FitScreen ? ScaleFittingTheScreen() : ScaleOf(setting));
}

double TForm1::ScaleFittingTheScreen() const
{
    const QScreen* screen = this->screen();
    if (!screen)
        return 1;
    // The window manager's frame does not scale with the layout.
    const QSize frame = frameGeometry().size() - geometry().size();
    return ScaleFitting(screen->availableGeometry().size() - frame);
}

double TForm1::ScaleFitting(QSize area) const
{
    // The menu bar's text scales with the layout.
    const int menuBar = qCeil(MainMenu1->sizeHint().height() / LayoutScale(*this));
    return FittingScale(kClientSize + QSize(0, menuBar), area);
}

void TForm1::FitToClientArea()
{
    setFixedSize(centralWidget()->width(), centralWidget()->height() + MainMenu1->sizeHint().height());
}

void TForm1::LayoutScaleChanged()
{
    if (fullScreen_ && fullScreen_->Active())
        fullScreen_->Fit();
    else {
        FitToClientArea();
        KeepOnScreen();
    }
    rounds_->Fit();
    names_->Fit();
    board_->Pictures().Redraw();
    windows_->FollowScale();
}

void TForm1::CentreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TForm1::KeepOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || !isVisible())
        return; // a window not yet shown is centred when it shows
    const QRect frame = frameGeometry();
    const QPoint place = PlaceWithin(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        move(place);
}

void TForm1::MakeFullScreen(QWidget& client)
{
    fullScreen_ = std::make_unique<FullScreen>(
        *this, client, [this](QSize area) { return ScaleFitting(area); },
        [this] {
            ShowAtSize(size_);
            FitToClientArea();
        });
}

void TForm1::PelnyEkran1Click()
{
    fullScreen_->Toggle();
    PelnyEkran1->setChecked(fullScreen_->Active());
}

void TForm1::LeaveFullScreen()
{
    fullScreen_->Leave();
    PelnyEkran1->setChecked(false);
}

} // namespace obrotki
