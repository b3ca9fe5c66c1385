#pragma once
#include "GameTool/Audio/HapticType.h"
#include "GameTool/SingletonComponent.h"

namespace GameTool {

// Haptic feedback, while the profile's Vibrate switch is on.
class VibrationManager : public SingletonComponent<VibrationManager> {
public:
    // Plays the pattern through the haptics service; nothing while vibration is switched off.
    void Vibrate(HapticType type);
    // The service's pattern: the same pattern for Selection to SoftImpact, None for any other value.
    static HapticType GetHapticType(HapticType type);
};

}  // namespace GameTool
