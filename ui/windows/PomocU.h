// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help window: a fixed text about the goal of the game, how to play and what the game menu
// offers, below its first screen the keys of the game and last "O programie" (the version, the
// copyright and the licence notice), with a close button. Frameless and
// modal, it opens at a fixed offset from the main window at every showing by the program, its
// text at the top.

#include "ui/scale/LayoutScale.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace obrotki {

class TClrBevel;

class TForm2 : public QDialog, public LayoutScaled {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 311;
    static constexpr int kClientHeight = 383;
    // From the main window's outer top-left corner, at 100 %: the window and its place follow
    // the main window's scale.
    static constexpr QPoint kOffsetFromMainWindow{190, 35};
    // The lines the window shows when it opens, before the text is scrolled.
    static constexpr int kFirstScreenLines = 26;

    // Placed against `mainWindow`, which is also its parent.
    explicit TForm2(QWidget* mainWindow);

    // The program's showing: places the window and shows it modally without waiting. A window
    // manager's showing (after a minimise) only shows it again.
    void Present();

    static QStringList HelpLines();
    // The notice that ends the help and that --version prints: the version, the copyright, the
    // licence, the absence of warranty and the licences of what the program is built with.
    static QStringList AboutLines();
    // Keeps an open window at its place beside the main window.
    void LayoutScaleChanged() override;
    // Every colour of the window, the look's.
    void ShowLook();

    QPlainTextEdit* Memo1;
    TClrBevel* ClrBevel1;
    QPushButton* ClB;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateBevel();
    void CreateMemo();
    void CreateCloseButton();
    // Shows the help text and the button in the current language.
    void RetranslateUi();
    void FormShow();
    void ClBClick();
    void Memo1Click();
    // Key preview: sees every key before the focused control; true when the key is swallowed.
    bool FormKeyPress(int key);
    bool ScrollKeyPress(int key);

    QWidget& mainWindow_;
};

} // namespace obrotki
