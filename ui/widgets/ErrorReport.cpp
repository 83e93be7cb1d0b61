// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ErrorReport.h"

#include "core/Errors.h"
#include "core/OutsideText.h"
#include "records/Names.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace obrotki {

namespace {

// The texts are marked with their context where they are written, so that lupdate finds them.
QString Translate(const char* text) { return QCoreApplication::translate("ErrorReport", text); }

QString IoErrorText(const IoError& error)
{
    // The lock of a data file that stays taken: another copy of the game is in the middle of a
    // save, or stuck in one.
    if (error.Code() == EWOULDBLOCK)
        return Translate(QT_TRANSLATE_NOOP("ErrorReport", "Inna kopia gry właśnie zapisuje plik %1. Ten zapis nie został wykonany."))
            .arg(QString::fromStdString(error.FileName()));
    const QString reason = error.Code() == IoError::kEndOfFile
                               ? Translate(QT_TRANSLATE_NOOP("ErrorReport", "Read beyond end of file"))
                               : QString::fromLocal8Bit(std::strerror(error.Code()));
    return Translate(QT_TRANSLATE_NOOP("ErrorReport", "I/O error %1: %2 (%3)"))
        .arg(error.Code())
        .arg(reason, ShortExcerpt(QString::fromStdString(error.FileName())));
}

} // namespace

QMessageBox* OpenMessageBox(QWidget* parent, const QString& title, const QString& text, const QString& objectName)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText); // messages quote names and lines of files
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}

QString ShortExcerpt(const QString& text) { return QString::fromStdString(ShortExcerpt(text.toStdString())); }

QString ErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const IoError& e) {
        return IoErrorText(e);
    } catch (const GameWentOn& e) {
        return Translate(QT_TRANSLATE_NOOP("ErrorReport", "%1 gra dalej w innym oknie"))
            .arg(QString::fromStdString(Windows1250ToUtf8(e.Windows1250Name())));
    } catch (const ConvertError& e) {
        return Translate(QT_TRANSLATE_NOOP("ErrorReport", "'%1' is not a valid integer value"))
            .arg(QString::fromStdString(e.Text()));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return Translate(QT_TRANSLATE_NOOP("ErrorReport", "Nieznany błąd"));
    }
}

void ReportError(const QString& text)
{
    QMessageBox* box = OpenMessageBox(QApplication::activeWindow(), QApplication::applicationName(), text,
                                      QStringLiteral("ErrorReport"));
    box->setIcon(QMessageBox::Critical);
}

void ReportException(std::exception_ptr error) { ReportError(ErrorText(error)); }

} // namespace obrotki
