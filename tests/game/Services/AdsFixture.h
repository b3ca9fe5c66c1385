#pragma once
#include "Services/Ads/AdmobManager.h"
#include "Services/Ads/AppOpenAdManager.h"
#include "Services/ServicesObject.h"
#include "ServicesFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/storage/Preferences.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScript.h"
#include "engine/time/Time.h"

// The services object with its ad managers over the stand-in networks, answering at once.
class AdsFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::AdAnswer answer;
        answer.loadDelay = 0;
        settings.AdDefault(answer);
        settings.RewardedCountdown(1);
        // No splash ad in the way unless a test asks for one.
        engine::AdAnswer none = answer;
        none.fill = false;
        for (auto& id : Tollvar::TollvarSettings::Load()->admobAppOpenID) settings.AdUnit(id, none);
        // A returning player: the first start's own rule (no splash ad at all) has its own test.
        engine::Preferences::SetInt("SkipFirstAds", 1);
    }
    // A fresh engine over the same data folder, for the next case of a table.
    void Restart() {
        engine::Application::Reset();
        SetUp();
    }
    void StartAds() {
        auto root = engine::GameObject::Create("Services");
        Tollvar::BuildServicesObject(root->GetTransform());
        tracking = Tollvar::Analytics::TrackingManager::Instance();
        api = Tollvar::API::Instance();
        admob = api->admobManager.As<Tollvar::AdmobManager>();
        appOpen = Tollvar::AppOpenAdManager::Instance();
        Pump(3);
    }
    // Frames, letting the network thread deliver between them.
    static void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            engine::AdNetwork::Mobile().WaitIdle();
        }
    }
    static void PumpSeconds(double seconds) { Pump(int(seconds * 60 + 0.5)); }
    static std::vector<engine::AdNetwork::LoadRecord> LoadsOf(engine::AdFormat format) {
        std::vector<engine::AdNetwork::LoadRecord> out;
        for (auto& load : engine::AdNetwork::Mobile().Loads())
            if (load.format == format) out.push_back(load);
        return out;
    }
    static std::vector<std::string> Names(const std::string& channel = "analytics") {
        std::vector<std::string> names;
        for (auto& event : Events(channel)) {
            std::string name = event.name;
            if (name == "ads") name += ":" + event.params.at(1).text;
            names.push_back(name);
        }
        return names;
    }

    engine::Ref<Tollvar::AdmobManager> admob;
    engine::Ref<Tollvar::AppOpenAdManager> appOpen;
};
