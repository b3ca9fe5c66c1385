/*
 * Drives the cross-promotion services through a started service stack and reads results from three
 * places: the recorded analytics events, the last link given to the URL opener, and the objects
 * found in the scene. The manager holds the featured picture, the list of games and the arrived
 * icons. The full screen and the victory list draw from it, so each test fills the manager's
 * public fields before it asks for a screen. The tracking pre-prompt is checked separately.
 */
#include <gtest/gtest.h>

#include "Services/Connectivity/ATT.h"
#include "Services/Connectivity/ATTPopup.h"
#include "Services/MoreGame/MoreGameFullManager.h"
#include "Services/MoreGame/MoregameManager.h"
#include "Services/MoreGame/MoregameScrollController.h"
#include "engine/ui/UiBuilder.h"
#include "ServicesFixture.h"
#include "engine/net/UrlOpener.h"
#include "engine/storage/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

using namespace Tollvar;

class CrossPromotionTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The base set-up must come first, because it points the data folder at the test's own and
        // creates the profile. StartServices ends by clearing the recorded events, so each test
        // counts from zero.
        StartServices();
        MoreGameFullManager::RegisterTemplate();
        // With dry run on, the tests read a link back through LastOpened.
        engine::UrlOpener::SetDryRun(true);
    }
    // A manager of a later run (or the first, when firstRun) with the featured picture arrived.
    engine::Ref<MoregameManager> Manager(bool firstRun, bool withImage = true) {
        // Written before the component exists, so the manager finds it at whatever moment it reads
        // the key.
        if (!firstRun) engine::Preferences::SetInt(MoregameManager::kFirstOpenKey, 1);
        auto manager = engine::GameObject::Create("MoregameManager")->AddComponent<MoregameManager>();
        manager->featureItem = MoregameInfor{.GameName = "Moon Harbour",
                                             .GameLink = std::string(MoregameManager::StoreLinkPrefix) + "com.nc.moon",
                                             .Portrait = true,
                                             .Feature = true};
        // 2 x 2 pixels at four bytes each make the 16 bytes.
        if (withImage) manager->featureImage = engine::DecodedImage{2, 2, std::vector<uint8_t>(16, 255)};
        return manager;
    }
    // A null result means that no full screen exists, and the tests use it that way.
    engine::Ref<MoreGameFullManager> Full() const { return engine::Object::FindObjectOfType<MoreGameFullManager>(); }
    // Adds one for each event whose name matches, on the default "analytics" channel only.
    int Count(const std::string& event) const {
        int n = 0;
        for (auto& e : Events()) n += e.name == event;
        return n;
    }
};

TEST_F(CrossPromotionTest, PackageIdsAreCheckedBeforeAnyLinkIsBuiltOrOpened) {
    const std::string prefix = MoregameManager::StoreLinkPrefix;
    struct Case {
        std::string link, package;
    };
    // A full store link and a bare package id both yield the id. Shell characters, an extra query
    // parameter, a prefix with nothing after it, another host and an empty string all yield an
    // empty id.
    const Case cases[] = {
        {prefix + "com.nightcrew.moon_harbour2", "com.nightcrew.moon_harbour2"},
        {"com.nightcrew.tower", "com.nightcrew.tower"},
        {prefix + "com.x;xdg-open file:///etc/passwd", ""},
        {prefix + "com.x&y=1", ""},
        {prefix, ""},
        {"https://elsewhere.invalid/app?id=com.x", ""},
        {"", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(MoregameManager::GetPackage(c.link), c.package);
        // A refused id gives an empty link, not the bare prefix. The bare "com.nightcrew.tower"
        // comes back with the prefix put in front.
        EXPECT_EQ(MoregameManager::StoreLink(c.link), c.package.empty() ? "" : prefix + c.package);
    }
}

TEST_F(CrossPromotionTest, TheFullScreenNeverShowsOnTheFirstRunUnlessForcedAndOncePerRun) {
    auto first = Manager(true);
    int answers = 0;
    first->ShowMoregameFull([&](bool) { ++answers; }, false);
    EXPECT_EQ(answers, 0);  // nothing and no answer on the first open
    EXPECT_TRUE(Full() == nullptr);
    // Stopped on purpose, so that the 1 read below can only come from showing the screen.
    engine::Time::SetTimeScale(0);
    // The same manager refused a moment ago, so the force flag alone makes the difference. The
    // callback may be null.
    first->ShowMoregameFull(nullptr, true);
    EXPECT_TRUE(Full() != nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);  // forced: the game runs again
    // Exactly one, which also proves that the refused call recorded no impression.
    EXPECT_EQ(Count("Moregame_Impression"), 1);
}

TEST_F(CrossPromotionTest, ALaterRunShowsItOnceAndTheCloseButtonComesAfterThreeSeconds) {
    auto manager = Manager(false);
    std::vector<bool> answers;
    manager->ShowMoregameFull([&](bool shown) { answers.push_back(shown); }, false);
    auto full = Full();
    ASSERT_TRUE(full != nullptr);
    EXPECT_FALSE(full->closeBtn->ActiveSelf());
    // 170 and then 185 frames lie on either side of 180, which is three seconds at 60 frames a
    // second.
    Frames(170);
    EXPECT_FALSE(full->closeBtn->ActiveSelf());
    Frames(15);
    EXPECT_TRUE(full->closeBtn->ActiveSelf());
    full->ButtonDownloadClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), std::string(MoregameManager::StoreLinkPrefix) + "com.nc.moon");
    EXPECT_EQ(Count("Moregame_Click"), 1);
    full->ButtonCloseClick();
    // The closed screen is looked up only after a frame has passed, so its removal need not be
    // immediate.
    Frames(1);
    EXPECT_TRUE(Full() == nullptr);
    // Checked after the close only, so this does not fix whether the answer comes on showing or on
    // closing, just that it is a single true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    manager->ShowMoregameFull([&](bool shown) { answers.push_back(shown); }, false);  // already shown this run
    // The second request is dropped silently: no false answer is added and no further impression
    // is recorded.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Count("Moregame_Impression"), 1);
}

TEST_F(CrossPromotionTest, WithoutTheFeaturedPictureTheFullScreenIsSkippedWithAFalseAnswer) {
    auto manager = Manager(false, false);
    std::vector<bool> answers;
    manager->ShowMoregameFull([&](bool shown) { answers.push_back(shown); }, false);
    // Unlike the first-run and already-shown cases, which stay silent, a missing picture does
    // answer, so the caller can carry on.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Full() == nullptr);
}

TEST_F(CrossPromotionTest, MalformedListsAreRefusedAndTheDefaultsAreAList) {
    // Four ways to fail: no text, text that is not JSON, a list member of the wrong type, and an
    // array where an object is expected.
    for (const char* text : {"", "not json", R"({"Moregames": 5})", R"([1, 2])"})
        EXPECT_FALSE(MoregameManager::ParseList(text).has_value()) << text;
    auto manager = Manager(false);
    // Nothing was fetched here, so these entries are the built-in ones. Each link has to pass the
    // same package check as a fetched link, or it could not be opened.
    EXPECT_FALSE(manager->AndroidMoregameInfors.Moregames.empty());
    for (auto& info : manager->AndroidMoregameInfors.Moregames)
        EXPECT_FALSE(MoregameManager::GetPackage(info.GameLink).empty()) << info.GameName;
}

TEST_F(CrossPromotionTest, TheTrackingPrePromptNeverShowsWithoutTheSystemPrompt) {
    auto att = engine::GameObject::Create("ATTPopup")->AddComponent<ATTPopup>();
    int ran = 0;
    att->nextAction = [&] { ++ran; };
    // The two callbacks add different amounts so that they can be told apart. Had the passed one
    // run or replaced nextAction, the total after NextClick would be at least 10 instead of 1.
    EXPECT_FALSE(att->CheckATTReadly([&] { ran += 10; }));
    EXPECT_TRUE(ATT::isChecked);
    att->NextClick();
    EXPECT_EQ(ran, 1);  // the continuation was left as it was
}

TEST_F(CrossPromotionTest, TheVictoryListHasSlotsOnlyForArrivedIconsAndASlotPrefersTheAttributionLink) {
    MoregameScrollSlotController::RegisterTemplate();
    auto manager = Manager(false);
    const std::string prefix = MoregameManager::StoreLinkPrefix;
    // Three games but only two icons below, so "NoIcon" must get no slot. Only "Moon" has an
    // attribution link.
    manager->_moregameCanUse = {
        MoregameInfor{.GameName = "Moon", .GameLink = prefix + "com.nc.moon", .AdjustLink = "https://track.invalid/moon"},
        MoregameInfor{.GameName = "Tower", .GameLink = prefix + "com.nc.tower"},
        MoregameInfor{.GameName = "NoIcon", .GameLink = prefix + "com.nc.none"},
    };
    // Icons are keyed by package id, not by the whole store link.
    manager->MoregameLoaded["com.nc.moon"] = engine::DecodedImage{1, 1, std::vector<uint8_t>(4, 255)};
    manager->MoregameLoaded["com.nc.tower"] = engine::DecodedImage{1, 1, std::vector<uint8_t>(4, 255)};
    auto view = engine::ui::MakeScrollView(engine::ui::MakeCanvas("Canvas"), "List", true, false);
    auto list = view.Add<MoregameScrollController>();
    // The scroll view is assembled by hand here, so both references have to be set before Init
    // fills the list.
    list->scrollRect = view.Get<engine::ScrollRect>();
    list->contentRect = view.Find("Viewport/Content").Get<engine::RectTransform>();
    list->Init();
    // An assert, because the slots are indexed below.
    ASSERT_EQ(list->listMoregameScrollSlotControl.size(), 2u);
    EXPECT_TRUE(list->GetGameObject()->ActiveSelf());
    // One icon impression for each slot made; the game without an icon adds none.
    EXPECT_EQ(Count("Moregame_Icon_Impr"), 2);
    list->listMoregameScrollSlotControl[0]->SlotButtonClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://track.invalid/moon");
    list->listMoregameScrollSlotControl[1]->SlotButtonClick();
    // Without an attribution link the slot falls back to the store link.
    EXPECT_EQ(engine::UrlOpener::LastOpened(), prefix + "com.nc.tower");
    EXPECT_EQ(Count("Moregame_Icon_Click"), 2);
}

TEST_F(CrossPromotionTest, TheVictoryListHidesItselfWhenNoIconHasArrived) {
    MoregameScrollSlotController::RegisterTemplate();
    auto manager = Manager(false);
    manager->_moregameCanUse = {MoregameInfor{.GameName = "NoIcon", .GameLink = std::string(MoregameManager::StoreLinkPrefix) + "com.nc.none"}};
    auto list = MoregameScrollController::Build(engine::ui::MakeCanvas("Canvas"), {0, 0}, {960, 270});
    list->Init();
    EXPECT_TRUE(list->listMoregameScrollSlotControl.empty());
    // An empty list switches off its whole object, not just its content.
    EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
}

TEST_F(CrossPromotionTest, TheDownloadedPicturesAreWhatTheScreensDraw) {
    MoregameScrollSlotController::RegisterTemplate();
    auto manager = Manager(false);
    // Two pixels of the featured picture, red then blue.
    manager->featureImage = engine::DecodedImage{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    manager->ShowMoregameFull(nullptr, false);
    auto full = Full();
    ASSERT_TRUE(full != nullptr);
    // Either orientation may be active, so the test follows the one on screen instead of assuming
    // portrait.
    auto shown = full->portraitContent->ActiveSelf() ? full->ImgPortrait : full->ImgLandscape;
    auto picture = shown->GetSprite();
    ASSERT_TRUE(picture != nullptr);
    EXPECT_FALSE(picture->IsPlaceholder());
    EXPECT_EQ(picture->Width(), 2);
    // Comparing the bytes shows that the real picture is drawn, since a size check alone would
    // accept any 2 x 1 image.
    EXPECT_EQ(picture->Pixels(), manager->featureImage->pixels);

    const std::string prefix = MoregameManager::StoreLinkPrefix;
    manager->_moregameCanUse = {MoregameInfor{.GameName = "Moon", .GameLink = prefix + "com.nc.moon"},
                                MoregameInfor{.GameName = "Tower", .GameLink = prefix + "com.nc.tower"}};
    // The two icons differ in colour, so icons swapped between slots would fail the comparison
    // below.
    manager->MoregameLoaded["com.nc.moon"] = engine::DecodedImage{1, 1, {0, 255, 0, 255}};
    manager->MoregameLoaded["com.nc.tower"] = engine::DecodedImage{1, 1, {9, 9, 9, 255}};
    auto list = MoregameScrollController::Build(engine::ui::MakeCanvas("Canvas"), {0, 0}, {960, 270});
    list->Init();
    ASSERT_EQ(list->listMoregameScrollSlotControl.size(), 2u);
    std::vector<float> xs;
    for (auto& slot : list->listMoregameScrollSlotControl) {
        auto icon = slot->iconImage->GetSprite();
        ASSERT_TRUE(icon != nullptr);
        EXPECT_FALSE(icon->IsPlaceholder());
        // Looks the picture up through the slot's own info, so the check holds in whatever order
        // the slots were made.
        EXPECT_EQ(icon->Pixels(), manager->GetTextureWithMoreGameInfor(slot->info)->pixels) << slot->info.GameName;
        xs.push_back(slot->GetGameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x);
    }
    EXPECT_LT(xs[0], xs[1]);  // side by side, not on top of each other
}
