/*
 * Sends a haptic pattern to the device, by number and by name, if a profile exists and allows it.
 */
#include "GameTool/Audio/VibrationManager.h"

#include "Data/Profile/GameData.h"
#include "engine/device/Haptics.h"

namespace GameTool {

void VibrationManager::Vibrate(HapticType type) {
    auto profile = GameData::Instance();
    if (profile == nullptr || !profile->Vibrate()) return;
    HapticType pattern = GetHapticType(type);
    engine::Haptics::Play(static_cast<int>(pattern), engine::EnumName(pattern));
}

HapticType VibrationManager::GetHapticType(HapticType type) {
    int value = static_cast<int>(type);
    // Bounds are tested on the number, since a cast can hold values outside the enum.
    return value >= 0 && value <= static_cast<int>(HapticType::SoftImpact) ? type : HapticType::None;
}

}  // namespace GameTool
