// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board editor: a list of boards drawn on the board view at its real size, with a palette of
// the ten tiles and the two blanks, the 64 junctions switched on and off, the miniature beside
// it, and the rules of a board set said in words as one draws. "Zagraj" tries the board at once.
// The list is kept as a player's set in the folder "Zestawy" ("Zapisz zestaw…", Ctrl+S), and a
// set of the folder is opened to draw on ("Otwórz zestaw…", Ctrl+O). The game's quit key asks the
// game to quit from here too.

#include "boards/BoardEditing.h"
#include "core/Board.h"
#include "core/Junctions.h"
#include "draw/ArtCache.h"
#include "draw/BoardView.h"
#include "ui/scale/LayoutScale.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace obrotki {

class Game;
class TImage;

// The board as the editor shows it: the board view's picture, every junction's spot (filled
// where it is active, an outline where it is not) and the keyboard's cell. It reports presses
// and drags in board terms and leaves the keys to the window. Its geometry is that of the 100 %
// layout, drawn and read at the window's scale.
class EditorBoardView : public QWidget {
    Q_OBJECT
public:
    // `art` draws the board for screens with more device pixels; the window owns it.
    EditorBoardView(QWidget* parent, ArtCache& art);

    void Show(const QImage& picture, const TBoard& board, CellPos cursor, const std::vector<CellPos>& badCells);
    // The cell or the junction a line of the rules names, ringed until the next change of the
    // board or of the mark; 0 or no cell for none.
    void Mark(std::optional<CellPos> cell, int junction);
    std::optional<CellPos> MarkedCell() const { return markedCell_; }
    int MarkedJunction() const { return markedJunction_; }

    // Junction n's spot: where the game's junction button lies over the same picture, on the
    // corner where the junction's four cells meet.
    static QRect JunctionRect(int n);
    // The junction whose spot holds `at`, or 0.
    static int JunctionAt(QPoint at);
    // The cell whose frame holds `at`, if any.
    static std::optional<CellPos> CellAt(QPoint at);
    // A point of the widget at the window's scale in the 100 % layout of the rects above.
    QPoint At100(QPointF at) const;

signals:
    void JunctionPressed(int n);
    void CellPressed(CellPos cell);
    void CellDragged(CellPos cell);
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The board's picture for the screen's pixels: the 100 % picture where a window pixel is one
    // device pixel, else the board drawn for the ratio, kept until the board or the ratio changes.
    const QImage& PictureForScreen();
public:
    // The rendering for the screen is drawn again: the look's colours changed.
    void ForgetSharpPicture() { sharpBoard_.reset(); }
private:

    QImage picture_;
    TBoard board_{};
    ArtCache& art_;
    QImage sharp_;
    std::optional<TBoard> sharpBoard_;
    double sharpRatio_ = 0;
    CellPos cursor_{};
    std::vector<CellPos> badCells_;
    std::optional<CellPos> markedCell_;
    int markedJunction_ = 0;
    bool dragging_ = false;
};

// One entry of the palette: what a click paints.
enum class PaletteEntry { Code0, Code1, Code2, Code3, Code4, Code5, Code6, Code7, Code8, Code9, Star, Empty };
inline constexpr int kPaletteEntries = 12;
TCell CellOf(PaletteEntry entry);

enum class EditorTool { Brush, Fill };

class TEdytorPlansz : public QWidget, public LayoutScaled {
    Q_OBJECT
public:
    // The game's set, whose boards can be copied as a start, and the player's sets are `game`'s;
    // `spriteSheet` holds the board view's sprites.
    TEdytorPlansz(Game& game, QImage spriteSheet, QWidget* parent);
    // Every picture of the window drawn again in the colours of the look now shown, whose board
    // view's sprites `spriteSheet` holds; the boards being edited stay as they are.
    void ShowLook(QImage spriteSheet);
    ~TEdytorPlansz() override;

    // The list being drawn, to save or to replace by a list read from a file.
    const std::vector<TBoard>& Boards() const { return editing_.Boards(); }
    void SetBoards(std::vector<TBoard> boards);
    boards::BoardEditing& Editing() { return editing_; }
    // Whether the list can be played: no board breaks a rule that is an error.
    bool Playable() const { return errors_ == 0; }

    void Choose(PaletteEntry entry);
    void ChooseTool(EditorTool tool);
    // Shows the rules the list breaks, the board and its miniature as they are now.
    void Refresh();

    // What the set buttons do once the player has given a name. A list with errors is refused
    // with them; an existing set is replaced only once the player agrees ("OverwriteSet").
    void SaveSet(const QString& name);
    // Asks first ("DiscardChanges") while the list holds changes not saved since it was last
    // saved, opened or given.
    void OpenSet(const QString& name);
    bool HasUnsavedChanges() const;
    // Quitting the game loses the list: `quit` runs at once when the list holds nothing unsaved,
    // and otherwise once the player agrees ("QuitOverUnsaved").
    void QuitWhenAllowed(std::function<void()> quit);
    // The name of the set saved or opened last; empty before.
    const QString& SetName() const { return setName_; }
    // Shows what a line of the rules names: its board, and on it the cell or the junction.
    void ShowViolation(int line);
    // The window follows the size of the game's windows.
    void LayoutScaleChanged() override;

    // Controls, by their names.
    EditorBoardView* PlanszaEdytora;
    TImage* Miniatura;
    std::array<QToolButton*, kPaletteEntries> Paleta{};
    QToolButton* Pedzel;
    QToolButton* Wypelnianie;
    QLabel* NapisPlansza;
    QSpinBox* NumerPlanszy;
    QLabel* LiczbaPlansz;
    QPushButton* DodajPlansze;
    QPushButton* UsunPlansze;
    QSpinBox* PlanszaZestawu;
    QPushButton* KopiujPlansze;
    QPushButton* Cofnij;
    QPushButton* Ponow;
    QPushButton* Zagraj;
    QPushButton* ZapiszZestaw;
    QPushButton* OtworzZestaw;
    QLabel* NapisUwagi;
    QListWidget* ListaUwag;
    // What the last save or opening did, until the list changes again.
    QLabel* StanZestawu;

signals:
    // "Zagraj": the current board, to be played as practice at once.
    void PlayRequested(const TBoard& board);
    // The list was kept as the player's set `name`.
    void SetSaved(const QString& name);
    // The game's quit key (Ctrl+Q) was pressed here: the game quits as from its own menu, which
    // asks about the list first (QuitWhenAllowed).
    void QuitRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreatePalette();
    QWidget* CreateListControls();
    QWidget* CreateSetControls();
    void RetranslateUi();
    void Apply(CellPos cell);
    void JunctionPressed(int n);
    void Undo();
    void Redo();
    void CopyFromSet();
    void AddBoard();
    void RemoveBoard();
    void ChooseBoard(int number);
    bool KeyPressed(const QKeyEvent& key);
    void MoveCursor(int rows, int cols);
    // The board, its miniature and the keyboard's cell as they are now.
    void ShowBoard();
    // The board chosen as it is now, with its marks and controls, the rules' list as it is.
    void ShowCurrent();
    // The palette's icons and the miniature drawn for the screen's device pixel ratio too.
    void DrawPaletteForScreen();
    void DrawMiniatureForScreen(const TBoard& board);
    void ShowChecks(const std::vector<boards::Violation>& violations);
    // The window's title: the editor's name, the set's and "*" while the list holds unsaved changes.
    void ShowTitle();
    enum class SetStatus { None, Saved, Opened };
    void ShowStatus();
    QString CheckText(const boards::Violation& violation) const;
    // "Zapisz zestaw…" and "Otwórz zestaw…": the dialogs that ask for the set's name.
    void AskForSetName();
    void AskForSetToOpen();
    void AskToReplace(const QString& name);
    void WriteSet(const QString& name);
    void AskToDiscard(const QString& name);
    void LoadSet(const QString& name);
    enum class SetAction { Save, Open };
    void ShowSetRefusal(SetAction action, const QString& why);

    Game& game_;
    const BoardSet& gameBoards_;
    BoardPainter painter_;
    ArtCache art_;
    double paletteRatio_ = 1; // the device pixels per layout pixel the palette's icons are drawn for
    boards::BoardEditing editing_;
    PaletteEntry entry_ = PaletteEntry::Code1;
    EditorTool tool_ = EditorTool::Brush;
    CellPos cursor_{1, 1};
    int errors_ = 0;
    int currentErrors_ = 0; // the errors of the board shown
    std::vector<CellPos> badCells_; // of the board shown
    std::vector<boards::Violation> shownViolations_; // in the order of the rules' list
    QImage picture_;
    QImage miniature_;
    QString setName_;
    SetStatus status_ = SetStatus::None;
    std::vector<TBoard> keptBoards_; // the list as last saved, opened or given
};

} // namespace obrotki
