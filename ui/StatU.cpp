/*
 * Builds the statistics dialog from fixed pixel positions and fills it again at each showing. The
 * constructor creates the children and then puts one event filter on all of them, so Escape closes
 * the window wherever the focus is. Attach hands over the main window and the shared game objects;
 * it has to come before the first showing, or nothing is listed. Showing moves the window beside
 * the main one, then RunStatisticsShowing writes the ranking into the grid through a small adapter
 * and may return a new text for the status line. The label lies in no layout, so it is resized by
 * hand after its text may have changed.
 */
#include "StatU.h"

#include "ClrBevel.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "Statistics.h"
#include "StringGrid.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace obrotki {

namespace {

const QColor kBackground(0xC2, 0xC7, 0xBA);
const QColor kBevelColor(0x00, 0x40, 0x40);
const QColor kHeaderColor(0xAE, 0xD3, 0x85);
const QColor kCellColor(0xC0, 0xC0, 0xC0);
const QColor kPanelColor(0xC1, 0xCC, 0xB5);
const QColor kPanelHighlight(0xFF, 0xFF, 0xFF);
const QColor kPanelShadow(0x80, 0x80, 0x80);
const QColor kTitleColor(0x00, 0x00, 0x00);

const QRect kTitleGeometry(24, 10, 161, 13);
const QRect kGridGeometry(8, 26, 193, 201);
const QRect kPanelGeometry(8, 230, 193, 27);
// Relative to Panel1, the label's parent, not to the window.
const QPoint kStatusLinePosition(8, 4);
constexpr int kStatusLineHeight = 13;
const QRect kCloseButtonGeometry(184, 6, 16, 16);

constexpr int kGridColumns = 2;
constexpr int kGridRows = 11;
constexpr int kGridColumnWidth = 93;
constexpr int kGridRowHeight = 16;

// The ranking routines list into the grid through this.
class GridListing : public RankingGrid {
public:
    // Keeps a reference to the grid, so the grid must outlive it; ListRanking makes one on the
    // stack for a single listing.
    explicit GridListing(StringGrid& grid) : grid_(grid) {}
    void SetCell(int col, int row, const std::string& utf8Text) override
    {
        grid_.SetCell(col, row, QString::fromStdString(utf8Text));
    }

private:
    StringGrid& grid_;
};

// Works on a copy of the widget's palette, so the other roles keep their colours.
void SetColor(QWidget* widget, QPalette::ColorRole role, QColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

TFStat::TFStat(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Statystyka"));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(ObrotkiFont());
    SetColor(this, QPalette::Window, kBackground);

    CreateBevel();
    CreateTitle();
    CreateGrid();
    CreateStatusPanel();
    CreateCloseButton();
    setTabOrder(Grid, Button1);

    // This has to follow the creation of the children: findChildren lists what exists now, at any
    // depth, so it reaches Label1 inside Panel1, but a widget added later would miss the key
    // preview. The dialog filters itself too, for keys sent straight to it.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TFStat::CreateBevel()
{
    ClrBevel1 = new TClrBevel(this, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, kBevelColor);
    ClrBevel1->setObjectName("ClrBevel1");
    ClrBevel1->setGeometry(0, 0, kClientWidth, kClientHeight);
    // The bevel covers the whole client area, so it must lie below its siblings or it would be
    // drawn over them.
    ClrBevel1->lower();
}

void TFStat::CreateTitle()
{
    NapisG = new FontLabel(QStringLiteral("STATYSTYKA"), this);
    NapisG->setObjectName("NapisG");
    NapisG->setGeometry(kTitleGeometry);
    NapisG->setAlignment(Qt::AlignCenter);
    NapisG->setFont(ObrotkiFont(kCharacterHeight, true));
    SetColor(NapisG, QPalette::WindowText, kTitleColor);
}

void TFStat::CreateGrid()
{
    Grid = new StringGrid(this, kGridColumns, kGridRows);
    Grid->setObjectName("Grid");
    Grid->setGeometry(kGridGeometry);
    for (int column = 0; column < kGridColumns; ++column)
        Grid->SetColumnWidth(column, kGridColumnWidth);
    Grid->SetRowHeight(kGridRowHeight);
    Grid->SetHeaderColor(kHeaderColor);
    Grid->SetCellColor(kCellColor);
    SetColor(Grid, QPalette::WindowText, Qt::black);
}

void TFStat::CreateStatusPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(kPanelGeometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    // A raised QFrame takes its upper and left edges from the Light role and its lower and right
    // ones from Dark.
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, kPanelColor);
    palette.setColor(QPalette::Light, kPanelHighlight);
    palette.setColor(QPalette::Dark, kPanelShadow);
    Panel1->setPalette(palette);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->move(kStatusLinePosition);
    FitStatusLine();
}

void TFStat::CreateCloseButton()
{
    Button1 = new QPushButton(QStringLiteral("X"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(kCloseButtonGeometry);
    Button1->setToolTip(QStringLiteral("Zamknij okno"));
    // Enter in the grid must not close the window through a default button.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFStat::Button1Click);
}

// Keeps plain pointers and owns none of them. They are used again at each showing, so the objects
// must live as long as the window can be shown.
void TFStat::Attach(QWidget* mainWindow, GameState* state, Roster* roster, Ranking* ranking, Random* random)
{
    mainWindow_ = mainWindow;
    state_ = state;
    roster_ = roster;
    ranking_ = ranking;
    random_ = random;
}

void TFStat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFStat::FormShow()
{
    // frameGeometry includes the title bar and borders. With the main window's outer corner at
    // (100, 50) this window opens at (520, 275).
    if (mainWindow_)
        move(mainWindow_->frameGeometry().topLeft() + kOffsetFromMainWindow);
    Guarded([this] { ListRanking(); });
    // Needed even when the listing returns no status: the text may have been set from outside
    // before the showing.
    FitStatusLine();
}

// Without a complete Attach the grid and the status line keep what they hold.
void TFStat::ListRanking()
{
    if (!state_ || !roster_ || !ranking_ || !random_)
        return;
    GridListing listing(*Grid);
    // An empty result leaves Label1 alone, so a text set before the showing stays readable.
    const std::optional<std::string> status = RunStatisticsShowing(*state_, *roster_, *ranking_, listing, *random_);
    if (status)
        Label1->setText(QString::fromStdString(*status));
}

// The status line is as wide as its text.
void TFStat::FitStatusLine()
{
    Label1->resize(FontTextWidth(Label1->font(), Label1->text()), kStatusLineHeight);
}

void TFStat::Button1Click()
{
    close();
}

bool TFStat::FormKeyPress(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    // Escape counts as handled even when the window is already hidden, so QDialog's own Escape
    // handling does not see it.
    if (isVisible())
        close();
    return true;
}

// A false result lets the key go on to the widget it was sent to, so the grid and the button still
// get their own keys.
bool TFStat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

} // namespace obrotki
