/*
 * Turns the wallet's demo mode on and off with the component, doing nothing while no GameData
 * exists.
 */
#include "Data/Profile/DemoPurse.h"

#include "Data/Profile/GameData.h"

namespace GameTool {

void DemoPurse::OnEnable() {
    if (GameData::IsInstanceValid()) GameData::Instance()->wallet.SetDemo(true);
}

void DemoPurse::OnDisable() {
    if (GameData::IsInstanceValid()) GameData::Instance()->wallet.SetDemo(false);
}

}  // namespace GameTool
