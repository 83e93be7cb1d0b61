// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The codes of scrambles in the window. "Kod planszy…" shows the code of the practice board in
// play, or in a scored game the code of the board solved last, with a button that copies it
// (a scored board in play has its code withheld, and the dialog says so); "Kopiuj kod planszy"
// copies it at once. "Graj kod…" asks for a code, taken from the clipboard when it holds one,
// and plays its scramble as a practice board; a code that cannot be played is refused with its
// reason and changes nothing. The round panel of a practice board gives its code as a tooltip.

#include "core/RoundEvents.h"
#include "core/ScrambleCode.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QLineEdit;
class QWidget;

namespace obrotki {

class Game;

// Why a code cannot be played, for the player.
QString CodeFaultText(CodeFault fault);

class ScrambleCodes : public QObject, private RoundEvents {
    Q_OBJECT
public:
    // The panel that names a practice board's code in its tooltip: the window's round panel, or
    // nullptr while the window has not made it.
    using RoundPanel = std::function<QWidget*()>;

    // The dialogs open over `window`.
    ScrambleCodes(Game& game, QWidget& window, RoundPanel roundPanel);
    ~ScrambleCodes() override;

    // The code that may be given now (see ShareableScramble), or nothing.
    std::optional<QString> ShareableCode() const;
    // "Kod planszy…": the dialog "ScrambleCodeDialog".
    void ShowCode();
    // Puts the shareable code on the clipboard; nothing when there is none.
    void CopyCode();
    // "Graj kod…": the dialog "PlayCodeDialog".
    void AskForCode();

protected:
    // The round panel's tooltip follows the window's language.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PhaseChanged(Phase phase) override;
    void ShowCodeOnRoundPanel();
    // Plays the code in `field`, or says why it cannot.
    void PlayCode(QDialog& dialog, const QLineEdit& field);

    Game& game_;
    QWidget& window_;
    RoundPanel roundPanel_;
    RoundEventRelay::Subscription subscription_;
    QPointer<QDialog> open_; // the dialog open now, if one is
};

} // namespace obrotki
