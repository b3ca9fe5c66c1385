/*
 * Collects the whole game's checks by passing one ContentCheck through the AddChecks of seven
 * subsystems in turn, then returns it by value, so each call gives the caller a fresh list of its
 * own.
 */
#include "Boot/GameContentCheck.h"

#include "Boot/FrameworkContentChecks.h"
#include "Data/Tables/ContentTables.h"
#include "Modes/RedLight/RglContentChecks.h"
#include "Modes/Runner/RunModeContentChecks.h"
#include "Modes/Tutorial/TutorialContentChecks.h"
#include "Night/Level/LevelContentChecks.h"
#include "Presentation/Rig/RigContentChecks.h"

namespace Boot {

GameTool::ContentCheck GameContentCheck::ForGame() {
    GameTool::ContentCheck check;
    GameTool::ContentTables::AddChecks(check);
    GameTool::FrameworkContentChecks::AddChecks(check);
    Night::LevelContentChecks::AddChecks(check);
    Modes::RunModeContentChecks::AddChecks(check);
    Modes::TutorialContentChecks::AddChecks(check);
    Modes::RglContentChecks::AddChecks(check);
    GameTool::RigContentChecks::AddChecks(check);
    return check;
}

}  // namespace Boot
