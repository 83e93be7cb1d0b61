#pragma once
// The help window: a fixed text about the goal of the game, how to play and what the game menu
// offers, with a close button. Frameless and modal, it opens at a fixed offset from the main
// window at every showing.

#include <QDialog>
#include <QPoint>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace obrotki {

class TClrBevel;

class TForm2 : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 311;
    static constexpr int kClientHeight = 383;
    // From the main window's outer top-left corner.
    static constexpr QPoint kOffsetFromMainWindow{190, 35};

    explicit TForm2(QWidget* parent = nullptr);

    // The main window this one is placed against at every showing.
    void Attach(QWidget* mainWindow);

    static QStringList HelpLines();

    QPlainTextEdit* Memo1;
    TClrBevel* ClrBevel1;
    QPushButton* ClB;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateBevel();
    void CreateMemo();
    void CreateCloseButton();
    void FormShow();
    void ClBClick();
    void Memo1Click();
    // Key preview: sees every key before the focused control; true when the key is swallowed.
    bool FormKeyPress(int key);

    QWidget* mainWindow_ = nullptr;
};

} // namespace obrotki
