/*
 * Gives the result popups one route to remote values, statistics, analytics and ads. Night, Level
 * and ModeExtras ask PlayModeView first and fall back to GameController, so callers need not know
 * which kind of scene is running. The ad helpers turn an absent services facade into an immediate
 * answer, so a popup waiting on one is not left hanging. The class keeps no state of its own;
 * pending flags belong to the popups.
 */
#include "Night/Popups/ResultRewards.h"

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Night {

using GameTool::GameData;
using GameTool::ItemResourceType;
using GameTool::Wallet;
using Tollvar::Analytics::TrackingManager;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

int ResultRewards::Entry(const std::vector<int>& values, int index, int fallback, const char* what) {
    int value = fallback;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index >= 0 && size_t(index) < values.size()) {
        value = values[size_t(index)];
    } else {
        // With {10, 20, 30}, index 5 gives 30 and so does index -1; only an empty list leaves the
        // fallback in place.
        if (!values.empty()) value = values.back();
        engine::Log::Warning(std::string("ResultRewards: remote ") + what + " has no entry " + std::to_string(index) +
                             " (" + std::to_string(values.size()) + " entries); using " + std::to_string(value));
    }
    // The clamp covers the fallback as well as the list's values.
    return std::max(value, 0);
}

// Returns a copy, so a caller can't change the live record through it.
Tollvar::FirebaseService::GameRemote ResultRewards::Remote() {
    using Tollvar::FirebaseService::FirebaseRemote;
    if (FirebaseRemote::IsInstanceValid())
        if (auto remote = FirebaseRemote::Instance()->GetGameRemote()) return *remote;
    return {};
}

int ResultRewards::Night() {
    if (auto mode = PlayModeView::Current()) return mode->night;
    return GameController::Rules().ModeIndex();
}

int ResultRewards::Level() {
    if (auto mode = PlayModeView::Current(); mode != nullptr && mode->level) return mode->level();
    return GameController::Rules().ModeIndex();
}

std::shared_ptr<GameTool::LevelPlayInfoData> ResultRewards::NightRecord() {
    if (!GameData::IsInstanceValid()) return nullptr;
    auto data = GameData::Instance();
    // A negative row index is raised to 0, which selects the first record.
    int index = data->mapModeResourceData.IndexOfMapWithNight(Night());
    return data->GetLevelPlayInfoData(std::max(index, 0));
}

void ResultRewards::SaveRecord(const std::shared_ptr<GameTool::LevelPlayInfoData>& record) {
    // Takes null quietly, so the result of NightRecord can be passed back without a profile check.
    if (record != nullptr && GameData::IsInstanceValid()) GameData::Instance()->SetLevelPlayInfoData(*record);
}

Tollvar::Analytics::AnalyticMap ResultRewards::ModeExtras() {
    if (auto mode = PlayModeView::Current(); mode != nullptr && mode->modeExtras) return mode->modeExtras();
    return GameController::ModeParameter();
}

void ResultRewards::TrackGameEnd(AnalyticID::GamePlayState state) {
    if (!TrackingManager::IsInstanceValid()) return;
    auto extras = ModeExtras();
    // Appended last, after whatever the mode supplied.
    extras.emplace_back("state", Tollvar::Analytics::EnumValue(state));
    TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_end, Level(), &extras);
}

void ResultRewards::ShowReward(LocationTracking place, std::function<void(bool)> answer) {
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->ShowReward(std::move(answer), place);
    else if (answer) answer(false);
}

void ResultRewards::RewardBehindBlocker(const engine::Ref<engine::Object>& owner, bool& pending,
                                        const engine::Ref<engine::GameObject>& blocker, LocationTracking place,
                                        LocationTracking bonusPlace, Earned earned) {
    // The flag and the blocker are set before the request, because ShowReward may answer at once;
    // set afterwards, they would stay on after that answer.
    pending = true;
    if (blocker != nullptr) blocker->SetActive(true);
    // A raw pointer doesn't keep the owner alive, which is why the callback tests owner before
    // writing through it.
    bool* flag = &pending;  // a field of owner: touched only while owner lives
    ShowReward(place, [owner, flag, blocker, bonusPlace, earned = std::move(earned)](bool ok) {
        if (owner == nullptr) return;
        *flag = false;
        if (!ok) {
            if (blocker != nullptr) blocker->SetActive(false);
            return;
        }
        Wallet::Decision decision("rewarded ad");
        decision.CreditAdBonus(bonusPlace);
        // The callback takes over the decision and must make it; without a callback, a decision
        // that holds something is made here.
        if (earned) earned(std::move(decision));
        else if (!decision.Empty()) Wallet::Make(decision);
    });
}

void ResultRewards::ShowInterstitial(LocationTracking place, Done then) {
    if (!Tollvar::API::IsInstanceValid()) {
        if (then) then();
        return;
    }
    // The result is dropped, so the next step runs whether or not the ad was shown.
    Tollvar::API::Instance()->ShowFull([then = std::move(then)](bool) {
        if (then) then();
    }, place);
}

void ResultRewards::ShowCanvasScreenSpace() {
    if (!GameController::IsInstanceValid()) return;
    auto game = GameController::Instance();
    if (game->canvasScreenSpace != nullptr) game->canvasScreenSpace->SetActive(true);
}

void ResultRewards::LoadHome() {
    if (GameTool::SceneLoadManager::IsInstanceValid()) GameTool::SceneLoadManager::Instance()->LoadSceneHome();
    else engine::Log::Error("ResultRewards: no scene loader to go home");
}

}  // namespace Night
