// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BoardSetsWindow.h"

#include "boards/OwnSets.h"
#include "core/Errors.h"
#include "draw/Preview.h"
#include "records/Ranking.h"
#include "records/Roster.h"
#include "session/Game.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/scale/PixelPictures.h"
#include "ui/widgets/Questions.h"
#include "ui/widgets/SetRefusals.h"
#include "ui/widgets/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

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
    // The application's font at 100 %, grown with the game's windows; first, so that the preview
    // sized at 100 % below takes the window's scale at once.
    SetLayoutFont(*this, QApplication::font(this));
    ListaZestawow = new QListWidget(this);
    ListaZestawow->setObjectName("ListaZestawow");
    ListaZestawow->setSelectionMode(QAbstractItemView::SingleSelection);
    Wybrany = PlainLabel(this, "Wybrany");
    Pominiete = PlainLabel(this, "Pominiete");
    Pominiete->setWordWrap(true);
    Pominiete->hide();
    Podglad = new TImage(this, "Podglad");
    FixSize(*Podglad, {kPreviewSize, kPreviewSize});
    preview_ = MakePreviewPicture();
    Wybierz = Button(this, "Wybierz");
    ZmienNazwe = Button(this, "ZmienNazwe");
    Usun = Button(this, "Usun");
    Importuj = Button(this, "Importuj");
    Eksportuj = Button(this, "Eksportuj");
    Zamknij = Button(this, "Zamknij");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Wybierz, ZmienNazwe, Usun, Importuj, Eksportuj, Zamknij})
        buttons->addWidget(button);
    auto* listAndPreview = new QHBoxLayout;
    listAndPreview->addWidget(ListaZestawow);
    listAndPreview->addWidget(Podglad, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listAndPreview);
    layout->addWidget(Wybrany);
    layout->addWidget(Pominiete);
    layout->addLayout(buttons);

    connect(Wybierz, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseSelected(); }); });
    connect(ListaZestawow, &QListWidget::itemActivated, this, [this] { Guarded([this] { ChooseSelected(); }); });
    connect(Importuj, &QPushButton::clicked, this, [this] { Guarded([this] { AskForImport(); }); });
    connect(Eksportuj, &QPushButton::clicked, this, [this] { Guarded([this] { AskForExport(); }); });
    connect(ZmienNazwe, &QPushButton::clicked, this, [this] { Guarded([this] { AskForNewName(); }); });
    connect(Usun, &QPushButton::clicked, this, [this] { Guarded([this] { AskToDelete(); }); });
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::close);
    connect(ListaZestawow, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
    Retranslate();
}

void TBoardSetsWindow::LayoutScaleChanged()
{
    ShowSelected(); // the preview drawn for the new scale
    FitListToRows();
    adjustSize();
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
    const QSignalBlocker quiet(ListaZestawow); // the rows are all there before one is shown
    ListaZestawow->clear();
    firstBoards_.clear();
    const QString boardCount = tr("%1 — plansz: %2");
    auto* own = new QListWidgetItem(boardCount.arg(tr("Zestaw gry (Plansze.dat)")).arg(kBoardCount), ListaZestawow);
    own->setData(kSetNameRole, QString());
    firstBoards_.push_back(game_.Controller().Boards().Board(1));
    const boards::SetListing listing = game_.OwnSets().List();
    for (const std::string& name : listing.Names) {
        const QString shown = QString::fromStdString(name);
        QString row;
        try {
            const boards::BoardList set = game_.OwnSets().Load(name);
            row = boardCount.arg(shown).arg(set.Count);
            firstBoards_.push_back(set.Source.Set.Board(1));
        } catch (const std::exception&) {
            row = tr("%1 — nie da się go odczytać").arg(shown);
            firstBoards_.push_back(std::nullopt);
        }
        auto* item = new QListWidgetItem(row, ListaZestawow);
        item->setData(kSetNameRole, shown);
    }
    Pominiete->setText(tr("Pominięte pliki w folderze Zestawy: %1 (ich nazw nie da się pokazać: "
                          "nie są tekstem UTF-8 albo mają znaki sterujące).")
                           .arg(listing.LeftOut));
    Pominiete->setVisible(listing.LeftOut > 0);
    SelectSet(game_.PracticeSetName());
    const QString chosen = game_.PracticeSetName().isEmpty() ? tr("zestaw gry") : ShortExcerpt(game_.PracticeSetName());
    Wybrany->setText(tr("Trening na zestawie: %1").arg(chosen));
    FitListToRows();
}

// The list as wide as its longest row (a long name up to about 60 characters), so that no row
// is cut in either language at any size.
void TBoardSetsWindow::FitListToRows()
{
    constexpr int kWidestRowCharacters = 60;
    const int widest = std::min(ListaZestawow->sizeHintForColumn(0),
                                ListaZestawow->fontMetrics().averageCharWidth() * kWidestRowCharacters);
    const int frame = 2 * ListaZestawow->frameWidth() + ListaZestawow->verticalScrollBar()->sizeHint().width();
    ListaZestawow->setMinimumWidth(widest + frame);
}

void TBoardSetsWindow::SelectSet(const QString& name)
{
    const QSignalBlocker quiet(ListaZestawow);
    for (int row = 0; row < ListaZestawow->count(); ++row)
        if (ListaZestawow->item(row)->data(kSetNameRole).toString() == name)
            ListaZestawow->setCurrentRow(row);
    ShowSelected();
}

void TBoardSetsWindow::ShowSelected()
{
    const bool own = !SelectedName().isEmpty(); // the game's own set is its board file already
    Eksportuj->setEnabled(own);
    ZmienNazwe->setEnabled(own);
    Usun->setEnabled(own);
    const int row = ListaZestawow->currentRow();
    const std::optional<TBoard> first =
        row >= 0 && row < static_cast<int>(firstBoards_.size()) ? firstBoards_[static_cast<std::size_t>(row)] : std::nullopt;
    preview_.fill(QColor::fromRgb(PreviewBackground()));
    if (first) {
        try {
            DrawPreview(preview_, *first);
        } catch (const ConvertError&) {
            // A cell the game cannot show stops the miniature there, as in the main window.
        }
    }
    Podglad->SetPicture(preview_);
    Podglad->SetSharpPicture(first ? PictureForPixels(*Podglad, [&first](double scale) { return RenderPreview(*first, scale); })
                                   : QImage());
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
    } catch (const std::exception&) {
        ShowRefusal(tr("Tego zestawu nie można wybrać."), std::current_exception());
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
    } catch (const std::exception&) {
        ShowRefusal(tr("Tego pliku nie można zaimportować."), std::current_exception());
    }
}

void TBoardSetsWindow::KeepImported(const boards::ImportedSet& imported)
{
    try {
        const std::string name = game_.OwnSets().Import(imported);
        ListSets();
        SelectSet(QString::fromStdString(name));
    } catch (const std::exception&) {
        ShowRefusal(tr("Tego pliku nie można zaimportować."), std::current_exception());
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
    } catch (const std::exception&) {
        ShowRefusal(action, std::current_exception());
    }
}

void TBoardSetsWindow::AskForNewName()
{
    const QString from = SelectedName();
    if (from.isEmpty())
        return;
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName("RenameSetDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Zmień nazwę zestawu"));
    dialog->setLabelText(tr("Nowa nazwa zestawu „%1”:").arg(ShortExcerpt(from)));
    dialog->setTextValue(from);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this](const QString& name) { Guarded([this, name] { RenameSelected(name.trimmed()); }); });
    dialog->open();
}

void TBoardSetsWindow::RenameSelected(const QString& name)
{
    const QString from = SelectedName();
    if (from.isEmpty() || name == from)
        return;
    bool exists = false;
    try {
        exists = game_.OwnSets().Has(name.toStdString());
    } catch (const std::invalid_argument&) {
        ShowRefusal(tr("Tej nazwy nie można nadać."), SetNameRefusal(name));
        return;
    }
    if (exists)
        AskBeforeLosing(this, tr("Zmień nazwę zestawu"),
                        tr("Zestaw „%1” już jest w folderze Zestawy. Zastąpić go zestawem „%2”?")
                            .arg(ShortExcerpt(name), ShortExcerpt(from)),
                        Loss::Replace, QStringLiteral("OverwriteSet"), [this, from, name] { Rename(from, name); });
    else
        Rename(from, name);
}

void TBoardSetsWindow::Rename(const QString& from, const QString& to)
{
    try {
        game_.RenameOwnSet(from, to);
    } catch (const std::exception&) {
        ShowRefusal(tr("Tej nazwy nie można nadać."), std::current_exception());
    }
    ListSets();
    SelectSet(to);
}

void TBoardSetsWindow::AskToDelete()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    AskBeforeLosing(this, tr("Usuń zestaw"),
                    tr("Usunąć zestaw „%1” z folderu Zestawy? Tego nie da się cofnąć.").arg(ShortExcerpt(name)),
                    Loss::Delete, QStringLiteral("DeleteSet"), [this, name] {
                        SelectSet(name); // the row asked about, whatever the list shows now
                        if (SelectedName() == name)
                            DeleteSelected();
                    });
}

void TBoardSetsWindow::DeleteSelected()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    try {
        game_.RemoveOwnSet(name);
    } catch (const std::exception&) {
        ShowRefusal(tr("Tego zestawu nie można usunąć."), std::current_exception());
    }
    ListSets();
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

void TBoardSetsWindow::ShowRefusal(const QString& action, std::exception_ptr error)
{
    ShowRefusal(action, SetErrorText(error));
}

void TBoardSetsWindow::ShowRefusal(const QString& action, const QString& why)
{
    OpenErrorBox(this, tr("Zestawy plansz"), action + QLatin1Char('\n') + why, QStringLiteral("BoardSetRefused"));
}

void TBoardSetsWindow::Retranslate()
{
    setWindowTitle(tr("Zestawy plansz"));
    Wybierz->setText(tr("&Wybierz"));
    ZmienNazwe->setText(tr("Zmień &nazwę…"));
    Usun->setText(tr("&Usuń…"));
    Podglad->setAccessibleName(tr("Pierwsza plansza zestawu"));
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
