#pragma once
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "Data/Types/ItemResourceType.h"
#include "GameTool/eData.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"

namespace GameTool {

class GameData;
struct GameDataSave;

// The purse's ledger: the one place where coins, diamonds, skins, pets and the other saved keys a
// reward or a purchase changes are decided. A decision (a payout, a purchase, a claim) lists its
// changes; Make() checks that every spend is covered, saves every key the decision changes as
// one, updates the live profile, and sends one "game_economy" event per currency change.
// Nothing else credits or spends: reward flights and counters only animate what the ledger
// already holds (a change flown to the counter leaves the shown counter to the flight).
//
// Durability. The profile stays one file per key. A decision that changes one key writes that
// key's file alone (an atomic replace: old or new, never half; when it fails the decision is not
// made). A decision that changes several keys first writes an intent record, then the keys, then
// deletes the record:
//   - File: "Wallet.intent" in the data folder (beside the key files; never a ".dat" name, so
//     no key is mistaken for it).
//   - Format: the compact JSON text {"decision": name, "keys": [{"key": eData name, "record":
//     the key file's record {"value": ...}}, ...], "count": number of keys}, scrambled like the
//     key files (XOR with the device key). It holds the new value of every key of the decision,
//     plus every key an earlier decision failed to write (see below).
//   - Replay: when the profile loads (after every key file is read), a record that descrambles
//     to valid JSON, whose "count" equals its number of entries and whose every entry names a
//     known key with a value of that key's form is complete: each value goes into the profile and
//     its key file is written again; the record is deleted once every key is written (else it is
//     kept and replayed again at the next start).
//   - Drop: a record that is not complete (torn, damaged, unknown keys) is logged and deleted;
//     the key files then hold the purse as before that decision (the keys are written only after
//     the whole record was).
//   - Failure while saving: when the record cannot be written, the decision is not made at all
//     (nothing changes, Make() answers false). Once it is written the decision stands: the live
//     profile changes even if a key file then fails; those keys stay "unsettled" and go into the
//     next decision's record (which replaces this one), so a half-written decision is never lost.
// Main thread only.
class Wallet {
public:
    using Place = Tollvar::Analytics::AnalyticID::LocationTracking;
    using Extras = Tollvar::Analytics::AnalyticMap;

    // Who moves the shown counter (GameData::CoinFake / DiamondFake) of a currency change: the
    // ledger at once, or a reward flight as its icons land (or leave, for a spend).
    enum class Shown { AtOnce, ByFlight };

    static constexpr const char* kIntentFile = "Wallet.intent";

    // One decision: build it, then Make() it.
    class Decision {
    public:
        explicit Decision(std::string name) : name_(std::move(name)) {}

        // Coins or diamonds gained (amount >= 0) and the economy event "earn" at `place`
        // (sent also for 0, when the caller asks for it by calling this).
        Decision& Credit(ItemResourceType type, int amount, Place place, Shown shown = Shown::AtOnce,
                         const Extras* extras = nullptr);
        // Coins or diamonds paid (amount >= 0) and the event "spend". The whole decision is
        // refused when the balance does not cover it or the amount is negative.
        Decision& Spend(ItemResourceType type, int amount, Place place, Shown shown = Shown::AtOnce,
                        const Extras* extras = nullptr);
        // The remote bonus diamonds every earned rewarded ad pays on top (GameRemote
        // .BonusDiamondRewardAds), shown at once, when above 0; nothing (and no event) otherwise.
        Decision& CreditAdBonus(Place place);
        // The amount CreditAdBonus pays (0 without the remote configuration).
        static int AdBonus();
        Decision& UnlockSkin(int id);
        Decision& SelectSkin(int id);
        Decision& UnlockPet(int id);
        Decision& SelectPet(int id);
        // The ads watched toward a skin or pet (the record of that id, appended when missing).
        Decision& SkinAdsProgress(int id, int watched);
        Decision& PetAdsProgress(int id, int watched);
        // Any other saved key the decision changes: `change` edits the record, `keys` names every
        // key it may touch (a key not named is not saved).
        Decision& Change(std::initializer_list<eData> keys, std::function<void(GameDataSave&)> change);

        const std::string& Name() const { return name_; }
        bool Empty() const { return steps_.empty() && money_.empty() && !refused_; }

    private:
        friend class Wallet;
        struct Money {
            ItemResourceType type;
            int amount;  // negative for a spend
            Place place;
            Shown shown;
            Extras extras;
        };
        std::string name_;
        std::vector<std::function<void(GameDataSave&)>> steps_;
        std::set<eData> keys_;
        std::vector<Money> money_;
        bool refused_ = false;
    };

    // Makes the decision on the live profile. False (logged) when there is no profile, a spend is
    // not covered or negative, a currency other than coins and diamonds is named, or nothing could be saved.
    static bool Make(const Decision& decision);
    // An earned rewarded ad's bonus diamonds alone (Decision::CreditAdBonus) as one decision;
    // true when there was nothing to pay or it was made.
    static bool PayAdBonus(Place place);

    bool Commit(GameData& profile, const Decision& decision);
    // Replays or drops the intent record left by a stopped or failed save (see above).
    void Recover(GameData& profile);
    // Deletes the intent record and forgets unsettled keys (the profile is being cleared).
    void Forget();

    // A demo scene's purse: decisions are reported as made and the shown counters move, but the
    // profile (saved or in memory) does not change and no economy event is sent. Set by DemoPurse for the life of a demo scene.
    void SetDemo(bool demo) { demo_ = demo; }
    bool IsDemo() const { return demo_; }
    // Keys written by the intent record but not yet in their files.
    const std::set<eData>& Unsettled() const { return unsettled_; }

    static std::string IntentPath();

private:
    // The shown counters of the changes no flight animates, then UpdateData.
    static void ShowAtOnce(GameData& profile, const Decision& decision);
    bool WriteKeys(const GameDataSave& next, const std::set<eData>& keys, std::set<eData>& failed);

    std::set<eData> unsettled_;
    bool demo_ = false;
};

}  // namespace GameTool
