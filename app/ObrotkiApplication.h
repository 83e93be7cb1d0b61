// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object: the last catch for an error that leaves an event handler, which is
// shown by the default error report while the program goes on. It speaks the player's
// language from the start (see Language.h), in the look the player chose (ui/widgets/Theme.h),
// its dialogs in the game's face (ui/scale/DialogFace.h).

#include "session/Language.h"

#include <QApplication>

#include <optional>

namespace obrotki {

class ObrotkiApplication : public QApplication {
public:
    // `language` is the language of this run when the command line names one; otherwise the
    // remembered choice applies.
    ObrotkiApplication(int& argc, char** argv, std::optional<Language> language = std::nullopt);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace obrotki
