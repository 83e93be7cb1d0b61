// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV export of the history.

#include "history/HistoryCsv.h"

#include "core/Errors.h"
#include "core/OutsideFiles.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace obrotki {

namespace {

// The columns are named in Polish, as the player reads them, whatever the window's language.
// The par and whether it is proven stay empty while the par is unknown; the day of a board of
// the day, and the fingerprint of a board set other than the directory's own, empty for others.
constexpr char kHeader[] =
    "gracz,plansza,sekundy,ruchy,data,rodzaj,gra,par,par_udowodniony,pomoc,plansza_dnia,zestaw_plansz";
constexpr char kDateFormat[] = "yyyy-MM-dd";
constexpr char kScored[] = "gra";
constexpr char kPractice[] = "trening";
constexpr char kYes[] = "tak";
constexpr char kNo[] = "nie";
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// A spreadsheet runs a cell that begins with one of these as a formula, so a player called
// "=1+2" would become a calculation; such a field gets a leading apostrophe, the usual neutral
// prefix, and quotes.
bool LooksLikeFormula(const QString& text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && kFormulaStarts.contains(text.front());
}

QString Field(const QString& text)
{
    static const QString kNeedsQuotes = QStringLiteral(",\"\r\n");
    const bool formula = LooksLikeFormula(text);
    if (!formula && std::none_of(text.begin(), text.end(), [](QChar ch) { return kNeedsQuotes.contains(ch); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (formula)
        quoted.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString YesNo(bool yes) { return QLatin1String(yes ? kYes : kNo); }

// `solvedAt`: the time as the row shows it.
QString Row(const HistoryBoard& board, const QString& solvedAt)
{
    return QStringList{Field(board.player),
                       QString::number(board.boardNo),
                       board.untimed ? QString() : QString::number(board.seconds), // played without the clock
                       QString::number(board.turns),
                       solvedAt,
                       QLatin1String(board.practice ? kPractice : kScored),
                       board.game ? QString::number(*board.game) : QString(),
                       board.par ? QString::number(board.par->moves) : QString(),
                       board.par ? YesNo(board.par->proven) : QString(),
                       YesNo(board.helped),
                       board.daily ? board.daily->toString(QLatin1String(kDateFormat)) : QString(),
                       board.boardSet ? QString::number(*board.boardSet) : QString()}
        .join(QLatin1Char(','));
}

QString TimeText(const QDateTime& time) { return time.toString(QLatin1String(kTimeFormat)); }

// Whether `text` is a time as the history writes it, "yyyy-MM-dd HH:mm:ss", of a real date and
// time of day.
bool IsTimeText(const QString& text)
{
    constexpr int kLength = 19;
    constexpr std::array<int, 5> kSeparatorAt = {4, 7, 10, 13, 16};
    if (text.size() != kLength)
        return false;
    for (int at = 0; at < kLength; ++at) {
        const bool separator = std::find(kSeparatorAt.begin(), kSeparatorAt.end(), at) != kSeparatorAt.end();
        if (!separator && !text[at].isDigit())
            return false;
    }
    if (text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' || text[16] != u':')
        return false;
    const auto number = [&](int from, int length) { return QStringView(text).mid(from, length).toInt(); };
    return QDate(number(0, 4), number(5, 2), number(8, 2)).isValid() &&
           QTime::isValid(number(11, 2), number(14, 2), number(17, 2));
}

// The times of the rows as the export writes them: the local time the history's text names,
// read and written again as a QDateTime would (a time the clock skipped moves, text that is no
// time becomes empty). Each such conversion asks the system for the time zone's rules, so it is
// made once for each day: on a day whose clock runs without a change, the history's own text is
// the answer, and only the rows of the days the clock changes are converted one by one.
class ExportTimes {
public:
    QString Text(const QString& stored)
    {
        if (IsTimeText(stored) && IsSteadyDay(stored))
            return stored;
        return TimeText(QDateTime::fromString(stored, QLatin1String(kTimeFormat)));
    }

private:
    bool IsSteadyDay(const QString& stored)
    {
        const QString day = stored.left(10);
        const auto known = steady_.constFind(day);
        if (known != steady_.cend())
            return *known;
        return *steady_.insert(day, RunsWithoutChange(QDate::fromString(day, QLatin1String(kDateFormat))) &&
                                        TimeText(QDateTime::fromString(stored, QLatin1String(kTimeFormat))) == stored);
    }

    // The day lasts 24 hours and its midnight, noon and the next midnight have one offset from UTC.
    static bool RunsWithoutChange(QDate day)
    {
        constexpr int kDaySeconds = 24 * 60 * 60;
        const QDateTime midnight(day, QTime(0, 0));
        const QDateTime noon(day, QTime(12, 0));
        const QDateTime next(day.addDays(1), QTime(0, 0));
        return midnight.isValid() && noon.isValid() && next.isValid() && midnight.secsTo(next) == kDaySeconds &&
               midnight.offsetFromUtc() == noon.offsetFromUtc() && noon.offsetFromUtc() == next.offsetFromUtc();
    }

    QHash<QString, bool> steady_; // by "yyyy-MM-dd"
};

constexpr char kLineEnd[] = "\r\n";
constexpr int kRowsBetweenReports = 500;

} // namespace

QByteArray HistoryCsv(const std::vector<HistoryBoard>& boards)
{
    QString text = QLatin1String(kHeader) + QLatin1String(kLineEnd);
    for (const HistoryBoard& board : boards)
        text += Row(board, TimeText(board.solvedAt)) + QLatin1String(kLineEnd);
    return text.toUtf8();
}

// Every write, the sync and the rename are checked, and a failure removes the copy: a full disk
// leaves the earlier export whole, never an empty or a cut one. Copies left by an export that was
// killed in the middle go with the next export to the same file. The rows are gathered in memory
// first: an export stopped on the way writes nothing at all.
ExportResult ExportHistoryCsv(HistoryStore& store, const QString& player, const QString& path,
                              const ExportProgress& progress)
{
    const std::string file = QFile::encodeName(path).toStdString();
    if (!MayReplace(file))
        return {ExportResult::Outcome::Failed, QString::fromLocal8Bit(std::strerror(EINVAL))};
    const int total = progress ? store.BoardCount(player) : 0;
    if (progress && !progress(0, total))
        return {ExportResult::Outcome::Cancelled, QString()};
    QString text = QLatin1String(kHeader) + QLatin1String(kLineEnd);
    ExportTimes times;
    int done = 0;
    bool cancelled = false;
    const bool read = store.ReadBoards(player, [&](const HistoryBoard& board, const QString& solvedAt) {
        text += Row(board, times.Text(solvedAt));
        text += QLatin1String(kLineEnd);
        if (progress && ++done % kRowsBetweenReports == 0 && !progress(done, std::max(total, done)))
            cancelled = true;
        return !cancelled;
    });
    if (cancelled)
        return {ExportResult::Outcome::Cancelled, QString()};
    if (!read) // as before, a history that cannot be read exports the header alone
        text.truncate(static_cast<qsizetype>(std::strlen(kHeader) + std::strlen(kLineEnd)));
    if (progress && !progress(std::max(total, done), std::max(total, done)))
        return {ExportResult::Outcome::Cancelled, QString()};
    const QByteArray csv = text.toUtf8();
    try {
        ReplaceOutsideFile(file, csv.constData(), static_cast<std::size_t>(csv.size()));
    } catch (const IoError& error) {
        return {ExportResult::Outcome::Failed, QString::fromLocal8Bit(std::strerror(error.Code()))};
    }
    return {ExportResult::Outcome::Written, QString()};
}

std::optional<QString> ExportHistoryCsv(HistoryStore& store, const QString& player, const QString& path)
{
    const ExportResult result = ExportHistoryCsv(store, player, path, ExportProgress());
    if (result.outcome == ExportResult::Outcome::Failed)
        return result.failure;
    return std::nullopt;
}

} // namespace obrotki
