// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows kept at quit for a busy history, as a JSON document of the rows and the par.

#include "history/WaitingRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace obrotki {

namespace {

// Turns the writes still waiting into compact JSON and rebuilds them from it. WaitingWritesToJson
// sends each row through RowToJson, and WaitingWritesFromJson reverses this through RowFromJson,
// in the same order. The two sides share only their key names and this time format, so a change to
// either must be made in both directions. The format holds neither milliseconds nor a zone:
// 14:05:09.730 comes back as 14:05:09.000, read as local time.
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

QJsonObject ParToJson(const ScramblePar& par) { return {{"moves", par.moves}, {"proven", par.proven}}; }

ScramblePar ParFromJson(const QJsonObject& json) { return {json["moves"].toInt(), json["proven"].toBool()}; }

// Plain fields are written every time, optional ones only when set, so that a missing key means
// "none" and stays distinct from a stored 0.
QJsonObject RowToJson(const WaitingRow& row)
{
    const HistoryBoard& board = row.board;
    QJsonObject json{{"player", board.player},
                     {"board", board.boardNo},
                     {"seconds", board.seconds},
                     {"turns", board.turns},
                     {"solvedAt", board.solvedAt.toString(QLatin1String(kTimeFormat))},
                     {"practice", board.practice},
                     {"slot", board.slot},
                     {"totalSeconds", board.totalSeconds},
                     {"helped", board.helped},
                     {"folder", board.folder}};
    // 64-bit ids go out as decimal text, because a JSON number read as a double is exact only up
    // to 2^53. The reader expects text too: toString() on a JSON number gives an empty string,
    // which would become id 0.
    if (board.game)
        json["game"] = QString::number(*board.game);
    if (board.par)
        json["par"] = ParToJson(*board.par);
    if (board.daily)
        json["daily"] = board.daily->toString(Qt::ISODate);
    // Text again, since the value is unsigned 32-bit: 4294967295 does not fit the int that toInt()
    // returns.
    if (board.boardSet)
        json["boardSet"] = QString::number(*board.boardSet);
    if (board.untimed)
        json["untimed"] = true;
    if (row.link) {
        QJsonObject link{{"newGame", row.link->start == GameStart::NewGame}};
        if (row.link->known)
            link["known"] = QString::number(*row.link->known);
        json["link"] = link;
    }
    return json;
}

// A missing or wrongly typed plain field takes Qt's default (0, false or an empty string) instead
// of failing the row.
WaitingRow RowFromJson(const QJsonObject& json)
{
    WaitingRow row;
    HistoryBoard& board = row.board;
    board.player = json["player"].toString();
    board.boardNo = json["board"].toInt();
    board.seconds = json["seconds"].toInt();
    board.turns = json["turns"].toInt();
    board.solvedAt = QDateTime::fromString(json["solvedAt"].toString(), QLatin1String(kTimeFormat));
    board.practice = json["practice"].toBool();
    board.slot = json["slot"].toInt();
    board.totalSeconds = static_cast<std::uint16_t>(json["totalSeconds"].toInt());
    board.helped = json["helped"].toBool();
    board.untimed = json["untimed"].toBool();
    board.folder = json["folder"].toString();
    if (json.contains("game"))
        board.game = json["game"].toString().toLongLong();
    if (json.contains("par"))
        board.par = ParFromJson(json["par"].toObject());
    if (json.contains("daily"))
        board.daily = QDate::fromString(json["daily"].toString(), Qt::ISODate);
    if (json.contains("boardSet"))
        board.boardSet = json["boardSet"].toString().toUInt();
    if (json.contains("link")) {
        const QJsonObject link = json["link"].toObject();
        // Any start other than NewGame was written as false and comes back as Continued.
        row.link = GameLink{link["newGame"].toBool() ? GameStart::NewGame : GameStart::Continued, std::nullopt};
        if (link.contains("known"))
            row.link->known = link["known"].toString().toLongLong();
    }
    return row;
}

} // namespace

QByteArray WaitingWritesToJson(const WaitingWrites& writes)
{
    QJsonArray rows;
    for (const WaitingRow& row : writes.rows)
        rows.append(RowToJson(row));
    QJsonObject json{{"rows", rows}};
    // This par belongs to a row already in the history, named by its row id; a par of a row still
    // waiting travels inside that row.
    if (writes.par)
        json["par"] = QJsonObject{{"row", QString::number(writes.par->rowId)}, {"par", ParToJson(writes.par->par)}};
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

WaitingWrites WaitingWritesFromJson(const QByteArray& json)
{
    // Unparsable bytes give a null document, whose object is empty, so the result has no rows and
    // no par.
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    WaitingWrites writes;
    for (const QJsonValue& row : document["rows"].toArray())
        writes.rows.push_back(RowFromJson(row.toObject()));
    if (document.contains("par")) {
        const QJsonObject par = document["par"].toObject();
        writes.par = WaitingPar{par["row"].toString().toLongLong(), ParFromJson(par["par"].toObject())};
    }
    return writes;
}

} // namespace obrotki
