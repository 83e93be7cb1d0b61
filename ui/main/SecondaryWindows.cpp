// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/SecondaryWindows.h"

#include "draw/BoardView.h"
#include "records/Names.h"
#include "session/Game.h"
#include "ui/editor/EdytorPlansz.h"
#include "ui/history/HistoryTexts.h"
#include "ui/main/CommandSubmitter.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/windows/BoardSetsWindow.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/StatU.h"

#include <QDialog>
#include <QWidget>

#include <utility>

namespace obrotki {

SecondaryWindows::SecondaryWindows(Game& game, CommandSubmitter& submitter, QWidget& owner,
                                   HistoryWindowLoader loadHistory)
    : game_(game), submitter_(submitter), owner_(owner), loadHistory_(std::move(loadHistory))
{
}

// Defined here because the header only declares the window classes, and unique_ptr needs them
// complete to delete them. The windows are also children of the owner, so this object has to be
// destroyed before the owner deletes its children.
SecondaryWindows::~SecondaryWindows() = default;

TFStat& SecondaryWindows::Statistics()
{
    if (!statistics_)
        statistics_ = std::make_unique<TFStat>(game_, &owner_);
    return *statistics_;
}

TBoardSetsWindow& SecondaryWindows::BoardSets()
{
    if (!boardSets_)
        boardSets_ = std::make_unique<TBoardSetsWindow>(game_, &owner_);
    return *boardSets_;
}

TForm2& SecondaryWindows::Help()
{
    if (!help_)
        help_ = std::make_unique<TForm2>(&owner_);
    return *help_;
}

QDialog* SecondaryWindows::History()
{
    // A failed load leaves history_ null, so the next call tries again. An empty loader gives null
    // without trying.
    if (!history_ && loadHistory_) {
        historyPlugin_ = loadHistory_();
        if (historyPlugin_)
            history_.reset(historyPlugin_->MakeWindow(game_.History(), &owner_));
        if (history_) {
            SetLayoutFont(*history_, history_->font());
            // The new window counts as sized for scale 1, and FollowScale brings it to the present
            // one: at 1.5 it grows by half. history_ must be set by then, or FollowScale would do
            // nothing.
            historyScale_ = 1;
            FollowScale();
        }
    }
    return history_.get();
}

void SecondaryWindows::PresentHistory()
{
    QDialog* window = History();
    if (!window) {
        OpenErrorBox(&owner_, tr("Historia"), tr("Nie można otworzyć okna historii: brak jego modułu w katalogu gry."),
                     QStringLiteral("HistoryWindowMissing"));
        return;
    }
    const QString current = QString::fromStdString(Windows1250ToUtf8(game_.State().progress.PlayerName));
    // historyPlugin_ is not null here, since a history window can only have come from it.
    historyPlugin_->Present(*window, PlayerNames(game_.Controller().ListPlayers()), current);
    // A damaged or unwritable history may first be found by the window's queries.
    if (const std::optional<HistoryNotice> notice = game_.History().TakeNotice())
        OpenErrorBox(window, tr("Historia"), HistoryNoticeText(*notice), QStringLiteral("HistoryNotice"));
}

void SecondaryWindows::ShowLook()
{
    // The pointers are tested directly; the accessors would make windows that nobody has opened.
    if (statistics_)
        statistics_->ShowLook();
    if (help_)
        help_->ShowLook();
    if (boardSets_)
        boardSets_->ShowLook();
    if (editor_)
        editor_->ShowLook(LoadSpriteSheet());
}

void SecondaryWindows::FollowScale()
{
    const double scale = LayoutScale(owner_);
    if (!history_ || scale == historyScale_)
        return;
    // Scaling by the ratio keeps the player's own resizing. A window widened to 700 at scale 1
    // becomes 1050 at 1.5, and 700 again when the scale returns to 1.
    history_->resize(history_->size() * (scale / historyScale_));
    historyScale_ = scale;
}

TEdytorPlansz& SecondaryWindows::Editor()
{
    if (!editor_) {
        editor_ = std::make_unique<TEdytorPlansz>(game_, LoadSpriteSheet(), &owner_);
        QObject::connect(editor_.get(), &TEdytorPlansz::PlayRequested, &owner_, [this](const TBoard& board) {
            // The board is copied into the action, so it stays valid whenever the submitter runs
            // it, even after the signal's reference has gone.
            submitter_.Submit(Command::StartBoard, [this, board] {
                game_.Controller().TryBoard(board);
                // The board is played in the main window: it comes in front of the editor.
                owner_.raise();
                owner_.activateWindow();
            });
        });
        QObject::connect(editor_.get(), &TEdytorPlansz::SetSaved, &owner_, [this] {
            if (boardSets_)
                boardSets_->Refresh();
        });
        QObject::connect(editor_.get(), &TEdytorPlansz::QuitRequested, &owner_, [this] { Quit(); });
    }
    return *editor_;
}

void SecondaryWindows::PresentEditor()
{
    TEdytorPlansz& editor = Editor();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

void SecondaryWindows::CloseOnEscape()
{
    if (help_ && help_->isVisible())
        help_->close();
    if (statistics_ && statistics_->isVisible())
        statistics_->close();
}

void SecondaryWindows::PresentFinishedGame(std::function<void()> closed)
{
    TFStat& statistics = Statistics();
    // Connected before the window is shown, so no closing is missed. Single-shot, because the
    // window is reused: otherwise each finished game would add a callback to every later closing.
    // An empty function would throw when called, so it is not connected.
    if (closed)
        QObject::connect(&statistics, &QDialog::finished, &owner_, std::move(closed), Qt::SingleShotConnection);
    statistics.PresentFinishedGame();
}

bool SecondaryWindows::EditorHasUnsavedChanges() const { return editor_ && editor_->HasUnsavedChanges(); }

// The board editor's list lives only as long as the game.
void SecondaryWindows::Quit()
{
    // Quitting is handed over as a callback, so the editor decides whether and when it runs.
    // Without an editor there is nothing to ask.
    if (editor_)
        editor_->QuitWhenAllowed([] { QCoreApplication::quit(); });
    else
        QCoreApplication::quit();
}

} // namespace obrotki
