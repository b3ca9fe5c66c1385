/*
 * Numbers the mini-tasks and, through a specialisation of engine::EnumTable, pairs each number
 * with its text name. Code that has only the enum type can find the names through that
 * specialisation.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The mini-tasks of the task night; the value is the task's row in the mission table.
enum class MissionIngameName {
    // The values are table rows, so inserting a task in the middle would shift the later ones onto
    // other rows.
    None = 0, Wiring = 1, MonitorTree = 2, RebootWifi = 3, ChangeTemperature = 4, EmptyGarbage = 5,
    ReplaceWaterJug = 6, WashingMachine = 7, UploadFile = 8, ConveyorBelt = 9, Beverage = 10, Camera = 11,
    MemoryButton = 12, Memory2Button = 13, PianoMemory = 14, CameraTivi = 15, CharcoalDisc = 16, FindBear = 17,
    PutBox = 18, CloseBox = 19,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::MissionIngameName> {
    using E = GameTool::MissionIngameName;
    // The pairs are written by hand: a new enumerator has no name here until its own pair is
    // added.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Wiring, "Wiring"}, {E::MonitorTree, "MonitorTree"}, {E::RebootWifi, "RebootWifi"},
        {E::ChangeTemperature, "ChangeTemperature"}, {E::EmptyGarbage, "EmptyGarbage"},
        {E::ReplaceWaterJug, "ReplaceWaterJug"}, {E::WashingMachine, "WashingMachine"},
        {E::UploadFile, "UploadFile"}, {E::ConveyorBelt, "ConveyorBelt"}, {E::Beverage, "Beverage"},
        {E::Camera, "Camera"}, {E::MemoryButton, "MemoryButton"}, {E::Memory2Button, "Memory2Button"},
        {E::PianoMemory, "PianoMemory"}, {E::CameraTivi, "CameraTivi"}, {E::CharcoalDisc, "CharcoalDisc"},
        {E::FindBear, "FindBear"}, {E::PutBox, "PutBox"}, {E::CloseBox, "CloseBox"}};
};
