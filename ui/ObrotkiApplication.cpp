// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ObrotkiApplication.h"

#include "ErrorReport.h"
#include "Language.h"
#include "SettingsStore.h"

namespace obrotki {

ObrotkiApplication::ObrotkiApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: Qt would append it to every window's caption.
    setApplicationName(QStringLiteral("Obrotki"));
    setDesktopFileName(QStringLiteral("io.github.obrotki.Obrotki"));
    // Before the first window, so that every text is made in the player's language.
    ApplyLanguage(StartupLanguage(SettingsStore()));
}

bool ObrotkiApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace obrotki
