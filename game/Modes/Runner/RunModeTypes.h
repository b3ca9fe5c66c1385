#pragma once
#include <string_view>
#include <utility>

#include "Data/Types/BossType.h"
#include "engine/core/EnumNames.h"

namespace Modes {

// The state of a runner level, kept by the runner's flow manager.
#define NC_TYPE_GAME_PLAY_STATUS_LIST(ENTRY) \
    ENTRY(None, 0) ENTRY(Playing, 1) ENTRY(Paused, 2) ENTRY(Victory, 3) ENTRY(Lose, 4) ENTRY(Wait, 5)
NC_ENUM_CLASS(TypeGamePlayStatus, NC_TYPE_GAME_PLAY_STATUS_LIST);

// The cause of a runner death: traps and the chasers' own kinds.
#define NC_RUN_MODE_DEAD_TYPE_LIST(ENTRY)                                                                 \
    ENTRY(Knife, 0) ENTRY(Flame, 1) ENTRY(Wobbo, 2) ENTRY(Tessla, 3) ENTRY(Cratey, 4) ENTRY(QuilloBird, 5) \
        ENTRY(KrondoBront, 6) ENTRY(KrondoBrontHand, 7) ENTRY(Sivvy, 8) ENTRY(SlowMurka, 9) ENTRY(Dorvo, 10) \
            ENTRY(Tiggo, 11)
NC_ENUM_CLASS(RunModeDeadType, NC_RUN_MODE_DEAD_TYPE_LIST);

// What a death cause means to the runner and to the defeat popup.
struct RunModeDeath {
    // A shield takes the hit and the runner lives (traps, the hand, the slow and the talking
    // monster); the other causes break the shield and kill anyway.
    static constexpr bool ShieldAbsorbs(RunModeDeadType cause) {
        switch (cause) {
            case RunModeDeadType::Knife:
            case RunModeDeadType::Flame:
            case RunModeDeadType::KrondoBrontHand:
            case RunModeDeadType::SlowMurka:
            case RunModeDeadType::Dorvo: return true;
            default: return false;
        }
    }
    // The monster whose fear scene the defeat shows; None for a plain defeat.
    static constexpr GameTool::BossType FearOf(RunModeDeadType cause) {
        switch (cause) {
            case RunModeDeadType::Wobbo: return GameTool::BossType::Wobbo;
            case RunModeDeadType::Tessla: return GameTool::BossType::Tessla;
            case RunModeDeadType::Cratey: return GameTool::BossType::Cratey;
            default: return GameTool::BossType::None;
        }
    }
    // The runner's own death animation for the cause; null when it shows the death body or
    // keeps its picture.
    static constexpr const char* Animation(RunModeDeadType cause) {
        switch (cause) {
            case RunModeDeadType::Wobbo: return "die_wobbo";
            case RunModeDeadType::Tessla: return "die_tessla";
            case RunModeDeadType::QuilloBird: return "die_bird";
            case RunModeDeadType::KrondoBront: return "die_krondo";
            default: return nullptr;
        }
    }
    // The cause keeps the runner's current picture.
    static constexpr bool KeepsPicture(RunModeDeadType cause) {
        return cause == RunModeDeadType::KrondoBrontHand || cause == RunModeDeadType::SlowMurka ||
               cause == RunModeDeadType::Dorvo;
    }
};

}  // namespace Modes

NC_ENUM_NAMES(Modes::TypeGamePlayStatus, NC_TYPE_GAME_PLAY_STATUS_LIST);
NC_ENUM_NAMES(Modes::RunModeDeadType, NC_RUN_MODE_DEAD_TYPE_LIST);
