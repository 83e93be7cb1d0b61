// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's board: the board view and the miniature of the target with their frames,
// the ornament, the 64 junction buttons, the keyboard's cursor, the covers that hide the board
// while the game is paused and the hint's mark. It shows what the round controller reports of
// the board, each turn travelling on it where the player chose so, and hands a click on a
// junction to the submitter as a turn.

#include "core/Board.h"
#include "core/Cursor.h"
#include "core/RoundEvents.h"
#include "draw/BoardView.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

class QWidget;

namespace obrotki {

class CommandSubmitter;
class CoverPanel;
class Game;
class HintMark;
class JunctionCursor;
class SharpPictures;
class TClrBevel;
class TImage;
class TPanel;
class TurnAnimation;

class BoardPanel : public QObject, private RoundEvents {
    Q_OBJECT
public:
    using JunctionButtonTable = std::array<TPanel*, kJunctionCount + 1>; // entries 1 ... 64

    // Makes the board's controls on `client`, the window's client area, above what lies there.
    BoardPanel(Game& game, CommandSubmitter& submitter, QWidget& client);
    ~BoardPanel() override;

    const JunctionButtonTable& Buttons() const { return buttons_; }
    // The controls, named as in the layout.
    TClrBevel& PreviewFrame() const { return *previewFrame_; }
    TClrBevel& BoardFrame() const { return *boardFrame_; }
    TImage& BoardView() const { return *boardView_; }
    TImage& Ornament() const { return *ornament_; }
    TPanel& PreviewPanel() const { return *previewPanel_; }
    TImage& Preview() const { return *preview_; }
    JunctionCursor& Cursor() const { return *cursor_; }
    CoverPanel& PauseCover() const { return *pauseCover_; }
    CoverPanel& PreviewCover() const { return *previewCover_; }
    HintMark& Mark() const { return *mark_; }
    // The turn travelling on the board, with the choice on.
    TurnAnimation& Animation() const { return *animation_; }
    // The pictures drawn for the screen's pixel ratio.
    SharpPictures& Pictures() const { return *sharp_; }

    // The board view's sprites; false when they cannot be loaded.
    bool LoadPainter(bool colourMarks);
    void DropPainter()
    {
        painter_.reset();
        pictureShowsBoard_ = false;
    }
    // The colour marks shown on the board from now on; while the game is paused the board stays
    // hidden and the marks show once it goes on.
    void SetColourMarks(bool on);
    // The keyboard's cursor shown around the junction it is on (a key has moved or turned), or
    // hidden (the mouse turned).
    void ShowCursor(bool shown);
    // A key moves the cursor by `step`, or turns the junction under it `way`: the cursor shows.
    void MoveCursor(CursorStep step);
    void TurnAtCursor(Direction way);
    // The hint: the mark around the junction of `next`, pointing the way it turns.
    void ShowHint(const Turn& next);
    void HideHint();
    // The board view shows `board` in place of the board in play, until the round reports its
    // board again (the replay's boards).
    void ShowBoard(const TBoard& board) { PlayBoardChanged(board); }
    // The board the view shows.
    const TBoard& ShownBoard() const { return shownBoard_; }
    void Retranslate();
    // Every control and picture of the board in the colours of the look now shown: the board
    // in play, its miniature and its marks as they were.
    void ShowLook();

signals:
    // The cursor or the pause covers were raised: what lies above the board raises itself again.
    void Raised();

private:
    void CreateJunctionButtons(QWidget& client);
    void CreatePauseCovers(QWidget& client);
    void RaiseCovers();
    bool DrawChangedCells(const TBoard& before, const TBoard& after);

    void BoardAreaCleared() override;
    void TurnMade(const Turn& turn) override;
    void PlayBoardChanged(const TBoard& board) override;
    void TargetChanged(const TBoard& target) override;
    void ActiveJunctionsChanged(const TActiveJunctions& active) override;
    void CursorMoved(int junction) override;
    void PhaseChanged(Phase phase) override;

    Game& game_;
    CommandSubmitter& submitter_;
    TClrBevel* previewFrame_;
    TClrBevel* boardFrame_;
    TImage* boardView_;
    TImage* ornament_;
    JunctionButtonTable buttons_{};
    TPanel* previewPanel_;
    TImage* preview_;
    SharpPictures* sharp_;
    JunctionCursor* cursor_;
    CoverPanel* pauseCover_ = nullptr;
    CoverPanel* previewCover_ = nullptr;
    bool areaCleared_ = false;           // the board view shows its frame only
    std::optional<TBoard> shownTarget_;  // the miniature's board, once one is shown
    HintMark* mark_;
    TurnAnimation* animation_;
    std::unique_ptr<BoardPainter> painter_; // the sprite sheet and the scratch cell bitmap
    TBoard shownBoard_{};                   // repainted when the colour marks change
    bool pictureShowsBoard_ = false;        // the view's picture is shownBoard_ drawn whole
    bool cursorShown_ = false;              // a key has moved or turned since the mouse last turned
    std::optional<Turn> reportedTurn_;      // the turn the round reported for the board it reports next
    RoundEventRelay::Subscription subscription_;
};

} // namespace obrotki
