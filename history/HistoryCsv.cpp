// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV export of the history.

#include "history/HistoryCsv.h"

#include "core/Errors.h"
#include "core/OutsideFiles.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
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

QString Row(const HistoryBoard& board)
{
    return QStringList{Field(board.player),
                       QString::number(board.boardNo),
                       QString::number(board.seconds),
                       QString::number(board.turns),
                       board.solvedAt.toString(QLatin1String(kTimeFormat)),
                       QLatin1String(board.practice ? kPractice : kScored),
                       board.game ? QString::number(*board.game) : QString(),
                       board.par ? QString::number(board.par->moves) : QString(),
                       board.par ? YesNo(board.par->proven) : QString(),
                       YesNo(board.helped),
                       board.daily ? board.daily->toString(QLatin1String(kDateFormat)) : QString(),
                       board.boardSet ? QString::number(*board.boardSet) : QString()}
        .join(QLatin1Char(','));
}

} // namespace

QByteArray HistoryCsv(const std::vector<HistoryBoard>& boards)
{
    QString text = QLatin1String(kHeader) + QLatin1String("\r\n");
    for (const HistoryBoard& board : boards)
        text += Row(board) + QLatin1String("\r\n");
    return text.toUtf8();
}

// Every write, the sync and the rename are checked, and a failure removes the copy: a full disk
// leaves the earlier export whole, never an empty or a cut one. Copies left by an export that was
// killed in the middle go with the next export to the same file.
std::optional<QString> ExportHistoryCsv(HistoryStore& store, const QString& player, const QString& path)
{
    const std::string file = QFile::encodeName(path).toStdString();
    if (!MayReplace(file))
        return QString::fromLocal8Bit(std::strerror(EINVAL));
    const QByteArray csv = HistoryCsv(store.Boards(player));
    try {
        ReplaceOutsideFile(file, csv.constData(), static_cast<std::size_t>(csv.size()));
    } catch (const IoError& error) {
        return QString::fromLocal8Bit(std::strerror(error.Code()));
    }
    return std::nullopt;
}

} // namespace obrotki
