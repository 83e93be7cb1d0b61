// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ctrl+W closes the window in front when it is one of the main window's own (the help, the
// statistics, the board sets, the history, the board editor, a dialog), as its own close would
// (the editor asks first about boards not saved); never the main window. The key is seen before
// any window's controls, a modal window's too.

#include <QObject>

class QWidget;

namespace obrotki {

class CloseWindowKey : public QObject {
    Q_OBJECT
public:
    explicit CloseWindowKey(QWidget& mainWindow);
    ~CloseWindowKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window that has the keyboard (the one in front) when it belongs to the main window
    // and is not the main window itself.
    QWidget* SecondaryWindowOf(QWidget& keyReceiver) const;

    QWidget& mainWindow_;
};

} // namespace obrotki
