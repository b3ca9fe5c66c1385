/*
 * Defines the screen layers and screen keys, each from one list macro that is expanded twice: once
 * for the enum and once for its names. Editing the list therefore changes both together. The name
 * expansions stand outside the namespace, after the enums, and use qualified type names.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// Screen layers, in drawing order.
#define NC_UI_TYPE_LIST(ENTRY)                          \
    ENTRY(Menu, 0) ENTRY(Popup, 1) ENTRY(AlwaysOnTop, 2)
// The number is the drawing order, so a new layer has to be numbered by where it is drawn.
NC_ENUM_CLASS(eUIType, NC_UI_TYPE_LIST);

// Screen keys; the names are the template table's keys. DemoMenu and DemoPopup, the framework's
// two example screens, come after the game's own names.
#define NC_UI_NAME_LIST(ENTRY)                                                                                 \
    ENTRY(None, 0) ENTRY(HomeMenu, 1) ENTRY(GamePlayMenu, 2) ENTRY(SplMenu, 3) ENTRY(RunModeMenu, 4)            \
    ENTRY(BattleMenu, 5) ENTRY(WatingRoomMenu, 6) ENTRY(TutorialPlayMenu, 7) ENTRY(RglMenu, 8)                  \
    ENTRY(SettingPopup, 9) ENTRY(VictoryPopup, 10) ENTRY(LosePopup, 11) ENTRY(SelectModePopup, 12)              \
    ENTRY(RevivePopup, 13) ENTRY(SpinPopup, 14) ENTRY(SkillPopup, 15) ENTRY(NotEnoughCoinPopup, 16)             \
    ENTRY(DailyRewardPopup, 17) ENTRY(SkinPopup, 18) ENTRY(FirstEditProfilePopup, 19) ENTRY(NewSkinPopup, 20)   \
    ENTRY(SkillBattlePopup, 21) ENTRY(MoreDiamondPopup, 22) ENTRY(MoreTimePopup, 23)                            \
    ENTRY(StartChallengeModePopup, 24) ENTRY(WinModeRunTopDownPopup, 26) ENTRY(ShopBoosterRunModePopup, 27)     \
    ENTRY(BeverageTaskPopup, 28) ENTRY(CameraTaskPopup, 29) ENTRY(ChangeTemperaturePopup, 30)                   \
    ENTRY(ConveyorBeltTaskPopup, 31) ENTRY(EmptyGarbageTaskPopup, 32) ENTRY(MonitorTreePopup, 33)               \
    ENTRY(RebootWifiPopup, 34) ENTRY(ReplaceWaterJug, 35) ENTRY(UploadFilePopup, 36)                            \
    ENTRY(WashingMachinePopup, 37) ENTRY(WiringTask, 38) ENTRY(MemoButtonPopup, 39) ENTRY(MemoButtonPopup2, 40) \
    ENTRY(PianoMemory, 41) ENTRY(CameraTivi, 42) ENTRY(CharcoalDisc, 43) ENTRY(FindBear, 44) ENTRY(PutBox, 45)  \
    ENTRY(CloseBox, 46) ENTRY(PetPopup, 47) ENTRY(ShopBoosterRglModePopup, 48) ENTRY(ChallengePopup, 49)        \
    ENTRY(VictoryChallengePopup, 50) ENTRY(DemoMenu, 51) ENTRY(DemoPopup, 52)
// Values are written out rather than counted, so entries can come and go without shifting the
// rest; 25, for example, is unused between StartChallengeModePopup at 24 and
// WinModeRunTopDownPopup at 26. The spelling is part of the table's key, so WatingRoomMenu must be
// written the same way in both places.
NC_ENUM_CLASS(eUIName, NC_UI_NAME_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::eUIType, NC_UI_TYPE_LIST);

NC_ENUM_NAMES(GameTool::eUIName, NC_UI_NAME_LIST);
