// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A par as every window shows it: the number when it is proven shortest, "≤" before it when a
// shorter answer may exist. Inline, as the history window's module has it without the windows'
// library.

#include "core/RoundEvents.h"

#include <QString>

namespace obrotki {

inline QString ParText(const ScramblePar& par)
{
    return par.proven ? QString::number(par.moves) : QStringLiteral("\u2264%1").arg(par.moves);
}

} // namespace obrotki
