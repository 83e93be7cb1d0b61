// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/StandardKeys.h"

#include <QStringList>

namespace obrotki {

// Joins a command's named keys with the platform's bindings and writes such lists as text. Named
// keys keep their order and come first; a platform key already in the list is skipped, so no key
// is added twice.
QList<QKeySequence> WithStandardKeys(QList<QKeySequence> named, QKeySequence::StandardKey standard)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!named.contains(key))
            named.append(key);
    return named;
}

QList<QKeySequence> KeysOf(StandardCommand command)
{
    // Named keys are given even where the platform has no binding for the command.
    switch (command) {
    case StandardCommand::Help: return WithStandardKeys({Qt::Key_F1}, QKeySequence::HelpContents);
    case StandardCommand::Undo: return WithStandardKeys({Qt::CTRL | Qt::Key_Z}, QKeySequence::Undo);
    case StandardCommand::Redo:
        return WithStandardKeys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, QKeySequence::Redo);
    case StandardCommand::Quit: return WithStandardKeys({Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit);
    }
    return {};
}

QString KeyList(const QList<QKeySequence>& keys)
{
    QStringList written;
    // PortableText is the same on every platform and in every language, unlike NativeText.
    for (const QKeySequence& key : keys)
        written << key.toString(QKeySequence::PortableText);
    return written.join(QStringLiteral(", "));
}

} // namespace obrotki
