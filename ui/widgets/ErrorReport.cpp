// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ErrorReport.h"

#include "core/Errors.h"
#include "core/OutsideText.h"
#include "records/Names.h"
#include "ui/widgets/Questions.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <stdexcept>

namespace obrotki {

namespace {

// The texts are marked with their context where they are written, so that lupdate finds them.
QString Translate(const char* text) { return QCoreApplication::translate("ErrorReport", text); }

// A path as long as a real one gets, so that an excerpt never cuts the file's name off.
constexpr std::size_t kPathExcerptLength = 4096;

// The file's full path, as the player finds it: a name of the game's folder is completed with
// the working directory. Bytes that are no text are written as escapes.
QString FullPath(const std::string& fileName)
{
    std::error_code failed;
    const std::filesystem::path full = std::filesystem::absolute(fileName, failed);
    return QString::fromStdString(ShortExcerpt(failed ? fileName : full.lexically_normal().string(), kPathExcerptLength));
}

// The reasons a player meets with the data files, in the player's language; any other in the
// system's words.
QString Reason(int code)
{
    switch (code) {
    case IoError::kEndOfFile: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "odczyt poza końcem pliku"));
    case EACCES: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "brak dostępu"));
    case EPERM: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "operacja niedozwolona"));
    case EROFS: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "system plików tylko do odczytu"));
    case ENOSPC: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "brak miejsca na urządzeniu"));
    case EDQUOT: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "przekroczony przydział miejsca na dysku"));
    case ENOENT: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "nie ma takiego pliku ani katalogu"));
    case ENOTDIR: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "to nie jest katalog"));
    case EISDIR: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "to jest katalog"));
    case EIO: return Translate(QT_TRANSLATE_NOOP("ErrorReport", "błąd wejścia/wyjścia urządzenia"));
    default: return QString::fromLocal8Bit(std::strerror(code));
    }
}

QString IoErrorText(const IoError& error)
{
    const QString path = FullPath(error.FileName());
    // The lock of a data file that stays taken: another copy of the game is in the middle of a
    // save, or stuck in one.
    if (error.Code() == EWOULDBLOCK)
        return Translate(QT_TRANSLATE_NOOP("ErrorReport", "Inna kopia gry właśnie zapisuje plik %1. Ten zapis nie został wykonany."))
            .arg(path);
    return Translate(QT_TRANSLATE_NOOP("ErrorReport", "Błąd wejścia/wyjścia %1: %2 (%3)"))
        .arg(error.Code())
        .arg(Reason(error.Code()), path);
}

} // namespace

QMessageBox* OpenMessageBox(QWidget* parent, const QString& title, const QString& text, const QString& objectName)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText); // messages quote names and lines of files
    box->setWindowModality(Qt::ApplicationModal); // which gives the box the flags of a plain dialog again
    SetSmallDialogFlags(*box);
    box->show();
    return box;
}

QMessageBox* OpenErrorBox(QWidget* parent, const QString& title, const QString& text, const QString& objectName)
{
    QMessageBox* box = OpenMessageBox(parent, title, text, objectName);
    box->setIcon(QMessageBox::Critical);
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
    OpenErrorBox(QApplication::activeWindow(), QApplication::applicationName(), text, QStringLiteral("ErrorReport"));
}

void ReportException(std::exception_ptr error) { ReportError(ErrorText(error)); }

} // namespace obrotki
