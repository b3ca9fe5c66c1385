/*
 * Carries three whole-number amounts as a plain value, each 0 until a decoded record sets it.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "ChallengeRemote": the challenge chain: entry price and prize.
struct ChallengeRemote {
    // Names the whole record; the keys inside it are given in JsonFields.
    static constexpr const char* kKey = "ChallengeRemote";

    int DiamondSpendChallenge = 0;
    int DiamondReward = 0;
    int CoinReward = 0;

    bool operator==(const ChallengeRemote&) const = default;

    // The key strings are separate from the member names, so renaming a member leaves its key
    // unchanged.
    static constexpr auto JsonFields() {
        using R = ChallengeRemote;
        using engine::Field;
        return std::make_tuple(Field("DiamondSpendChallenge", &R::DiamondSpendChallenge),
                               Field("DiamondReward", &R::DiamondReward), Field("CoinReward", &R::CoinReward));
    }
};

}  // namespace Tollvar::FirebaseService
