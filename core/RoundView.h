#pragma once
// What the round controller asks of the window: painting, the junction buttons, labels and
// panels, the round timer, sounds and waits. The main window implements it; tests record it.

#include "Board.h"
#include "Junctions.h"

#include <cstdint>
#include <string>

namespace obrotki {

enum class Sound { Ruch, Final, Koniec };
enum class PlayMode { Async, Sync };
enum class RoundLabel { LNrPlanszy, CzasRundy, CzasGry };
enum class GamePanel { PanelDane, PanelRunda, GraczPanel };
// What becomes of clicks and keys made while the window waits.
enum class InputDuringWait { Drop, Defer };

class RoundView {
public:
    virtual ~RoundView() = default;

    virtual void DrawBoardFrame() = 0;
    virtual void DrawBoard(const TBoard& board) = 0;
    virtual void DrawPreview(const TBoard& board) = 0;
    virtual void ShowJunctionButtons(const TActiveJunctions& active) = 0;

    virtual void SetLabel(RoundLabel label, const std::string& text) = 0;
    virtual void SetPlayerName(const std::string& windows1250Name) = 0;
    virtual void SetPanelVisible(GamePanel panel, bool visible) = 0;

    // Switching the timer on while it runs, or off while it is off, changes nothing.
    virtual void SetRoundTimer(bool on) = 0;
    // A synchronous sound returns when the sound has ended; the window keeps painting and
    // drops input meanwhile.
    virtual void PlayWave(Sound sound, PlayMode mode) = 0;
    // Lets the window handle what is pending (above all the repaint), dropping user input.
    virtual void LetPendingEventsRun() = 0;
    virtual void Wait(int milliseconds, InputDuringWait input) = 0;

    // Puts "GRATULACJE" into the statistics window's status line and shows it modally.
    virtual void ShowFinishedGame() = 0;
};

// Where the progress of a scored game is kept: the roster slot and its file.
class ProgressStore {
public:
    virtual ~ProgressStore() = default;
    virtual void StoreProgress(int slot, int lastBoard, std::uint16_t seconds) = 0;
};

} // namespace obrotki
