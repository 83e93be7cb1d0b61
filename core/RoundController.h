#pragma once
// The round controller: sets a board up, takes the player's turns, recognises the solution and
// decides what follows it; also starts practice boards and scored games.

#include "Board.h"
#include "GameState.h"
#include "Random.h"
#include "RoundView.h"

#include <cstdint>
#include <string>

namespace obrotki {

class RoundController {
public:
    RoundController(GameState& state, const BoardSet& boards, RoundView& view, ProgressStore& progress,
                    Random& random);

    // The start-up picture: board 37 unscrambled, input locked, sound on.
    void ShowDemonstration();

    void StartRound();
    bool IsSolved() const;
    void AfterMove();
    void ShowJunctions();

    // The player's clockwise turn, with sound and repaint.
    void TurnJunction(int n);
    // The scramble's counter-clockwise turn, silent and without repaint.
    void ScrambleTurn(int n);
    void Shuffle();

    // A click on junction button n (1 ... 64).
    void JunctionClick(int n);
    void TCzasTimer();
    // "Wylosuj planszę": a practice board drawn at random.
    void Wylosujplansz1Click();

    // A scored game from board 1 for the player in roster slot `slot`.
    void StartNewGame(const std::string& windows1250Name, int slot);
    // Continues the game saved in roster slot `slot`.
    void ContinueGame(const std::string& windows1250Name, int slot, int lastBoard, std::uint16_t seconds);

private:
    void StopTimerForNewBoard();
    void BeginScoredBoard();
    void OfferFinishedGame();
    void ScoreSolvedBoard();
    void SetNumberLabel(RoundLabel label, long value);

    GameState& state_;
    const BoardSet& boards_;
    RoundView& view_;
    ProgressStore& progress_;
    Random& random_;
};

} // namespace obrotki
