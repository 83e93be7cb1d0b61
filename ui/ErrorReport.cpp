/*
 * Shows errors in a modal message box, rethrowing a captured exception to get at its text.
 */
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace obrotki {

void ReportError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName("ErrorReport");
    box.exec();
}

void ReportException(std::exception_ptr error)
{
    // The pointer must hold an exception; rethrowing a null one is undefined. Exceptions not
    // derived from std::exception get a fixed text.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Nieznany błąd"));
    }
}

} // namespace obrotki
