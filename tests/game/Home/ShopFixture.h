#pragma once
#include <string>

#include "GameTool/Screens/CanvasManager.h"
#include "HomeFixture.h"
#include "Home/Shop/ShopScreens.h"
#include "Services/FirebaseRemote.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScript.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

// One shop screen over a fresh profile, the remote values optionally from a file text (the
// authored defaults otherwise), the editor's ads (always earned, at once) unless a test changes it.
class ShopFixture : public HomeFixture {
protected:
    void StartShop(const std::string& key, GameTool::eUIType type = GameTool::eUIType::Popup,
                   const std::string& remote = "") {
        if (!remote.empty()) {
            folder.Write("remote.json", remote);
            settings.Setting(TestSettings::kRemoteConfig, folder.File("remote.json"));
        }
        GameTool::Shop::RegisterScreens();
        settings.AdMode(TestSettings::kAdsFill);  // the networks load their ads at the start
        // A returning player's launch, splash ad and all.
        folder.Write(engine::Preferences::kFileName, R"({"SkipFirstAds":1})");
        StartHome({key, {type, "Screens/" + key}}, kNow);
        auto firebase = Tollvar::FirebaseService::FirebaseRemote::Instance();
        for (int i = 0; i < 20 && !firebase->IsFirebaseGetDataCompleted(); ++i) {
            firebase->WaitForWorker();
            Frames(1);
        }
        settings.Setting(TestSettings::kEditor, "1");
    }
    // A rewarded ad that the viewer closes before it is earned: `press` asks for it, `running`
    // checks the screen right after the press (the answer still to come), then the ad is closed
    // and answered.
    void DeclinedAd(const std::function<void()>& press, const std::function<void()>& running) {
        settings.Setting(TestSettings::kEditor, "");
        settings.AdMode(TestSettings::kAdsDecline);
        for (int i = 0; i < 60; ++i) {  // the rewarded ad loads (0.5 s)
            Frames(1);
            engine::AdNetwork::Mobile().WaitIdle();
        }
        press();
        running();
        Frames(70);  // the loading overlay, then the ad
        engine::AdNetwork::Mobile().WaitIdle();
        ASSERT_TRUE(engine::AdNetwork::Mobile().CloseShownAd());
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            engine::AdNetwork::Mobile().WaitIdle();
        }
        settings.Setting(TestSettings::kEditor, "1");
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b != nullptr && b->GetGameObject()->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& o) { return o != nullptr && o->ActiveSelf(); }
    static bool Shown(const engine::GameObject* o) { return o != nullptr && o->ActiveSelf(); }

    static constexpr engine::LocalDateTime kNow{2026, 12, 27, 12, 0, 0, 361, 0};
};
