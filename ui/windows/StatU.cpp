// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/StatU.h"

#include "draw/Palette.h"
#include "draw/Scale.h"
#include "session/Game.h"
#include "ui/scale/InPlace.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StringGrid.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace obrotki {

namespace {


const QRect kTitleGeometry(24, 10, 161, 13);
const QRect kGridGeometry(8, 26, 193, 201);
const QRect kPanelGeometry(8, 230, 193, 27);
// Measured from the corner of Panel1, the label's parent, not from the window's.
const QPoint kStatusLinePosition(8, 4);
constexpr int kStatusLineHeight = 13;
const QRect kCloseButtonGeometry(184, 6, 16, 16);

constexpr int kGridColumns = 2;
// The header and ten places. The rows take 11 * 16 = 176 of the grid's height of 201, the columns
// 2 * 93 = 186 of its width of 193.
constexpr int kGridRows = 11;
constexpr int kGridColumnWidth = 93;
constexpr int kGridRowHeight = 16;

// With the header in row 0, a ranking place is also its row number.
constexpr int kHeaderRow = 0;
constexpr int kNameColumn = 0;
constexpr int kTimeColumn = 1;
constexpr unsigned kSecondsPerMinute = 60;
constexpr unsigned kSecondsPerHour = 3600;

// Changes one role in a copy of the widget's palette, so several calls on one widget add up
// instead of undoing each other.
void SetColor(QWidget* widget, QPalette::ColorRole role, QColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

// Splits by whole hours, then whole minutes: 3725 gives 1 h, leaves 125, and so 2 m 5 s. The
// largest value the type holds, 65535, gives 18 h 12 m 15 s.
QString FormatSeconds(std::uint16_t seconds)
{
    const unsigned hours = seconds / kSecondsPerHour;
    const unsigned minutes = (seconds - kSecondsPerHour * hours) / kSecondsPerMinute;
    const unsigned rest = seconds - kSecondsPerHour * hours - kSecondsPerMinute * minutes;
    return TFStat::tr("%1 h %2 m %3 s ").arg(hours).arg(minutes).arg(rest);
}

TFStat::TFStat(Game& game, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), game_(game), mainWindow_(*mainWindow),
      subscription_(game.Events(), *this)
{
    setObjectName(QStringLiteral("FStat"));
    setModal(true);
    FixSize(*this, {kClientWidth, kClientHeight});
    SetLayoutFont(*this, ObrotkiFont());

    // The widgets must exist before ShowLook and RetranslateUi, which use them without checking
    // for null.
    CreateBevel();
    CreateTitle();
    CreateGrid();
    CreateStatusPanel();
    CreateCloseButton();
    setTabOrder(Grid, Button1);
    ShowLook();
    RetranslateUi();

    // Installed last, when all the children are there. findChildren also goes into Panel1, so a
    // key reaches FormKeyPress whichever control has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

TFStat::~TFStat() = default;

// Reads every colour afresh from the active palette, so it can be called again whenever the look
// changes. It also gives the bevel its first real colour, as CreateBevel passes an empty one.
void TFStat::ShowLook()
{
    const Palette& look = ActivePalette();
    SetColor(this, QPalette::Window, QColor::fromRgb(look.statBackground));
    ClrBevel1->setColor(QColor::fromRgb(look.statBevel));
    SetColor(NapisG, QPalette::WindowText, QColor::fromRgb(look.statText));
    Grid->SetHeaderColor(QColor::fromRgb(look.statHeader));
    Grid->SetCellColor(QColor::fromRgb(look.statCell));
    SetColor(Grid, QPalette::WindowText, QColor::fromRgb(look.statText));
    SetColor(Panel1, QPalette::Window, QColor::fromRgb(look.statPanel));
    // Light and Dark are the roles Qt draws a raised frame's edges with.
    SetColor(Panel1, QPalette::Light, QColor::fromRgb(look.statPanelLight));
    SetColor(Panel1, QPalette::Dark, QColor::fromRgb(look.statPanelShadow));
    update();
}

void TFStat::CreateBevel()
{
    ClrBevel1 = new TClrBevel(this, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, QColor());
    ClrBevel1->setObjectName("ClrBevel1");
    Place(*ClrBevel1, {0, 0, kClientWidth, kClientHeight});
    // The bevel spans the whole window, so it has to stay beneath the other controls.
    ClrBevel1->lower();
}

void TFStat::CreateTitle()
{
    NapisG = new FontLabel(this);
    NapisG->setObjectName("NapisG");
    Place(*NapisG, kTitleGeometry);
    NapisG->setAlignment(Qt::AlignCenter);
    SetLayoutFont(*NapisG, ObrotkiFont(kCharacterHeight, true));
}

void TFStat::CreateGrid()
{
    Grid = new StringGrid(this, kGridColumns, kGridRows);
    Grid->setObjectName("Grid");
    Place(*Grid, kGridGeometry);
    for (int column = 0; column < kGridColumns; ++column)
        Grid->SetColumnWidth(column, kGridColumnWidth);
    Grid->SetRowHeight(kGridRowHeight);
}

void TFStat::CreateStatusPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Place(*Panel1, kPanelGeometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(ScaledLine(LayoutScale(*this)));
    // Without this a child widget does not paint its Window colour, and the panel colour set in
    // ShowLook would not show.
    Panel1->setAutoFillBackground(true);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    FitStatusLine();
}

void TFStat::CreateCloseButton()
{
    Button1 = new QPushButton(QStringLiteral("X"), this);
    Button1->setObjectName("Button1");
    Place(*Button1, kCloseButtonGeometry);
    // Enter in the grid must not close the window through a default button.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFStat::Button1Click);
}

// The window is shown with its header first. The listing then comes back through the subscription:
// RankingPlaceListed fills the rows and RankingListed sets the status line.
void TFStat::Present()
{
    FormShow();
    Guarded([this] { game_.Controller().ShowStatistics(); });
}

// Asks for no listing itself. The congratulations are set before the window appears, so an older
// status is not seen first.
void TFStat::PresentFinishedGame()
{
    ShowCongratulations();
    FormShow();
}

void TFStat::FormShow()
{
    ShowAtOffset(*this, mainWindow_, LayoutPoint(mainWindow_, kOffsetFromMainWindow));
    WriteGridHeader();
    FitStatusLine();
}

void TFStat::RetranslateUi()
{
    setWindowTitle(tr("Statystyka"));
    NapisG->setText(tr("STATYSTYKA"));
    Button1->setToolTip(tr("Zamknij okno"));
    // The header is written by the first listing; until then the grid is empty.
    if (!Grid->Cell(kNameColumn, kHeaderRow).isEmpty()) {
        Grid->SetCell(kNameColumn, kHeaderRow, tr("Imie gracza"));
        Grid->SetCell(kTimeColumn, kHeaderRow, tr("  Czas"));
    }
    // The status is kept as its source text, not its translation, so that it can be translated
    // again here.
    ShowStatusLine();
}

void TFStat::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TFStat::ShowCongratulations()
{
    // QT_TR_NOOP only marks the text for translation; ShowStatusLine looks it up when it is shown.
    status_ = QT_TR_NOOP("GRATULACJE");
    // Drops the seconds of an earlier "too slow" result, since this text has no place for a
    // number.
    statusSeconds_.reset();
    ShowStatusLine();
}

void TFStat::ShowStatusLine()
{
    // Until a first status is set, the label stays empty.
    if (!status_)
        return;
    const QString text = tr(status_);
    // The number is put in after translation, so a translation may place it where it likes. It
    // stays in plain seconds: 4000 is shown as "4000 s", not split as in the grid.
    Label1->setText(statusSeconds_ ? text.arg(*statusSeconds_) : text);
    FitStatusLine();
}

void TFStat::WriteGridHeader()
{
    Grid->SetCell(kNameColumn, kHeaderRow, tr("Imie gracza"));
    Grid->SetCell(kTimeColumn, kHeaderRow, tr("  Czas"));
}

// The place is used directly as the row and is not checked. Places start at 1, as 0 would
// overwrite the header, and the grid's last row is 10.
void TFStat::RankingPlaceListed(int place, const std::string& utf8Name, std::uint16_t seconds)
{
    Grid->SetCell(kNameColumn, place, QString::fromStdString(utf8Name));
    Grid->SetCell(kTimeColumn, place, FormatSeconds(seconds));
}

void TFStat::RankingListed(const RankingOutcome& outcome)
{
    switch (outcome.kind) {
    case RankingOutcome::Kind::NoFinishedGame:
        status_ = QT_TR_NOOP("Staraj się tutaj znaleźć");
        statusSeconds_.reset();
        ShowStatusLine();
        break;
    case RankingOutcome::Kind::TooSlow:
        status_ = QT_TR_NOOP("Niestety, %1 s to zbyt długo");
        statusSeconds_ = outcome.seconds;
        ShowStatusLine();
        break;
    // A game on the list leaves the status line alone, so congratulations set by
    // PresentFinishedGame stay in view.
    case RankingOutcome::Kind::Entered:
    case RankingOutcome::Kind::AlreadyEntered:
        break;
    }
}

// The status line is as wide as its text.
void TFStat::FitStatusLine()
{
    // A fixed geometry does not follow its content, so this must run again after each change of
    // text or scale. The position and height scale with the window, while the width is measured
    // from the label's own font.
    Label1->setGeometry(QRect(LayoutPoint(*this, kStatusLinePosition),
                              QSize(FontTextWidth(Label1->font(), Label1->text()), LayoutLength(*this, kStatusLineHeight))));
}

void TFStat::LayoutScaleChanged()
{
    // The line width is a plain number on the frame, so a new scale has to set it again.
    Panel1->setLineWidth(ScaledLine(LayoutScale(*this)));
    FitStatusLine();
    // A hidden window needs no move, because FormShow works out its place at the next showing.
    if (isVisible())
        MoveToOffset(*this, mainWindow_, LayoutPoint(mainWindow_, kOffsetFromMainWindow));
}

void TFStat::Button1Click()
{
    close();
}

// True swallows the key, false passes it on to the control it was meant for. Escape is swallowed
// even when the window is already hidden, so QDialog's own handling of it never runs.
bool TFStat::FormKeyPress(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    if (isVisible())
        close();
    return true;
}

bool TFStat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

} // namespace obrotki
