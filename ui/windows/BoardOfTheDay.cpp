// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BoardOfTheDay.h"

#include "records/Names.h"
#include "records/RecordBytes.h"
#include "session/Game.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Questions.h"
#include "ui/widgets/NameValidator.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace obrotki {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kResultFieldCharacters = 48;

QString PlayerName(const std::string& windows1250Name) { return QString::fromStdString(Windows1250ToUtf8(windows1250Name)); }

QString DurationText(int seconds)
{
    if (seconds < kSecondsPerMinute)
        return BoardOfTheDayWindows::tr("%1 s").arg(seconds);
    return BoardOfTheDayWindows::tr("%1 min %2 s").arg(seconds / kSecondsPerMinute).arg(seconds % kSecondsPerMinute);
}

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

QDialog* MakeDialog(QWidget& parent, const char* name)
{
    auto* dialog = new QDialog(&parent);
    SetSmallDialogFlags(*dialog);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(BoardOfTheDayWindows::tr("Plansza dnia"));
    return dialog;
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

QString DailyResultLine(const CalendarDay& day, int boardNo, int seconds, int turns)
{
    return BoardOfTheDayWindows::tr("Obrotki %1, plansza %2: %3, %4")
        .arg(QString::fromStdString(WriteCalendarDay(day)))
        .arg(boardNo)
        .arg(DurationText(seconds), TurnsText(turns));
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

void BoardOfTheDayWindows::BoardSolved(const SolvedBoard& board)
{
    if (board.daily)
        ShowResult(board);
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
    auto* line = new QLineEdit(DailyResultLine(today, board.boardNo, seconds, turns), dialog);
    line->setObjectName("ResultField");
    line->setReadOnly(true);
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * kResultFieldCharacters);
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
