#pragma once
// The statistics window: the ten-place ranking of complete games in a grid, and the place where
// a game that has just been finished enters the ranking. Frameless and modal, it opens at a
// fixed offset from the main window at every showing.

#include <QDialog>
#include <QPoint>

class QFrame;
class QLabel;
class QPushButton;

namespace obrotki {

class FontLabel;
class Random;
class Ranking;
class Roster;
class StringGrid;
class TClrBevel;
struct GameState;

class TFStat : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 209;
    static constexpr int kClientHeight = 260;
    // From the main window's outer top-left corner.
    static constexpr QPoint kOffsetFromMainWindow{420, 225};

    explicit TFStat(QWidget* parent = nullptr);

    // The main window this one is placed against, and the shared state every showing works on.
    void Attach(QWidget* mainWindow, GameState* state, Roster* roster, Ranking* ranking, Random* random);

    StringGrid* Grid;
    FontLabel* NapisG;
    TClrBevel* ClrBevel1;
    QFrame* Panel1;
    QLabel* Label1; // the status line; the end of a game sets it before showing the window
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateBevel();
    void CreateTitle();
    void CreateGrid();
    void CreateStatusPanel();
    void CreateCloseButton();
    void FormShow();
    void ListRanking();
    void FitStatusLine();
    void Button1Click();
    // Key preview: sees every key before the focused control; true when the key is swallowed.
    bool FormKeyPress(int key);

    QWidget* mainWindow_ = nullptr;
    GameState* state_ = nullptr;
    Roster* roster_ = nullptr;
    Ranking* ranking_ = nullptr;
    Random* random_ = nullptr;
};

} // namespace obrotki
