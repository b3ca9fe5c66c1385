/*
 * Opens the home scene and picks at most one popup for it. Awake puts the menu up and starts the
 * music; Start then clears the night's leftovers, decides on a popup and shows the banner, so a
 * popup is pushed after the menu. CheckShowPopup sets the flags and CheckShowOnlyPopup acts on
 * them.
 */
#include "Boot/HomeSceneManager.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "Home/Daily/DailyRewardPopup.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Boot/SplashSceneManager.h"
#include "Services/Api/API.h"
#include "engine/device/LocalClock.h"

namespace GameTool {

void HomeSceneManager::Awake() {
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::HomeMenu);
    if (AudioManager::IsInstanceValid()) {
        auto audio = AudioManager::Instance();
        audio->PlayMusic(eMusicName::BgMenu, true);
        audio->Fade(1, 1);
    }
}

void HomeSceneManager::Start() {
    // The slot is empty until the boot wiring fills it, and calling an empty std::function throws.
    if (resetNightStatics) resetNightStatics();
    CheckShowPopup();
    if (Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowBanner(Tollvar::BannerPosition::Bottom, Tollvar::LocationTracking::none);
}

void HomeSceneManager::CheckShowPopup() {
    isShowFirstProfile = isShowDaily = isShowMoreDiamond = false;
    if (SplashSceneManager::canShowProfile) {
        // The flag is static and outlives the scene, so it is cleared on use; otherwise each
        // return home would ask for the profile again.
        SplashSceneManager::canShowProfile = false;
        isShowFirstProfile = true;
    } else if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        // Both conditions must hold: nothing claimed today, and an index below 7. Index 6 still
        // qualifies, 7 does not.
        isShowDaily = !DailyRewardPopup::ClaimedToday(data->DayClamReward(), data->YearClamReward(),
                                                      engine::LocalClock::Now()) &&
                      data->IndexOfDayDaily() < 7;
    }
    CheckShowOnlyPopup();
}

void HomeSceneManager::CheckShowOnlyPopup() {
    // The profile popup wins over the daily one. With a play count of 1 the daily reward is held
    // back but its flag stays set, so a later call can still show it once the count reaches 2.
    if (isShowFirstProfile) {
        ShowFirstProfile();
    } else if (isShowDaily && GameData::IsInstanceValid() && GameData::Instance()->CountGamePlay() > 1) {
        ShowDaily();
    }
}

void HomeSceneManager::ShowFirstProfile() {
    isShowFirstProfile = false;
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::FirstEditProfilePopup);
}

void HomeSceneManager::ShowDaily() {
    isShowDaily = false;
    if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Push(eUIName::DailyRewardPopup);
}

}  // namespace GameTool
