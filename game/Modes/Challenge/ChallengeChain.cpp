/*
 * Steps through a list of nights by keeping a list, an index and a running flag in
 * GameController's statics, so the chain survives scene changes. Begin and Advance set the index
 * and then call RouteCurrent, which looks up the night's record and starts its scene, or ends the
 * chain if it can't.
 */
#include "Modes/Challenge/ChallengeChain.h"

#include <string>

#include "Data/Profile/GameData.h"
#include "Home/ModeRouting.h"
#include "Night/GameController.h"
#include "engine/core/Log.h"

namespace Modes {

using Night::GameController;

bool ChallengeChain::Begin(const std::vector<int>& modes) {
    if (modes.empty()) {
        engine::Log::Error("ChallengeChain: no modes drawn; no chain starts");
        return false;
    }
    // All three statics must be set before RouteCurrent, which reads them through CurrentMode.
    GameController::listIdModeChallenge = modes;
    GameController::currentIndexModeChallenge = 0;
    GameController::isPlayChallenge = true;
    RouteCurrent();
    return true;
}

bool ChallengeChain::IsRunning() { return GameController::isPlayChallenge; }
int ChallengeChain::Index() { return GameController::currentIndexModeChallenge; }
int ChallengeChain::Length() { return int(GameController::listIdModeChallenge.size()); }
const std::vector<int>& ChallengeChain::ModesOf() { return GameController::listIdModeChallenge; }

int ChallengeChain::CurrentMode() {
    int i = Index();
    if (!IsRunning() || i < 0 || i >= Length()) return -1;
    return GameController::listIdModeChallenge[size_t(i)];
}

// For three modes this is true at index 2.
bool ChallengeChain::IsLastStep() { return Index() >= Length() - 1; }

bool ChallengeChain::Advance() {
    if (!IsRunning()) return false;
    GameController::currentIndexModeChallenge += 1;
    if (Index() < Length()) {
        RouteCurrent();
        return true;
    }
    // The index now equals the length, one past the last mode.
    End();
    return false;
}

// Only the flag drops; the list and index stay readable until the next Begin.
void ChallengeChain::End() { GameController::isPlayChallenge = false; }

void ChallengeChain::RouteCurrent() {
    int night = CurrentMode();
    if (night < 0 || !GameTool::GameData::IsInstanceValid()) {
        engine::Log::Error("ChallengeChain: no mode at step " + std::to_string(Index()) + "; the chain ends");
        End();
        return;
    }
    auto record = GameTool::GameData::Instance()->GetLevelPlayInfoData(night);
    if (record == nullptr) {
        engine::Log::Error("ChallengeChain: night " + std::to_string(night) + " has no record; the chain ends");
        End();
        return;
    }
    // The night number is cast straight to ModeGameType, so the two numberings must agree.
    GameTool::ModeRouting::Start(GameTool::ModeGameType(night), *record, false);
}

}  // namespace Modes
