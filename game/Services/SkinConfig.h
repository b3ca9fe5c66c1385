/*
 * Holds the skin shop's lists and one price as plain data, which the JSON codec reads and writes
 * through the table of fields at the end. Members the JSON leaves out keep the values set here:
 * empty lists and a zero price.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "SkinConfig": the skin shop: skins on sale, random pages and prices.
struct SkinConfig {
    static constexpr const char* kKey = "SkinConfig";

    std::vector<int> ListTotalSkin;
    std::vector<int> ListSkinRandompage1;
    std::vector<int> ListSkinRandompage2;
    std::vector<int> ListSkinRandompage3;
    // The spelling is also the member's name in the JSON. Changing the string in the table alone
    // would make records that use the old name read as an empty list.
    std::vector<int> ListPirceRandom;
    std::vector<int> ListPriceRandomDiamond;
    std::vector<int> SkinProgress;
    int DiamondUnlockSkin = 0;

    bool operator==(const SkinConfig&) const = default;

    // A new member needs a row here too: without one it is compared by == but neither read nor
    // written.
    static constexpr auto JsonFields() {
        using R = SkinConfig;
        using engine::Field;
        return std::make_tuple(Field("ListTotalSkin", &R::ListTotalSkin),
                               Field("ListSkinRandompage1", &R::ListSkinRandompage1),
                               Field("ListSkinRandompage2", &R::ListSkinRandompage2),
                               Field("ListSkinRandompage3", &R::ListSkinRandompage3),
                               Field("ListPirceRandom", &R::ListPirceRandom),
                               Field("ListPriceRandomDiamond", &R::ListPriceRandomDiamond),
                               Field("SkinProgress", &R::SkinProgress),
                               Field("DiamondUnlockSkin", &R::DiamondUnlockSkin));
    }
};

}  // namespace Tollvar::FirebaseService
