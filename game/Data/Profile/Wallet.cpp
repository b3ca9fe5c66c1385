/*
 * Turns a built decision into a saved change of the profile. The builder methods only queue signed
 * amounts, edits and the keys they touch; Commit then runs them on a detached copy, writes the
 * affected keys, and only after that moves the values into the live profile, the shown counters
 * and analytics. When several keys are involved, an intent record is written before the key files,
 * and Recover replays it at a later load if it is still there. Both paths share the same record
 * format, WriteKeys and unsettled_, the set of keys whose files lag behind the live profile.
 */
#include "engine/json/BoundedJson.h"
#include "Data/Profile/Wallet.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "Data/Profile/GameData.h"
#include "Data/Profile/GameDataSave.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Save/SaveFile.h"
#include "GameTool/Save/SaveUtility.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"

namespace GameTool {
namespace {

using Json = engine::JsonCodec::Json;

// Calls fn(key, liveField, nextField) for every key, in key order.
template <class F>
void ForEachKeyPair(GameDataSave& live, GameDataSave& next, F&& fn) {
// Each field has its own type, so fn has to be a generic callable; one macro row expands to one
// call with the same member of both structs.
#define NC_WALLET_PAIR(name, ...) fn(eData::name, live.name, next.name);
    NC_PROFILE_KEYS(NC_WALLET_PAIR)
#undef NC_WALLET_PAIR
}

// Tells the helpers below at compile time which fields hold shared records; all other fields are
// plain values that a copy already separates.
template <class T>
struct IsRecordList : std::false_type {};
template <class R>
struct IsRecordList<RecordList<R>> : std::true_type {};

// A record list of its own, so that a decision's changes stay off the live records until it is made.
template <class T>
void Detach(T& field) {
    // Copying a list copies only its shared pointers, so an edit through the copy would reach the
    // live records. Each non-null record is cloned; null entries stay null.
    if constexpr (IsRecordList<T>::value)
        for (auto& record : field)
            if (record) record = std::make_shared<typename T::value_type::element_type>(*record);
}

// The decided value into the live field. Records already handed out stay the profile's own: their
// fields take the new values in place.
template <class T>
void Adopt(T& live, T& next) {
    if constexpr (IsRecordList<T>::value) {
        // Records are paired by position, not by id. With live [A, B] and next [A2, B2, C2], A and
        // B take the new values and the list ends as [A, B, C2]. A change that reordered a list
        // would therefore give a held record another record's values.
        for (size_t i = 0; i < next.size() && i < live.size(); ++i)
            if (live[i] && next[i]) {
                *live[i] = *next[i];
                // Puts the original object back into the list about to be moved, so pointers held
                // elsewhere still refer to the profile's record.
                next[i] = live[i];
            }
    }
    live = std::move(next);
}

// Key files and intent entries are both built here, which is why Recover can decode an entry with
// the same SaveUtility form.
template <class T>
Json RecordOf(const T& value) {
    SaveUtility<T> utility;
    utility.value = value;
    return engine::JsonCodec::Write(utility);
}

const char* CurrencyName(ItemResourceType type) { return type == ItemResourceType::Diamond ? "Diamond" : "Coin"; }

// Null for any other resource type; Commit turns that into a refusal before anything is written.
int* BalanceOf(GameDataSave& data, ItemResourceType type) {
    if (type == ItemResourceType::Coin) return &data.Coin;
    if (type == ItemResourceType::Diamond) return &data.Diamond;
    return nullptr;
}

// Used in both directions: Commit scrambles the record with it and Recover gets the text back with
// the same call, so Scramble has to remain its own inverse.
std::string Scrambled(const std::string& text) {
    SaveFile::Bytes bytes(text.begin(), text.end());
    SaveFile::Scramble(bytes);
    return std::string(bytes.begin(), bytes.end());
}

template <class Vector, class T>
bool AddOnce(Vector& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}

}  // namespace

// ---- building a decision ----

Wallet::Decision& Wallet::Decision::Credit(ItemResourceType type, int amount, Place place, Shown shown,
                                           const Extras* extras) {
    // Only this credit is dropped; the rest of the decision still stands, unlike a negative spend.
    // Zero passes and is recorded like any other amount.
    if (amount < 0) {
        engine::Log::Error("Wallet: " + name_ + " credits a negative amount " + std::to_string(amount) + "; ignored");
        return *this;
    }
    // The extras are copied, so the caller's map need not outlive this call.
    money_.push_back({type, amount, place, shown, extras ? *extras : Extras{}});
    // Any type but Diamond is filed under Coin here. That has no effect for an unsupported type,
    // because Commit refuses the decision before it uses the keys.
    keys_.insert(type == ItemResourceType::Diamond ? eData::Diamond : eData::Coin);
    return *this;
}

Wallet::Decision& Wallet::Decision::Spend(ItemResourceType type, int amount, Place place, Shown shown,
                                          const Extras* extras) {
    if (amount < 0) {
        // A negative price would turn a purchase into a credit: the whole decision is refused.
        engine::Log::Error("Wallet: " + name_ + " spends a negative amount " + std::to_string(amount) +
                           "; the decision is refused");
        // The flag is not reset by later builder calls, and Commit tests it first.
        refused_ = true;
        return *this;
    }
    // Spends are stored negated so that Commit can add every entry alike: a price of 30 becomes
    // -30. The check above rules out INT_MIN, whose negation would overflow.
    money_.push_back({type, -amount, place, shown, extras ? *extras : Extras{}});
    keys_.insert(type == ItemResourceType::Diamond ? eData::Diamond : eData::Coin);
    return *this;
}

int Wallet::Decision::AdBonus() {
    using Tollvar::FirebaseService::FirebaseRemote;
    if (!FirebaseRemote::IsInstanceValid()) return 0;
    auto remote = FirebaseRemote::Instance()->GetGameRemote();
    return remote ? remote->BonusDiamondRewardAds : 0;
}

// A bonus of zero or less adds no money entry, so a decision made of this alone stays Empty, which
// PayAdBonus relies on.
Wallet::Decision& Wallet::Decision::CreditAdBonus(Place place) {
    int bonus = AdBonus();
    return bonus > 0 ? Credit(ItemResourceType::Diamond, bonus, place) : *this;
}

// The edit is queued and runs in Commit on the copy. An id already in the list is not added twice,
// though its key is still saved.
Wallet::Decision& Wallet::Decision::UnlockSkin(int id) {
    return Change({eData::ListSkinUnlockedID}, [id](GameDataSave& d) { AddOnce(d.ListSkinUnlockedID, id); });
}

Wallet::Decision& Wallet::Decision::SelectSkin(int id) {
    return Change({eData::SkinSelectedID}, [id](GameDataSave& d) { d.SkinSelectedID = id; });
}

Wallet::Decision& Wallet::Decision::UnlockPet(int id) {
    return Change({eData::ListPetUnlocked}, [id](GameDataSave& d) { AddOnce(d.ListPetUnlocked, id); });
}

Wallet::Decision& Wallet::Decision::SelectPet(int id) {
    return Change({eData::PetIdSelected}, [id](GameDataSave& d) { d.PetIdSelected = id; });
}

namespace {
// Sets the total instead of adding to it: a record at 2 given 3 ends at 3. Editing the record in
// place is fine because Commit has already cloned the list.
void SetProgress(RecordList<GameTool::SkinAdsProgress>& list, int id, int watched) {
    for (auto& record : list)
        if (record && record->id == id) {
            record->currentProgress = watched;
            return;
        }
    list.push_back(std::make_shared<GameTool::SkinAdsProgress>(id, watched));
}
}  // namespace

Wallet::Decision& Wallet::Decision::SkinAdsProgress(int id, int watched) {
    return Change({eData::ListSkinAdsProgressData},
                  [id, watched](GameDataSave& d) { SetProgress(d.ListSkinAdsProgressData, id, watched); });
}

Wallet::Decision& Wallet::Decision::PetAdsProgress(int id, int watched) {
    return Change({eData::ListPetAdsProgressData},
                  [id, watched](GameDataSave& d) { SetProgress(d.ListPetAdsProgressData, id, watched); });
}

// Keys gather in a set, so several changes to one key lead to a single write of its final value.
Wallet::Decision& Wallet::Decision::Change(std::initializer_list<eData> keys, std::function<void(GameDataSave&)> change) {
    keys_.insert(keys.begin(), keys.end());
    if (change) steps_.push_back(std::move(change));
    return *this;
}

// ---- making it ----

std::string Wallet::IntentPath() { return engine::DataFolder::File(kIntentFile); }

bool Wallet::Make(const Decision& decision) {
    if (!GameData::IsInstanceValid()) {
        engine::Log::Error("Wallet: no profile; " + decision.Name() + " is not made");
        return false;
    }
    auto profile = GameData::Instance();
    return profile->wallet.Commit(*profile, decision);
}

bool Wallet::PayAdBonus(Place place) {
    Decision bonus("ad bonus");
    // With nothing to pay, the test for Empty answers true without calling Make, so no profile is
    // needed in that case.
    return bonus.CreditAdBonus(place).Empty() || Make(bonus);
}

// Every return of false comes before the live profile is touched, so a caller can treat false as
// "nothing happened" in memory.
bool Wallet::Commit(GameData& profile, const Decision& decision) {
    if (decision.refused_) {
        engine::Log::Warning("Wallet: " + decision.Name() + " was refused while it was built; nothing changes");
        return false;
    }
    GameDataSave next = profile.Data;
    GameDataSave::ForEachKey(next, [](eData, auto& field) { Detach(field); });
    // Entries apply in the order they were added, and each spend must be covered at its turn. From
    // 40 coins, a credit of 50 and then a spend of 80 gives 90, then 10; the reverse order fails
    // at 40 - 80 = -40.
    for (const auto& money : decision.money_) {
        int* balance = BalanceOf(next, money.type);
        if (balance == nullptr) {
            engine::Log::Error("Wallet: " + decision.Name() + " names a currency that is neither coins nor diamonds");
            return false;
        }
        // Summed in 64 bits so that the limit can be tested without int overflow: 2147483600 + 100
        // gives 2147483700, which is then cut to 2147483647.
        int64_t sum = int64_t(*balance) + money.amount;
        if (money.amount < 0 && sum < 0) {
            engine::Log::Warning("Wallet: " + decision.Name() + " needs " + std::to_string(-money.amount) + " " +
                                 CurrencyName(money.type) + " but the balance is " + std::to_string(*balance) +
                                 "; nothing changes");
            return false;
        }
        if (sum > INT_MAX) engine::Log::Warning(std::string("Wallet: the ") + CurrencyName(money.type) + " balance stops at its limit");
        *balance = int(std::min<int64_t>(sum, INT_MAX));
    }
    // Steps run after the money, so they see the new balances. They also run in a demo scene, but
    // there the copy is thrown away.
    for (const auto& step : decision.steps_) step(next);

    // Placed after the balance checks, so an uncovered spend fails in a demo too. The real balance
    // never moves here: with 100 coins, two demo spends of 80 both pass.
    if (demo_) {
        engine::Log::Info("Wallet: " + decision.Name() + " in a demo scene; only the shown counters move");
        ShowAtOnce(profile, decision);
        return true;
    }
    {
        std::set<eData> keys = decision.keys_;
        // Keys still waiting from an earlier decision are saved along with this one. Their values
        // are already live, so the copy holds them.
        keys.insert(unsettled_.begin(), unsettled_.end());
        // With nothing unsettled, a credit and a spend of coins share one key and write one file,
        // while a spend of diamonds plus a skin unlock touches two keys and needs the record.
        bool journal = keys.size() > 1;
        if (journal) {
            Json entries = Json::array();
            ForEachKeyPair(profile.Data, next, [&](eData key, auto&, auto& field) {
                if (keys.count(key)) entries.push_back(Json{{"key", engine::EnumName(key)}, {"record", RecordOf(field)}});
            });
            // The count repeats the number of entries so that Recover can recognise a record whose
            // parts do not agree.
            Json intent{{"decision", decision.Name()}, {"keys", entries}, {"count", entries.size()}};
            std::string error;
            if (!engine::FileIO::WriteAtomic(IntentPath(), Scrambled(engine::JsonCodec::Dump(intent)), &error)) {
                engine::Log::Error("Wallet: " + decision.Name() + " cannot be saved (" + error + "); nothing changes");
                SaveFile::ToastSaveFailure();
                return false;
            }
        }
        std::set<eData> failed;
        bool written = WriteKeys(next, keys, failed);
        // Without a record, the single key file was the only place to save the decision, so its
        // failure cancels the whole decision.
        if (!journal && !written) {
            engine::Log::Error("Wallet: " + decision.Name() + " cannot be saved; nothing changes");
            return false;
        }
        // Replaces the old set instead of adding to it: the earlier unsettled keys were part of
        // this write, so those now written drop out.
        unsettled_ = failed;
        // If a key failed, the record has to stay, since it is the only copy on disk of that key's
        // new value.
        if (journal && written) {
            std::string error;
            if (engine::FileIO::Exists(IntentPath()) && !engine::FileIO::Delete(IntentPath(), &error))
                engine::Log::Warning("Wallet: the intent record of " + decision.Name() + " stays (" + error +
                                     "); it is replayed at the next start");
        }
        if (!failed.empty())
            engine::Log::Error("Wallet: " + decision.Name() + " is kept by its intent record; " +
                               std::to_string(failed.size()) + " key file(s) are written again with the next decision "
                               "or at the next start");
    }

    // The live profile takes the decision: the saved keys, then the shown counters of changes no
    // flight animates.
    const std::set<eData>& keys = decision.keys_;
    // Only the keys the decision named are taken over, so an edit a step made to an unnamed field
    // is lost here.
    ForEachKeyPair(profile.Data, next, [&](eData key, auto& live, auto& field) {
        if (keys.count(key)) Adopt(live, field);
    });
    ShowAtOnce(profile, decision);

    using Tollvar::Analytics::TrackingManager;
    namespace AID = Tollvar::Analytics::AnalyticID;
    // Events go out only once the decision stands, one per money entry and with a positive amount:
    // a stored -30 is reported as a spend of 30.
    if (TrackingManager::IsInstanceValid())
        for (const auto& money : decision.money_)
            TrackingManager::Instance()->TrackGameEconomy(
                CurrencyName(money.type), money.amount < 0 ? -money.amount : money.amount,
                money.amount < 0 ? AID::GameEconomyState::spend : AID::GameEconomyState::earn, money.place,
                money.extras.empty() ? nullptr : &money.extras);
    return true;
}

void Wallet::ShowAtOnce(GameData& profile, const Decision& decision) {
    for (const auto& money : decision.money_) {
        if (money.shown != Shown::AtOnce) continue;
        int& counter = money.type == ItemResourceType::Diamond ? profile.DiamondFake : profile.CoinFake;
        // Clamped at both ends because the shown counter can differ from the real balance, so the
        // balance check does not bound it.
        counter = int(std::clamp<int64_t>(int64_t(counter) + money.amount, INT_MIN, INT_MAX));
    }
    // Posted even when every entry is left to a flight and no counter moved here.
    if (!decision.money_.empty()) PostEvent(&profile, EventID::UpdateData);
}

// The failed set must arrive empty, since any entry in it stops all writes. If the second of three
// keys fails, the second and third are both returned as failed.
bool Wallet::WriteKeys(const GameDataSave& next, const std::set<eData>& keys, std::set<eData>& failed) {
    GameDataSave::ForEachKey(next, [&](eData key, const auto& field) {
        if (!keys.count(key)) return;
        // Once one write failed the disk is not trusted for the rest: they wait for the replay.
        if (!failed.empty() || !SaveFile::Write(key, RecordOf(field))) failed.insert(key);
    });
    return failed.empty();
}

// ---- the next start ----

void Wallet::Recover(GameData& profile) {
    std::string path = IntentPath();
    // Only a missing entry ends the work here; one that exists but cannot be read goes on to be
    // logged and dropped below.
    if (engine::FileIO::Kind(path) == engine::FileIO::EntryKind::Missing) return;
    std::string error, problem, name = "?";
    auto bytes = engine::FileIO::ReadAll(path, &error, SaveFile::kMaxFileBytes);
    // Entries are decoded into a detached copy, so a bad one late in the record leaves the live
    // profile untouched.
    GameDataSave next = profile.Data;
    GameDataSave::ForEachKey(next, [](eData, auto& field) { Detach(field); });
    std::set<eData> keys;
    if (!bytes) {
        problem = "cannot be read (" + error + ")";
    } else {
        Json intent = engine::BoundedJson::ParseOrDiscarded(Scrambled(*bytes));
        // The order matters: each lookup relies on the checks before it. Requiring an unsigned
        // count keeps a negative number out of the size_t conversion, and a count of 3 beside 2
        // entries is refused.
        if (intent.is_discarded() || !intent.is_object() || !intent.contains("keys") || !intent["keys"].is_array() ||
            !intent.contains("count") || !intent["count"].is_number_unsigned() ||
            intent["count"].get<size_t>() != intent["keys"].size()) {
            problem = "is torn";
        } else {
            if (intent.contains("decision") && intent["decision"].is_string()) name = intent["decision"].get<std::string>();
            for (const auto& entry : intent["keys"]) {
                if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() || !entry.contains("record")) {
                    problem = "holds an entry without a key";
                    break;
                }
                std::string keyName = entry["key"].get<std::string>();
                bool known = false;
                // The name has to be matched inside the callback because the field's type, which
                // selects the decoder, is known only there. The flag makes the remaining calls do
                // nothing after a match.
                GameDataSave::ForEachKey(next, [&](eData key, auto& field) {
                    if (known || engine::EnumName(key) != keyName) return;
                    known = true;
                    std::string why;
                    if (SaveUtility<std::remove_cvref_t<decltype(field)>>::DecodeJson(entry["record"], field, why))
                        keys.insert(key);
                    else
                        problem = "holds a value of the wrong form for " + keyName + " (" + why + ")";
                });
                if (!known) problem = "names an unknown key " + keyName;
                // One bad entry rejects the whole record, as applying only some of its keys would
                // split the decision.
                if (!problem.empty()) break;
            }
        }
    }
    if (!problem.empty()) {
        engine::Log::Warning("Wallet: the intent record " + std::string(kIntentFile) + " " + problem +
                             "; it is dropped and the purse stays as its key files hold it");
        engine::FileIO::Delete(path);
        return;
    }
    ForEachKeyPair(profile.Data, next, [&](eData key, auto& live, auto& field) {
        if (keys.count(key)) Adopt(live, field);
    });
    std::set<eData> failed;
    // Writes from the live profile, not from the copy, because Adopt has moved the copy's fields
    // away. A record with no entries succeeds trivially and is deleted.
    if (WriteKeys(profile.Data, keys, failed)) {
        engine::FileIO::Delete(path);
        engine::Log::Info("Wallet: the interrupted decision " + name + " is completed (" + std::to_string(keys.size()) +
                          " keys)");
    } else {
        // Hands the unwritten keys to the next Commit, which saves them along with its own.
        unsettled_ = failed;
        engine::Log::Error("Wallet: the interrupted decision " + name + " is applied but " +
                           std::to_string(failed.size()) + " key file(s) cannot be written; its record stays");
    }
}

// Both parts are needed: a record left behind would bring old values back at the next Recover, and
// remembered keys would be added to the next decision's save.
void Wallet::Forget() {
    unsettled_.clear();
    if (engine::FileIO::Exists(IntentPath())) engine::FileIO::Delete(IntentPath());
}

}  // namespace GameTool
