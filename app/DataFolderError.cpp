// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box about a data folder the launcher could not make or write.

#include "app/DataFolderError.h"

#include "ui/widgets/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

namespace obrotki {

namespace {

constexpr int kFolderUnusable = 1;

} // namespace

QString UnusableDataFolder() { return qEnvironmentVariable("OBROTKI_DATA_FOLDER_ERROR"); }

QString DataFolderErrorText(const QString& folder)
{
    return QCoreApplication::translate("DataFolderError",
                                       "Nie można utworzyć folderu danych gry ani w nim pisać:\n%1\n\n"
                                       "Gra trzyma w nim plansze, listę graczy i ranking. Sprawdź, czy ten "
                                       "folder (lub plik o tej nazwie) nie przeszkadza i czy możesz w nim "
                                       "pisać, i uruchom grę ponownie.")
        .arg(QDir::toNativeSeparators(folder));
}

QMessageBox* OpenDataFolderError(const QString& folder)
{
    QMessageBox* box = OpenErrorBox(nullptr, QCoreApplication::applicationName(), DataFolderErrorText(folder),
                                    QStringLiteral("DataFolderError"));
    // The box is the only window: its own status ends the program, not the last window closing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(box, &QMessageBox::finished, [] { QCoreApplication::exit(kFolderUnusable); });
    return box;
}

} // namespace obrotki
