// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/PlayerChoicePanel.h"

#include "records/Names.h"
#include "records/RecordBytes.h"
#include "session/Game.h"
#include "ui/main/CommandSubmitter.h"
#include "ui/main/PanelLabels.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/NameValidator.h"
#include "ui/widgets/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace obrotki {

namespace {

// Runs one panel in two modes: typing a new player's name, or choosing a saved game from a list.
// AskForName and ListGames make the panel if need be, show the controls of their mode and hide the
// other's. The controls' signals go through SubmitWhileOpen to the submitter, and the handler then
// calls the round controller. The panel does not close itself on a choice; it closes when the
// round's events report that a game has begun. The control pointers are null until the first
// opening.
constexpr int kNamePanelHeight = 100;
constexpr int kPlayerListHeight = 170;
constexpr int kListRowHeight = 16;

} // namespace

PlayerChoicePanel::PlayerChoicePanel(Game& game, CommandSubmitter& submitter, QWidget& client,
                                     PlayerChoiceControls& controls)
    : game_(game), submitter_(submitter), client_(client), c_(controls), subscription_(game.Events(), *this)
{
}

TPanel& PlayerChoicePanel::Panel()
{
    // Create leaves the button without a text, so Retranslate follows it at once, and the panel is
    // announced only when it is complete.
    if (!c_.PanelDane) {
        Create();
        Retranslate();
        AnnounceCreated(c_.PanelDane);
    }
    return *c_.PanelDane;
}

bool PlayerChoicePanel::IsOpen() const { return c_.PanelDane && c_.PanelDane->isVisible(); }

void PlayerChoicePanel::Close()
{
    if (c_.PanelDane)
        c_.PanelDane->hide();
}

void PlayerChoicePanel::ShowLook()
{
    if (!c_.PanelDane)
        return;
    c_.PanelDane->SetColour(ButtonFace());
    c_.ClrBevel4->setColor(QColor::fromRgb(FrameGreen()));
}

void PlayerChoicePanel::Create()
{
    c_.PanelDane = new TPanel(&client_, "PanelDane", ButtonFace(), 1);
    PlaceAt(169);
    c_.PanelDane->hide();
    c_.NapisPanel = MakeLabel(c_.PanelDane, "NapisPanel", {16, 8, 121, kLabelHeight}, QStringLiteral("NapisPanel"));
    c_.NapisPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c_.ClrBevel4 =
        new TClrBevel(c_.PanelDane, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, QColor::fromRgb(FrameGreen()));
    c_.ClrBevel4->setObjectName("ClrBevel4");
    // One pixel stays free around the frame: 1 + 151 + 1 = 153 wide and 1 + 167 + 1 = 169 high,
    // the size the panel is made with.
    Place(*c_.ClrBevel4, {1, 1, 151, 167});

    c_.ListaGraczy = new QListWidget(c_.PanelDane);
    c_.ListaGraczy->setObjectName("ListaGraczy");
    Place(*c_.ListaGraczy, {8, 32, 129, 129});
    c_.ListaGraczy->setUniformItemSizes(true);
    c_.ListaGraczy->setSelectionMode(QAbstractItemView::SingleSelection);
    c_.ListaGraczy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // PanelDane is the connection's context, so the connection ends with the panel.
    QObject::connect(c_.ListaGraczy, &QListWidget::itemSelectionChanged, c_.PanelDane,
                     [this] { SubmitWhileOpen(&PlayerChoicePanel::ContinueChosen); });
    // Return or Enter on the current row goes on with its game, also when Tab made it current
    // without choosing it.
    QObject::connect(c_.ListaGraczy, &QListWidget::activated, c_.PanelDane,
                     [this] { SubmitWhileOpen(&PlayerChoicePanel::ContinueCurrent); });

    c_.EImie = new QLineEdit(c_.PanelDane);
    c_.EImie->setObjectName("EImie");
    Place(*c_.EImie, {16, 32, 121, 21});
    c_.EImie->setMaxLength(kMaxNameLength);
    c_.EImie->setValidator(new NameValidator(c_.EImie));
    // Return and Enter in the field confirm the name: the window's keys say so.

    c_.Wczytaj = new QPushButton(c_.PanelDane);
    c_.Wczytaj->setObjectName("Wczytaj");
    Place(*c_.Wczytaj, {24, 64, 97, 25});
    c_.Wczytaj->setDefault(true);
    QObject::connect(c_.Wczytaj, &QPushButton::clicked, c_.PanelDane,
                     [this] { SubmitWhileOpen(&PlayerChoicePanel::ConfirmName); });

    QWidget::setTabOrder(c_.ListaGraczy, c_.EImie);
    QWidget::setTabOrder(c_.EImie, c_.Wczytaj);
}

void PlayerChoicePanel::PlaceAt(int height) { Place(*c_.PanelDane, {144, 0, 153, height}); }

void PlayerChoicePanel::AskForName()
{
    // Panel() must come first, since it makes the controls used below; hiding it keeps the change
    // of mode off the screen.
    Panel().hide();
    c_.ListaGraczy->hide();
    PlaceAt(kNamePanelHeight);
    c_.EImie->show();
    c_.Wczytaj->show();
    prompt_ = QT_TR_NOOP("Wpisz imię");
    c_.NapisPanel->setText(tr(prompt_));
    c_.PanelDane->show();
    // With the focus here, Return counts as a key of KeyPanel::NameField and confirms the name.
    c_.EImie->setFocus();
}

void PlayerChoicePanel::ListGames()
{
    // Row n of the list stands for listedPlayers_[n], so the two are always refilled together and
    // in the same order.
    listedPlayers_ = game_.Controller().ListPlayers();
    Panel().hide();
    {
        // Clearing a list with a chosen row changes the selection, which would submit a command
        // although the player chose nothing.
        const QSignalBlocker quiet(c_.ListaGraczy);
        c_.ListaGraczy->clear();
    }
    c_.ListaGraczy->show();
    PlaceAt(kPlayerListHeight);
    c_.EImie->hide();
    c_.Wczytaj->hide();
    prompt_ = QT_TR_NOOP("Wybierz z listy");
    c_.NapisPanel->setText(tr(prompt_));
    for (const ListedPlayer& player : listedPlayers_) {
        auto* item =
            new QListWidgetItem(QString::fromStdString(Windows1250ToUtf8(player.windows1250Name)), c_.ListaGraczy);
        item->setSizeHint(QSize(c_.ListaGraczy->viewport()->width(), LayoutLength(*c_.ListaGraczy, kListRowHeight)));
    }
    c_.PanelDane->show();
}

void PlayerChoicePanel::ConfirmName()
{
    // A name the roster's code page cannot hold is no name either.
    const auto name = Utf8ToWindows1250(c_.EImie->text().left(kMaxNameLength).toStdString());
    // Only a missing name is reported here, and the panel stays open for another try.
    if (game_.Controller().StartNewGame(name.value_or(std::string())) == StartOutcome::NoName)
        OpenMessageBox(client_.window(), tr("Błąd"), tr("Wpisz imię"), QStringLiteral("NameError"));
}

void PlayerChoicePanel::ContinueChosen()
{
    // The signal also comes when a selection is taken away, which must not start a game.
    if (!c_.ListaGraczy->selectedItems().isEmpty())
        ContinueCurrent();
}

void PlayerChoicePanel::ContinueCurrent()
{
    const int row = c_.ListaGraczy->currentRow();
    // The current row is -1 when there is none. The range is checked before item(row) is read:
    // with three players only rows 0 to 2 pass. A row with an empty name starts nothing.
    if (row < 0 || row >= static_cast<int>(listedPlayers_.size()) || c_.ListaGraczy->item(row)->text().isEmpty())
        return;
    // The player's slot is passed on, not the row number; the two need not be equal.
    game_.Controller().ContinueGame(listedPlayers_[static_cast<std::size_t>(row)].slot);
}

void PlayerChoicePanel::SubmitWhileOpen(void (PlayerChoicePanel::*handler)())
{
    submitter_.Submit(Command::StartBoard, [this, handler] {
        if (IsOpen())
            (this->*handler)();
    });
}

void PlayerChoicePanel::Retranslate()
{
    if (!c_.PanelDane)
        return;
    // On the first opening this runs before either mode has set a prompt.
    if (prompt_)
        c_.NapisPanel->setText(tr(prompt_));
    c_.Wczytaj->setText(tr("Zatwierdź"));
}

void PlayerChoicePanel::Fit()
{
    if (!c_.ListaGraczy)
        return;
    // Each row stores its own size in pixels, so a new scale does not reach rows already made
    // until they are set again.
    for (int row = 0; row < c_.ListaGraczy->count(); ++row)
        c_.ListaGraczy->item(row)->setSizeHint(
            QSize(c_.ListaGraczy->viewport()->width(), LayoutLength(*c_.ListaGraczy, kListRowHeight)));
}

void PlayerChoicePanel::ScoredGameStarted(const std::string&, int, std::uint16_t) { Close(); }

void PlayerChoicePanel::FinishedGameResumed(const std::string&, std::uint16_t) { Close(); }

} // namespace obrotki
