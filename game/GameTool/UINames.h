/*
 * Gives UI layers and screens compile-time identifiers and ties each one to its text. Code works
 * with the enum values, while the EnumTable specializations below supply the spellings for the
 * engine's enum helpers. When a content field is read through TableRow::TryEnum, the text is first
 * parsed as a name and then compared with the decimal number of each entry. An enumerator and its
 * table pair therefore have to be added, renamed or removed together.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// Screen layers, in drawing order.
enum class eUIType { Menu = 0, Popup = 1, AlwaysOnTop = 2 };

// Screen keys; the names are the template table's keys.
enum class eUIName {
    // The numbers are written out because a content row may give a value by number as well as by
    // name. Changing one would make such a row select a different screen, so a new screen takes a
    // free number and leaves the others alone.
    None = 0, HomeMenu = 1, GamePlayMenu = 2, SplMenu = 3, RunModeMenu = 4, BattleMenu = 5, WatingRoomMenu = 6,
    TutorialPlayMenu = 7, RglMenu = 8, SettingPopup = 9, VictoryPopup = 10, LosePopup = 11, SelectModePopup = 12,
    RevivePopup = 13, SpinPopup = 14, SkillPopup = 15, NotEnoughCoinPopup = 16, DailyRewardPopup = 17,
    SkinPopup = 18, FirstEditProfilePopup = 19, NewSkinPopup = 20, SkillBattlePopup = 21, MoreDiamondPopup = 22,
    // 25 is unused: StartChallengeModePopup is 24 and the next value is 26. Through TryEnum the
    // text "26" gives WinModeRunTopDownPopup, while "25" matches no entry and is reported as
    // unknown. Code that counts from 0 to 52 must allow for this hole.
    MoreTimePopup = 23, StartChallengeModePopup = 24, WinModeRunTopDownPopup = 26, ShopBoosterRunModePopup = 27,
    BeverageTaskPopup = 28, CameraTaskPopup = 29, ChangeTemperaturePopup = 30, ConveyorBeltTaskPopup = 31,
    EmptyGarbageTaskPopup = 32, MonitorTreePopup = 33, RebootWifiPopup = 34, ReplaceWaterJug = 35,
    UploadFilePopup = 36, WashingMachinePopup = 37, WiringTask = 38, MemoButtonPopup = 39, MemoButtonPopup2 = 40,
    PianoMemory = 41, CameraTivi = 42, CharcoalDisc = 43, FindBear = 44, PutBox = 45, CloseBox = 46, PetPopup = 47,
    ShopBoosterRglModePopup = 48, ChallengePopup = 49, VictoryChallengePopup = 50,
    // The framework's two example screens, after the game's own names.
    DemoMenu = 51, DemoPopup = 52,
};

}  // namespace GameTool

// Stands outside GameTool because a template of namespace engine can't be specialized from inside
// an unrelated namespace.
template <>
struct engine::EnumTable<GameTool::eUIType> {
    using E = GameTool::eUIType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Menu, "Menu"}, {E::Popup, "Popup"}, {E::AlwaysOnTop, "AlwaysOnTop"}};
};

template <>
struct engine::EnumTable<GameTool::eUIName> {
    using E = GameTool::eUIName;
    // A position in this array is not always the enum value: the two agree up to 24, but
    // WinModeRunTopDownPopup sits at index 25 with value 26. Look an entry up by its value, not by
    // its index.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::HomeMenu, "HomeMenu"}, {E::GamePlayMenu, "GamePlayMenu"}, {E::SplMenu, "SplMenu"},
        {E::RunModeMenu, "RunModeMenu"}, {E::BattleMenu, "BattleMenu"}, {E::WatingRoomMenu, "WatingRoomMenu"},
        {E::TutorialPlayMenu, "TutorialPlayMenu"}, {E::RglMenu, "RglMenu"}, {E::SettingPopup, "SettingPopup"},
        {E::VictoryPopup, "VictoryPopup"}, {E::LosePopup, "LosePopup"}, {E::SelectModePopup, "SelectModePopup"},
        {E::RevivePopup, "RevivePopup"}, {E::SpinPopup, "SpinPopup"}, {E::SkillPopup, "SkillPopup"},
        {E::NotEnoughCoinPopup, "NotEnoughCoinPopup"}, {E::DailyRewardPopup, "DailyRewardPopup"},
        {E::SkinPopup, "SkinPopup"}, {E::FirstEditProfilePopup, "FirstEditProfilePopup"},
        {E::NewSkinPopup, "NewSkinPopup"}, {E::SkillBattlePopup, "SkillBattlePopup"},
        {E::MoreDiamondPopup, "MoreDiamondPopup"}, {E::MoreTimePopup, "MoreTimePopup"},
        {E::StartChallengeModePopup, "StartChallengeModePopup"}, {E::WinModeRunTopDownPopup, "WinModeRunTopDownPopup"},
        {E::ShopBoosterRunModePopup, "ShopBoosterRunModePopup"}, {E::BeverageTaskPopup, "BeverageTaskPopup"},
        {E::CameraTaskPopup, "CameraTaskPopup"}, {E::ChangeTemperaturePopup, "ChangeTemperaturePopup"},
        {E::ConveyorBeltTaskPopup, "ConveyorBeltTaskPopup"}, {E::EmptyGarbageTaskPopup, "EmptyGarbageTaskPopup"},
        {E::MonitorTreePopup, "MonitorTreePopup"}, {E::RebootWifiPopup, "RebootWifiPopup"},
        {E::ReplaceWaterJug, "ReplaceWaterJug"}, {E::UploadFilePopup, "UploadFilePopup"},
        {E::WashingMachinePopup, "WashingMachinePopup"}, {E::WiringTask, "WiringTask"},
        {E::MemoButtonPopup, "MemoButtonPopup"}, {E::MemoButtonPopup2, "MemoButtonPopup2"},
        {E::PianoMemory, "PianoMemory"}, {E::CameraTivi, "CameraTivi"}, {E::CharcoalDisc, "CharcoalDisc"},
        {E::FindBear, "FindBear"}, {E::PutBox, "PutBox"}, {E::CloseBox, "CloseBox"}, {E::PetPopup, "PetPopup"},
        {E::ShopBoosterRglModePopup, "ShopBoosterRglModePopup"}, {E::ChallengePopup, "ChallengePopup"},
        {E::VictoryChallengePopup, "VictoryChallengePopup"}, {E::DemoMenu, "DemoMenu"}, {E::DemoPopup, "DemoPopup"}};
};
