// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardSetsWindow.h"

#include "boards/OwnSets.h"
#include "ui/ErrorReport.h"
#include "ui/Game.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace obrotki {

namespace {

// The role that holds a row's set name; the game's own set has an empty one.
constexpr int kSetNameRole = Qt::UserRole;

// The button gets no caption here; Retranslate supplies it, so that a language change can replace
// it.
QPushButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

// Where in the set a refusal lies, in the player's words.
QString PlaceText(const boards::SourcePlace& place)
{
    // Board 0 means no place is known, and a negative row or column means that part is unknown.
    // The most exact form is tried first: board 3, row 2, column -1 gives "Plansza 3, wiersz 2."
    if (place.Board == 0)
        return {};
    if (place.Col >= 0)
        return TBoardSetsWindow::tr("Plansza %1, pole: wiersz %2, kolumna %3.")
            .arg(place.Board)
            .arg(place.Row)
            .arg(place.Col);
    if (place.Row >= 0)
        return TBoardSetsWindow::tr("Plansza %1, wiersz %2.").arg(place.Board).arg(place.Row);
    return TBoardSetsWindow::tr("Plansza %1.").arg(place.Board);
}

} // namespace

// Builds the widgets once and wires them up; the list itself is filled later by ListSets.
// Choosing, importing and exporting each catch their own exceptions and pass them to ShowRefusal.
// Retranslate comes last because it uses all four buttons.
TBoardSetsWindow::TBoardSetsWindow(Game& game, QWidget* mainWindow) : QDialog(mainWindow), game_(game)
{
    setObjectName("BoardSetsWindow");
    ListaZestawow = new QListWidget(this);
    ListaZestawow->setObjectName("ListaZestawow");
    ListaZestawow->setSelectionMode(QAbstractItemView::SingleSelection);
    Wybrany = new QLabel(this);
    Wybrany->setObjectName("Wybrany");
    Wybierz = Button(this, "Wybierz");
    Importuj = Button(this, "Importuj");
    Eksportuj = Button(this, "Eksportuj");
    Zamknij = Button(this, "Zamknij");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Wybierz, Importuj, Eksportuj, Zamknij})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListaZestawow);
    layout->addWidget(Wybrany);
    layout->addLayout(buttons);

    connect(Wybierz, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseSelected(); }); });
    connect(ListaZestawow, &QListWidget::itemActivated, this, [this] { Guarded([this] { ChooseSelected(); }); });
    connect(Importuj, &QPushButton::clicked, this, [this] { Guarded([this] { AskForImport(); }); });
    connect(Eksportuj, &QPushButton::clicked, this, [this] { Guarded([this] { AskForExport(); }); });
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::close);
    // This also fires while ListSets clears and refills the list, when there may be no current
    // row; SelectedName copes with that. The game's own set has an empty name, so export is
    // disabled on its row.
    connect(ListaZestawow, &QListWidget::currentRowChanged, this,
            [this] { Eksportuj->setEnabled(!SelectedName().isEmpty()); });
    Retranslate();
}

void TBoardSetsWindow::Present()
{
    // The list is rebuilt on each call, so it shows the sets as they are now. Raising and
    // activating matter when the window is already open behind another.
    ListSets();
    show();
    raise();
    activateWindow();
}

void TBoardSetsWindow::Refresh()
{
    // The selection is remembered by name, since rows can shift. ListSets moves it to the practice
    // set, and it stays there if the remembered set has gone.
    const QString picked = SelectedName();
    ListSets();
    SelectSet(picked);
}

void TBoardSetsWindow::ListSets()
{
    // Clearing deletes the items, so no QListWidgetItem pointer may be kept across a call to
    // ListSets.
    ListaZestawow->clear();
    auto* own = new QListWidgetItem(tr("Zestaw gry (Plansze.dat)"), ListaZestawow);
    own->setData(kSetNameRole, QString());
    for (const std::string& name : game_.OwnSets().Names()) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), ListaZestawow);
        item->setData(kSetNameRole, QString::fromStdString(name));
    }
    SelectSet(game_.PracticeSetName());
    const QString chosen = game_.PracticeSetName().isEmpty() ? tr("zestaw gry") : game_.PracticeSetName();
    Wybrany->setText(tr("Trening na zestawie: %1").arg(chosen));
}

void TBoardSetsWindow::SelectSet(const QString& name)
{
    for (int row = 0; row < ListaZestawow->count(); ++row)
        if (ListaZestawow->item(row)->data(kSetNameRole).toString() == name)
            ListaZestawow->setCurrentRow(row);
    // Needed besides the signal, which stays silent when the current row does not change.
    Eksportuj->setEnabled(!SelectedName().isEmpty());
}

QString TBoardSetsWindow::SelectedName() const
{
    const QListWidgetItem* item = ListaZestawow->currentItem();
    return item ? item->data(kSetNameRole).toString() : QString();
}

void TBoardSetsWindow::ChooseSelected()
{
    // An empty name stands both for no selection and for the game's own set, so the item has to be
    // tested, not the name.
    if (!ListaZestawow->currentItem())
        return;
    try {
        game_.ChoosePracticeSet(SelectedName());
    } catch (const std::exception& error) {
        ShowRefusal(tr("Tego zestawu nie można wybrać."), error);
    }
    // Runs after a refusal too, putting the selection and the label back to the set that practice
    // really uses.
    ListSets();
}

void TBoardSetsWindow::ImportFile(const QString& path)
{
    try {
        // If the import throws, the list is left untouched. On success the new set is only
        // selected; practice stays on its current set until Wybierz is used.
        const std::string name = game_.OwnSets().Import(path.toStdString());
        ListSets();
        SelectSet(QString::fromStdString(name));
    } catch (const std::exception& error) {
        ShowRefusal(tr("Tego pliku nie można zaimportować."), error);
    }
}

void TBoardSetsWindow::ExportSelected(const QString& path)
{
    const QString name = SelectedName();
    // The game's own set and an empty selection both end here, whatever the button's state.
    if (name.isEmpty())
        return;
    try {
        // Loading and writing share one try block, so a failure in either is reported as a failed
        // export.
        boards::ExportOwnSet(game_.OwnSets().Load(name.toStdString()), path.toStdString());
    } catch (const std::exception& error) {
        ShowRefusal(tr("Tego zestawu nie można wyeksportować."), error);
    }
}

void TBoardSetsWindow::AskForImport()
{
    auto* dialog = new QFileDialog(this, tr("Importuj zestaw"), QString(), tr("Zestawy plansz (*.txt);;Wszystkie pliki (*)"));
    dialog->setObjectName("ImportDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // open() does not wait for the player. The path comes through this signal, and cancelling the
    // dialog sends none, so nothing is imported.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { Guarded([this, path] { ImportFile(path); }); });
    dialog->open();
}

void TBoardSetsWindow::AskForExport()
{
    // A file name in the directory argument is offered as the name to save under.
    auto* dialog = new QFileDialog(this, tr("Eksportuj zestaw"), QStringLiteral("Plansze.dat"), tr("Pliki plansz (*.dat)"));
    dialog->setObjectName("ExportDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { Guarded([this, path] { ExportSelected(path); }); });
    dialog->open();
}

void TBoardSetsWindow::ShowRefusal(const QString& action, const std::exception& error)
{
    // The cast gives null for other exceptions, which then show just the action and the error's
    // own text. A SetRefused with a board number above 0 adds the place as a line between the two.
    const auto* refused = dynamic_cast<const boards::SetRefused*>(&error);
    QStringList lines{action};
    if (refused && refused->Place().Board > 0)
        lines << PlaceText(refused->Place());
    lines << QString::fromUtf8(error.what());
    OpenMessageBox(this, tr("Zestawy plansz"), lines.join(QLatin1Char('\n')), QStringLiteral("BoardSetRefused"));
}

void TBoardSetsWindow::Retranslate()
{
    setWindowTitle(tr("Zestawy plansz"));
    Wybierz->setText(tr("&Wybierz"));
    Importuj->setText(tr("&Importuj…"));
    Eksportuj->setText(tr("&Eksportuj…"));
    Zamknij->setText(tr("Zamknij"));
    // The list's first row and the label below it hold translated text, so an open window is
    // listed again, which moves the selection back to the practice set. A hidden one, as during
    // construction, gets its list from Present.
    if (isVisible())
        ListSets();
}

void TBoardSetsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

} // namespace obrotki
