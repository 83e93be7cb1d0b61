// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Zestawy plansz": the set practice boards are drawn from, the game's own or one of the
// player's sets in the folder "Zestawy", each listed with its count of boards and the chosen one's
// first board shown; a text file imported into the folder (a set of the same name replaced only
// when the player agrees), a set exported as a board file at a path the player picks, never over
// one of the game's own files, and a set of the folder renamed or deleted.

#include "core/Board.h"
#include "ui/scale/LayoutScale.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace obrotki {

class TImage;
namespace boards {
struct ImportedSet;
}
class Game;

class TBoardSetsWindow : public QDialog, public LayoutScaled {
    Q_OBJECT

public:
    TBoardSetsWindow(Game& game, QWidget* mainWindow);

    // The window follows the size of the game's windows.
    void LayoutScaleChanged() override;

    // Lists the sets afresh, the one in use selected, and shows the window without waiting.
    void Present();
    // Lists the sets afresh, as a set saved elsewhere may have changed them; the row picked
    // stays picked.
    void Refresh();

    // What the buttons do once the player has picked a row or a file.
    void ChooseSelected();
    void ImportFile(const QString& path);
    void ExportSelected(const QString& path);
    // The selected set takes the name `name`; a set of that name is replaced only once the player
    // agrees ("OverwriteSet").
    void RenameSelected(const QString& name);
    // Takes the selected set out of the folder, at once: the question ("DeleteSet") is asked
    // before this.
    void DeleteSelected();

    QListWidget* ListaZestawow;
    QLabel* Wybrany;
    // Says how many files of the folder are not listed because their names cannot be shown.
    QLabel* Pominiete;
    // The selected set's first board, as the miniature shows a board.
    TImage* Podglad;
    QPushButton* Wybierz;
    QPushButton* ZmienNazwe;
    QPushButton* Usun;
    QPushButton* Importuj;
    QPushButton* Eksportuj;
    QPushButton* Zamknij;

    // The miniature in the colours of the look now shown.
    void ShowLook() { ShowSelected(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ListSets();
    void FitListToRows();
    void SelectSet(const QString& name);
    // The name of the set in the selected row: empty for the game's own set.
    QString SelectedName() const;
    void AskForImport();
    void AskForExport();
    void AskForNewName();
    void AskToDelete();
    void Rename(const QString& from, const QString& to);
    // The buttons and the preview that follow the selected row.
    void ShowSelected();
    // The first board of each row's set, none where the set cannot be read.
    std::vector<std::optional<TBoard>> firstBoards_;
    QImage preview_;
    void KeepImported(const boards::ImportedSet& imported);
    void ShowRefusal(const QString& action, std::exception_ptr error);
    void ShowRefusal(const QString& action, const QString& why);

    Game& game_;
};

} // namespace obrotki
