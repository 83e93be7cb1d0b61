// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/ScrambleCodeDialog.h"

#include "core/InputRule.h"
#include "session/Game.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Questions.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace obrotki {

namespace {

// A code is a board number and 16 symbols with a few dashes; a longer text on the clipboard is
// something else.
constexpr qsizetype kLongestCodeLike = 40;
// Only a minimum width, counted in average characters of the field's own font; it sets no limit on
// what can be typed or pasted.
constexpr int kCodeFieldCharacters = 26;

// Whether the clipboard's text has the form of a code, damaged or not: worth offering.
bool LooksLikeCode(const QString& text)
{
    // Both tests come before the parse, so an empty clipboard or a whole copied document is never
    // handed to the code reader. The size is counted in UTF-16 units.
    if (text.isEmpty() || text.size() > kLongestCodeLike)
        return false;
    // Only the two faults of form rule a text out. One that fails its check or names an unknown
    // board still counts as a code: the player gets it in the field and learns the reason on
    // pressing play, instead of finding the field empty.
    const CodeFault fault = ReadScrambleCode(text.toStdString()).fault;
    return fault != CodeFault::BadCharacter && fault != CodeFault::WrongLength;
}

QLineEdit* MakeCodeField(QWidget* parent, const QString& text)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName("CodeField");
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kCodeFieldCharacters);
    return field;
}

// The dialog deletes itself when it closes, so it must be made on the heap and shown with open().
// Callers keep it in the QPointer open_, which turns null at that moment.
QDialog* MakeDialog(QWidget& parent, const char* name, const QString& title)
{
    auto* dialog = new QDialog(&parent);
    SetSmallDialogFlags(*dialog);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    return dialog;
}

} // namespace

// Gives the end of a sentence, without capital or full stop, because PlayCode puts it after a
// colon. None, like a value the switch does not name, gives an empty string.
QString CodeFaultText(CodeFault fault)
{
    switch (fault) {
    case CodeFault::None: break;
    case CodeFault::BadCharacter: return ScrambleCodes::tr("zawiera znak, którego nie ma w żadnym kodzie");
    case CodeFault::WrongLength: return ScrambleCodes::tr("kod to numer planszy i 16 liter i cyfr");
    case CodeFault::CheckFailed: return ScrambleCodes::tr("któryś znak jest źle wpisany, pominięty lub przestawiony");
    case CodeFault::UnknownVersion: return ScrambleCodes::tr("kod pochodzi z innej wersji gry");
    case CodeFault::BoardOutOfRange: return ScrambleCodes::tr("nie ma planszy o tym numerze");
    case CodeFault::BoardMismatch: return ScrambleCodes::tr("numer planszy nie zgadza się z kodem");
    case CodeFault::OtherBoardSet: return ScrambleCodes::tr("kod jest z innego zestawu plansz");
    }
    return QString();
}

// Being a child of the window, the object is deleted with it. subscription_ is declared after
// game_ and roundPanel_, which PhaseChanged needs, so it is made after them and destroyed before
// them.
ScrambleCodes::ScrambleCodes(Game& game, QWidget& window, RoundPanel roundPanel)
    : QObject(&window), game_(game), window_(window), roundPanel_(std::move(roundPanel)), subscription_(game.Events(), *this)
{
    window_.installEventFilter(this);
}

bool ScrambleCodes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::LanguageChange)
        ShowCodeOnRoundPanel();
    // False lets the window go on to handle the event itself; this filter only listens.
    return false;
}

ScrambleCodes::~ScrambleCodes() = default;

std::optional<QString> ScrambleCodes::ShareableCode() const
{
    const std::optional<BoardScramble> scramble = ShareableScramble(game_.State());
    if (!scramble)
        return std::nullopt;
    // A board of a player's own set names that set.
    const std::uint32_t set = game_.State().round.BoardSet.value_or(game_.Controller().BoardsFingerprint());
    // The code carries the board and the seed of its scramble, not the turns made since.
    const ScrambleCode code{kScrambleCodeVersion, set, scramble->boardNo,
                            scramble->seed};
    return QString::fromStdString(WriteScrambleCode(code));
}

void ScrambleCodes::CopyCode()
{
    // Worked out anew at each call, so the dialog's copy button gives the code that is shareable
    // at the click. Without one the clipboard keeps what it had.
    if (const std::optional<QString> code = ShareableCode())
        QGuiApplication::clipboard()->setText(*code);
}

void ScrambleCodes::ShowCode()
{
    // At most one dialog of this class is open, whichever of the two it is. If the last one has
    // already closed, open_ is null and the delete does nothing.
    delete open_;
    QDialog* dialog = MakeDialog(window_, "ScrambleCodeDialog", tr("Kod planszy"));
    auto* layout = new QVBoxLayout(dialog);
    const GameState& state = game_.State();
    const std::optional<BoardScramble> scramble = ShareableScramble(state);
    // The two values are independent. With one board solved and the next in play in a scored game,
    // the dialog shows the solved board's code and also says that the current one is withheld. On
    // the first board only the second line appears, and with neither value the dialog says that
    // there is no code yet.
    const bool scoredBoardInPlay = ScoredBoardUnsolved(state);
    if (scramble) {
        layout->addWidget(new QLabel(scoredBoardInPlay ? tr("Kod planszy nr %1, ułożonej w tej grze:").arg(scramble->boardNo)
                                                       : tr("Kod planszy nr %1:").arg(scramble->boardNo),
                                     dialog));
        QLineEdit* field = MakeCodeField(dialog, ShareableCode().value_or(QString()));
        field->setReadOnly(true);
        layout->addWidget(field);
    }
    if (scoredBoardInPlay)
        layout->addWidget(new QLabel(tr("Kod planszy w grze podam, gdy zostanie ułożona."), dialog));
    else if (!scramble)
        layout->addWidget(new QLabel(tr("Kod ma dopiero plansza w grze."), dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    if (scramble) {
        // ActionRole makes the button box emit neither accepted nor rejected, so the dialog stays
        // open after copying.
        QPushButton* copy = buttons->addButton(tr("Kopiuj"), QDialogButtonBox::ActionRole);
        copy->setObjectName("CopyButton");
        copy->setDefault(true);
        connect(copy, &QPushButton::clicked, this, [this] { CopyCode(); });
    }
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    open_ = dialog;
    dialog->open();
}

void ScrambleCodes::AskForCode()
{
    delete open_;
    QDialog* dialog = MakeDialog(window_, "PlayCodeDialog", tr("Graj kod"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(tr("Kod planszy:"), dialog));
    // Trimmed because text copied from a message often brings a space or line end with it.
    const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
    QLineEdit* field = MakeCodeField(dialog, LooksLikeCode(clipboard) ? clipboard : QString());
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* play = buttons->addButton(tr("Graj"), QDialogButtonBox::AcceptRole);
    play->setObjectName("PlayButton");
    play->setDefault(true);
    // The click is connected directly, and the box's accepted signal is left unconnected, so
    // pressing play does not close the dialog by itself: PlayCode closes it only on success. The
    // captured pointers hold for as long as the button, which belongs to the same dialog.
    connect(play, &QPushButton::clicked, this, [this, dialog, field] { Guarded([&] { PlayCode(*dialog, *field); }); });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    open_ = dialog;
    dialog->open();
    field->setFocus();
}

void ScrambleCodes::PlayCode(QDialog& dialog, const QLineEdit& field)
{
    const CodeReading reading = ReadScrambleCode(field.text().toStdString());
    // A text that cannot be read keeps the reader's fault and never reaches the game. A readable
    // code is tried at once, and a refusal by the game is reported as a code from another board
    // set.
    const CodeFault fault = !reading.code ? reading.fault
                            : game_.PlayCode(*reading.code) ? CodeFault::None
                                                            : CodeFault::OtherBoardSet;
    if (fault != CodeFault::None) {
        OpenErrorBox(&dialog, tr("Graj kod"), tr("Tego kodu nie można zagrać: %1.").arg(CodeFaultText(fault)),
                     QStringLiteral("CodeError"));
        // The dialog stays open with the text still in the field, so the player can correct it.
        return;
    }
    dialog.accept();
}

// The phase itself is not needed: the tooltip is worked out from the game's state.
void ScrambleCodes::PhaseChanged(Phase) { ShowCodeOnRoundPanel(); }

// The round panel names a practice board by its code; a scored game's board keeps its own.
void ScrambleCodes::ShowCodeOnRoundPanel()
{
    QWidget* panel = roundPanel_();
    if (!panel)
        return;
    // ShareableCode can also give a solved board's code during a scored game, so the practice test
    // must come first to keep that code off the panel. Without a code the empty tooltip set below
    // clears the one from an earlier board.
    const std::optional<QString> code = PracticeScramble(game_.State()) ? ShareableCode() : std::nullopt;
    panel->setToolTip(code ? tr("Kod planszy: %1").arg(*code) : QString());
}

} // namespace obrotki
