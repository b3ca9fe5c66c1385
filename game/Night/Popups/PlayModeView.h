#pragma once
#include <functional>
#include <optional>

#include "Data/Types/BossType.h"
#include "Data/Types/ItemResourceType.h"
#include "Data/Types/SkillNameType.h"
#include "Services/Analytics/AnalyticValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Night {

// The night's popups' one view of a mode scene that is not a night (the runner, the red-light
// race): the result popups, the booster trial popup and the settings popup branch on it. The
// mode's manager installs it when it starts and clears it when it goes; with none installed the
// popups serve the night.
struct PlayModeView {
    int night = 0;              // the mode's saved night number: its record, its reward entries
    bool pausesClock = false;   // the settings popup stops the scaled clock while it shows
    bool crewTitle = false;     // the result popups show the crew's title and the player's skin
    std::function<void()> revive;
    std::function<GameTool::BossType()> killer;  // whose fear scene the defeat shows (None: plain)
    std::function<void(GameTool::SkillNameType)> checkSkillAdded;
    std::function<int()> coinCollect;
    std::function<int()> diamondCollect;
    std::function<int()> level;  // the analytics level of the play
    std::function<Tollvar::Analytics::AnalyticMap()> modeExtras;
    std::function<void()> victoryShown;  // the victory popup has counted the win
    // A pickup the mode counts itself (a coin or a diamond of `value` where it was picked up).
    std::function<void(GameTool::ItemResourceType, int, engine::Vector3)> collectPickup;

    static void Install(const engine::Ref<engine::Object>& owner, PlayModeView view);
    // Clears the view only when `owner` installed it.
    static void Clear(const engine::Object* owner);
    // The installed view while its owner lives; null otherwise.
    static const PlayModeView* Current();

private:
    struct Stored;
    static Stored& Slot();
};

struct PlayModeView::Stored {
    engine::Ref<engine::Object> owner;
    std::optional<PlayModeView> view;
};

inline PlayModeView::Stored& PlayModeView::Slot() {
    static Stored stored;
    return stored;
}

inline void PlayModeView::Install(const engine::Ref<engine::Object>& owner, PlayModeView view) {
    Slot().owner = owner;
    Slot().view = std::move(view);
}

inline void PlayModeView::Clear(const engine::Object* owner) {
    if (Slot().owner.Get() == owner) Slot() = {};
}

inline const PlayModeView* PlayModeView::Current() {
    auto& slot = Slot();
    if (!slot.view || slot.owner == nullptr) return nullptr;
    return &*slot.view;
}

}  // namespace Night
