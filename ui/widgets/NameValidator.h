// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rule of a field where a player's name is typed: only characters a name can be stored with.

#include <QValidator>

namespace obrotki {

// Accepts only text whose every character can be stored in a player's name.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace obrotki
