#pragma once
// The default error report: an error that leaves an event handler is shown with its text in a
// message box, and the program goes on. Handlers are entered through Guarded, so no exception
// unwinds through Qt's own frames; the application's notify override catches what is left.

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace obrotki {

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
