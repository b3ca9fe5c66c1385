#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "Services/BoosterBattleConfig.h"
#include "Services/BoosterNormalConfig.h"
#include "Services/ChallengeRemote.h"
#include "Services/DailyRewardConfig.h"
#include "Services/DataConfig.h"
#include "Services/DiamondAdsEvent.h"
#include "Services/GamePlayConfig.h"
#include "Services/GameRemote.h"
#include "Services/LotteryConfig.h"
#include "Services/ModeRunTopDown.h"
#include "Services/PersonalConfig.h"
#include "Services/PetConfig.h"
#include "Services/RemoteRecordSlot.h"
#include "Services/SelectModeConfig.h"
#include "Services/SkinConfig.h"
#include "Services/SpinConfig.h"
#include "engine/json/ContentReader.h"
#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Every typed remote record, in the order the keys are registered and read.
class RemoteRecords {
public:
    using Slots = std::tuple<RemoteRecordSlot<GameRemote>, RemoteRecordSlot<SpinConfig>,
                             RemoteRecordSlot<LotteryConfig>, RemoteRecordSlot<DailyRewardConfig>,
                             RemoteRecordSlot<PersonalConfig>, RemoteRecordSlot<SkinConfig>,
                             RemoteRecordSlot<SelectModeConfig>, RemoteRecordSlot<DataConfig>,
                             RemoteRecordSlot<GamePlayConfig>, RemoteRecordSlot<BoosterBattleConfig>,
                             RemoteRecordSlot<BoosterNormalConfig>, RemoteRecordSlot<ModeRunTopDown>,
                             RemoteRecordSlot<PetConfig>, RemoteRecordSlot<DiamondAdsEvent>,
                             RemoteRecordSlot<ChallengeRemote>>;

    // Defaults from the authored content file (a JSON object of records by key). A record that
    // is missing or malformed there is logged with the file, key and member and starts empty.
    static std::unique_ptr<RemoteRecords> FromContent(const std::string& file);
    // Defaults from a JSON object of records by key (the content file's text).
    static std::unique_ptr<RemoteRecords> FromText(const std::string& text, const std::string& origin);

    template <class T>
    std::shared_ptr<const T> Get() const {
        return std::get<RemoteRecordSlot<T>>(slots_).Get();
    }
    template <class T>
    RemoteRecordSlot<T>& Slot() {
        return std::get<RemoteRecordSlot<T>>(slots_);
    }

    // Calls fn(slot) for every record in key order.
    template <class F>
    void ForEach(F&& fn) {
        std::apply([&](auto&... slot) { (fn(slot), ...); }, slots_);
    }
    template <class F>
    void ForEach(F&& fn) const {
        std::apply([&](const auto&... slot) { (fn(slot), ...); }, slots_);
    }

    // Key -> compact JSON text of the default record.
    std::map<std::string, std::string> DefaultTexts() const;
    // Every live record as JSON, by key.
    engine::JsonCodec::Json LiveJson() const;

private:
    template <class... T>
    explicit RemoteRecords(std::shared_ptr<const T>... defaults) : slots_(std::move(defaults)...) {}
    template <class Tuple, size_t... I>
    static std::unique_ptr<RemoteRecords> Build(const engine::ContentReader& file, std::index_sequence<I...>);

    Slots slots_;
};

}  // namespace Tollvar::FirebaseService
