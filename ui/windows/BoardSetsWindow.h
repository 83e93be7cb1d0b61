// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Zestawy plansz": the set practice boards are drawn from, the game's own or one of the
// player's sets in the folder "Zestawy"; a text file imported into the folder (a set of the same
// name replaced only when the player agrees), and a set exported as a board file at a path the
// player picks, never over one of the game's own files.

#include <QDialog>
#include <QString>

#include <exception>

class QLabel;
class QListWidget;
class QPushButton;

namespace obrotki {

namespace boards {
struct ImportedSet;
}
class Game;

class TBoardSetsWindow : public QDialog {
    Q_OBJECT

public:
    TBoardSetsWindow(Game& game, QWidget* mainWindow);

    // Lists the sets afresh, the one in use selected, and shows the window without waiting.
    void Present();
    // Lists the sets afresh, as a set saved elsewhere may have changed them; the row picked
    // stays picked.
    void Refresh();

    // What the buttons do once the player has picked a row or a file.
    void ChooseSelected();
    void ImportFile(const QString& path);
    void ExportSelected(const QString& path);

    QListWidget* ListaZestawow;
    QLabel* Wybrany;
    // Says how many files of the folder are not listed because their names cannot be shown.
    QLabel* Pominiete;
    QPushButton* Wybierz;
    QPushButton* Importuj;
    QPushButton* Eksportuj;
    QPushButton* Zamknij;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ListSets();
    void SelectSet(const QString& name);
    // The name of the set in the selected row: empty for the game's own set.
    QString SelectedName() const;
    void AskForImport();
    void AskForExport();
    void KeepImported(const boards::ImportedSet& imported);
    void ShowRefusal(const QString& action, const std::exception& error);
    void ShowRefusal(const QString& action, const QString& why);

    Game& game_;
};

} // namespace obrotki
