#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Data/Profile/Wallet.h"
#include "Data/Types/ItemResourceType.h"
#include "Data/Profile/LevelPlayInfoData.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"
#include "Services/GameRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Night {

// What the result popups of a night share: the bonus diamonds of an earned ad, bounds-checked
// reads of the remote reward lists, the night's statistics record and the analytics extras of
// the night. The popups' payouts are ledger decisions (GameTool::Wallet), shown by RewardFlight.
class ResultRewards {
public:
    using Done = std::function<void()>;
    using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;

    using Earned = std::function<void(GameTool::Wallet::Decision)>;


    // values[index]; past the end the last entry, for an empty list `fallback`; never below 0.
    // A short list is logged once per read with `what`.
    static int Entry(const std::vector<int>& values, int index, int fallback, const char* what);
    // The live GameRemote record (the defaults when the remote configuration is missing).
    static Tollvar::FirebaseService::GameRemote Remote();

    // The night being played as its saved number: a mode scene's own, else the night's.
    static int Night();
    // The analytics level of the play: a mode scene's own, else the night's number.
    static int Level();
    // The night's statistics record, as the popups find it (through the map table's row index);
    // null without a profile.
    static std::shared_ptr<GameTool::LevelPlayInfoData> NightRecord();
    static void SaveRecord(const std::shared_ptr<GameTool::LevelPlayInfoData>& record);
    // The night's mode text under "challenge_mode" (or "mode" inside a challenge chain).
    static Tollvar::Analytics::AnalyticMap ModeExtras();
    // "game_end" of the night with the extra state (win or lose) after the mode text.
    static void TrackGameEnd(Tollvar::Analytics::AnalyticID::GamePlayState state);

    // A rewarded ad at `place` through the services facade; `answer` gets whether it was earned
    // (false at once without the facade).
    static void ShowReward(LocationTracking place, std::function<void(bool)> answer);
    // A rewarded ad asked for behind a popup's click blocker: `pending` (a field of `owner`) is
    // true and the blocker shown until the answer; not earned, the blocker hides again; earned,
    // `earned` runs (the blocker stays: the popup is closing). It gets the ledger decision holding the ad's bonus diamonds
    // (credited at `bonusPlace`): it adds what the ad pays and makes it. Nothing runs once
    // `owner` is gone.
    static void RewardBehindBlocker(const engine::Ref<engine::Object>& owner, bool& pending,
                                    const engine::Ref<engine::GameObject>& blocker, LocationTracking place,
                                    LocationTracking bonusPlace, Earned earned);
    // An interstitial at `place`; `then` runs when the attempt ends, whatever its outcome (at once
    // without the facade).
    static void ShowInterstitial(LocationTracking place, Done then);

    // Shows the night controller's world-space canvas again (the lose sequence hid it).
    static void ShowCanvasScreenSpace();
    // Back to the home scene behind the curtain.
    static void LoadHome();
};

}  // namespace Night
