// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scale/InPlace.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>

#include <algorithm>

namespace obrotki {

namespace {

// A click, a key, a wheel turn or a shortcut: what the player does, as against what the program
// and the windowing system do.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// While its overlay is visible, input meant for anything else is thrown away and the main
// window's menu shortcuts do not fire; the overlay itself gets its keys and clicks.
class OverlayModality : public QObject {
public:
    explicit OverlayModality(QDialog& overlay) : QObject(&overlay), overlay_(overlay)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!overlay_.isVisible() || overlay_.isWindow())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return false;
        }
        if (!IsUserInput(event->type()))
            return false;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return !widget || (widget != &overlay_ && !overlay_.isAncestorOf(widget));
    }

private:
    QDialog& overlay_;
};

void ShowAsOverlay(QDialog& dialog, QWidget& mainWindow, QPoint offset)
{
    if (dialog.isWindow()) {
        dialog.setModal(false);
        dialog.setParent(&mainWindow, Qt::Widget);
        // A window paints its background itself; a child lets its parent show through.
        dialog.setAutoFillBackground(true);
        new OverlayModality(dialog);
    }
    MoveToOffset(dialog, mainWindow, offset);
    dialog.show();
    dialog.raise();
    if (!dialog.focusWidget())
        dialog.nextInFocusChain()->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool PlatformPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void ShowAtOffset(QDialog& dialog, QWidget& mainWindow, QPoint offset)
{
    if (!PlatformPlacesWindows()) {
        ShowAsOverlay(dialog, mainWindow, offset);
        return;
    }
    MoveToOffset(dialog, mainWindow, offset);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void MoveToOffset(QDialog& dialog, QWidget& mainWindow, QPoint offset)
{
    if (dialog.isWindow()) {
        dialog.move(mainWindow.frameGeometry().topLeft() + offset);
        return;
    }
    // Widget coordinates start below the window's decorations, which the offset includes.
    const QPoint decorations = mainWindow.geometry().topLeft() - mainWindow.frameGeometry().topLeft();
    dialog.move(offset - decorations);
}

bool IsInsideOverlay(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QDialog*>(widget) && !widget->isWindow())
            return true;
    return false;
}

bool MainWindowBlocked(const QWidget& mainWindow)
{
    if (QApplication::activeModalWidget())
        return true;
    const QList<QDialog*> dialogs = mainWindow.findChildren<QDialog*>();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const QDialog* dialog) { return !dialog->isWindow() && dialog->isVisible(); });
}

} // namespace obrotki
