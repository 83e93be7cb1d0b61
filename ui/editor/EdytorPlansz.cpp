// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/EdytorPlansz.h"

#include "boards/OwnSets.h"
#include "core/Errors.h"
#include "draw/Palette.h"
#include "draw/Preview.h"
#include "draw/ScaledBoardView.h"
#include "session/Game.h"
#include "ui/scale/LayoutScale.h"
#include "ui/scale/PixelPictures.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Questions.h"
#include "ui/widgets/SetRefusals.h"
#include "ui/widgets/StandardKeys.h"
#include "ui/widgets/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QShowEvent>
#include <QGridLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace obrotki {

namespace {

constexpr int kCursorInset = 2;        // the keyboard's ring lies this far outside a cell's frame
constexpr QRgb kMarkRing = 0xFF0050FF; // what a line of the rules names: blue, seen beside red and yellow
constexpr int kMarkWidth = 3;
// The twelve entries fill two rows of six, and the two tools share the third row, three columns
// each.
constexpr int kPaletteColumns = 6;

// In the pixels of the 100 % layout, as are the junction rectangles and the mouse positions after
// At100; paintEvent scales them for the window.
QRect CellFrameRect(CellPos cell)
{
    return {kCellPitch * cell.Col + kFrameOffset, kCellPitch * cell.Row + kFrameOffset, kFrameSize, kFrameSize};
}

// A blank's picture, `size` pixels square: the view's background; the "*" one says which it is.
QImage BlankIcon(PaletteEntry entry, int size)
{
    QImage blank(size, size, QImage::Format_RGB32);
    blank.fill(BoardBackground());
    if (entry == PaletteEntry::Star) {
        QPainter text(&blank);
        QFont font = text.font(); // at 100 % the application's, grown with the picture
        // The font grows as the picture does: a picture twice kSpriteSize gets a font twice as
        // large, so the star keeps its proportion to the tile.
        const double growth = static_cast<double>(size) / kSpriteSize;
        // pointSizeF is -1 for a font whose size was given in pixels. Then the pixel size is
        // scaled instead, and kept at 1 or more, since Qt refuses a size of 0.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * growth);
        else
            font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * growth)));
        text.setFont(font);
        text.drawText(blank.rect(), Qt::AlignCenter, QStringLiteral("*"));
    }
    return blank;
}

// The palette's picture of an entry at 100 %: its sprite, or the view's background for a blank.
QImage PaletteIcon(PaletteEntry entry, BoardPainter& painter)
{
    const TCell cell = CellOf(entry);
    if (cell.IsEmptyLooking())
        return BlankIcon(entry, kSpriteSize);
    // The character is turned into its number: '7' picks sprite 7. The blanks have returned above,
    // so a digit is left here.
    painter.PickSprite(cell.Char - '0');
    return painter.CellBitmap();
}

// The set a typed name names: a name typed with the folder's own extension, as the file shows
// it, names the same set as the name without it.
QString SetNameTyped(const QString& typed)
{
    // Blanks around the name go first, so that an extension followed by a space is still found at
    // the end. The extension is cut once and in any letter case; a name that is nothing but the
    // extension becomes empty.
    QString name = typed.trimmed();
    const QLatin1String extension(boards::kSetFileExtension);
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    return name;
}

} // namespace

// The two blanks look the same on the board but stay different cells, '*' and the empty one, which
// is why the palette has an entry for each.
TCell CellOf(PaletteEntry entry)
{
    switch (entry) {
    case PaletteEntry::Star:
        return {1, '*'};
    case PaletteEntry::Empty:
        return {0, 0};
    default:
        // Relies on the numeric value of the entries 0 to 9 being their tile code: the entry with
        // value 7 gives '7'. Renumbering them would change what is painted.
        return {1, static_cast<char>('0' + static_cast<int>(entry))};
    }
}

// -- EditorBoardView ---------------------------------------------------------------------------

EditorBoardView::EditorBoardView(QWidget* parent, ArtCache& art) : QWidget(parent), art_(art)
{
    setObjectName(QStringLiteral("PlanszaEdytora"));
    FixSize(*this, {kViewSize, kViewSize});
    // Strong focus lets the view take the keyboard by Tab as well as by a click; without it no key
    // would reach it.
    setFocusPolicy(Qt::StrongFocus);
}

// Stores its own copies of the board, the cursor and the bad cells, because painting happens
// later, when the event loop gets to it.
void EditorBoardView::Show(const QImage& picture, const TBoard& board, CellPos cursor,
                           const std::vector<CellPos>& badCells)
{
    picture_ = picture;
    board_ = board;
    cursor_ = cursor;
    badCells_ = badCells;
    update();
}

// An empty cell and junction 0 remove the marks; junctions are numbered from 1.
void EditorBoardView::Mark(std::optional<CellPos> cell, int junction)
{
    markedCell_ = cell;
    markedJunction_ = junction;
    update();
}

// Centred on the corner where the frames of the junction's four cells meet, where the game's
// button lies over the board view: the one pixel between the frames of the block's top-left cell
// and those right of and below it.
QRect EditorBoardView::JunctionRect(int n)
{
    const CellPos topLeft = JunctionCorner(n);
    const int gap = kFrameOffset + kFrameSize; // the first pixel after a cell's frame
    const QPoint corner(kCellPitch * topLeft.Col + gap, kCellPitch * topLeft.Row + gap);
    // The spot takes the size of the game's own button for this junction, so the editor's spots
    // stay as large as those in play.
    const QSize size = JunctionButton::Spot(n).size();
    return {corner - QPoint(size.width() / 2, size.height() / 2), size};
}

// Returns 0 when no spot contains the point, which the caller can use as "not a junction".
int EditorBoardView::JunctionAt(QPoint at)
{
    for (int n = 1; n <= kJunctionCount; ++n)
        if (JunctionRect(n).contains(at))
            return n;
    return 0;
}

// Undoes the window's scale: at 150 % the point (150, 75) becomes (100, 50). The hit tests then
// need just the 100 % measures.
QPoint EditorBoardView::At100(QPointF at) const
{
    const double scale = LayoutScale(*this);
    return QPoint(static_cast<int>(at.x() / scale), static_cast<int>(at.y() / scale));
}

std::optional<CellPos> EditorBoardView::CellAt(QPoint at)
{
    const int x = at.x() - kFrameOffset;
    const int y = at.y() - kFrameOffset;
    // The test must come before the division: integer division rounds toward zero, so a point just
    // left of or above the first cell would otherwise count as row or column 0.
    if (x < 0 || y < 0)
        return std::nullopt;
    // The step is the whole pitch, so a pixel between two frames belongs to the cell on its left
    // or above it. CellPos takes the row first, hence y before x.
    const CellPos cell{y / kCellPitch, x / kCellPitch};
    if (cell.Row >= kBoardSize || cell.Col >= kBoardSize)
        return std::nullopt;
    return cell;
}

const QImage& EditorBoardView::PictureForScreen()
{
    // Without a scale of its own the view shows the ordinary picture, stretched to the widget by
    // paintEvent if need be.
    const std::optional<double> scale = OwnPixelScale(*this);
    if (!scale)
        return picture_;
    // The sharp picture is kept for one board and one scale, so moving a mark or the cursor does
    // not draw all the tiles again. An empty sharpBoard_ equals no board and so forces a drawing.
    if (sharpRatio_ != *scale || sharpBoard_ != board_) {
        // Forgotten before the drawing starts, so that a drawing that fails is not taken for a
        // finished one at the next paint.
        sharpBoard_.reset();
        sharp_ = PictureForPixels(*this, [this](double at) {
            // The old picture is moved into the drawing, which can reuse its memory; sharp_ then
            // gets the result.
            QImage view = std::move(sharp_);
            RenderBoardView(view, board_, art_.SpriteSheet(BoardGeometry::At(at).spriteSize, false), at);
            return view;
        });
        if (sharp_.isNull())
            return picture_; // a cell the file cannot hold: the 100 % picture shows what it could draw
        sharpBoard_ = board_;
        sharpRatio_ = *scale;
    }
    return sharp_;
}

void EditorBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn into the whole widget before the painter is scaled, so a picture made for the screen's
    // own pixels is not enlarged a second time.
    painter.drawImage(rect(), PictureForScreen());
    // The marks in the 100 % layout, drawn at the window's scale.
    painter.scale(LayoutScale(*this), LayoutScale(*this));
    for (const CellPos cell : badCells_) {
        painter.setPen(QPen(QColor::fromRgb(ActivePalette().editorBadCell), 3));
        const QRect frame = CellFrameRect(cell);
        painter.drawLine(frame.topLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomLeft());
    }
    for (int n = 1; n <= kJunctionCount; ++n) {
        const QRect spot = JunctionRect(n);
        painter.setPen(QColor::fromRgb(ActivePalette().editorJunctionOutline));
        // Each junction gets an outline, and an active one is filled with the yellow of the game's
        // button. The fill comes first, or it would cover the outline.
        if (board_.JunctionActive(n))
            painter.fillRect(spot, QColor::fromRgb(JunctionButton::Yellow()));
        // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's width and height,
        // so both are reduced by one to stay inside the spot.
        painter.drawRect(spot.adjusted(0, 0, -1, -1));
    }
    painter.setPen(QPen(QColor::fromRgb(kMarkRing), kMarkWidth));
    if (markedCell_)
        painter.drawRect(CellFrameRect(*markedCell_).adjusted(-1, -1, 0, 0));
    // The ring is moved outwards by its own width, so the outline and the filling of the spot stay
    // visible inside it.
    if (markedJunction_ != 0)
        painter.drawRect(JunctionRect(markedJunction_).adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth - 1, kMarkWidth - 1));
    // The keyboard's cell: a black ring between two white lines, seen on every tile.
    const QRect ring = CellFrameRect(cursor_).adjusted(-kCursorInset, -kCursorInset, kCursorInset, kCursorInset);
    // Three nested rectangles. For a ring covering pixels 10 to 19 the outer white line runs from
    // 9 to 20, the inner one from 11 to 18 and the black one from 10 to 19 between them. Drawn
    // last, so no mark hides it.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring.adjusted(-1, -1, 0, 0));
    painter.drawRect(ring.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
}

void EditorBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint at = At100(event->position());
    // Junctions are tried before cells because their spots lie over the cells' corners. A press on
    // one starts no drag, so it sends neither CellDragged nor Released.
    if (const int n = JunctionAt(at)) {
        emit JunctionPressed(n);
        return;
    }
    if (const std::optional<CellPos> cell = CellAt(at)) {
        dragging_ = true;
        emit CellPressed(*cell);
    }
}

void EditorBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Outside the board nothing is sent, but the drag goes on and paints again when the pointer
    // returns. Moves within one cell repeat that cell.
    if (const std::optional<CellPos> cell = CellAt(At100(event->position())))
        emit CellDragged(*cell);
}

void EditorBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    // Released is sent only for a drag that began on a cell, so each EndStroke in the editor
    // answers an earlier BeginStroke.
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    emit Released();
}

// -- TEdytorPlansz -----------------------------------------------------------------------------

TEdytorPlansz::TEdytorPlansz(Game& game, QImage spriteSheet, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(game), gameBoards_(game.Controller().Boards()), painter_(std::move(spriteSheet)),
      picture_(MakeBoardPicture()), miniature_(MakePreviewPicture())
{
    setObjectName(QStringLiteral("EdytorPlansz"));
    // The starting list counts as saved. This has to come before RetranslateUi, whose Refresh
    // already asks whether there are unsaved changes.
    keptBoards_ = Boards();
    // The application's font at 100 %, grown with the game's windows; first, so that the controls
    // sized at 100 % below take the window's scale at once.
    SetLayoutFont(*this, QApplication::font(this));
    CreateControls();
    // Also fills the controls for the first time through Refresh, so it needs all of them to
    // exist; the same holds for the two choices below.
    RetranslateUi();
    Choose(PaletteEntry::Code1);
    ChooseTool(EditorTool::Brush);
    PlanszaEdytora->setFocus();
}

TEdytorPlansz::~TEdytorPlansz() = default;

void TEdytorPlansz::CreateControls()
{
    PlanszaEdytora = new EditorBoardView(this, art_);
    // The editor sees the board's keys before the view does and handles them in KeyPressed.
    PlanszaEdytora->installEventFilter(this);
    // The stroke is opened before the first cell is painted, and the cells dragged over then
    // belong to it until Released closes it. The keyboard's cell follows the mouse, so both work
    // from the same place.
    connect(PlanszaEdytora, &EditorBoardView::CellPressed, this, [this](CellPos cell) {
        cursor_ = cell;
        editing_.BeginStroke();
        Apply(cell);
    });
    connect(PlanszaEdytora, &EditorBoardView::CellDragged, this, [this](CellPos cell) {
        cursor_ = cell;
        Apply(cell);
    });
    connect(PlanszaEdytora, &EditorBoardView::Released, this, [this] {
        // The stroke is closed first, so that Refresh shows the undo and redo state after it.
        editing_.EndStroke();
        Refresh();
    });
    connect(PlanszaEdytora, &EditorBoardView::JunctionPressed, this, &TEdytorPlansz::JunctionPressed);

    Miniatura = new TImage(this, QStringLiteral("Miniatura"));
    FixSize(*Miniatura, {kPreviewSize, kPreviewSize});

    NapisUwagi = new QLabel(this);
    ListaUwag = new QListWidget(this);
    ListaUwag->setObjectName(QStringLiteral("ListaUwag"));
    ListaUwag->setWordWrap(true);
    // A click or Return on a line shows what it names.
    const auto showLine = [this](QListWidgetItem* item) { ShowViolation(ListaUwag->row(item)); };
    // Where the platform activates an item by a single click, both signals come for one click.
    // ShowViolation gives the same result when it runs twice.
    connect(ListaUwag, &QListWidget::itemClicked, this, showLine);
    connect(ListaUwag, &QListWidget::itemActivated, this, showLine);
    StanZestawu = new QLabel(this);
    StanZestawu->setObjectName(QStringLiteral("StanZestawu"));
    StanZestawu->setTextFormat(Qt::PlainText); // it shows the set's name

    Zagraj = new QPushButton(this);
    Zagraj->setObjectName(QStringLiteral("Zagraj"));
    // Sends the chosen board, not the list, which is why ShowCurrent enables the button by the
    // errors of that board alone.
    connect(Zagraj, &QPushButton::clicked, this, [this] { emit PlayRequested(editing_.CurrentBoard()); });

    auto* side = new QVBoxLayout;
    side->addWidget(Miniatura);
    side->addWidget(CreatePalette());
    side->addWidget(CreateListControls());
    side->addWidget(Zagraj);
    side->addWidget(CreateSetControls());
    side->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(PlanszaEdytora, 0, Qt::AlignTop);
    top->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(NapisUwagi);
    layout->addWidget(ListaUwag);
    layout->addWidget(StanZestawu);

    auto* undo = new QAction(this);
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &TEdytorPlansz::Undo);
    auto* redo = new QAction(this);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, this, &TEdytorPlansz::Redo);
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &TEdytorPlansz::AskForSetName);
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &TEdytorPlansz::AskForSetToOpen);
    auto* quit = new QAction(this);
    quit->setShortcuts(KeysOf(StandardCommand::Quit));
    connect(quit, &QAction::triggered, this, &TEdytorPlansz::QuitRequested);
    // A shortcut works only once its action belongs to a widget. Added to the editor itself, these
    // work wherever the focus is in its window.
    addActions({undo, redo, save, open, quit});
}

QWidget* TEdytorPlansz::CreateSetControls()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    ZapiszZestaw = new QPushButton(box);
    ZapiszZestaw->setObjectName(QStringLiteral("ZapiszZestaw"));
    connect(ZapiszZestaw, &QPushButton::clicked, this, &TEdytorPlansz::AskForSetName);
    OtworzZestaw = new QPushButton(box);
    OtworzZestaw->setObjectName(QStringLiteral("OtworzZestaw"));
    connect(OtworzZestaw, &QPushButton::clicked, this, &TEdytorPlansz::AskForSetToOpen);
    row->addWidget(ZapiszZestaw);
    row->addWidget(OtworzZestaw);
    return box;
}

QWidget* TEdytorPlansz::CreatePalette()
{
    auto* palette = new QWidget(this);
    auto* grid = new QGridLayout(palette);
    grid->setContentsMargins(0, 0, 0, 0);
    // A button group is exclusive by default, so checking one tile unchecks the previous one. The
    // tools have their own group, so a tile and a tool stay chosen together.
    auto* group = new QButtonGroup(this);
    // The colours 1 ... 9 first, then the stone and the two blanks.
    for (int i = 0; i < kPaletteEntries; ++i) {
        // Grid places 0 to 8 hold the codes 1 to 9, place 9 holds code 0, and places 10 and 11
        // hold the entries of the same number.
        const auto entry = static_cast<PaletteEntry>(i < 9 ? i + 1 : (i == 9 ? 0 : i));
        auto* button = new QToolButton(palette);
        const TCell cell = CellOf(entry);
        button->setObjectName(entry == PaletteEntry::Star    ? QStringLiteral("PaletaGwiazdka")
                              : entry == PaletteEntry::Empty ? QStringLiteral("PaletaPuste")
                                                             : QStringLiteral("Paleta%1").arg(QChar(cell.Char)));
        button->setCheckable(true);
        button->setIcon(QIcon(QPixmap::fromImage(PaletteIcon(entry, painter_))));
        button->setIconSize(QSize(LayoutLength(*this, kSpriteSize), LayoutLength(*this, kSpriteSize)));
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, entry] { Choose(entry); });
        grid->addWidget(button, i / kPaletteColumns, i % kPaletteColumns);
        // Indexed by the entry's value, not by its place in the grid: Paleta[0] is the stone,
        // though its button is the tenth. Choose, RetranslateUi and DrawPaletteForScreen depend on
        // this.
        Paleta[static_cast<std::size_t>(entry)] = button;
    }

    auto* tools = new QButtonGroup(this);
    Pedzel = new QToolButton(palette);
    Pedzel->setObjectName(QStringLiteral("Pedzel"));
    Wypelnianie = new QToolButton(palette);
    Wypelnianie->setObjectName(QStringLiteral("Wypelnianie"));
    for (QToolButton* button : {Pedzel, Wypelnianie}) {
        button->setCheckable(true);
        tools->addButton(button);
    }
    connect(Pedzel, &QToolButton::clicked, this, [this] { ChooseTool(EditorTool::Brush); });
    connect(Wypelnianie, &QToolButton::clicked, this, [this] { ChooseTool(EditorTool::Fill); });
    grid->addWidget(Pedzel, 2, 0, 1, kPaletteColumns / 2);
    grid->addWidget(Wypelnianie, 2, kPaletteColumns / 2, 1, kPaletteColumns / 2);
    return palette;
}

QWidget* TEdytorPlansz::CreateListControls()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    NapisPlansza = new QLabel(box);
    NumerPlanszy = new QSpinBox(box);
    NumerPlanszy->setObjectName(QStringLiteral("NumerPlanszy"));
    NapisPlansza->setBuddy(NumerPlanszy);
    // Also sent when the program changes the value, so ShowCurrent blocks the box's signals while
    // it sets it.
    connect(NumerPlanszy, &QSpinBox::valueChanged, this, &TEdytorPlansz::ChooseBoard);
    LiczbaPlansz = new QLabel(box);
    LiczbaPlansz->setObjectName(QStringLiteral("LiczbaPlansz"));
    DodajPlansze = new QPushButton(box);
    DodajPlansze->setObjectName(QStringLiteral("DodajPlansze"));
    connect(DodajPlansze, &QPushButton::clicked, this, &TEdytorPlansz::AddBoard);
    UsunPlansze = new QPushButton(box);
    UsunPlansze->setObjectName(QStringLiteral("UsunPlansze"));
    connect(UsunPlansze, &QPushButton::clicked, this, &TEdytorPlansz::RemoveBoard);

    PlanszaZestawu = new QSpinBox(box);
    PlanszaZestawu->setObjectName(QStringLiteral("PlanszaZestawu"));
    // This number means a board of the game's own set, the source of a copy; NumerPlanszy above
    // counts the boards of the edited list.
    PlanszaZestawu->setRange(1, kBoardCount);
    KopiujPlansze = new QPushButton(box);
    KopiujPlansze->setObjectName(QStringLiteral("KopiujPlansze"));
    connect(KopiujPlansze, &QPushButton::clicked, this, &TEdytorPlansz::CopyFromSet);

    Cofnij = new QPushButton(box);
    Cofnij->setObjectName(QStringLiteral("Cofnij"));
    connect(Cofnij, &QPushButton::clicked, this, &TEdytorPlansz::Undo);
    Ponow = new QPushButton(box);
    Ponow->setObjectName(QStringLiteral("Ponow"));
    connect(Ponow, &QPushButton::clicked, this, &TEdytorPlansz::Redo);

    grid->addWidget(NapisPlansza, 0, 0);
    grid->addWidget(NumerPlanszy, 0, 1);
    grid->addWidget(LiczbaPlansz, 0, 2);
    grid->addWidget(DodajPlansze, 1, 0, 1, 2);
    grid->addWidget(UsunPlansze, 1, 2);
    grid->addWidget(PlanszaZestawu, 2, 0);
    grid->addWidget(KopiujPlansze, 2, 1, 1, 2);
    grid->addWidget(Cofnij, 3, 0, 1, 2);
    grid->addWidget(Ponow, 3, 2);
    return box;
}

void TEdytorPlansz::RetranslateUi()
{
    PlanszaEdytora->setAccessibleName(tr("Rysowana plansza"));
    PlanszaEdytora->setAccessibleDescription(
        tr("Strzałki przesuwają pole, spacja maluje je, Enter włącza obrót w jego prawym dolnym rogu"));
    Miniatura->setAccessibleName(tr("Miniatura"));
    // The position in the array is the tile code, so the stone has to stay first.
    const QString colourNames[] = {tr("kamień"),  tr("zielony"),      tr("czerwony"),
                                   tr("niebieski"), tr("różowy"),    tr("żółty"),
                                   tr("granatowy"), tr("jasnozielony"), tr("brązowy"),
                                   tr("ciemnoszary")};
    // Gives for instance "zielony (1)"; the character in brackets is also the key that chooses the
    // tile.
    for (int code = 0; code <= 9; ++code)
        Paleta[static_cast<std::size_t>(code)]->setToolTip(QStringLiteral("%1 (%2)").arg(colourNames[code]).arg(code));
    Paleta[static_cast<std::size_t>(PaletteEntry::Star)]->setToolTip(tr("puste pole „*” (*)"));
    Paleta[static_cast<std::size_t>(PaletteEntry::Empty)]->setToolTip(tr("puste pole (.)"));
    // Copies the tooltips, so it must follow the lines that set them.
    for (QToolButton* button : Paleta)
        button->setAccessibleName(button->toolTip());
    Pedzel->setText(tr("&Pędzel"));
    Wypelnianie->setText(tr("&Wypełnianie"));
    NapisPlansza->setText(tr("Plansza:"));
    DodajPlansze->setText(tr("&Dodaj planszę"));
    UsunPlansze->setText(tr("&Usuń"));
    KopiujPlansze->setText(tr("&Kopiuj z zestawu"));
    Cofnij->setText(tr("&Cofnij"));
    Ponow->setText(tr("P&onów"));
    Zagraj->setText(tr("&Zagraj"));
    ZapiszZestaw->setText(tr("Zapisz zestaw…"));
    ZapiszZestaw->setToolTip(tr("Zapisuje plansze jako zestaw w folderze Zestawy (Ctrl+S)"));
    OtworzZestaw->setText(tr("Otwórz zestaw…"));
    OtworzZestaw->setToolTip(tr("Otwiera zestaw z folderu Zestawy (Ctrl+O)"));
    NapisUwagi->setText(tr("Uwagi:"));
    // The remarks, the status line and the title are made of translated texts too, and Refresh
    // writes them again in the new language.
    Refresh();
}

void TEdytorPlansz::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

// The kept copy is read back from editing_, since the argument has been moved away. It is taken
// before Refresh, so the new list shows as unchanged.
void TEdytorPlansz::SetBoards(std::vector<TBoard> boards)
{
    editing_.SetBoards(std::move(boards));
    keptBoards_ = Boards();
    Refresh();
}

void TEdytorPlansz::Choose(PaletteEntry entry)
{
    entry_ = entry;
    // setChecked does not send clicked, so a choice made by a key or by the program does not come
    // back here through the button.
    Paleta[static_cast<std::size_t>(entry)]->setChecked(true);
}

void TEdytorPlansz::ChooseTool(EditorTool tool)
{
    tool_ = tool;
    (tool == EditorTool::Brush ? Pedzel : Wypelnianie)->setChecked(true);
}

// Used by the mouse and by Space alike. When the tile was already there the checks need not run
// again, but the board is still drawn, because the cursor may have moved.
void TEdytorPlansz::Apply(CellPos cell)
{
    const bool changed = tool_ == EditorTool::Fill ? editing_.Fill(cell.Row, cell.Col, CellOf(entry_))
                                                   : editing_.Paint(cell.Row, cell.Col, CellOf(entry_));
    if (changed)
        Refresh();
    else
        ShowBoard();
}

void TEdytorPlansz::JunctionPressed(int n)
{
    editing_.ToggleJunction(n);
    Refresh();
}

void TEdytorPlansz::Undo()
{
    editing_.Undo();
    Refresh();
}

void TEdytorPlansz::Redo()
{
    editing_.Redo();
    Refresh();
}

void TEdytorPlansz::CopyFromSet()
{
    // Replaces the chosen board of the edited list; the game's set is only read.
    editing_.Replace(gameBoards_.Board(PlanszaZestawu->value()));
    Refresh();
}

void TEdytorPlansz::AddBoard()
{
    editing_.AddBoard();
    Refresh();
}

void TEdytorPlansz::RemoveBoard()
{
    editing_.RemoveBoard();
    Refresh();
}

void TEdytorPlansz::ChooseBoard(int number)
{
    // Nothing to do for the board already shown. Choosing changes no board, so the remarks stay
    // valid and ShowCurrent is enough, without a new check of the list.
    if (number == editing_.Current())
        return;
    editing_.Choose(number);
    PlanszaEdytora->Mark(std::nullopt, 0);
    ShowCurrent();
}

void TEdytorPlansz::ShowViolation(int line)
{
    // The row of the list is also the index in shownViolations_, because ShowChecks fills both
    // together.
    if (line < 0 || line >= static_cast<int>(shownViolations_.size()))
        return;
    // A reference into shownViolations_, used down to the call of Mark. Calling Refresh in between
    // would empty the vector under it, and calling it afterwards would remove the mark just made.
    const boards::Violation& v = shownViolations_[static_cast<std::size_t>(line)];
    // A remark without a board number leaves the chosen board as it is. In the same way a negative
    // row or column means no cell, and 0 no junction.
    if (v.Board > 0)
        editing_.Choose(v.Board);
    std::optional<CellPos> cell;
    if (v.Row >= 0 && v.Col >= 0)
        cell = CellPos{v.Row, v.Col};
    // The keyboard's cell goes there too, so Space paints the cell and Return switches the junction.
    if (cell)
        cursor_ = *cell;
    else if (v.Junction != 0)
        cursor_ = JunctionCorner(v.Junction);
    PlanszaEdytora->Mark(cell, v.Junction);
    ShowCurrent();
}

// For use after a change to the boards: checks the whole list again and drops the mark, which may
// point at something no longer wrong. The checks come first because ShowCurrent reads their
// result.
void TEdytorPlansz::Refresh()
{
    ShowChecks(editing_.Check());
    PlanszaEdytora->Mark(std::nullopt, 0);
    ShowCurrent();
}

void TEdytorPlansz::ShowCurrent()
{
    // Picked anew from the remarks of the whole list, since the same remarks serve whichever board
    // is chosen. It must be done before ShowBoard, which hands the bad cells to the view.
    badCells_.clear();
    currentErrors_ = 0;
    for (const boards::Violation& v : shownViolations_)
        if (v.Board == editing_.Current()) {
            if (v.Kind == boards::Rule::BadCell)
                badCells_.push_back({v.Row, v.Col});
            currentErrors_ += boards::BoardEditing::IsError(v.Kind) ? 1 : 0;
        }
    ShowBoard();

    // Without the blocker, shrinking the range could change the value and call ChooseBoard in the
    // middle of this update. It lasts to the end of the method.
    const QSignalBlocker blocker(NumerPlanszy);
    // The range comes before the value: when a fifth board is added, setting 5 under the old range
    // of 1 to 4 would give 4.
    NumerPlanszy->setRange(1, editing_.Count());
    NumerPlanszy->setValue(editing_.Current());
    LiczbaPlansz->setText(tr("z %1").arg(editing_.Count()));
    DodajPlansze->setEnabled(editing_.Count() < boards::kMaxListBoards);
    UsunPlansze->setEnabled(editing_.Count() > 1);
    Cofnij->setEnabled(editing_.CanUndo());
    Ponow->setEnabled(editing_.CanRedo());
    Zagraj->setEnabled(currentErrors_ == 0);
    // The message about saving or opening goes with the first unsaved change, and undoing that
    // change does not bring it back.
    if (status_ != SetStatus::None && HasUnsavedChanges())
        status_ = SetStatus::None;
    ShowStatus();
    ShowTitle();
}

void TEdytorPlansz::ShowTitle()
{
    // An asterisk marks unsaved changes. An untouched new list shows the plain title, a changed
    // one "nowy zestaw*" in place of a name.
    const bool changed = HasUnsavedChanges();
    if (setName_.isEmpty() && !changed) {
        setWindowTitle(tr("Edytor plansz"));
        return;
    }
    const QString name = setName_.isEmpty() ? tr("nowy zestaw") : ShortExcerpt(setName_);
    setWindowTitle(tr("Edytor plansz — %1").arg(name + (changed ? QStringLiteral("*") : QString())));
}

void TEdytorPlansz::ShowStatus()
{
    switch (status_) {
    case SetStatus::None:
        StanZestawu->clear();
        break;
    case SetStatus::Saved:
        StanZestawu->setText(tr("Zapisano zestaw „%1” w folderze Zestawy.").arg(ShortExcerpt(setName_)));
        break;
    case SetStatus::Opened:
        StanZestawu->setText(tr("Otwarto zestaw „%1”.").arg(ShortExcerpt(setName_)));
        break;
    }
}

void TEdytorPlansz::ShowBoard()
{
    const TBoard& board = editing_.CurrentBoard();
    // A cell the game cannot show stops the painting at that cell; the list says where it is.
    try {
        // Board and miniature have separate try blocks, so a cell that stops one drawing does not
        // keep the other from being attempted.
        painter_.DrawBoard(picture_, board);
    } catch (const ConvertError&) {
    }
    try {
        DrawPreview(miniature_, board);
    } catch (const ConvertError&) {
    }
    PlanszaEdytora->Show(picture_, board, cursor_, badCells_);
    Miniatura->SetPicture(miniature_);
    DrawMiniatureForScreen(board);
    // Redrawing twelve icons at each painted cell would be wasted work, so it is done when the
    // scale differs from the one they were drawn for.
    if (PhysicalScale(*this) != paletteRatio_)
        DrawPaletteForScreen();
}

void TEdytorPlansz::DrawMiniatureForScreen(const TBoard& board)
{
    // The lambda holds the board by reference, which is enough because the picture is made during
    // this call. Where no sharp picture results, TImage goes back to the 100 % one.
    Miniatura->SetSharpPicture(PictureForPixels(*Miniatura, [&board](double scale) { return RenderPreview(board, scale); }));
}

// Each entry's icon holds its 100 % picture and, where the layout's scale or the screen gives
// a pixel of the layout more device pixels, the picture drawn for them, which the button then
// shows at the icon's size.
void TEdytorPlansz::DrawPaletteForScreen()
{
    paletteRatio_ = PhysicalScale(*this);
    // Counts through the entries by value, the order of Paleta, not through the places of the
    // grid.
    for (int i = 0; i < kPaletteEntries; ++i) {
        QToolButton* button = Paleta[static_cast<std::size_t>(i)];
        const auto entry = static_cast<PaletteEntry>(i);
        const TCell cell = CellOf(entry);
        QIcon icon(QPixmap::fromImage(PaletteIcon(entry, painter_)));
        QImage sharp = PictureForPixels(*button, [this, entry, &cell](double scale) {
            const int tileSize = BoardGeometry::At(scale).spriteSize;
            if (cell.IsEmptyLooking())
                return BlankIcon(entry, tileSize);
            const int tile = SpriteTile(CellCode(cell.Text()));
            // The tiles lie side by side in one row of the sheet: with tiles of 48 pixels, tile 3
            // begins at x = 144.
            return art_.SpriteSheet(tileSize, false).copy(tile * tileSize, 0, tileSize, tileSize);
        });
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(button->devicePixelRatioF()); // the icon's size in the layout's pixels
            icon.addPixmap(QPixmap::fromImage(sharp));
        }
        button->setIcon(icon);
    }
}

// Everything made from the old sprites is replaced here. The view has to be told, because its
// sharp picture is compared by board and scale and would not notice a new sheet. The palette is
// drawn explicitly for a similar reason: ShowBoard redraws it only for a new scale. Refresh also
// gives the remarks the colours of the active palette.
void TEdytorPlansz::ShowLook(QImage spriteSheet)
{
    painter_ = BoardPainter(std::move(spriteSheet));
    art_.Clear();
    picture_ = MakeBoardPicture();
    miniature_ = MakePreviewPicture();
    PlanszaEdytora->ForgetSharpPicture();
    DrawPaletteForScreen();
    Refresh();
}

void TEdytorPlansz::LayoutScaleChanged()
{
    // Icon sizes are plain pixel lengths worked out from the layout's scale, so they are set again
    // here; the window is fitted last, when its contents have their new size.
    const QSize icon(LayoutLength(*this, kSpriteSize), LayoutLength(*this, kSpriteSize));
    for (QToolButton* button : Paleta)
        button->setIconSize(icon);
    DrawPaletteForScreen();
    ShowBoard();
    adjustSize();
}

void TEdytorPlansz::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowBoard(); // the screen, and with it the ratio, may differ from the last showing
}

void TEdytorPlansz::ShowChecks(const std::vector<boards::Violation>& violations)
{
    // Deletes the old items as well. The list, shownViolations_ and errors_ describe the same
    // remarks and must change together.
    ListaUwag->clear();
    shownViolations_.clear();
    errors_ = 0;
    // Errors first: they keep the list from being played.
    for (const bool errors : {true, false})
        for (const boards::Violation& v : violations) {
            if (boards::BoardEditing::IsError(v.Kind) != errors)
                continue;
            // Given the list as parent, the item adds itself at the end and belongs to it. The
            // push right after it keeps row and index equal.
            auto* item = new QListWidgetItem(CheckText(v), ListaUwag);
            shownViolations_.push_back(v);
            if (errors) {
                item->setForeground(QColor::fromRgb(ActivePalette().editorErrorText));
                ++errors_;
            }
        }
}

QString TEdytorPlansz::CheckText(const boards::Violation& v) const
{
    using boards::Rule;
    const QString board = tr("plansza %1").arg(v.Board);
    QString what;
    switch (v.Kind) {
    case Rule::BadCell:
        what = tr("pole w wierszu %1, kolumnie %2 nie jest ani kolorem, ani kamieniem, ani pustym polem")
                   .arg(v.Row)
                   .arg(v.Col);
        break;
    case Rule::NoJunction:
        what = tr("żaden obrót nie jest włączony");
        break;
    case Rule::BlankTurn:
        what = tr("obrót %1 obraca same puste pola").arg(v.Junction);
        break;
    case Rule::InvisibleTurn:
        what = tr("obrót %1 nic nie zmienia: jego pola wyglądają po obrocie tak samo").arg(v.Junction);
        break;
    case Rule::MixedHoles:
        what = tr("ruchome pola mieszają „*” i puste pola, które wyglądają tak samo");
        break;
    case Rule::ScrambleSolves:
        what = tr("pomieszanie często zostawia ją ułożoną");
        break;
    case Rule::FirstBoardTooHard:
        what = tr("za dużo obrotów na początek: pierwsza plansza ma najwyżej %1")
                   .arg(boards::kFirstBoardMaxJunctions);
        break;
    case Rule::LastBoardsTooEasy:
        what = tr("za mało obrotów: każda z ostatnich dziesięciu plansz ma co najmniej %1")
                   .arg(boards::kLastBoardsMinJunctions);
        break;
    case Rule::DifficultyFalls:
        what = tr("jest dużo łatwiejsza niż plansza %1 przed nią").arg(v.OtherBoard);
        break;
    case Rule::DuplicateBoard:
        what = tr("ma te same pola co plansza %1").arg(v.OtherBoard);
        break;
    case Rule::TileUnused:
        // The one rule whose text arrives ready in the remark, so it does not pass through tr
        // here.
        what = QString::fromStdString(v.Text);
        break;
    }
    const QString kind = boards::BoardEditing::IsError(v.Kind) ? tr("Błąd") : tr("Ostrzeżenie");
    // With three arguments in one call all places are filled at once, so a "%1" inside one of the
    // texts is not taken for a place to fill.
    return tr("%1 — %2: %3").arg(kind, board, what);
}

void TEdytorPlansz::AskForSetName()
{
    auto* dialog = new QInputDialog(this);
    SetSmallDialogFlags(*dialog);
    dialog->setObjectName(QStringLiteral("SetNameDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Zapisz zestaw"));
    dialog->setLabelText(tr("Nazwa zestawu:"));
    // Offers the current name, so saving again under it needs no typing; the question about
    // replacing still comes when that set exists.
    dialog->setTextValue(setName_);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this](const QString& name) { Guarded([this, name] { SaveSet(SetNameTyped(name)); }); });
    // open() returns at once and the answer arrives through the signal. The dialog is therefore on
    // the heap and deletes itself when closed.
    dialog->open();
}

void TEdytorPlansz::AskForSetToOpen()
{
    QStringList names;
    for (const std::string& name : game_.OwnSets().Names())
        names << QString::fromStdString(name);
    if (names.isEmpty()) {
        OpenMessageBox(this, tr("Otwórz zestaw"), tr("W folderze Zestawy nie ma jeszcze żadnego zestawu."),
                       QStringLiteral("NoSets"));
        return;
    }
    auto* dialog = new QInputDialog(this);
    SetSmallDialogFlags(*dialog);
    dialog->setObjectName(QStringLiteral("OpenSetDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Otwórz zestaw"));
    dialog->setLabelText(tr("Zestaw:"));
    dialog->setComboBoxItems(names);
    // Only names from the folder can be picked, so this path needs no check of the name as typed.
    dialog->setComboBoxEditable(false);
    if (names.contains(setName_))
        dialog->setTextValue(setName_);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this](const QString& name) { Guarded([this, name] { OpenSet(name); }); });
    dialog->open();
}

void TEdytorPlansz::SaveSet(const QString& name)
{
    // The refusals come in order: first errors in the boards, then a name that is not allowed, and
    // an existing set leads to a question. Nothing is written before WriteSet.
    if (!Playable()) {
        QStringList errors;
        for (int row = 0; row < ListaUwag->count() && row < errors_; ++row) // the errors come first
            errors << ListaUwag->item(row)->text();
        ShowSetRefusal(SetAction::Save, errors.join(QLatin1Char('\n')));
        return;
    }
    bool exists = false;
    try {
        // Has also tests the name: it throws invalid_argument for one that cannot name a set, and
        // that becomes the refusal shown to the player.
        exists = game_.OwnSets().Has(name.toStdString());
    } catch (const std::invalid_argument&) {
        ShowSetRefusal(SetAction::Save, SetNameRefusal(name));
        return;
    }
    if (exists)
        AskToReplace(name);
    else
        WriteSet(name);
}

void TEdytorPlansz::AskToReplace(const QString& name)
{
    // The name is captured by value, so the callback does not depend on the caller's string still
    // existing when the player answers.
    AskToReplaceSet(this, tr("Zapisz zestaw"), name, [this, name] { WriteSet(name); });
}

void TEdytorPlansz::WriteSet(const QString& name)
{
    try {
        game_.SaveOwnSet(name, Boards());
    } catch (const std::exception&) {
        ShowSetRefusal(SetAction::Save, SetErrorText(std::current_exception()));
        return;
    }
    // Reached only after a successful save, so a failed one keeps the old name and the unsaved
    // mark. The kept copy must be renewed before ShowCurrent, which would otherwise see changes
    // and clear the "saved" status.
    setName_ = name;
    keptBoards_ = Boards();
    status_ = SetStatus::Saved;
    ShowCurrent();
    emit SetSaved(name);
}

// Compares the boards themselves, so undoing back to the saved list counts as unchanged.
bool TEdytorPlansz::HasUnsavedChanges() const { return Boards() != keptBoards_; }

void TEdytorPlansz::QuitWhenAllowed(std::function<void()> quit)
{
    if (!HasUnsavedChanges()) {
        quit();
        return;
    }
    // The editor may have been closed with changes still in it, since closing keeps the list; it
    // is brought to the front so that the player sees which boards the question is about.
    show();
    raise();
    // Quitting closes every window first, and the main window stays open while boards are unsaved.
    AskBeforeLosing(this, tr("Zamknij grę"), tr("Zmian w liście plansz nie zapisano. Zamknąć grę i porzucić je?"),
                    Loss::Discard, QStringLiteral("QuitOverUnsaved"), [this, quit = std::move(quit)] {
                        // Marks the list as kept, without writing it to a file, so that
                        // HasUnsavedChanges no longer holds up the quitting.
                        keptBoards_ = Boards();
                        quit();
                    });
}

void TEdytorPlansz::OpenSet(const QString& name)
{
    if (HasUnsavedChanges())
        AskToDiscard(name);
    else
        LoadSet(name);
}

// Opening a set replaces the list, and its undo history with it: boards drawn since the list was
// last saved or opened are lost unless the player agrees.
void TEdytorPlansz::AskToDiscard(const QString& name)
{
    AskBeforeLosing(this, tr("Otwórz zestaw"),
                    tr("Zmian w liście plansz nie zapisano. Otworzyć zestaw „%1” i porzucić je?").arg(name),
                    Loss::Discard, QStringLiteral("DiscardChanges"), [this, name] { LoadSet(name); });
}

void TEdytorPlansz::LoadSet(const QString& name)
{
    // Loaded into a local first: when that fails, the edited list, its name and its status stay as
    // they were.
    boards::BoardList set;
    try {
        set = game_.OwnSets().Load(name.toStdString());
    } catch (const std::exception&) {
        ShowSetRefusal(SetAction::Open, SetErrorText(std::current_exception()));
        return;
    }
    setName_ = name;
    status_ = SetStatus::Opened;
    // Takes the first Count boards of the set's array. SetBoards renews the kept copy before it
    // refreshes, so the status "opened" set just above survives ShowCurrent.
    SetBoards({set.Source.Set.Boards, set.Source.Set.Boards + set.Count});
}

void TEdytorPlansz::ShowSetRefusal(SetAction action, const QString& why)
{
    const bool saving = action == SetAction::Save;
    const QString refused = saving ? tr("Tego zestawu nie można zapisać.") : tr("Tego zestawu nie można otworzyć.");
    OpenErrorBox(this, saving ? tr("Zapisz zestaw") : tr("Otwórz zestaw"), refused + QLatin1Char('\n') + why,
                 QStringLiteral("SetRefused"));
}

// Escape closes the editor, as it closes every other window of the game; the list stays as it is.
void TEdytorPlansz::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TEdytorPlansz::eventFilter(QObject* watched, QEvent* event)
{
    // Limited to the board, so that digits typed into a number box and Space on a button keep
    // their usual meaning. The type test makes the cast valid.
    if (watched == PlanszaEdytora && event->type() == QEvent::KeyPress)
        return KeyPressed(static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

// The keys of the board: the arrows move the keyboard's cell, Space paints it (or fills from it),
// Return switches the junction at its lower right corner; a digit, "*" or "." chooses the tile.
bool TEdytorPlansz::KeyPressed(const QKeyEvent& key)
{
    // Ctrl and Alt combinations are left to shortcuts and menu letters. Shift is let through, as
    // many keyboards need it for "*".
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
        MoveCursor(0, -1);
        return true;
    case Qt::Key_Right:
        MoveCursor(0, 1);
        return true;
    case Qt::Key_Up:
        MoveCursor(-1, 0);
        return true;
    case Qt::Key_Down:
        MoveCursor(1, 0);
        return true;
    case Qt::Key_Space:
        Apply(cursor_);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Junctions are numbered along rows of eight, by the top left cell of their block: the
        // cell in row 2, column 3 gives (2 - 1) * 8 + 3 = 11. Cells outside rows and columns 1 to
        // 8 have none, and there Return is swallowed without effect.
        if (cursor_.Row >= 1 && cursor_.Row <= 8 && cursor_.Col >= 1 && cursor_.Col <= 8)
            JunctionPressed((cursor_.Row - 1) * 8 + cursor_.Col);
        return true;
    default:
        break;
    }
    const QString text = key.text();
    // Keys such as F1 give no text and go on to the view.
    if (text.size() != 1)
        return false;
    const QChar ch = text.front();
    if (ch.isDigit())
        Choose(static_cast<PaletteEntry>(ch.digitValue()));
    else if (ch == QLatin1Char('*'))
        Choose(PaletteEntry::Star);
    else if (ch == QLatin1Char('.'))
        Choose(PaletteEntry::Empty);
    else
        return false;
    return true;
}

void TEdytorPlansz::MoveCursor(int rows, int cols)
{
    // The cursor stops at the edges and does not wrap round. No board changes, so drawing is
    // enough and the checks are not run.
    cursor_.Row = std::clamp(cursor_.Row + rows, 0, kBoardSize - 1);
    cursor_.Col = std::clamp(cursor_.Col + cols, 0, kBoardSize - 1);
    ShowBoard();
}

} // namespace obrotki
