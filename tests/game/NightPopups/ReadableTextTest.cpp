#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "GameTool/Screens/ToastMgr.h"
#include "Home/HomeMenu.h"
#include "NightPopupFixture.h"
#include "support/ContrastAudit.h"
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
    void TearDown() override {
        NightPopupFixture::TearDown();
        if (ownRenderer) engine::RenderSystem::Shutdown();
    }
    bool ownRenderer = false;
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
    // The screens a player meets, one stop each: every night's HUD and world, every popup of the
    // table shown over a night, then the home screen; `stop` looks at each once it has settled.
    enum class Stop { Night, Popup, Home };
    void Walk(const std::function<void(const std::string& where, Stop)>& stop) {
        for (int night = 0; night < 4; ++night) {
            Start(night);
            Seconds(3);
            stop("night " + std::to_string(night), Stop::Night);
        }
        Start(0);
        Seconds(2);
        auto popups = Popups();
        ASSERT_GT(popups.size(), 20u);
        for (auto& [name, key] : popups) {
            // The night stays on its clock's safe side: a time-up would pop the popup looked at.
            if (Night::GamePlayMenu::IsInstanceValid()) Hud()->currentTimeCountdown = std::max(Hud()->currentTimeCountdown, 40.f);
            GameTool::CanvasManager::Instance()->Push(name);
            Seconds(0.7);
            EXPECT_TRUE(Showing(name)) << key;
            stop(key, Stop::Popup);
            GameTool::CanvasManager::Instance()->Pop(name);
            Seconds(0.4);
        }
        ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScene"));
        Seconds(3);
        stop("home", Stop::Home);
    }
    // The texts of the frame on screen that do not stand out from what is behind them, each
    // named once.
    void Contrast(const std::string& where) {
        std::vector<ContrastAudit::Problem> fresh;
        for (auto& p : contrast.Low())
            if (faint.insert(p.text + "|" + std::to_string(int(p.at.x)) + "," + std::to_string(int(p.at.y))).second) fresh.push_back(p);
        if (!fresh.empty()) report += where + ":\n" + ContrastAudit::Describe(fresh);
    }
    ContrastAudit contrast;
    std::set<std::string> faint;
    std::string report;
};

TEST_F(ReadableTextTest, EachNightScreenAndHomeReadsAtTheSmallestSizeDrawsKnownSpritesAndAToastHidesNoTitle) {
    Walk([this](const std::string& where, Stop stop) {
        if (stop == Stop::Night && !shots.empty()) {  // the night at its start and some way in
            Shot(where + " start");
            Seconds(12);
            Shot(where + " mid");
        }
        if (stop != Stop::Popup) return Audit(where);
        Audit(where, false);  // the night behind it was seen already
        Shot(where);
        ToastClear(where);
    });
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

// White on white nowhere: every text of every stop, UI and world, against the picture drawn
// behind it (the shops on each of their pages, the wheel with its result shown).
TEST_F(ReadableTextTest, EveryTextStandsOutFromWhatIsDrawnBehindIt) {
    if (shots.empty()) {
        engine::RenderSystem::Install(std::make_unique<engine::OffscreenRenderer>());
        ownRenderer = true;
    }
    Walk([this](const std::string& where, Stop) {
        if (where == "DemoPopup") return;  // the developer's demo screen, with world labels cut by the screen's edge
        Contrast(where);
        if (where == "SkinPopup")
            for (const char* tab : {"TabDiamonds", "TabCoins"}) {
                EXPECT_EQ(Click(tab), "") << tab;
                Seconds(1);
                Contrast(where + " " + tab);
            }
        if (where == "SpinPopup") {
            EXPECT_EQ(Click("SpinFree"), "");
            Seconds(10);
            Contrast("the wheel's result");
            Shot("SpinPopupResult");
        }
    });
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
