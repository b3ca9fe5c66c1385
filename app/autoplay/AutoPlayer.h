#pragma once
#include <string>
#include <vector>

#include "app/autoplay/NightView.h"
#include "app/autoplay/RoutePlanner.h"
#include "app/autoplay/TaskSolver.h"

namespace app::autoplay {

// Plays a night as a person would, through the same input: the joystick axes toward the
// objective on the path grid and away from the monsters in sight, the HIDE button in a cabinet
// when a monster comes close in the open, the USE button at a task station, and the task popup
// solved by the task solver. It reads only what the screen shows a player.
//
// Off feeds nothing at all (the run still ends at the night's result); NoSteer presses the
// buttons but never touches the joystick.
class AutoPlayer {
public:
    enum class Mode { Off, On, NoSteer };

    explicit AutoPlayer(Mode mode);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // "on", "off" or "nosteer"; false for anything else.
    static bool ParseMode(const std::string& text, Mode& mode);

    // Feeds this frame's input; call once before every frame.
    void BeforeFrame();
    // The night has ended (won or lost) and its result has had time to settle.
    bool Finished() const { return finishedAt_ >= 0 && Now() - finishedAt_ >= kSettle; }

private:
    struct Sighting {
        engine::Vector2 at;
        double seen = 0;
    };
    static constexpr double kSettle = 2;

    static double Now();
    void WatchResult(const NightView& view);
    void Remember(const NightView& view);
    std::vector<engine::Vector2> Threats() const;
    // One frame of play; returns the direction to steer (zero: stand).
    engine::Vector2 Decide(const NightView& view);
    engine::Vector2 WhileHidden(const NightView& view);
    engine::Vector2 WhenThreatened(const NightView& view, const std::vector<engine::Vector2>& threats);
    engine::Vector2 TowardObjective(const NightView& view);
    engine::Vector2 Follow(const NightView& view, const std::vector<engine::Vector2>& path);
    engine::Vector2 Unstick(const NightView& view, engine::Vector2 steer);
    void Steer(engine::Vector2 direction);
    bool Press(const char* button);

    Mode mode_;
    TaskSolver solver_;
    RoutePlanner planner_;
    std::vector<Sighting> seen_;
    std::vector<Sighting> stuckSpots_;
    std::vector<engine::Vector2> path_;
    engine::Vector2 stick_;
    bool stickFed_ = false;
    bool solving_ = false;
    long lastPress_ = -100;
    double hiddenSince_ = -1;
    double checkAt_ = 0;
    engine::Vector2 checkFrom_;
    double wriggleUntil_ = -1;
    engine::Vector2 wriggle_;
    int wriggles_ = 0;
    double finishedAt_ = -1;
    double missionPressedAt_ = -100;
};

}  // namespace app::autoplay
