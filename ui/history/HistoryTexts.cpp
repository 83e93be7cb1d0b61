// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window needs of the history window's texts without loading the window: the
// roster's names and the notices about the history file, in the window's translation context.

#include "ui/history/HistoryTexts.h"

#include "records/Names.h"

#include <QCoreApplication>
#include <QDir>

namespace obrotki {

QStringList PlayerNames(const std::vector<ListedPlayer>& players)
{
    QStringList names;
    for (const ListedPlayer& player : players)
        names << QString::fromStdString(Windows1250ToUtf8(player.windows1250Name));
    return names;
}

QString HistoryNoticeText(const HistoryNotice& notice)
{
    switch (notice.kind) {
    case HistoryNotice::Kind::SetAside:
        return QCoreApplication::translate("obrotki::THistoryWindow",
                                       "Plik historii był uszkodzony. Odłożono go jako „%1”, a historia zaczyna się od nowa.")
            .arg(QDir::toNativeSeparators(notice.file));
    case HistoryNotice::Kind::Newer:
        return QCoreApplication::translate("obrotki::THistoryWindow",
                                           "Plik historii pochodzi z nowszej wersji gry i zostaje nietknięty. Do końca "
                                           "tej gry historia jest wyłączona; gra i jej zapisy działają jak zwykle.");
    case HistoryNotice::Kind::TurnedOff:
        break;
    }
    return QCoreApplication::translate("obrotki::THistoryWindow",
                                       "Nie można zapisywać historii (%1). Do końca tej gry historia jest wyłączona; "
                                       "gra i jej zapisy działają jak zwykle.")
        .arg(notice.reason);
}

} // namespace obrotki
