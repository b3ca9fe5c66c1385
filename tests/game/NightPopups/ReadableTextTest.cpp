#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "GameTool/Screens/ToastMgr.h"
#include "Home/HomeMenu.h"
#include "NightPopupFixture.h"
#include "support/TextAudit.h"
#include "support/UiRects.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using GameTool::eUIName;

namespace {

// Every text a player meets, at the smallest size the look allows: each night's HUD and world
// (crew names, the alive panel's counts), every screen of the table shown over a night, and the
// home screen with its cards' lock captions. The same walk finds every sprite shown that
// sprites.json lacks: the names the code sets, beyond those the content check finds in the tables.
class ReadableTextTest : public NightPopupFixture {
protected:
    void Audit(const std::string& where, bool world = true) {
        auto small = TextAudit::Small(world);
        if (!small.empty()) report += where + ":\n" + TextAudit::Describe(small);
        for (auto& image : engine::Object::FindObjectsOfType<engine::Image>(false))
            Known(where, image->GetGameObject()->Name(), image->SpriteName());
        for (auto& sprite : engine::Object::FindObjectsOfType<engine::SpriteRenderer>(false))
            Known(where, sprite->GetGameObject()->Name(), sprite->SpriteName());
    }
    void Known(const std::string& where, const std::string& object, const std::string& sprite) {
        if (sprite.empty() || engine::SpriteLibrary::Has(sprite) || !missing.insert(sprite).second) return;
        report += where + ": " + object + " shows the sprite " + sprite + ", which sprites.json lacks\n";
    }
    std::set<std::string> missing;
    static std::vector<std::pair<eUIName, std::string>> Popups() {
        std::ifstream in(std::string(std::getenv(TestSettings::kContentDirEnv)) + "/screens.json");
        nlohmann::json table = nlohmann::json::parse(in);
        std::vector<std::pair<eUIName, std::string>> popups;
        for (auto& row : table["Serializers"]) {
            auto name = engine::EnumParse<eUIName>(row.value("key", ""));
            if (name && row.value("uiType", "") == "Popup") popups.push_back({*name, row.value("key", "")});
        }
        return popups;
    }
    // A toast shown now would keep clear of the screen's titles and close buttons.
    void ToastClear(const std::string& where) {
        auto toast = engine::Object::FindObjectOfType<GameTool::ToastMgr>(true);
        ASSERT_NE(toast, nullptr);
        // The band the toast slides within.
        UiRect band = UiRect::Of(*toast->GetGameObject()->GetRectTransform());
        for (auto& rt : engine::Object::FindObjectsOfType<engine::RectTransform>(false)) {
            const std::string& n = rt->GetGameObject()->Name();
            bool marks = n == "Title" || n.find("Close") != std::string::npos;
            if (!marks || !rt->GetGameObject()->ActiveInHierarchy() || rt->IsChildOf(toast->GetTransform())) continue;
            if (n == where) continue;  // a screen named after its task ("CloseBox")
            UiRect r = UiRect::Of(*rt);
            if (r.Overlaps(band))
                report += where + ": a toast would cover " + n + " (" + std::to_string(int(r.y0)) + ".." +
                          std::to_string(int(r.y1)) + " under the band's " + std::to_string(int(band.y0)) + ".." +
                          std::to_string(int(band.y1)) + ")\n";
        }
    }
    std::string report;
};

TEST_F(ReadableTextTest, EachNightScreenAndHomeReadsAtTheSmallestSizeDrawsKnownSpritesAndAToastHidesNoTitle) {
    for (int night = 0; night < 4; ++night) {
        Start(night);
        Seconds(3);
        Audit("night " + std::to_string(night));
    }
    Start(0);
    Seconds(2);
    auto popups = Popups();
    ASSERT_GT(popups.size(), 20u);
    for (auto& [name, key] : popups) {
        GameTool::CanvasManager::Instance()->Push(name);
        Seconds(0.7);
        EXPECT_TRUE(Showing(name)) << key;
        Audit(key, false);  // the night behind it was seen already
        Shot(key);
        ToastClear(key);
        GameTool::CanvasManager::Instance()->Pop(name);
        Seconds(0.4);
    }
    ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScene"));
    Seconds(3);
    Audit("home");
    // Four-digit counters fit the currency bar.
    Profile()->SetCurrency(GameTool::ItemResourceType::Coin, 9999);
    Profile()->SetCurrency(GameTool::ItemResourceType::Diamond, 9999);
    Seconds(1);
    Audit("home with a four-digit purse");
    auto* menu = engine::Object::FindObjectOfType<GameTool::HomeMenu>()->GetTransform();
    for (const char* counter : {"CurrencyBar/CoinCounter", "CurrencyBar/DiamondCounter"}) {
        auto* value = menu->Find(std::string(counter) + "/Value");
        auto* plus = menu->Find(std::string(counter) + "/Plus");
        ASSERT_TRUE(value && plus) << counter;
        EXPECT_FALSE(UiRect::Of(*value->GetGameObject()->GetRectTransform())
                         .Overlaps(UiRect::Of(*plus->GetGameObject()->GetRectTransform())))
            << counter << ": the figures run under the plus";
    }
    Shot("HomeFourDigitPurse");
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
