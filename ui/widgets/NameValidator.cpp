// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/NameValidator.h"

#include "records/Names.h"

namespace obrotki {

// Refuses the whole input at its first surrogate or character outside Windows-1250, without an
// Intermediate state; empty text is Acceptable.
QValidator::State NameValidator::validate(QString& input, int&) const
{
    for (const QChar ch : input)
        if (ch.isSurrogate() || !IsWindows1250Storable(ch.unicode()))
            return Invalid;
    return Acceptable;
}

} // namespace obrotki
