// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object: the last catch for an error that leaves an event handler, which is
// shown by the default error report while the program goes on. It speaks the player's
// language from the start (see Language.h).

#include <QApplication>

namespace obrotki {

class ObrotkiApplication : public QApplication {
public:
    ObrotkiApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace obrotki
