// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The default error report: an error that leaves an event handler is shown with its text in a
// message box, and the program goes on. Handlers are entered through Guarded, so no exception
// unwinds through Qt's own frames; the application's notify override catches what is left.
// Message boxes are modal but never wait: the handler that opens one returns at once.

#include <QString>

#include <exception>
#include <utility>

class QMessageBox;
class QWidget;

namespace obrotki {

// Opens a modal message box with one OK button and returns without waiting for it; the box
// deletes itself when closed.
QMessageBox* OpenMessageBox(QWidget* parent, const QString& title, const QString& text, const QString& objectName);
// The same box for an error, with the error's icon.
QMessageBox* OpenErrorBox(QWidget* parent, const QString& title, const QString& text, const QString& objectName);

// ShortExcerpt (core/OutsideText.h) of text from outside the game, for a message.
QString ShortExcerpt(const QString& text);

// The text the player reads for an error that left a handler.
QString ErrorText(std::exception_ptr error);
void ReportError(const QString& text);
void ReportException(std::exception_ptr error);

// Runs a handler and reports any error leaving it.
template <typename Handler>
void Guarded(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace obrotki
