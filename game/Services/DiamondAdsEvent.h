/*
 * Carries the two integers of the event and their JSON names; both start at 0 until a record is
 * read. A new member needs its own entry in JsonFields, or the codec is not told of it.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "DiamondAdsEvent": the timed diamonds-for-ads event.
struct DiamondAdsEvent {
    static constexpr const char* kKey = "DiamondAdsEvent";

    int TimeCountdownDiamondAdsEvent = 0;
    int DiamondAdsEventValue = 0;

    bool operator==(const DiamondAdsEvent&) const = default;

    static constexpr auto JsonFields() {
        using R = DiamondAdsEvent;
        using engine::Field;
        return std::make_tuple(Field("TimeCountdownDiamondAdsEvent", &R::TimeCountdownDiamondAdsEvent),
                               Field("DiamondAdsEventValue", &R::DiamondAdsEventValue));
    }
};

}  // namespace Tollvar::FirebaseService
