// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BoardSetsWindow.h"

#include "boards/OwnSets.h"
#include "records/Ranking.h"
#include "records/Roster.h"
#include "session/Game.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Questions.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace obrotki {

namespace {

// The role that holds a row's set name; the game's own set has an empty one.
constexpr int kSetNameRole = Qt::UserRole;

QPushButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

// Where in the set a refusal lies, in the player's words.
QString PlaceText(const boards::SourcePlace& place)
{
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

// The files of the working directory an export must never replace: the board set the game
// plays, the roster and the ranking.
std::vector<std::filesystem::path> GameFiles() { return {kBoardFileName, kRosterFileName, kRankingFileName}; }

QLabel* PlainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // it shows a set's name
    return label;
}

} // namespace

TBoardSetsWindow::TBoardSetsWindow(Game& game, QWidget* mainWindow) : QDialog(mainWindow), game_(game)
{
    setObjectName("BoardSetsWindow");
    ListaZestawow = new QListWidget(this);
    ListaZestawow->setObjectName("ListaZestawow");
    ListaZestawow->setSelectionMode(QAbstractItemView::SingleSelection);
    Wybrany = PlainLabel(this, "Wybrany");
    Pominiete = PlainLabel(this, "Pominiete");
    Pominiete->setWordWrap(true);
    Pominiete->hide();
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
    layout->addWidget(Pominiete);
    layout->addLayout(buttons);

    connect(Wybierz, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseSelected(); }); });
    connect(ListaZestawow, &QListWidget::itemActivated, this, [this] { Guarded([this] { ChooseSelected(); }); });
    connect(Importuj, &QPushButton::clicked, this, [this] { Guarded([this] { AskForImport(); }); });
    connect(Eksportuj, &QPushButton::clicked, this, [this] { Guarded([this] { AskForExport(); }); });
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::close);
    connect(ListaZestawow, &QListWidget::currentRowChanged, this,
            [this] { Eksportuj->setEnabled(!SelectedName().isEmpty()); });
    Retranslate();
}

void TBoardSetsWindow::Present()
{
    ListSets();
    show();
    raise();
    activateWindow();
}

void TBoardSetsWindow::Refresh()
{
    const QString picked = SelectedName();
    ListSets();
    SelectSet(picked);
}

void TBoardSetsWindow::ListSets()
{
    ListaZestawow->clear();
    auto* own = new QListWidgetItem(tr("Zestaw gry (Plansze.dat)"), ListaZestawow);
    own->setData(kSetNameRole, QString());
    const boards::SetListing listing = game_.OwnSets().List();
    for (const std::string& name : listing.Names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), ListaZestawow);
        item->setData(kSetNameRole, QString::fromStdString(name));
    }
    Pominiete->setText(tr("Pominięte pliki w folderze Zestawy: %1 (ich nazw nie da się pokazać: "
                          "nie są tekstem UTF-8 albo mają znaki sterujące).")
                           .arg(listing.LeftOut));
    Pominiete->setVisible(listing.LeftOut > 0);
    SelectSet(game_.PracticeSetName());
    const QString chosen = game_.PracticeSetName().isEmpty() ? tr("zestaw gry") : ShortExcerpt(game_.PracticeSetName());
    Wybrany->setText(tr("Trening na zestawie: %1").arg(chosen));
}

void TBoardSetsWindow::SelectSet(const QString& name)
{
    for (int row = 0; row < ListaZestawow->count(); ++row)
        if (ListaZestawow->item(row)->data(kSetNameRole).toString() == name)
            ListaZestawow->setCurrentRow(row);
    Eksportuj->setEnabled(!SelectedName().isEmpty());
}

QString TBoardSetsWindow::SelectedName() const
{
    const QListWidgetItem* item = ListaZestawow->currentItem();
    return item ? item->data(kSetNameRole).toString() : QString();
}

void TBoardSetsWindow::ChooseSelected()
{
    if (!ListaZestawow->currentItem())
        return;
    try {
        game_.ChoosePracticeSet(SelectedName());
    } catch (const std::exception& error) {
        ShowRefusal(tr("Tego zestawu nie można wybrać."), error);
    }
    ListSets();
}

void TBoardSetsWindow::ImportFile(const QString& path)
{
    try {
        const boards::ImportedSet imported = game_.OwnSets().ReadImport(path.toStdString());
        if (game_.OwnSets().Has(imported.Name))
            AskToReplaceSet(this, tr("Importuj zestaw"), QString::fromStdString(imported.Name),
                            [this, imported] { KeepImported(imported); });
        else
            KeepImported(imported);
    } catch (const std::invalid_argument&) {
        ShowRefusal(tr("Tego pliku nie można zaimportować."), SetNameRefusal(QFileInfo(path).completeBaseName()));
    } catch (const std::exception& error) {
        ShowRefusal(tr("Tego pliku nie można zaimportować."), error);
    }
}

void TBoardSetsWindow::KeepImported(const boards::ImportedSet& imported)
{
    try {
        const std::string name = game_.OwnSets().Import(imported);
        ListSets();
        SelectSet(QString::fromStdString(name));
    } catch (const std::exception& error) {
        ShowRefusal(tr("Tego pliku nie można zaimportować."), error);
    }
}

void TBoardSetsWindow::ExportSelected(const QString& path)
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    const QString action = tr("Tego zestawu nie można wyeksportować.");
    try {
        boards::ExportOwnSet(game_.OwnSets().Load(name.toStdString()), path.toStdString(), GameFiles());
    } catch (const boards::ExportRefused& refused) {
        const QString target = ShortExcerpt(QDir::toNativeSeparators(path));
        if (refused.Why() == boards::ExportRefused::Reason::GameFile)
            ShowRefusal(action, tr("„%1” to plik samej gry (Plansze.dat, Stat.dat albo Statx.dat): eksport nigdy go "
                                   "nie zastępuje. Wybierz inną nazwę albo inny folder.")
                                    .arg(target));
        else
            ShowRefusal(action, tr("„%1” nie jest zwykłym plikiem.").arg(target));
    } catch (const std::exception& error) {
        ShowRefusal(action, error);
    }
}

void TBoardSetsWindow::AskForImport()
{
    auto* dialog = new QFileDialog(this, tr("Importuj zestaw"), QString(), tr("Zestawy plansz (*.txt);;Wszystkie pliki (*)"));
    dialog->setObjectName("ImportDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { Guarded([this, path] { ImportFile(path); }); });
    dialog->open();
}

void TBoardSetsWindow::AskForExport()
{
    // The player's documents, never the game's folder, whose board file the export could replace.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    const QString offered = QDir(documents).filePath(SelectedName() + QStringLiteral(".dat"));
    auto* dialog = new QFileDialog(this, tr("Eksportuj zestaw"), offered, tr("Pliki plansz (*.dat)"));
    dialog->setObjectName("ExportDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { Guarded([this, path] { ExportSelected(path); }); });
    dialog->open();
}

void TBoardSetsWindow::ShowRefusal(const QString& action, const std::exception& error)
{
    const auto* refused = dynamic_cast<const boards::SetRefused*>(&error);
    QStringList lines{action};
    if (refused && refused->Place().Board > 0)
        lines << PlaceText(refused->Place());
    lines << QString::fromUtf8(error.what());
    OpenErrorBox(this, tr("Zestawy plansz"), lines.join(QLatin1Char('\n')), QStringLiteral("BoardSetRefused"));
}

void TBoardSetsWindow::ShowRefusal(const QString& action, const QString& why)
{
    OpenErrorBox(this, tr("Zestawy plansz"), action + QLatin1Char('\n') + why, QStringLiteral("BoardSetRefused"));
}

void TBoardSetsWindow::Retranslate()
{
    setWindowTitle(tr("Zestawy plansz"));
    Wybierz->setText(tr("&Wybierz"));
    Importuj->setText(tr("&Importuj…"));
    Eksportuj->setText(tr("&Eksportuj…"));
    Zamknij->setText(tr("Zamknij"));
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
