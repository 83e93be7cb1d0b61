// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ObrotkiApplication.h"

#include "app/TestEvents.h"
#include "session/Language.h"
#include "session/SettingsStore.h"
#include "ui/scale/DialogFace.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Theme.h"

#include <QAccessible>

namespace obrotki {

ObrotkiApplication::ObrotkiApplication(int& argc, char** argv, std::optional<Language> language)
    : QApplication(argc, argv)
{
    // No display name: Qt would append it to every window's caption.
    setApplicationName(QStringLiteral("Obrotki"));
    setDesktopFileName(QStringLiteral("io.github.obrotki.Obrotki"));
    // Before the first window, so that every text is made in the player's language.
    ApplyLanguage(language.value_or(StartupLanguage(SettingsStore())));
    // Before the first window too, which is then built in the look's colours; a desktop that
    // changes its colours later has the look shown again on them.
    ApplyTheme(ThemeFromCode(SettingsStore().ThemeChosen()), palette());
    LiveTheme::Instance().FollowDesktop(true);
    installEventFilter(new DialogFace(this));
    // The desktop's own file dialogs speak the desktop's language; Qt's speak the game's.
    setAttribute(Qt::AA_DontUseNativeDialogs);
    // Qt's accessibility bridge connects to the session bus the first time anything asks
    // whether a screen reader listens, which the first window's texts do. Where no bus address
    // is known, libdbus forks the program to start one, and after a fork every page written
    // before it faults again on its next write. Asked now, before the windows are built, the
    // fork finds the least memory written; with a session bus, asking early costs nothing.
    QAccessible::isActive();
}

bool ObrotkiApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        if (!TestEventsOn())
            return QApplication::notify(receiver, event);
        if (ObserveForTestEvents(receiver, event))
            return true;
        const bool handled = QApplication::notify(receiver, event);
        ReportHandledForTestEvents(receiver, event);
        return handled;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace obrotki
