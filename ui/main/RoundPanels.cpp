// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/RoundPanels.h"

#include "core/Board.h"
#include "records/Names.h"
#include "session/Game.h"
#include "ui/main/PanelLabels.h"
#include "ui/main/SolverAids.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ParText.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BoardOfTheDay.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace obrotki {

namespace {

// The player panel at 100 %, and the par panel beneath it, 4 pixels apart as the round panel
// lies above it.
constexpr QRect kPlayerPanelPlace(472, 216, 145, 52);
// The top follows from the player panel's place: 216 + its height of 52 + the gap of 4 = 272. It
// is a number of its own, so it must change together with kPlayerPanelPlace.
constexpr int kParBelowPlayerTop = 272;
constexpr int kParHeight = 30;

} // namespace

// The subscription starts here, before any panel exists. Handlers that write to a label therefore
// go through Ensure first or test for null, and a new handler has to do the same.
RoundPanels::RoundPanels(Game& game, const SolverAids& aids, QWidget& client, QWidget& above,
                         RoundPanelControls& controls)
    : game_(game), aids_(aids), client_(client), above_(above), c_(controls), subscription_(game.Events(), *this)
{
}

void RoundPanels::Ensure()
{
    // Create makes the round and player panels together, so the round panel alone tells whether
    // both exist. The par panel is made apart from them, on demand.
    if (c_.PanelRunda)
        return;
    Create();
    // The captions are made empty and get their words only here. Retranslate returns at once while
    // PanelRunda is null, so it has to follow Create.
    Retranslate();
    AnnounceCreated(c_.PanelRunda);
    AnnounceCreated(c_.GraczPanel);
}

void RoundPanels::Create()
{
    c_.PanelRunda = new TPanel(&client_, "PanelRunda", ButtonFace(), 2);
    Place(*c_.PanelRunda, {472, 160, 145, 52});
    // Hidden explicitly: Qt would otherwise show a child along with its parent when the parent is
    // first shown.
    c_.PanelRunda->hide();
    c_.Label4 = MakeLabel(c_.PanelRunda, "Label4", {21, 12, 52, kLabelHeight}, QString());
    c_.LNrPlanszy =
        MakeLabel(c_.PanelRunda, "LNrPlanszy", {90, 12, 15, kLabelHeight}, QStringLiteral("99"), true, NavyText());
    c_.Label2 = MakeLabel(c_.PanelRunda, "Label2", {21, 28, 43, kLabelHeight}, QString());
    c_.CzasRundy =
        MakeLabel(c_.PanelRunda, "CzasRundy", {87, 28, 26, kLabelHeight}, QStringLiteral("124 s"), false, RedText());

    c_.GraczPanel = new TPanel(&client_, "GraczPanel", ButtonFace(), 2);
    Place(*c_.GraczPanel, kPlayerPanelPlace);
    // ShowPar asks isHidden() of this panel to choose the par panel's place, so its hidden state
    // counts even while no player is shown.
    c_.GraczPanel->hide();
    c_.Label1 = MakeLabel(c_.GraczPanel, "Label1", {8, 12, 33, kLabelHeight}, QString());
    c_.ImGracza = MakeLabel(c_.GraczPanel, "ImGracza", {43, 12, 97, kLabelHeight}, QString(), true, NavyText());
    c_.Label3 = MakeLabel(c_.GraczPanel, "Label3", {9, 28, 65, kLabelHeight}, QString());
    c_.CzasGry = MakeLabel(c_.GraczPanel, "CzasGry", {79, 28, 26, kLabelHeight}, QStringLiteral("124 s"), false, RedText());
    // The width each label was laid out with at 100 %; it grows to a longer text.
    for (const auto& [label, width] : {std::pair{c_.Label4, 52}, {c_.Label2, 43}, {c_.Label3, 65}})
        label->setProperty("layoutWidth", width);
    // Each caption labels its value for assistive technology, so "Plansza nr:" is read with the
    // board's number; a value label announces each new text itself.
    c_.Label4->setBuddy(c_.LNrPlanszy);
    c_.Label2->setBuddy(c_.CzasRundy);
    c_.Label1->setBuddy(c_.ImGracza);
    c_.Label3->setBuddy(c_.CzasGry);
    // They lie where the layout puts them: beneath the cursor, the pause covers and the name panel.
    c_.PanelRunda->stackUnder(&above_);
    c_.GraczPanel->stackUnder(&above_);
}

void RoundPanels::CreateParPanel()
{
    c_.PanelPar = new TPanel(&client_, "PanelPar", ButtonFace(), 2);
    c_.LabelPar = MakeLabel(c_.PanelPar, "LabelPar", {9, 8, 60, kLabelHeight}, QString());
    c_.WartoscPar = MakeLabel(c_.PanelPar, "WartoscPar", {79, 8, 26, kLabelHeight}, QString(), true, NavyText());
    c_.LabelPar->setBuddy(c_.WartoscPar);
    // This panel is made later than its siblings, and Qt puts a new child on top of the older
    // ones. Without this step it would cover the cursor. stackUnder works between siblings, so
    // `above` has to be a child of `client` too.
    c_.PanelPar->stackUnder(&above_);
    AnnounceCreated(c_.PanelPar);
}

void RoundPanels::ShowLook()
{
    // Any of these can still be null, the par panel even after the other two are made. The
    // captions are left out, since they were made without a colour of their own.
    for (TPanel* panel : {c_.PanelRunda, c_.GraczPanel, c_.PanelPar})
        if (panel)
            panel->SetColour(ButtonFace());
    for (QLabel* figure : {c_.LNrPlanszy, c_.ImGracza, c_.WartoscPar})
        if (figure)
            SetTextColour(*figure, NavyText());
    for (QLabel* time : {c_.CzasRundy, c_.CzasGry})
        if (time)
            SetTextColour(*time, RedText());
}

void RoundPanels::Retranslate()
{
    // A language change before the panels exist loses nothing, since Ensure calls this again once
    // they are made.
    if (!c_.PanelRunda)
        return;
    c_.Label4->setText(tr("Plansza nr:"));
    c_.Label2->setText(RoundCaption());
    c_.Label1->setText(tr("Gracz:"));
    c_.Label3->setText(tr("Czas ogółem:"));
    FitCaptions();
    if (c_.PanelPar)
        ShowPar();
    // The word for help stands in the time's label and needs translating too.
    ShowHelped();
}

// Labels sized to their text grow when the face at hand is wider than the one measured.
void RoundPanels::FitCaptions()
{
    // The larger of the two widths wins. At 100 % Label4 has 52 from the layout: a text needing 60
    // widens it to 60, and one needing 40 leaves it at 52. Only labels given the layoutWidth
    // property in Create belong in this list.
    for (QLabel* label : {c_.Label4, c_.Label2, c_.Label3})
        label->resize(std::max(LayoutLength(*label, label->property("layoutWidth").toInt()), label->sizeHint().width()),
                      LayoutLength(*label, kLabelHeight));
}

void RoundPanels::Fit()
{
    if (c_.PanelRunda)
        FitCaptions();
    for (QLabel* label : {c_.LNrPlanszy, c_.CzasRundy, c_.CzasGry, c_.LabelPar, c_.WartoscPar})
        if (label)
            FitToText(*label);
}

void RoundPanels::ShowPar()
{
    // isVisible() is true only when the parents are shown as well, so the round panel being
    // unhidden is not enough. Callers that show or hide a panel do so before they call this.
    const bool wanted = game_.State().settings.ShowPar && c_.PanelRunda && c_.PanelRunda->isVisible();
    if (!wanted) {
        if (c_.PanelPar)
            c_.PanelPar->hide();
        return;
    }
    if (!c_.PanelPar)
        CreateParPanel();
    // No par yet means that the search has not answered; the panel is shown all the same, with a
    // question mark for the par.
    const std::optional<ScramblePar> par = aids_.Par();
    const QString parText = par ? ParText(*par) : QStringLiteral("?");
    if (showsResult_ && replay_)
        ShowReplayProgress();
    else if (showsResult_)
        ShowResult(parText);
    else
        ShowTurnsAgainstPar(parText);
    // Beneath the player panel, or in its place while a practice board hides it.
    const int top = c_.GraczPanel->isHidden() ? kPlayerPanelPlace.top() : kParBelowPlayerTop;
    // With the player panel shown the top is 272, otherwise 216. The place is set on each call,
    // because the player panel may have come or gone since the last one.
    Place(*c_.PanelPar, {kPlayerPanelPlace.left(), top, kPlayerPanelPlace.width(), kParHeight});
    c_.PanelPar->show();
}

void RoundPanels::ShowTurnsAgainstPar(const QString& parText)
{
    SetAutoSizedText(*c_.LabelPar, tr("Ruchy / par:"));
    SetAutoSizedText(*c_.WartoscPar, QStringLiteral("%1 / %2").arg(game_.State().round.Turns.size()).arg(parText));
    // ShowResult and ShowReplayProgress hide this label, so it has to be brought back for the next
    // board.
    c_.WartoscPar->show();
}

void RoundPanels::ShowResult(const QString& parText)
{
    const int turns = static_cast<int>(game_.State().round.Turns.size());
    SetAutoSizedText(*c_.LabelPar, TurnsAgainstParText(turns, parText));
    // The whole result is one sentence in the caption; left visible, the value label would still
    // show the last count beside it.
    c_.WartoscPar->hide();
}

void RoundPanels::ShowReplayProgress()
{
    const QString text = replay_->line == ReplayLine::Players ? tr("Twoje ruchy: %1 z %2") : tr("Najkrótsze: %1 z %2");
    SetAutoSizedText(*c_.LabelPar, text.arg(replay_->shown).arg(replay_->length));
    c_.WartoscPar->hide();
}

void RoundPanels::FollowReplay(const ReplayPlayer& replay)
{
    // The connections have the replay as their context, and their lambdas hold `this`, so the
    // destructor has to break them. Assigning here drops earlier handles without disconnecting
    // them: call this once.
    replayFollowed_ = {
        QObject::connect(&replay, &ReplayPlayer::LineStarted, &replay,
                         [this](ReplayLine line, const std::vector<Turn>& turns) { ShowReplayLine(line, int(turns.size())); }),
        QObject::connect(&replay, &ReplayPlayer::TurnShown, &replay, [this] { ShowReplayTurn(); }),
        QObject::connect(&replay, &ReplayPlayer::Ended, &replay, [this] { EndReplay(); })};
}

// The replay may outlive the panels.
RoundPanels::~RoundPanels()
{
    // RoundPanels is no QObject, so Qt cannot end these connections when it goes. If the replay
    // went first they are gone already, and disconnecting does nothing.
    for (const QMetaObject::Connection& connection : replayFollowed_)
        QObject::disconnect(connection);
}

void RoundPanels::ShowReplayLine(ReplayLine line, int length)
{
    // The count starts at 0, so a line of 19 turns reads "0 z 19" until its first turn is shown.
    // The second line simply replaces the first one's progress.
    replay_ = ReplayProgress{line, 0, length};
    ShowPar();
}

void RoundPanels::ShowReplayTurn()
{
    // A turn can count only between a line's start and its end; after a cleared board there is no
    // progress to add to.
    if (!replay_)
        return;
    ++replay_->shown;
    ShowPar();
}

void RoundPanels::EndReplay()
{
    // showsResult_ is left alone: if the board is still the solved one, ShowPar goes back to its
    // result.
    replay_.reset();
    ShowPar();
}

void RoundPanels::BoardAreaCleared()
{
    // Both are cleared before ShowPar, which reads them to choose between result, replay and
    // running count.
    showsResult_ = false;
    replay_.reset();
    ShowPar();
}

void RoundPanels::BoardSolved(const SolvedBoard& board)
{
    // Only a practice board keeps its result in the panel. After a scored board the count against
    // the par stays.
    showsResult_ = board.practice;
    ShowPar();
}

void RoundPanels::ShowHelped()
{
    if (c_.CzasRundy && aids_.HelpedOnThisBoard() && !Untimed())
        SetAutoSizedText(*c_.CzasRundy, tr("pomoc"));
}

void RoundPanels::PlayBoardChanged(const TBoard&)
{
    // The label is tested first because ShowRoundSeconds would make the panels. The empty time is
    // never shown, as an untimed board prints its number of turns instead.
    if (Untimed() && c_.CzasRundy)
        ShowRoundSeconds(std::nullopt);
    ShowPar();
}

// Both flags are needed: the untimed flag alone, outside practice, does not take the clock away.
bool RoundPanels::Untimed() const { return game_.State().round.PracticeMode && game_.State().round.Untimed; }

void RoundPanels::ShowClockOrTurns()
{
    // Label2 is used without a test, so callers first report the board's number, which makes the
    // panels. The two captions differ in length, hence the new fit.
    c_.Label2->setText(RoundCaption());
    FitCaptions();
}

QString RoundPanels::RoundCaption() const { return Untimed() ? tr("Ruchy:") : tr("Czas gry:"); }

void RoundPanels::RoundSecondsChanged(std::optional<int> seconds)
{
    // The order matters: the time is written first, and the word for help then replaces it on a
    // board solved with help.
    ShowRoundSeconds(seconds);
    ShowHelped();
}

void RoundPanels::ShowRoundSeconds(std::optional<int> seconds)
{
    Ensure();
    // A board played without the clock counts the player's turns in its place, to the end.
    if (Untimed())
        SetAutoSizedText(*c_.CzasRundy, QString::number(game_.State().round.Turns.size()));
    else
        SetAutoSizedText(*c_.CzasRundy, seconds ? QString::number(*seconds) : QString());
}

void RoundPanels::PracticeStarted(int boardNo)
{
    BoardNumberChanged(boardNo);
    ShowClockOrTurns();
    RoundSecondsChanged(0);
    // The panels are switched before ShowPar, which then finds the player panel hidden and puts
    // the par in its place.
    c_.PanelRunda->show();
    c_.GraczPanel->hide();
    ShowPar();
}

void RoundPanels::ScoredGameStarted(const std::string& windows1250Name, int boardNo, std::uint16_t totalSeconds)
{
    BoardNumberChanged(boardNo);
    ShowClockOrTurns();
    ShowPlayer(windows1250Name, totalSeconds);
    // The new board has had no help, though its report comes before the round forgets the
    // help given on the board before it.
    ShowRoundSeconds(0);
    c_.PanelRunda->show();
    ShowPar();
}

void RoundPanels::FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds)
{
    // The round panel is not shown here. If it is hidden, ShowPar keeps the par panel hidden too.
    ShowPlayer(windows1250Name, totalSeconds);
    ShowPar();
}

void RoundPanels::ShowPlayer(const std::string& windows1250Name, std::uint16_t totalSeconds)
{
    Ensure();
    // QString::fromStdString reads UTF-8, so the Windows-1250 bytes are converted first; otherwise
    // Polish letters in a name would be garbled.
    c_.ImGracza->setText(QString::fromStdString(Windows1250ToUtf8(windows1250Name)));
    SetNumber(*c_.CzasGry, totalSeconds);
    c_.GraczPanel->show();
}

void RoundPanels::BoardNumberChanged(int boardNo)
{
    Ensure();
    // A board tried from the editor has no number in any set.
    if (boardNo == kBoardOfNoSet)
        SetAutoSizedText(*c_.LNrPlanszy, QStringLiteral("–"));
    else
        SetNumber(*c_.LNrPlanszy, boardNo);
}

void RoundPanels::TotalSecondsChanged(std::uint16_t totalSeconds)
{
    Ensure();
    SetNumber(*c_.CzasGry, totalSeconds);
}

} // namespace obrotki
