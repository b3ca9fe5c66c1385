#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/time/Time.h"
#include "engine/ui/UiAutomation.h"

namespace app::autoplay {
namespace {
using engine::Vector2;

// How long a monster that left the light is still feared where it was last seen.
constexpr double kMemory = 2.5;
// A monster seen this close (or remembered this close) makes the player hide or run: its light,
// or kDangerReach when that is wider (a monster that leaps covers that much before it lands).
constexpr float kDangerMargin = 0.5f;
constexpr float kDangerReach = 6.5f;
// A cabinet is worth running for when it is this near and nearer to the player than to the monster.
constexpr float kCabinetReach = 4.5f;
// Out of a cabinet once no monster was seen for this long, after at least kMinHide inside.
constexpr double kQuietToLeave = 2.0;
constexpr double kMinHide = 1.0;
// Running away heads for floor this far from every monster in sight.
constexpr float kEscapeDistance = 7.f;
// A button press takes two frames (down, then up) and the screen a frame to answer it.
constexpr long kPressGap = 4;
constexpr double kMissionRetry = 3.0;
// Stuck: less than kStuckMove made good in kStuckCheck seconds while steering.
constexpr double kStuckCheck = 0.6;
constexpr float kStuckMove = 0.3f;
constexpr double kWriggle = 0.3;
constexpr double kStuckMemory = 3.0;

double Clock() { return engine::Time::Now(); }

float Nearest(Vector2 from, const std::vector<Vector2>& points, Vector2* which = nullptr) {
    float best = 1e9f;
    for (Vector2 p : points) {
        float d = Vector2::Distance(from, p);
        if (d < best) {
            best = d;
            if (which) *which = p;
        }
    }
    return best;
}
}  // namespace

AutoPlayer::AutoPlayer(Mode mode) : mode_(mode) {}

AutoPlayer::~AutoPlayer() {
    if (stickFed_) engine::InputFeed::ClearAxisOverride();
}

bool AutoPlayer::ParseMode(const std::string& text, Mode& mode) {
    if (text == "on") mode = Mode::On;
    else if (text == "off") mode = Mode::Off;
    else if (text == "nosteer") mode = Mode::NoSteer;
    else return false;
    return true;
}

double AutoPlayer::Now() { return engine::Time::UnscaledNow(); }

void AutoPlayer::BeforeFrame() {
    NightView view = NightView::Read();
    WatchResult(view);
    if (mode_ == Mode::Off) return;
    // A task popup is the solver's: the stick is let go once and left alone while it works.
    bool solving = solver_.Step();
    if (solving) {
        if (!solving_) Steer({});
        solving_ = true;
        return;
    }
    if (solving_) solver_.Reset();
    solving_ = false;
    if (!view.playing) {
        Steer({});
        return;
    }
    Remember(view);
    Steer(Decide(view));
}

void AutoPlayer::WatchResult(const NightView& view) {
    if (!view.over || finishedAt_ >= 0) return;
    finishedAt_ = Now();
    engine::Log::Info(std::string("AutoPlayer: the night is ") + (view.won ? "won" : "lost"));
}

void AutoPlayer::Remember(const NightView& view) {
    double now = Clock();
    for (Vector2 m : view.monsters) {
        auto same = std::find_if(seen_.begin(), seen_.end(), [&](const Sighting& s) { return Vector2::Distance(s.at, m) < 2; });
        if (same != seen_.end()) *same = {m, now};
        else seen_.push_back({m, now});
    }
    std::erase_if(seen_, [&](const Sighting& s) { return now - s.seen > kMemory; });
    std::erase_if(stuckSpots_, [&](const Sighting& s) { return now - s.seen > kStuckMemory; });
}

std::vector<Vector2> AutoPlayer::Threats() const {
    std::vector<Vector2> at;
    for (const Sighting& s : seen_) at.push_back(s.at);
    return at;
}

Vector2 AutoPlayer::Decide(const NightView& view) {
    if (view.grid == nullptr) return {};
    std::vector<Vector2> threats = Threats();
    std::vector<Vector2> avoid;
    for (const Sighting& s : stuckSpots_) avoid.push_back(s.at);
    planner_.Prepare(*view.grid, view.closedDoors, threats, avoid);
    if (view.hidden) return WhileHidden(view);
    hiddenSince_ = -1;
    float danger = std::max(view.lightRadius + kDangerMargin, kDangerReach);
    if (!threats.empty() && Nearest(view.player, threats) <= danger)
        return Unstick(view, WhenThreatened(view, threats));
    return Unstick(view, TowardObjective(view));
}

Vector2 AutoPlayer::WhileHidden(const NightView& view) {
    double now = Clock();
    if (hiddenSince_ < 0) hiddenSince_ = now;
    double lastSeen = -1e9;
    for (const Sighting& s : seen_) lastSeen = std::max(lastSeen, s.seen);
    if (now - hiddenSince_ >= kMinHide && now - lastSeen >= kQuietToLeave) Press("CabinetHideBtn");
    return {};
}

Vector2 AutoPlayer::WhenThreatened(const NightView& view, const std::vector<Vector2>& threats) {
    if (view.atCabinet) {
        Press("CabinetHideBtn");
        return {};
    }
    Vector2 cabinet;
    float toCabinet = Nearest(view.player, view.cabinets, &cabinet);
    if (toCabinet <= kCabinetReach && Nearest(cabinet, threats) > toCabinet) {
        std::vector<Vector2> path;
        if (planner_.Route(view.player, {cabinet}, path)) return Follow(view, path);
    }
    if (planner_.Escape(view.player, threats, kEscapeDistance, path_)) return Follow(view, path_);
    return TowardObjective(view);
}

Vector2 AutoPlayer::TowardObjective(const NightView& view) {
    if (view.goal == NightView::Goal::Tasks && view.missionOffered && view.atStation >= 0) {
        if (Clock() - missionPressedAt_ >= kMissionRetry && Press("MissionButton")) missionPressedAt_ = Clock();
        return {};
    }
    const std::vector<Vector2>& goals = view.goals.empty() ? std::vector<Vector2>{view.ring} : view.goals;
    if (!planner_.Route(view.player, goals, path_)) return {};
    return Follow(view, path_);
}

Vector2 AutoPlayer::Follow(const NightView& view, const std::vector<Vector2>& path) {
    if (path.empty()) return {};
    // The farthest of the next few nodes that can be walked to straight.
    Vector2 aim = path.front();
    for (size_t i = 1; i < std::min<size_t>(path.size(), 6); ++i) {
        if (!planner_.Clear(view.player, path[i])) break;
        aim = path[i];
    }
    Vector2 d = aim - view.player;
    if (d.Magnitude() < 0.15f) return {};
    return d / d.Magnitude();
}

Vector2 AutoPlayer::Unstick(const NightView& view, Vector2 steer) {
    double now = Clock();
    if (now < wriggleUntil_) return wriggle_;
    if (steer.SqrMagnitude() == 0 || now - checkAt_ >= kStuckCheck * 2) {
        checkAt_ = now;
        checkFrom_ = view.player;
        return steer;
    }
    if (now - checkAt_ < kStuckCheck) return steer;
    bool stuck = Vector2::Distance(view.player, checkFrom_) < kStuckMove;
    checkAt_ = now;
    checkFrom_ = view.player;
    if (!stuck) return steer;
    // Something unseen holds the figure (a crew-mate, a door leaf): keep off the spot ahead for a
    // while and side-step.
    stuckSpots_.push_back({view.player + steer, now});
    float side = (++wriggles_ % 2) ? 1.f : -1.f;
    wriggle_ = Vector2{-steer.y * side, steer.x * side};
    wriggleUntil_ = now + kWriggle;
    return wriggle_;
}

void AutoPlayer::Steer(Vector2 direction) {
    if (mode_ == Mode::NoSteer) direction = {};
    if (direction == stick_ && stickFed_) return;
    stick_ = direction;
    stickFed_ = true;
    if (direction.SqrMagnitude() == 0) engine::InputFeed::ClearAxisOverride();
    else engine::InputFeed::SetAxisOverride(direction.x, direction.y);
}

bool AutoPlayer::Press(const char* button) {
    if (engine::Time::FrameCount() - lastPress_ < kPressGap) return false;
    if (!engine::UiAutomation::PointerClick(button).empty()) return false;
    lastPress_ = engine::Time::FrameCount();
    return true;
}

}  // namespace app::autoplay
