/*
 * Records for the promoted-application list, tied to JSON through JsonFields, so one description
 * serves both to parse the remote text and to dump the default list.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar {

// One promoted application, as the remote "moregameInfor" list gives it.
struct MoregameInfor {
    std::string GameName;
    std::string IconLink;
    std::string GameLink;
    std::string FullLink;
    std::string FullPortraitLink;
    // When not empty, a tap in the icon row uses this in place of GameLink.
    std::string AdjustLink;
    // Selects the full-screen picture to fetch: FullPortraitLink when true, FullLink when false.
    bool Portrait = false;
    // The first entry in list order with this set becomes the featured one.
    bool Feature = false;

    bool operator==(const MoregameInfor&) const = default;

    static constexpr auto JsonFields() {
        using R = MoregameInfor;
        using engine::Field;
        return std::make_tuple(Field("GameName", &R::GameName), Field("IconLink", &R::IconLink),
                               Field("GameLink", &R::GameLink), Field("FullLink", &R::FullLink),
                               Field("FullPortraitLink", &R::FullPortraitLink), Field("AdjustLink", &R::AdjustLink),
                               Field("Portrait", &R::Portrait), Field("Feature", &R::Feature));
    }
};

struct MoregameInfors {
    std::vector<MoregameInfor> Moregames;

    static constexpr auto JsonFields() { return std::make_tuple(engine::Field("Moregames", &MoregameInfors::Moregames)); }
};

}  // namespace Tollvar
