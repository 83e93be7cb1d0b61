// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers shared by the tests of the two frameless dialogs.

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace obrotki::test {

inline std::string Hex(QRgb pixel)
{
    return QColor(pixel).name().toStdString();
}

// Records the keys that reach a control. Installed beneath the dialog's own key preview, so it
// sees only what the preview lets through.
class KeySpy : public QObject {
public:
    KeySpy(QWidget* control, QObject* dialog) : control_(control), dialog_(dialog)
    {
        control_->removeEventFilter(dialog_);
        control_->installEventFilter(this);
        control_->installEventFilter(dialog_); // the last installed filter runs first
    }
    ~KeySpy() override { control_->removeEventFilter(this); }

    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }

private:
    QWidget* control_;
    QObject* dialog_;
};

// Presents a dialog as the program does; `whileOpen` runs once it is the active window. Should
// the dialog still be open after that, it is closed so the test can report instead of hanging.
template <typename Dialog>
void ExecWhile(Dialog& dialog, const std::function<void()>& whileOpen, bool* leftOpen = nullptr)
{
    if (leftOpen)
        *leftOpen = false;
    dialog.Present();
    if (QTest::qWaitForWindowActive(&dialog))
        whileOpen();
    QTest::qWait(0);
    if (dialog.isVisible()) {
        if (leftOpen)
            *leftOpen = true;
        dialog.reject();
    }
}

// A stand-in for the main window, shown at a chosen place on the screen.
inline void PlaceMainWindow(QWidget& mainWindow, QPoint topLeft)
{
    mainWindow.resize(632, 463);
    mainWindow.move(topLeft);
    mainWindow.show();
}

} // namespace obrotki::test
