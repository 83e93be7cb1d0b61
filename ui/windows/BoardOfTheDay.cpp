// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BoardOfTheDay.h"

#include "records/Names.h"
#include "records/RecordBytes.h"
#include "session/Game.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/Durations.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Questions.h"
#include "ui/widgets/NameValidator.h"
#include "ui/widgets/ParText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace obrotki {

namespace {

constexpr int kResultFieldCharacters = 48; // at least, so that a short line has room to be selected

QString PlayerName(const std::string& windows1250Name) { return QString::fromStdString(Windows1250ToUtf8(windows1250Name)); }

} // namespace

// Polish counts have three forms: 1 ruch, 2-4 ruchy (but 12-14 ruchów), 5 ruchów.
QString TurnsText(int turns)
{
    const int units = turns % 10;
    const int tens = turns % 100;
    if (turns == 1)
        return BoardOfTheDayWindows::tr("%1 ruch").arg(turns);
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return BoardOfTheDayWindows::tr("%1 ruchy").arg(turns);
    return BoardOfTheDayWindows::tr("%1 ruchów").arg(turns);
}

QString TurnsAgainstParText(int turns, const QString& parText)
{
    return BoardOfTheDayWindows::tr("%1, par %2").arg(TurnsText(turns), parText);
}

namespace {

QDialog* MakeDialog(QWidget& parent, const char* name)
{
    auto* dialog = new QDialog(&parent);
    SetSmallDialogFlags(*dialog);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(BoardOfTheDayWindows::tr("Plansza dnia"));
    SetLayoutFont(*dialog, QApplication::font(dialog)); // at the size the game's window has
    return dialog;
}

// The width at which a read-only field shows its whole text, in any language and at any size:
// the text, the field's text margins and frame, and the room of its cursor.
int WholeTextWidth(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QFontMetrics metrics = field.fontMetrics();
    const QMargins margins = field.textMargins() + field.contentsMargins();
    const int text = std::max(metrics.horizontalAdvance(field.text()), metrics.averageCharWidth() * kResultFieldCharacters);
    // Qt's line edit keeps 2 pixels of its own on each side of the text, beside the frame.
    constexpr int kLineEditMargin = 2;
    const QSize contents(text + margins.left() + margins.right() + 2 * kLineEditMargin + metrics.averageCharWidth(),
                         metrics.height());
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width();
}

QDate AsDate(const CalendarDay& day) { return QDate(day.year, day.month, day.day); }

CalendarDay AsDay(const QDate& date) { return CalendarDay{date.year(), date.month(), date.day()}; }

} // namespace

CalendarDay Today()
{
    if (const std::optional<CalendarDay> fixed = ReadCalendarDay(qgetenv("OBROTKI_TODAY").toStdString()))
        return *fixed;
    return AsDay(QDate::currentDate());
}

QString DailyResultLine(const CalendarDay& day, int boardNo, int seconds, int turns,
                        const std::optional<ScramblePar>& par)
{
    return BoardOfTheDayWindows::tr("Obrotki %1, plansza %2: %3, %4")
        .arg(QString::fromStdString(WriteCalendarDay(day)))
        .arg(boardNo)
        .arg(DurationText(seconds), par ? TurnsAgainstParText(turns, ParText(*par)) : TurnsText(turns));
}

BoardOfTheDayWindows::BoardOfTheDayWindows(Game& game, QWidget& window)
    : QObject(&window), game_(game), window_(window), subscription_(game.Events(), *this)
{
}

BoardOfTheDayWindows::~BoardOfTheDayWindows() = default;

void BoardOfTheDayWindows::AskForPlayer()
{
    delete open_;
    QDialog* dialog = MakeDialog(window_, "DailyPlayerDialog");
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(
        new QLabel(tr("Plansza dnia %1. Kto gra?").arg(QString::fromStdString(WriteCalendarDay(Today()))), dialog));
    auto* names = new QComboBox(dialog);
    names->setObjectName("PlayerField");
    names->setEditable(true);
    names->setInsertPolicy(QComboBox::NoInsert);
    names->lineEdit()->setMaxLength(kMaxNameLength);
    names->lineEdit()->setValidator(new NameValidator(names));
    for (const ListedPlayer& player : game_.Controller().ListPlayers())
        names->addItem(PlayerName(player.windows1250Name));
    const std::optional<LastPlayer> last = game_.LastPlayerChosen();
    names->setCurrentText(last ? last->name : QString());
    layout->addWidget(names);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* play = buttons->addButton(tr("Graj"), QDialogButtonBox::AcceptRole);
    play->setObjectName("PlayButton");
    play->setDefault(true);
    connect(play, &QPushButton::clicked, this,
            [this, dialog, names] { Guarded([&] { PlayFor(*dialog, names->currentText()); }); });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    open_ = dialog;
    dialog->open();
    names->setFocus();
    names->lineEdit()->selectAll();
}

void BoardOfTheDayWindows::PlayFor(QDialog& dialog, const QString& name)
{
    const std::optional<std::string> windows1250Name = Utf8ToWindows1250(name.trimmed().toStdString());
    if (!windows1250Name || windows1250Name->empty()) {
        OpenErrorBox(&dialog, tr("Plansza dnia"), tr("Wpisz imię"), QStringLiteral("NameError"));
        return;
    }
    dialog.accept();
    game_.Controller().PlayDailyBoard(*windows1250Name, Today());
}

void BoardOfTheDayWindows::BoardAreaCleared() { par_.reset(); }

void BoardOfTheDayWindows::BoardSolved(const SolvedBoard& board)
{
    if (board.daily)
        ShowResult(board);
}

// The par of the board solved last comes as its search answers: on the solution, or later.
// It belongs to the board of the day only while that board is the one set up.
void BoardOfTheDayWindows::ParFound(int, const ScramblePar& par)
{
    if (!game_.State().round.Daily || BoardUnsolved(game_.State().phase))
        return;
    par_ = par;
    if (resultField_) {
        resultField_->setText(DailyResultLine(result_.day, result_.boardNo, result_.seconds, result_.turns, par_));
        resultField_->setMinimumWidth(WholeTextWidth(*resultField_));
    }
}

// The history holds the first solution of each day; should it be off or busy, this solution
// stands in for today's.
void BoardOfTheDayWindows::ShowResult(const SolvedBoard& board)
{
    const CalendarDay today = *board.daily;
    int seconds = board.seconds;
    int turns = board.turns;
    std::vector<CalendarDay> days{today};
    for (const DailyResult& result : game_.History().DailyResults(PlayerName(board.windows1250Name))) {
        days.push_back(AsDay(result.day));
        if (result.day == AsDate(today)) {
            seconds = result.seconds;
            turns = result.turns;
        }
    }
    const bool earlierResult = seconds != board.seconds || turns != board.turns;

    delete open_;
    QDialog* dialog = MakeDialog(window_, "DailyResultDialog");
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(tr("Plansza dnia ułożona!"), dialog));
    layout->addWidget(new QLabel(tr("Dni z rzędu: %1").arg(StreakOfDays(days, today)), dialog));
    if (earlierResult)
        layout->addWidget(new QLabel(tr("Wynikiem dnia jest pierwsze ułożenie:"), dialog));
    result_ = {today, board.boardNo, seconds, turns};
    auto* line = new QLineEdit(DailyResultLine(today, board.boardNo, seconds, turns, par_), dialog);
    resultField_ = line;
    line->setObjectName("ResultField");
    line->setReadOnly(true);
    line->setMinimumWidth(WholeTextWidth(*line));
    layout->addWidget(line);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copy = buttons->addButton(tr("Kopiuj"), QDialogButtonBox::ActionRole);
    copy->setObjectName("CopyButton");
    copy->setDefault(true);
    connect(copy, &QPushButton::clicked, this, [line] { QGuiApplication::clipboard()->setText(line->text()); });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    open_ = dialog;
    dialog->open();
    copy->setFocus();
}

} // namespace obrotki
