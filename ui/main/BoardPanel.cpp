// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/BoardPanel.h"

#include "core/Errors.h"
#include "core/Junctions.h"
#include "draw/Palette.h"
#include "draw/Pictures.h"
#include "draw/Preview.h"
#include "resources/ResourcePaths.h"
#include "session/Game.h"
#include "session/PhaseTimeScale.h"
#include "ui/main/CommandSubmitter.h"
#include "ui/main/HintMark.h"
#include "ui/main/TurnAnimation.h"
#include "ui/scale/InPlace.h"
#include "ui/scale/SharpPictures.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <utility>

namespace obrotki {

namespace {

constexpr QRect kBoardViewGeometry(8, 8, kViewSize, kViewSize);
constexpr QRect kPreviewPanelGeometry(472, 8, 142, 142);

// Repaints a view once it has been drawn on, also when a bad cell stops the drawing.
struct Refresh {
    QWidget* view;
    ~Refresh() { view->update(); }
};

} // namespace

BoardPanel::BoardPanel(Game& game, CommandSubmitter& submitter, QWidget& client)
    : QObject(&client), game_(game), submitter_(submitter), subscription_(game.Events(), *this)
{
    const QColor green = QColor::fromRgb(ActivePalette().frameGreen);
    previewFrame_ = new TClrBevel(&client, TClrBevel::Shape::Frame, TClrBevel::Style::Lowered, green);
    previewFrame_->setObjectName("ClrBevel2");
    Place(*previewFrame_, {470, 5, 147, 148});
    boardFrame_ = new TClrBevel(&client, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, green);
    boardFrame_->setObjectName("ClrBevel1");
    Place(*boardFrame_, {6, 6, 450, 450});

    boardView_ = new TImage(&client, "Im2");
    Place(*boardView_, kBoardViewGeometry);
    boardView_->SetPicture(MakeBoardPicture());
    // A repaint of the view paints its pictures' opaque pixels only, not what lies beneath them
    // first. Where a rendering ends a device pixel short of the view's edge, that pixel keeps what
    // the window beneath painted there, which a turn never changes.
    boardView_->setAttribute(Qt::WA_OpaquePaintEvent);
    // Tests that wait through the timed phases have the turns travel at their pace too.
    animation_ = new TurnAnimation(*boardView_, ScaledPhaseLength(TurnAnimation::kLengthMs, PhaseTimeScale()));
    ornament_ = new TImage(&client, "Image2", true);
    Place(*ornament_, {520, 320, 57, 89});
    ornament_->SetPicture(ReadPicture(resources::kOrnament, "BMP"));

    CreateJunctionButtons(client);

    previewPanel_ = new TPanel(&client, "Panel1", QApplication::palette().color(QPalette::Button), 1);
    Place(*previewPanel_, kPreviewPanelGeometry);
    preview_ = new TImage(previewPanel_, "Image1");
    Place(*preview_, {1, 1, kPreviewSize, kPreviewSize});
    // The pictures follow the screen of the window the board lies in.
    sharp_ = new SharpPictures(*client.window(), *boardView_, *preview_, *ornament_);

    cursor_ = new JunctionCursor(&client);
    CreatePauseCovers(client);
    mark_ = new HintMark(&client);
}

BoardPanel::~BoardPanel() = default;

void BoardPanel::CreateJunctionButtons(QWidget& client)
{
    for (int n = 1; n <= kJunctionCount; ++n) {
        auto* button = new JunctionButton(&client, QStringLiteral("P%1").arg(n));
        Place(*button, JunctionButton::Spot(n));
        button->setFocusPolicy(Qt::TabFocus);
        // A right click turns the junction back; it opens no context menu anywhere.
        button->setContextMenuPolicy(Qt::PreventContextMenu);
        auto turn = [this, n](Direction way) {
            submitter_.Submit(Command::Turn, [this, n, way] {
                ShowCursor(false);
                game_.Controller().JunctionClick(n, way);
            });
        };
        connect(button, &TPanel::clicked, this, [turn] { turn(Direction::Clockwise); });
        connect(button, &TPanel::rightClicked, this, [turn] { turn(Direction::CounterClockwise); });
        buttons_[static_cast<std::size_t>(n)] = button;
    }
}

void BoardPanel::ShowLook()
{
    const QColor green = QColor::fromRgb(ActivePalette().frameGreen);
    previewFrame_->setColor(green);
    boardFrame_->setColor(green);
    previewPanel_->SetColour(QApplication::palette().color(QPalette::Button));
    for (TPanel* button : buttons_)
        if (button)
            button->SetColour(QColor::fromRgb(JunctionButton::Yellow()));
    const QColor background = QColor::fromRgb(ActivePalette().windowBackground);
    pauseCover_->SetColour(background);
    previewCover_->SetColour(background);
    sharp_->ShowLook();
    // The 100 % pictures are made anew, as at the start, then show what they showed.
    animation_->Finish();
    boardView_->SetPicture(MakeBoardPicture());
    pictureShowsBoard_ = false;
    if (painter_) {
        LoadPainter(painter_->ColourMarks());
        if (areaCleared_)
            BoardPainter::DrawBoardFrame(boardView_->Picture());
        else
            PlayBoardChanged(shownBoard_);
    }
    boardView_->update();
    if (shownTarget_) {
        preview_->SetPicture(MakePreviewPicture());
        DrawPreview(preview_->Picture(), *shownTarget_);
    }
    preview_->update();
}

void BoardPanel::CreatePauseCovers(QWidget& client)
{
    const QColor colour = QColor::fromRgb(ActivePalette().windowBackground);
    pauseCover_ = new CoverPanel(&client, "PauseCover", colour);
    Place(*pauseCover_, kBoardViewGeometry);
    SetLayoutFont(*pauseCover_, ObrotkiFont(kCharacterHeight, true));
    previewCover_ = new CoverPanel(&client, "PreviewCover", colour);
    Place(*previewCover_, kPreviewPanelGeometry);
}

// The board's texts are the main window's, in its part of the catalogue.
void BoardPanel::Retranslate()
{
    boardView_->setAccessibleName(QCoreApplication::translate("obrotki::TForm1", "Plansza"));
    boardView_->setAccessibleDescription(QCoreApplication::translate(
        "obrotki::TForm1", "Plansza 11 na 11 pól z kolorowymi obrotkami; żółte przyciski obracają bloki 2 na 2 pola"));
    preview_->setAccessibleName(QCoreApplication::translate("obrotki::TForm1", "Wzór"));
    preview_->setAccessibleDescription(
        QCoreApplication::translate("obrotki::TForm1", "Miniatura planszy, którą trzeba ułożyć"));
    for (int n = 1; n <= kJunctionCount; ++n) {
        const CellPos corner = JunctionCorner(n);
        buttons_[static_cast<std::size_t>(n)]->setAccessibleName(
            QCoreApplication::translate("obrotki::TForm1", "Obrót %1, wiersz %2, kolumna %3")
                .arg(n)
                .arg(corner.Row)
                .arg(corner.Col));
    }
    pauseCover_->SetText(QCoreApplication::translate("obrotki::TForm1", "Pauza — naciśnij P, aby grać dalej"));
}

bool BoardPanel::LoadPainter(bool colourMarks)
{
    try {
        painter_ = std::make_unique<BoardPainter>(LoadSpriteSheet());
        painter_->SetColourMarks(colourMarks);
        pictureShowsBoard_ = false;
        return true;
    } catch (...) {
        return false;
    }
}

void BoardPanel::SetColourMarks(bool on)
{
    if (!painter_)
        return;
    painter_->SetColourMarks(on);
    pictureShowsBoard_ = false;
    PlayBoardChanged(shownBoard_);
}

void BoardPanel::ShowCursor(bool shown)
{
    cursorShown_ = shown;
    const int junction = game_.State().round.Cursor;
    const bool visible = shown && junction >= 1 && buttons_[static_cast<std::size_t>(junction)]->isVisible();
    if (visible) {
        cursor_->Surround(*buttons_[static_cast<std::size_t>(junction)]);
        cursor_->raise();
        RaiseCovers();
    }
    cursor_->setVisible(visible);
}

void BoardPanel::MoveCursor(CursorStep step)
{
    ShowCursor(true);
    game_.Controller().MoveCursor(step);
}

void BoardPanel::TurnAtCursor(Direction way)
{
    ShowCursor(true);
    game_.Controller().CursorClick(way);
}

void BoardPanel::RaiseCovers()
{
    pauseCover_->raise();
    previewCover_->raise();
    emit Raised();
}

void BoardPanel::ShowHint(const Turn& next)
{
    mark_->Surround(*buttons_[static_cast<std::size_t>(next.Junction)], next.Way);
    mark_->show();
    mark_->raise();
}

void BoardPanel::HideHint() { mark_->hide(); }

void BoardPanel::CursorMoved(int junction)
{
    ShowCursor(cursorShown_);
    // The focus follows the cursor, so that a screen reader names the junction.
    if (cursorShown_ && junction >= 1 && buttons_[static_cast<std::size_t>(junction)]->isVisible())
        buttons_[static_cast<std::size_t>(junction)]->setFocus(Qt::OtherFocusReason);
}

void BoardPanel::BoardAreaCleared()
{
    animation_->Finish();
    BoardPainter::DrawBoardFrame(boardView_->Picture());
    pictureShowsBoard_ = false;
    areaCleared_ = true;
    sharp_->ClearBoardArea();
    boardView_->update();
}

void BoardPanel::TurnMade(const Turn& turn) { reportedTurn_ = turn; }

// The board shown before tells which cells a turn, an undo or a new board changed: only those
// are drawn and repainted while the picture shows that board. With the choice on, a board one
// quarter turn from the one shown has that turn travel over the new picture.
void BoardPanel::PlayBoardChanged(const TBoard& board)
{
    const TBoard before = shownBoard_;
    const std::optional<Turn> reported = std::exchange(reportedTurn_, std::nullopt);
    shownBoard_ = board;
    animation_->Finish();
    if (!painter_)
        return;
    if (game_.State().settings.AnimateTurns && pictureShowsBoard_)
        if (const std::optional<Turn> turn = TurnBetween(before, board, reported))
            animation_->Begin(*turn, before);
    areaCleared_ = false;
    sharp_->ShowBoard(board, painter_->ColourMarks());
    if (pictureShowsBoard_ && DrawChangedCells(before, board))
        return;
    pictureShowsBoard_ = false;
    const Refresh refresh{boardView_};
    painter_->DrawBoard(boardView_->Picture(), board);
    pictureShowsBoard_ = true;
}

// False when a bad cell stopped the drawing: the whole board is drawn again, as far as it goes.
bool BoardPanel::DrawChangedCells(const TBoard& before, const TBoard& after)
{
    try {
        boardView_->UpdatePicturePart(painter_->DrawChangedCells(boardView_->Picture(), before, after));
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

void BoardPanel::TargetChanged(const TBoard& board)
{
    if (preview_->Picture().isNull())
        preview_->SetPicture(MakePreviewPicture());
    const Refresh refresh{preview_};
    shownTarget_ = board;
    sharp_->ShowTarget(board);
    DrawPreview(preview_->Picture(), board);
}

void BoardPanel::ActiveJunctionsChanged(const TActiveJunctions& active)
{
    cursor_->hide();
    for (TPanel* button : buttons_)
        if (button)
            button->hide();
    for (int slot = 1; slot <= active.Count; ++slot)
        if (TPanel* button = buttons_[static_cast<std::size_t>(active.Slots[slot])])
            button->show();
}

void BoardPanel::PhaseChanged(Phase phase)
{
    const bool paused = phase == Phase::Paused;
    if (paused)
        animation_->Finish();
    pauseCover_->setVisible(paused);
    previewCover_->setVisible(paused);
    if (paused)
        RaiseCovers();
}

} // namespace obrotki
