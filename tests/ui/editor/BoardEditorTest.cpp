// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board editor in a real window: painting, filling, junctions, taking back, the rules said
// in words, a board tried at once, and the list kept as a player's set in the folder Zestawy.
#include "boards/BoardText.h"
#include "boards/OwnSets.h"
#include "core/Junctions.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"
#include "session/Language.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/editor/EdytorPlansz.h"
#include "ui/main/Glowne.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardSetsWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Failures show the texts themselves.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace obrotki {
namespace {

using test::ColourfulBoards;
using test::FreshSettings;
using test::ReadBytes;
using test::ScopedWorkDir;
using test::WriteBoardFile;

// Makes a cell from one character: '.' gives Length 0, any other character a cell of Length 1
// holding it. So '*' is not an empty cell though it looks blank, and 'x' gives the bad cell that
// the rule tests need.
TCell Cell(char ch) { return ch == '.' ? TCell{0, 0} : TCell{1, ch}; }

// Reads and parses the board source again on each call. Boards count from 1 here, so RealBoard(1)
// is the first.
TBoard RealBoard(int n) { return boards::ParseBoardText(boards::ReadTextFile(OBROTKI_BOARDS_SOURCE)).Set.Board(n); }

// Inside a frame of stones every 2 x 2 block holds four different colours; five junctions whose
// blocks overlap in a chain, so no scramble leaves it solved.
TBoard Colourful()
{
    TBoard board{};
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            // The ring of outermost cells; the junction blocks used in these tests lie inside it,
            // so turns leave it alone.
            const bool frame = row == 0 || col == 0 || row == kBoardSize - 1 || col == kBoardSize - 1;
            // Going one column right adds 1 and one row down adds 3, so the cells of a 2 x 2 block
            // differ by 0, 1, 3 and 4, which stay different modulo 9. The block at (1, 1) holds
            // '5', '6', '8' and '9'; cell (3, 3) is 12 % 9 = 3, thus '4'.
            board.Cells[row][col] = Cell(static_cast<char>(frame ? '0' : '1' + (row * 3 + col) % 9));
        }
    // Junctions are numbered from 1 but stored from index 0, hence n - 1 here and wherever a test
    // touches the array.
    for (const int n : {1, 19, 20, 21, 28})
        board.Junctions[n - 1] = 1;
    return board;
}

// QPoint takes x first, so the column comes before the row. The point is in the view's pixels at
// 100 %; at another size the caller must scale it.
QPoint CellCentre(int row, int col) { return {kCellPitch * col + 24, kCellPitch * row + 24}; }

// Delivers one mouse event with the button that caused it and the buttons held after it: left and
// left for a press, none and left for a move, left and none for a release. Both must be right for
// a move to count as part of a drag.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // sendEvent handles the event before it returns, so it may live on the stack and its effect
    // can be checked at once.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Each test gets its own settings, working folder, game, main window and open editor. The helpers
// drive the editor through real clicks and keys and read back its list, its lines of rules and its
// dialogs.
class BoardEditor : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so tests may use window and editor
    // without checking them.
    void SetUp() override
    {
        // The board file goes into the fresh working folder before the main window is made.
        WriteBoardFile("Plansze.dat", *ColourfulBoards({12, 30}));
        window = std::make_unique<TForm1>(game);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // A shortcut works only in the active window, so the key press below has to wait for the
        // activation.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        // The editor is looked up as a child of the main window, by its object name; it exists
        // only after Ctrl+E has opened it.
        editor = window->findChild<TEdytorPlansz*>(QStringLiteral("EdytorPlansz"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    }
    // The language outlasts a single test. Without this, a test that switched to English would
    // break the Polish texts expected by the next one in the same process.
    void TearDown() override { ApplyLanguage(Language::Polish); }

    // Refers to the board chosen at the moment of the call, so tests call it anew after each
    // change of board or list.
    const TBoard& Board() const { return editor->Editing().CurrentBoard(); }
    // Clicks a cell at 100 % size. What this does depends on the tool and palette entry chosen
    // before; a new editor paints '1'.
    void Click(int row, int col)
    {
        QTest::mouseClick(editor->PlanszaEdytora, Qt::LeftButton, {}, CellCentre(row, col));
    }
    // JunctionRect counts junctions from 1 and gives pixels at 100 %, which is the size this
    // helper works at.
    void ClickJunction(int n)
    {
        QTest::mouseClick(editor->PlanszaEdytora, Qt::LeftButton, {}, EditorBoardView::JunctionRect(n).center());
    }
    // A drag along a row, the button held from the first cell to the last.
    void DragAlongRow(int row, int fromCol, int toCol)
    {
        QWidget* view = editor->PlanszaEdytora;
        // The press already lands on the first cell; the loop then moves over that same cell once
        // more, which must add nothing to the step.
        SendMouse(view, QEvent::MouseButtonPress, CellCentre(row, fromCol), Qt::LeftButton, Qt::LeftButton);
        // One move for each cell. The range runs upwards, so fromCol must not be greater than
        // toCol.
        for (int col = fromCol; col <= toCol; ++col)
            SendMouse(view, QEvent::MouseMove, CellCentre(row, col), Qt::NoButton, Qt::LeftButton);
        SendMouse(view, QEvent::MouseButtonRelease, CellCentre(row, toCol), Qt::LeftButton, Qt::NoButton);
    }
    // The lines of the rules in the order shown. Tests compare whole lists with it, so order and
    // number of lines count too.
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < editor->ListaUwag->count(); ++i)
            lines << editor->ListaUwag->item(i)->text();
        return lines;
    }
    // Sends the key to the board view. With Ctrl it serves the editor's shortcuts as well,
    // provided the editor is the active window.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(editor->PlanszaEdytora, static_cast<Qt::Key>(key), modifiers);
    }
    // The overload for a character gives the event its text besides the key code, which '*' and
    // the digits are told by.
    void KeyText(char ch) { QTest::keyClick(editor->PlanszaEdytora, ch); }
    // The editor's dialog or message box of that name once it shows.
    template <typename Dialog>
    Dialog* Shown(const char* name)
    {
        Dialog* dialog = nullptr;
        // qWaitFor runs the event loop while it waits, so a dialog still on its way can appear.
        // EXPECT is used because an ASSERT cannot return a value; on a timeout the failure is
        // recorded and null returned, which callers must check.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // One answered before may wait for its deletion beside it.
            for (Dialog* candidate : editor->findChildren<Dialog*>(name))
                if (candidate->isVisible())
                    dialog = candidate;
            return dialog != nullptr;
        })) << name;
        return dialog;
    }
    // A key of the editor's window, which takes it once it is the active window again.
    void WindowKey(Qt::Key key)
    {
        editor->activateWindow();
        // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        Key(key, Qt::ControlModifier);
    }
    // "Zapisz zestaw…" with Ctrl+S, the name typed over the one offered and Return.
    void SaveAs(const QString& name)
    {
        // The shortcut needs the editor active again, since an earlier dialog or the main window
        // may have taken the activation.
        WindowKey(Qt::Key_S);
        auto* dialog = Shown<QInputDialog>("SetNameDialog");
        ASSERT_TRUE(dialog);
        auto* field = dialog->findChild<QLineEdit*>();
        // setText replaces the name offered as a whole, so an empty name can be tried too.
        field->setText(name);
        // The line edit passes Return on to its dialog, which accepts. Whatever follows, a
        // refusal, a question or the save, is left for the caller to deal with.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The text of the refusal that shows, which is then closed.
    QString Refusal()
    {
        auto* box = Shown<QMessageBox>("SetRefused");
        // The text is copied before the box goes. If no box showed, the result is empty and Shown
        // has already recorded the failure.
        const QString text = box ? box->text() : QString();
        // Deleting the box closes it and takes it from the editor's children, so a later search
        // cannot find this one again. Deleting null does nothing.
        delete box;
        return text;
    }
    std::filesystem::path SetFile(const char* name) const { return boards::SetFolder().FileOf(name); }

    // Members are destroyed in reverse order: the window first, then the game it refers to, then
    // the working folder and the settings. Keep this order when adding one.
    FreshSettings settings;
    ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    std::unique_ptr<TForm1> window;
    // Not owned here: the editor is a child of the main window and goes with it. Null until SetUp
    // has found it.
    TEdytorPlansz* editor = nullptr;
};

// SetUp has already opened the editor with Ctrl+E. A new list is not empty but holds one blank
// board.
TEST_F(BoardEditor, OpensFromTheGameMenuWithABlankBoard)
{
    EXPECT_EQ(editor->windowTitle(), "Edytor plansz");
    EXPECT_EQ(editor->PlanszaEdytora->size(), QSize(kViewSize, kViewSize)) << "the board at its real size";
    EXPECT_EQ(editor->Boards().size(), 1u);
    EXPECT_TRUE(SameCells(Board(), boards::BlankBoard()));
    EXPECT_EQ(window->findChild<QAction*>("Edytorplansz1")->text(), "&Edytor plansz");
}

// Each entry of the palette paints what the game shows: its tile in the view and its colour in
// the miniature, or the background of a blank.
struct PaletteCase {
    // Object name of the palette's tool button.
    const char* button;
    // What the board must hold at the clicked cell afterwards.
    TCell cell;
};

// Compares single pixels of the grabbed view and of the miniature with the sprite sheet and the
// preview colours, so the model, the large view and the small one are checked together for each
// entry.
TEST_F(BoardEditor, EachPaletteEntryPaintsItsCellInTheViewAndTheMiniature)
{
    const QImage sprites = LoadSpriteSheet();
    const PaletteCase cases[] = {{"Paleta1", Cell('1')}, {"Paleta5", Cell('5')}, {"Paleta9", Cell('9')},
                                 {"Paleta0", Cell('0')}, {"PaletaGwiazdka", Cell('*')}, {"PaletaPuste", Cell('.')}};
    // The stone takes the colour of the cell before it in the miniature: a red one comes first.
    editor->findChild<QToolButton*>("Paleta2")->click();
    // Cell (5, 4) stays red for the whole loop, as only (5, 5) is painted again.
    Click(5, 4);
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.button);
        editor->findChild<QToolButton*>(c.button)->click();
        Click(5, 5);
        const TCell painted = Board().Cells[5][5];
        // For a cell of Length 0 the character carries no meaning and is not compared.
        EXPECT_TRUE(painted.Length == c.cell.Length && (painted.Length == 0 || painted.Char == c.cell.Char));
        const QImage view = editor->PlanszaEdytora->grab().toImage();
        // A point 15 pixels into the sprite in both directions; the same offset is read from the
        // sheet below, so both pixels must match exactly.
        const QPoint sprite(kCellPitch * 5 + kSpriteOffset + 15, kCellPitch * 5 + kSpriteOffset + 15);
        const QImage miniature = editor->Miniatura->Picture();
        const QPoint circle(kPreviewPitch * 5 + kPreviewMargin + 6, kPreviewPitch * 5 + kPreviewMargin + 6);
        // Holds for '*' and for the empty cell: they differ in the board but show the same
        // background.
        if (c.cell.IsEmptyLooking()) {
            EXPECT_EQ(view.pixel(sprite), BoardBackground());
            EXPECT_EQ(miniature.pixel(circle), PreviewBackground());
        } else {
            const int code = c.cell.Char - '0';
            // The sheet holds colours 1 to 9 in tiles 0 to 8 and the stone in tile 9. So '5' is
            // read from tile 4, and '0' from tile 9.
            const int tile = code == 0 ? 9 : code - 1;
            EXPECT_EQ(view.pixel(sprite), sprites.pixel(kSpriteSize * tile + 15, 15));
            // The second argument is the colour of the cell before it, red here, which is what the
            // stone is expected to show.
            EXPECT_EQ(miniature.pixel(circle), PreviewColour(code, PreviewColour(2, PreviewBackground())));
        }
    }
}

TEST_F(BoardEditor, ADragPaintsEveryCellItPassesAsOneStepToTakeBackAndMakeAgain)
{
    editor->findChild<QToolButton*>("Paleta3")->click();
    // Six cells, columns 2 to 7 of row 4, painted with one press and one release.
    DragAlongRow(4, 2, 7);
    TBoard painted = boards::BlankBoard();
    for (int col = 2; col <= 7; ++col)
        painted.Cells[4][col] = Cell('3');
    EXPECT_EQ(Board(), painted);
    EXPECT_TRUE(editor->Cofnij->isEnabled());
    EXPECT_FALSE(editor->Ponow->isEnabled());

    editor->Cofnij->click();
    EXPECT_EQ(Board(), boards::BlankBoard()) << "the whole drag is taken back at once";
    // One step back empties the history, so the drag left a single step and opening the editor
    // left none.
    EXPECT_FALSE(editor->Cofnij->isEnabled());
    editor->Ponow->click();
    EXPECT_EQ(Board(), painted);

    // The shortcuts need the active window, which button clicks sent straight to the widgets do
    // not ensure.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Board(), boards::BlankBoard());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Board(), painted);
}

TEST_F(BoardEditor, FillPaintsTheAlikeCellsJoinedToTheCellClicked)
{
    TBoard walled = boards::BlankBoard();
    // A full row of stones cuts the board in two, so a fill started above must not reach the blank
    // cells below.
    for (int col = 0; col < kBoardSize; ++col)
        walled.Cells[5][col] = Cell('0');
    walled.Cells[2][2] = Cell('*'); // looks blank, yet is no empty cell
    editor->SetBoards({walled});
    editor->findChild<QToolButton*>("Paleta4")->click();
    // Switches from painting single cells to filling; the palette entry chosen before stays in
    // use.
    editor->Wypelnianie->click();
    Click(0, 0);
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            // Rows 0 to 4 without the '*' cell. The fill can flow round that one cell, so the
            // blanks on its far side are reached too.
            const bool reached = row < 5 && !(row == 2 && col == 2);
            // Cells not reached must keep what they held: the stones, the '*' and the blanks under
            // the wall.
            const TCell expected = reached ? Cell('4') : walled.Cells[row][col];
            EXPECT_EQ(Board().Cells[row][col], expected) << row << ", " << col;
        }
    editor->Cofnij->click();
    EXPECT_EQ(Board(), walled);
}

TEST_F(BoardEditor, JunctionSpotsSwitchJunctionsAndTheViewShowsThem)
{
    editor->SetBoards({Colourful()});
    // Junction 37 is not among the five that Colourful switches on, so the first click turns it on
    // and the second off.
    const QRect spot = EditorBoardView::JunctionRect(37);
    const QRgb yellow = 0xFFD7D700;
    EXPECT_NE(editor->PlanszaEdytora->grab().toImage().pixel(spot.center()), yellow);
    ClickJunction(37);
    EXPECT_TRUE(Board().JunctionActive(37));
    EXPECT_EQ(editor->PlanszaEdytora->grab().toImage().pixel(spot.center()), yellow);
    ClickJunction(37);
    EXPECT_FALSE(Board().JunctionActive(37));
    EXPECT_NE(editor->PlanszaEdytora->grab().toImage().pixel(spot.center()), yellow);
    EXPECT_TRUE(SameCells(Board(), Colourful())) << "a junction's spot paints no cell";
}

// A junction's spot lies where the game's button lies over the same picture: on the corner where
// the frames of its four cells meet, each of them reached a few pixels from the spot's middle.
TEST_F(BoardEditor, JunctionSpotsLieOnTheCornersWhereFourCellsMeetAsTheGamesButtonsDo)
{
    const QWidget* gameView = window->findChild<QWidget*>("Im2");
    ASSERT_NE(gameView, nullptr);
    for (const int n : {1, 8, 10, 37, 57, 64}) {
        SCOPED_TRACE(n);
        const QWidget* button = window->findChild<QWidget*>(QStringLiteral("P%1").arg(n));
        ASSERT_NE(button, nullptr);
        const QRect spot = EditorBoardView::JunctionRect(n);
        // Both positions are relative to the same parent, so taking away the view's gives the
        // button's place inside the view: a view at (10, 20) and a button at (50, 70) make (40,
        // 50).
        EXPECT_EQ(spot, button->geometry().translated(-gameView->pos()));
        const std::array<CellPos, 4> block = JunctionBlock(n);
        // QRect::center() rounds down for an even width: a spot with left 10 and width 20 has its
        // centre at 19, while this gives 20.
        const QPoint middle(spot.left() + spot.width() / 2, spot.top() + spot.height() / 2); // the gap's pixel
        const QPoint step(3, 3);
        // Clockwise from the top left: top left, top right, bottom right, bottom left.
        // JunctionBlock lists its cells in the same order, and the loop below compares them index
        // by index.
        const std::optional<CellPos> around[] = {
            EditorBoardView::CellAt(middle - step), EditorBoardView::CellAt(middle + QPoint(step.x(), -step.y())),
            EditorBoardView::CellAt(middle + step), EditorBoardView::CellAt(middle + QPoint(-step.x(), step.y()))};
        for (std::size_t corner = 0; corner < block.size(); ++corner) {
            // CellAt can give no cell, so this must hold before the value is read.
            ASSERT_TRUE(around[corner].has_value()) << corner;
            EXPECT_EQ(around[corner]->Row, block[corner].Row) << corner;
            EXPECT_EQ(around[corner]->Col, block[corner].Col) << corner;
        }
    }
}

TEST_F(BoardEditor, TheKeyboardMovesChoosesPaintsAndSwitchesJunctions)
{
    editor->PlanszaEdytora->setFocus();
    // The keyboard's cell starts at (1, 1): two steps right and one down lead to (2, 3), where the
    // 7 is then painted.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    KeyText('7');
    Key(Qt::Key_Space);
    EXPECT_EQ(Board().Cells[2][3], Cell('7'));
    // Typing a palette character only chooses the entry; nothing is painted until Space.
    KeyText('*');
    Key(Qt::Key_Left);
    Key(Qt::Key_Space);
    EXPECT_EQ(Board().Cells[2][2], Cell('*'));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Board().JunctionActive(10)) << "the junction at the lower right corner of cell (2, 2)";
    Key(Qt::Key_Return);
    EXPECT_FALSE(Board().JunctionActive(10));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    // Ctrl+E belongs to the main window, which must be active again after the editor has closed.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    // The same editor object is shown again: Escape only hid it, so the pointer from SetUp still
    // holds.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Board().Cells[2][2], Cell('*')) << "the list is kept while the editor is closed";
}

// Every rule said in words, and where: a list of the real first board and a colourful second
// one keeps them all; each case breaks one.
struct CheckCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas given must capture nothing.
    void (*change)(std::vector<TBoard>&);
    // The exact lines expected, errors before warnings.
    QStringList lines;
};

// BoardEditor already derives from testing::Test, so only the parameter interface is added to it.
class BoardEditorChecks : public BoardEditor, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(BoardEditorChecks, SayWhatIsWrongAndWhere)
{
    std::vector<TBoard> boards{RealBoard(1), Colourful()};
    editor->SetBoards(boards);
    // The unchanged list must give no line, so whatever appears later comes from the case's change
    // alone.
    ASSERT_EQ(Lines(), QStringList());
    GetParam().change(boards);
    editor->SetBoards(boards);
    EXPECT_EQ(Lines(), GetParam().lines);
    // Looks at the first line only, which suffices because errors are listed before warnings.
    // Warnings alone leave the board playable.
    const bool error = !GetParam().lines.isEmpty() && GetParam().lines.front().startsWith("Błąd");
    EXPECT_EQ(editor->Playable(), !error);
}

// Also leaves a clean start for a case that then switches on junctions of its own.
void ClearJunctions(TBoard& board) { std::fill(std::begin(board.Junctions), std::end(board.Junctions), 0); }

// Makes the four cells of a junction's block alike, so that turning it changes nothing that can be
// seen.
void SetBlock(TBoard& board, int n, char ch)
{
    for (const CellPos p : JunctionBlock(n))
        board.Cells[p.Row][p.Col] = Cell(ch);
}

// Most cases change index 1, which the lines call board 2, while rows and columns are named as
// they are indexed: Cells[6][3] is row 6, column 3. One change may break two rules: without
// junctions the second board also becomes much easier than the first.
INSTANTIATE_TEST_SUITE_P(Rules, BoardEditorChecks, ::testing::Values(
    CheckCase{"BadCell", [](std::vector<TBoard>& b) { b[1].Cells[6][3] = Cell('x'); },
              {"Błąd — plansza 2: pole w wierszu 6, kolumnie 3 nie jest ani kolorem, ani kamieniem, ani pustym polem"}},
    CheckCase{"NoJunction", [](std::vector<TBoard>& b) { ClearJunctions(b[1]); },
              {"Błąd — plansza 2: żaden obrót nie jest włączony",
               "Ostrzeżenie — plansza 2: jest dużo łatwiejsza niż plansza 1 przed nią"}},
    CheckCase{"OneColour", [](std::vector<TBoard>& b) { SetBlock(b[1], 20, '4'); },
              {"Ostrzeżenie — plansza 2: obrót 20 nic nie zmienia: jego pola wyglądają po obrocie tak samo"}},
    CheckCase{"BlankCellsOnly", [](std::vector<TBoard>& b) { SetBlock(b[1], 20, '*'); },
              {"Ostrzeżenie — plansza 2: obrót 20 obraca same puste pola"}},
    CheckCase{"StarsAndEmptyCellsMove",
              [](std::vector<TBoard>& b) {
                  // Cells (1, 1) and (3, 3) lie in the blocks of junctions 1 and 19, both switched
                  // on, so both cells can move. In cells that stay put the mixture would not count
                  // as movable.
                  b[1].Cells[1][1] = Cell('*');
                  b[1].Cells[3][3] = Cell('.');
              },
              {"Ostrzeżenie — plansza 2: ruchome pola mieszają „*” i puste pola, które wyglądają tak samo"}},
    CheckCase{"ScrambleLeavesItSolved",
              // A single red cell among green ones, shared by two junctions: six random turns
              // often bring it home.
              [](std::vector<TBoard>& b) {
                  // Only the inside is made green; the frame of stones stays.
                  for (int r = 1; r <= 9; ++r)
                      for (int c = 1; c <= 9; ++c)
                          b[1].Cells[r][c] = Cell('1');
                  // Cell (1, 2) is the right upper cell of junction 1's block and the left upper
                  // cell of junction 2's, so either turn moves it.
                  b[1].Cells[1][2] = Cell('2');
                  ClearJunctions(b[1]);
                  // Indexes 0 and 1 are junctions 1 and 2.
                  b[1].Junctions[0] = b[1].Junctions[1] = 1;
              },
              {"Ostrzeżenie — plansza 2: pomieszanie często zostawia ją ułożoną"}},
    CheckCase{"BoardsAlike", [](std::vector<TBoard>& b) { b.push_back(b[1]); },
              {"Ostrzeżenie — plansza 3: ma te same pola co plansza 2"}},
    CheckCase{"HardBoardFirst", [](std::vector<TBoard>& b) { std::swap(b[0], b[1]); },
              {"Ostrzeżenie — plansza 1: za dużo obrotów na początek: pierwsza plansza ma najwyżej 2",
               "Ostrzeżenie — plansza 2: jest dużo łatwiejsza niż plansza 1 przed nią"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BoardEditor, ABoardWithAnErrorCannotBePlayed)
{
    EXPECT_FALSE(editor->Zagraj->isEnabled()) << "a blank board has no junction";
    editor->SetBoards({Colourful()});
    EXPECT_TRUE(editor->Zagraj->isEnabled());
    TBoard bad = Colourful();
    // A corner of the frame, which no junction moves: a bad cell counts as an error wherever it
    // lies.
    bad.Cells[0][0] = Cell('x');
    editor->SetBoards({bad});
    EXPECT_FALSE(editor->Zagraj->isEnabled());
}

TEST_F(BoardEditor, ZagrajPlaysTheBoardAtOnceAsPractice)
{
    // Cell (3, 3) is '4' in Colourful, so the stone below is a real change.
    TBoard drawn = Colourful();
    drawn.Cells[3][3] = Cell('0'); // unlike every board of the set
    editor->SetBoards({drawn});
    editor->Zagraj->click();
    const Round& round = game.State().round;
    EXPECT_EQ(game.State().phase, Phase::Playing);
    EXPECT_TRUE(round.PracticeMode);
    // The round aims at the board as drawn, while the board in play is a scrambled one; both are
    // checked, as either could be wrong alone.
    EXPECT_EQ(round.Target, drawn);
    EXPECT_FALSE(SameCells(round.PlayBoard, drawn)) << "scrambled";
    EXPECT_TRUE(window->findChild<TPanel*>("P28")->isVisible());
    EXPECT_FALSE(window->findChild<TPanel*>("P12")->isVisible());
    EXPECT_EQ(window->LNrPlanszy->text(), "–") << "the board is numbered in no set";
}

TEST_F(BoardEditor, ABoardOfTheSetIsCopiedAsAStart)
{
    editor->PlanszaZestawu->setValue(3);
    editor->KopiujPlansze->click();
    EXPECT_EQ(Board(), game.Controller().Boards().Board(3));
    // The copy replaces the current board as one step, so a single step back restores the blank
    // one.
    editor->Cofnij->click();
    EXPECT_EQ(Board(), boards::BlankBoard());
}

TEST_F(BoardEditor, BoardsAreAddedChosenAndRemoved)
{
    editor->SetBoards({Colourful()});
    // The new board comes after the current one and is chosen at once.
    editor->DodajPlansze->click();
    EXPECT_EQ(editor->Boards().size(), 2u);
    EXPECT_EQ(editor->NumerPlanszy->value(), 2);
    EXPECT_EQ(Board(), boards::BlankBoard());
    editor->NumerPlanszy->setValue(1);
    EXPECT_EQ(Board(), Colourful());
    editor->DodajPlansze->click(); // a second blank board, alike to the first
    // indexOf gives -1 for a line not found, which the assertion below catches before the number
    // is used as a row.
    const int alike = static_cast<int>(Lines().indexOf("Ostrzeżenie — plansza 3: ma te same pola co plansza 2"));
    ASSERT_GE(alike, 0);
    // Board 1 is chosen first, so that arriving at board 3 can only come from the line.
    editor->NumerPlanszy->setValue(1);
    editor->ListaUwag->setCurrentRow(alike);
    QTest::keyClick(editor->ListaUwag, Qt::Key_Return);
    EXPECT_EQ(editor->Editing().Current(), 3) << "a line chooses the board it names";
    // Board 3 goes first, then the other blank one, which leaves the drawn board alone in the
    // list.
    editor->UsunPlansze->click();
    editor->UsunPlansze->click();
    EXPECT_EQ(editor->Boards(), std::vector<TBoard>{Colourful()});
    EXPECT_FALSE(editor->UsunPlansze->isEnabled()) << "the last board stays";
}

// Two playable boards, unlike each other and unlike every board of the game's set.
std::vector<TBoard> TwoBoards()
{
    TBoard second = Colourful();
    second.Cells[3][3] = Cell('0');
    // The boards differ in a cell and in a junction, so a file that lost either would not read
    // back as equal.
    second.Junctions[28 - 1] = 0;
    return {Colourful(), second};
}

TEST_F(BoardEditor, TheListIsSavedAsASetThatTheSetsWindowListsAndThatOpensAsItWas)
{
    // The sets window is opened before the save, so that the later count shows it noticing a new
    // set while open.
    window->Zestawyplansz1->trigger();
    auto* sets = window->findChild<TBoardSetsWindow*>("BoardSetsWindow");
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->ListaZestawow->count(), 1) << "the game's own set";

    editor->SetBoards(TwoBoards());
    SaveAs("Moje");
    ASSERT_TRUE(std::filesystem::exists(SetFile("Moje")));
    EXPECT_EQ(editor->SetName(), "Moje");
    // Load reads the file back from disk, so the comparison covers both writing and reading. Only
    // the first Count entries of the array belong to the list.
    const boards::BoardList saved = boards::SetFolder().Load("Moje");
    EXPECT_EQ(std::vector<TBoard>(saved.Source.Set.Boards, saved.Source.Set.Boards + saved.Count), TwoBoards());
    // Kept for the end of the test: saving the opened set again must give the same file, byte for
    // byte.
    const std::vector<unsigned char> bytes = ReadBytes(SetFile("Moje"));

    ASSERT_EQ(sets->ListaZestawow->count(), 2) << "the open window lists the new set";
    EXPECT_EQ(sets->ListaZestawow->item(1)->text(), "Moje — plansz: 2");
    sets->close();

    // Opened again over another list, then saved again under its name: the same bytes.
    editor->SetBoards({RealBoard(1)});
    WindowKey(Qt::Key_O);
    auto* open = Shown<QInputDialog>("OpenSetDialog");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->comboBoxItems(), QStringList{"Moje"});
    // The only set is already selected in the box, so Return opens it.
    QTest::keyClick(open->findChild<QComboBox*>(), Qt::Key_Return);
    EXPECT_EQ(editor->Boards(), TwoBoards());
    // The name is taken now, so this save must ask before it replaces the file.
    SaveAs(editor->SetName());
    QMessageBox* replace = Shown<QMessageBox>("OverwriteSet");
    ASSERT_TRUE(replace);
    replace->button(QMessageBox::Yes)->click();
    EXPECT_EQ(ReadBytes(SetFile("Moje")), bytes);
}

TEST_F(BoardEditor, AListWithErrorsOrABadNameIsRefusedAndWarningsAreNot)
{
    SaveAs("Pusty"); // one blank board: no junction
    EXPECT_EQ(Refusal(), "Tego zestawu nie można zapisać.\nBłąd — plansza 1: żaden obrót nie jest włączony");
    // These boards have no errors, so the refusals below can only come from the names.
    editor->SetBoards(TwoBoards());
    // One name leads out of the folder, one into a folder below it, and one is empty. Each refusal
    // must be closed before the next try.
    for (const char* name : {"../Poza", "a/b", ""}) {
        SaveAs(name);
        EXPECT_TRUE(Refusal().startsWith("Tego zestawu nie można zapisać.")) << name;
    }
    // The folder itself must not appear until a save succeeds.
    EXPECT_FALSE(std::filesystem::exists(boards::kSetFolderName)) << "nothing is written";
    EXPECT_FALSE(std::filesystem::exists("Poza.txt"));

    std::vector<TBoard> alike = TwoBoards();
    alike.push_back(alike.back());
    editor->SetBoards(alike);
    // The warning must be there, or the save below would prove nothing about warnings.
    ASSERT_TRUE(Lines().contains("Ostrzeżenie — plansza 3: ma te same pola co plansza 2"));
    SaveAs("Podobne");
    EXPECT_EQ(boards::SetFolder().Load("Podobne").Count, 3);

    // Spaces at both ends and the file ending, in whatever case, are dropped: " Plik.TXT " becomes
    // "Plik".
    SaveAs(" Plik.TXT ");
    EXPECT_EQ(editor->SetName(), "Plik") << "the name as the file shows it names the same set";
    EXPECT_TRUE(std::filesystem::exists(SetFile("Plik")));
}

// Replacing a set asks first; replaced, the set chosen for practice gives its new boards at once.
TEST_F(BoardEditor, ASetIsReplacedOnlyWhenThePlayerAgrees)
{
    // A set of a single board makes the random draw certain: practice can give only this board, so
    // the target tells which version of the set is in use.
    editor->SetBoards({TwoBoards()[0]});
    SaveAs("Moje");
    game.ChoosePracticeSet("Moje");
    const std::vector<unsigned char> first = ReadBytes(SetFile("Moje"));

    editor->SetBoards({TwoBoards()[1]});
    SaveAs("Moje");
    QMessageBox* keep = Shown<QMessageBox>("OverwriteSet");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->text(), "Zestaw „Moje” już jest w folderze Zestawy. Zastąpić go?");
    keep->button(QMessageBox::No)->click();
    EXPECT_EQ(ReadBytes(SetFile("Moje")), first);
    // Draws a board after the refused replacement; the target must still be the old one.
    window->Wylosujplansz1->trigger();
    EXPECT_EQ(game.State().round.Target, TwoBoards()[0]);

    // The editor still holds the second board after "No", so the same save can be tried again.
    SaveAs("Moje");
    QMessageBox* replace = Shown<QMessageBox>("OverwriteSet");
    ASSERT_TRUE(replace);
    replace->button(QMessageBox::Yes)->click();
    EXPECT_EQ(boards::SetFolder().Load("Moje").Source.Set.Board(1), TwoBoards()[1]);
    window->Wylosujplansz1->trigger();
    EXPECT_EQ(game.State().round.Target, TwoBoards()[1]) << "practice draws from the new boards";
}

// Opening a set over boards drawn since the list was last saved or opened asks first: the list's
// undo history goes with it.
TEST_F(BoardEditor, OpeningASetOverUnsavedBoardsAsksFirst)
{
    editor->SetBoards(TwoBoards());
    SaveAs("Moje");
    // Opens the only set in the folder. An ASSERT in the lambda leaves just the lambda, so the
    // callers look for the following box themselves.
    const auto openMoje = [this] {
        WindowKey(Qt::Key_O);
        auto* open = Shown<QInputDialog>("OpenSetDialog");
        ASSERT_TRUE(open);
        QTest::keyClick(open->findChild<QComboBox*>(), Qt::Key_Return);
    };
    // Changes the list directly, past the view, so Refresh must follow for the editor to take
    // note. The boards hold '4' and '0' at (3, 3), so '5' is a change on either.
    ASSERT_TRUE(editor->Editing().Paint(3, 3, TCell{1, '5'}));
    editor->Refresh();
    ASSERT_TRUE(editor->HasUnsavedChanges());
    // A copy, to compare with after the refused opening.
    const std::vector<TBoard> drawn = editor->Boards();

    openMoje();
    QMessageBox* keep = Shown<QMessageBox>("DiscardChanges");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->text(), "Zmian w liście plansz nie zapisano. Otworzyć zestaw „Moje” i porzucić je?");
    keep->button(QMessageBox::No)->click();
    EXPECT_EQ(editor->Boards(), drawn) << "the drawn boards stay";

    openMoje();
    QMessageBox* discard = Shown<QMessageBox>("DiscardChanges");
    ASSERT_TRUE(discard);
    discard->button(QMessageBox::Yes)->click();
    EXPECT_EQ(editor->Boards(), TwoBoards());
    EXPECT_FALSE(editor->HasUnsavedChanges());

    openMoje(); // nothing to lose: opened at once
    const auto* asked = editor->findChild<QMessageBox*>("DiscardChanges");
    // The box answered before may still wait for its deletion, so being found is no failure; being
    // visible is.
    EXPECT_TRUE(!asked || !asked->isVisible());
    EXPECT_EQ(editor->Boards(), TwoBoards());
}

// The list lives only as long as the game: quitting over boards not saved asks first, from the
// menu, from the window's close button and from the quit key in the editor alike, and "No" keeps
// the game and the boards.
TEST_F(BoardEditor, QuittingOverUnsavedBoardsAsksFirst)
{
    editor->SetBoards(TwoBoards());
    ASSERT_TRUE(editor->Editing().Paint(3, 3, TCell{1, '5'}));
    editor->Refresh();
    const std::vector<TBoard> drawn = editor->Boards();

    // Three ways to quit that must lead to the same question. close() returns false because the
    // window refuses to close until the question is answered.
    const std::pair<const char*, std::function<void()>> quits[] = {
        {"Zamknij", [this] { window->Zamknij1->trigger(); }},
        {"the close button", [this] { EXPECT_FALSE(window->close()); }},
        {"Ctrl+Q in the editor", [this] { WindowKey(Qt::Key_Q); }},
    };
    for (const auto& [how, quit] : quits) {
        SCOPED_TRACE(how);
        quit();
        // Looked for among the editor's children, although two of the three ways start in the main
        // window.
        QMessageBox* keep = Shown<QMessageBox>("QuitOverUnsaved");
        ASSERT_TRUE(keep);
        EXPECT_EQ(keep->text(), "Zmian w liście plansz nie zapisano. Zamknąć grę i porzucić je?");
        keep->button(QMessageBox::No)->click();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(editor->Boards(), drawn);
    }

    // "Yes" ends the game's event loop.
    QTimer::singleShot(0, window.get(), [this] {
        window->Zamknij1->trigger();
        if (QMessageBox* discard = Shown<QMessageBox>("QuitOverUnsaved"))
            discard->button(QMessageBox::Yes)->click();
    });
    // Quitting works only while the event loop runs, so the timer above starts it from inside
    // exec. exec then returns 0, the code of an ordinary quit.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// A line of the rules, clicked, shows its board and on it the cell or the junction it names, and
// the keyboard's cell goes there: Return switches the junction named.
TEST_F(BoardEditor, ALineOfTheRulesShowsTheCellOrJunctionItNames)
{
    std::vector<TBoard> boards{RealBoard(1), Colourful()};
    // Two faults on board 2, one naming a junction and one a cell, which do not touch: (6, 3) lies
    // outside junction 20's block.
    SetBlock(boards[1], 20, '4');
    boards[1].Cells[6][3] = Cell('x');
    editor->SetBoards(boards);
    const QStringList lines = Lines();
    // Clicks the middle of the line. The list takes its clicks in the viewport, and visualItemRect
    // gives coordinates there.
    const auto clickLine = [this](int row) {
        const QRect line = editor->ListaUwag->visualItemRect(editor->ListaUwag->item(row));
        QTest::mouseClick(editor->ListaUwag->viewport(), Qt::LeftButton, {}, line.center());
    };
    const int badCell = static_cast<int>(lines.indexOf(
        "Błąd — plansza 2: pole w wierszu 6, kolumnie 3 nie jest ani kolorem, ani kamieniem, ani pustym polem"));
    const int turn = static_cast<int>(
        lines.indexOf("Ostrzeżenie — plansza 2: obrót 20 nic nie zmienia: jego pola wyglądają po obrocie tak samo"));
    ASSERT_GE(badCell, 0) << lines.join('\n').toStdString();
    ASSERT_GE(turn, 0) << lines.join('\n').toStdString();

    clickLine(turn);
    EXPECT_EQ(editor->Editing().Current(), 2);
    EXPECT_EQ(editor->PlanszaEdytora->MarkedJunction(), 20);
    // A mark is either on a cell or on a junction; 0 stands for no junction and an empty optional
    // for no cell.
    EXPECT_FALSE(editor->PlanszaEdytora->MarkedCell().has_value());
    const QImage view = editor->PlanszaEdytora->grab().toImage();
    const QRect spot = EditorBoardView::JunctionRect(20);
    // Two pixels up and left of the spot, so outside the junction's own picture, where only the
    // ring can colour the pixel.
    EXPECT_EQ(view.pixel(spot.topLeft() - QPoint(2, 2)), 0xFF0050FFu) << "the junction is ringed";
    editor->PlanszaEdytora->setFocus();
    Key(Qt::Key_Return);
    // Junction 20 is on in Colourful, so one press of Return switches it off.
    EXPECT_FALSE(Board().JunctionActive(20)) << "Return switches the junction the line names";
    EXPECT_EQ(editor->PlanszaEdytora->MarkedJunction(), 0) << "a change takes the mark away";

    // Leaves board 2, so that the click on the line has to bring it back.
    editor->NumerPlanszy->setValue(1);
    // The row is searched for again: with junction 20 off its warning has gone, and rows may have
    // moved.
    const int badCellNow = static_cast<int>(Lines().indexOf(lines[badCell]));
    ASSERT_GE(badCellNow, 0);
    clickLine(badCellNow);
    EXPECT_EQ(editor->Editing().Current(), 2);
    ASSERT_TRUE(editor->PlanszaEdytora->MarkedCell().has_value());
    EXPECT_EQ(editor->PlanszaEdytora->MarkedCell()->Row, 6);
    EXPECT_EQ(editor->PlanszaEdytora->MarkedCell()->Col, 3);
    EXPECT_EQ(editor->PlanszaEdytora->MarkedJunction(), 0);
    editor->findChild<QToolButton*>("Paleta5")->click();
    editor->PlanszaEdytora->setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(Board().Cells[6][3], Cell('5')) << "Space paints the cell the line names";
}

// The title names the set and shows "*" while the list holds changes not saved; a save and an
// opening say what they did until the next change.
TEST_F(BoardEditor, TheTitleNamesTheSetAndItsUnsavedChangesAndASaveSaysSo)
{
    EXPECT_EQ(editor->windowTitle(), "Edytor plansz");
    EXPECT_EQ(editor->StanZestawu->text(), "");
    editor->SetBoards(TwoBoards());
    // The entry chosen at the start paints '1' over the '4' at (3, 3), which is enough to mark the
    // list as changed.
    Click(3, 3);
    EXPECT_EQ(editor->windowTitle(), "Edytor plansz — nowy zestaw*");
    SaveAs("Moje");
    ASSERT_TRUE(std::filesystem::exists(SetFile("Moje")));
    EXPECT_EQ(editor->windowTitle(), "Edytor plansz — Moje");
    EXPECT_EQ(editor->StanZestawu->text(), "Zapisano zestaw „Moje” w folderze Zestawy.");
    Click(4, 4);
    EXPECT_EQ(editor->windowTitle(), "Edytor plansz — Moje*");
    EXPECT_EQ(editor->StanZestawu->text(), "") << "the list changed since";
    // The star depends on how the list compares with the saved one, not on whether something was
    // done since: a step back to the saved state takes it away.
    editor->Cofnij->click();
    EXPECT_EQ(editor->windowTitle(), "Edytor plansz — Moje") << "back as saved";

    // The dialogs are found by object name, so the helpers work in either language.
    ApplyLanguage(Language::English);
    // Makes the list differ from the file again before it is saved over the set of the same name.
    Click(4, 4);
    SaveAs("Moje");
    QMessageBox* replace = Shown<QMessageBox>("OverwriteSet");
    ASSERT_TRUE(replace);
    replace->button(QMessageBox::Yes)->click();
    EXPECT_EQ(editor->windowTitle(), "Board editor — Moje");
    EXPECT_EQ(editor->StanZestawu->text(), "Saved the set “Moje” in the folder Zestawy.");
}

// The editor grows with the game's windows: at 200 % its board is twice as large, its text too,
// and a click on a junction's spot, where it is drawn, switches that junction.
TEST_F(BoardEditor, GrowsWithTheGamesWindowsAndTakesClicksWhereItDraws)
{
    editor->SetBoards({Colourful()});
    // Measured before the change of size. The string is fixed, so only the font can alter its
    // width.
    const int textAt100 = QFontMetrics(editor->ZapiszZestaw->font()).horizontalAdvance("Zapisz zestaw");
    window->Rozmiar200->trigger();
    EXPECT_EQ(editor->PlanszaEdytora->size(), QSize(2 * kViewSize, 2 * kViewSize));
    // Asks for 1.75 times rather than 2, as text widths need not double exactly with the font.
    EXPECT_GE(QFontMetrics(editor->ZapiszZestaw->font()).horizontalAdvance("Zapisz zestaw"), textAt100 * 1.75);
    EXPECT_GE(editor->width(), editor->minimumSizeHint().width()) << "the window holds its controls";
    for (const PaletteEntry entry : {PaletteEntry::Code1, PaletteEntry::Star}) {
        const QToolButton* button = editor->Paleta[static_cast<std::size_t>(entry)];
        EXPECT_EQ(button->iconSize(), QSize(2 * kSpriteSize, 2 * kSpriteSize));
        // Compared in device-independent pixels, since on a screen with a higher pixel ratio the
        // pixmap itself holds more.
        EXPECT_EQ(button->icon().pixmap(button->iconSize()).deviceIndependentSize().toSize(), button->iconSize())
            << "the palette's pictures fill their buttons";
    }

    // JunctionRect stays in pixels of 100 % whatever size the window has.
    const QRect spot = EditorBoardView::JunctionRect(37);
    // At 200 % pixel x covers 2x and 2x + 1; the second is taken, so 19 becomes 39.
    const QPoint drawn(2 * spot.center().x() + 1, 2 * spot.center().y() + 1);
    QTest::mouseClick(editor->PlanszaEdytora, Qt::LeftButton, {}, drawn);
    EXPECT_TRUE(Board().JunctionActive(37));
    EXPECT_EQ(editor->PlanszaEdytora->grab().toImage().pixel(drawn), 0xFFD7D700u) << "drawn where it is clicked";
    // Colourful has '3' at (5, 5), as 20 % 9 = 2, so the '1' expected next shows that the click
    // landed there.
    QTest::mouseClick(editor->PlanszaEdytora, Qt::LeftButton, {}, {2 * CellCentre(5, 5).x(), 2 * CellCentre(5, 5).y()});
    EXPECT_EQ(Board().Cells[5][5], Cell('1')) << "the cell under the click is painted";

    // This editor lives on the stack with the window as its parent; it goes at the end of the
    // test, before the window, and takes itself off the parent's list.
    const TEdytorPlansz openedAt200(game, LoadSpriteSheet(), window.get());
    EXPECT_EQ(openedAt200.PlanszaEdytora->size(), QSize(2 * kViewSize, 2 * kViewSize)) << "an editor opened at 200 %";
    EXPECT_EQ(openedAt200.Miniatura->size(), QSize(2 * kPreviewSize, 2 * kPreviewSize));

    // The size must also go back, without leftovers of the larger scale.
    window->Rozmiar100->trigger();
    EXPECT_EQ(editor->PlanszaEdytora->size(), QSize(kViewSize, kViewSize));
}

TEST_F(BoardEditor, SpeaksEnglish)
{
    // The editor is already open, so this checks that its texts change in place.
    ApplyLanguage(Language::English);
    EXPECT_EQ(editor->windowTitle(), "Board editor");
    EXPECT_EQ(editor->ZapiszZestaw->text(), "Save set…");
    // The lines of the rules are made anew in the new language too; the blank board from the start
    // still lacks a junction.
    EXPECT_EQ(Lines(), QStringList{"Error — board 1: no junction is switched on"});
}

} // namespace
} // namespace obrotki
