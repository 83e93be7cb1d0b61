#pragma once
// A recording stand-in for the main window and the roster, so the round controller's whole
// flow runs without a screen and in milliseconds.

#include "RoundView.h"

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace obrotki::test {

class FakeRoundView : public RoundView, public ProgressStore {
public:
    std::vector<std::string> calls;
    std::map<RoundLabel, std::string> labels;
    std::map<GamePanel, bool> panels;
    bool timerOn = false;
    int boardsDrawn = 0;
    TBoard lastDrawn{};
    TBoard lastPreview{};
    TActiveJunctions shownJunctions;
    std::string playerName;
    struct Progress { int slot, lastBoard, seconds; };
    std::vector<Progress> saved;
    // Runs inside LetPendingEventsRun, as a queued event would.
    std::function<void()> pendingEvent;

    void DrawBoardFrame() override { calls.push_back("frame"); }
    void DrawBoard(const TBoard& board) override
    {
        calls.push_back("board");
        lastDrawn = board;
        ++boardsDrawn;
    }
    void DrawPreview(const TBoard& board) override
    {
        calls.push_back("preview");
        lastPreview = board;
    }
    void ShowJunctionButtons(const TActiveJunctions& active) override
    {
        calls.push_back("junctions");
        shownJunctions = active;
    }
    void SetLabel(RoundLabel label, const std::string& text) override
    {
        static const std::map<RoundLabel, std::string> names = {
            {RoundLabel::LNrPlanszy, "LNrPlanszy"}, {RoundLabel::CzasRundy, "CzasRundy"}, {RoundLabel::CzasGry, "CzasGry"}};
        calls.push_back(names.at(label) + "=" + text);
        labels[label] = text;
    }
    void SetPlayerName(const std::string& name) override
    {
        calls.push_back("ImGracza=" + name);
        playerName = name;
    }
    void SetPanelVisible(GamePanel panel, bool visible) override { panels[panel] = visible; }
    void SetRoundTimer(bool on) override
    {
        calls.push_back(on ? "timer on" : "timer off");
        timerOn = on;
    }
    void PlayWave(Sound sound, PlayMode mode) override
    {
        static const char* names[] = {"Ruch", "Final", "Koniec"};
        calls.push_back(std::string("sound ") + names[static_cast<int>(sound)] +
                        (mode == PlayMode::Sync ? " sync" : " async"));
    }
    void LetPendingEventsRun() override
    {
        calls.push_back("events");
        if (auto event = std::exchange(pendingEvent, nullptr))
            event();
    }
    void Wait(int ms, InputDuringWait input) override
    {
        calls.push_back("wait " + std::to_string(ms) + (input == InputDuringWait::Drop ? " drop" : " defer"));
    }
    void ShowFinishedGame() override { calls.push_back("statistics"); }
    void StoreProgress(int slot, int lastBoard, std::uint16_t seconds) override
    {
        calls.push_back("save");
        saved.push_back({slot, lastBoard, seconds});
    }
};

} // namespace obrotki::test
