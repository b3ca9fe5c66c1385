/*
 * Checks two small interface components against a test profile: text counters that follow currency
 * and level, and a sound button that swaps its sprite. The counters are driven by changing the
 * profile and reading the label text, which shows when they refresh and when they keep an old
 * value.
 */
#include <gtest/gtest.h>

#include "GameTool/Audio/SoundController.h"
#include "GameTool/Content/TextData.h"
#include "ProfileFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using namespace GameTool;

class CounterLabelsTest : public ProfileFixture {};

TEST_F(CounterLabelsTest, CountersFollowTheShownValuesAndTheLevel) {
    auto canvas = ui::MakeCanvas("Canvas");
    profile->AddCurrency(ItemResourceType::Coin, 1250);
    std::vector<Ref<TextData>> labels;
    for (TextType t : {TextType::Coin, TextType::Diamond, TextType::Level}) {
        auto label = ui::Label(canvas, engine::EnumName(t), "", 40);
        // Hidden while the component is added, so textType is set before the label becomes active.
        label.Active(false);  // set up like a template, then shown
        auto data = label.Add<TextData>();
        data->textType = t;
        label.Active(true);
        labels.push_back(data);
    }
    // 1250 is 1.25 thousand, cut to one decimal.
    EXPECT_EQ(labels[0]->txtOut->GetText(), "1.2K");
    EXPECT_EQ(labels[1]->txtOut->GetText(), "0");
    EXPECT_EQ(labels[2]->txtOut->GetText(), "Level: 1");

    // A reward effect raises the shown counter on its own; the label follows the next UpdateData.
    profile->CoinFake = 7;
    EXPECT_EQ(labels[0]->txtOut->GetText(), "1.2K");
    // A change in diamonds refreshes the coin label too, which is how it picks up the 7.
    profile->AddCurrency(ItemResourceType::Diamond, 3);
    EXPECT_EQ(labels[0]->txtOut->GetText(), "7") << "the shown counter, not the saved total";
    EXPECT_EQ(labels[1]->txtOut->GetText(), "3");

    labels[1]->SetEnabled(false);
    profile->AddCurrency(ItemResourceType::Diamond, 5);
    EXPECT_EQ(labels[1]->txtOut->GetText(), "3") << "a disabled counter stops listening";
    // Enabling it refreshes the text at once: 3 + 5 gives 8 with no further change to the profile.
    labels[1]->SetEnabled(true);
    EXPECT_EQ(labels[1]->txtOut->GetText(), "8");
}

TEST_F(CounterLabelsTest, TheSoundButtonOnlySwapsItsPicture) {
    auto canvas = ui::MakeCanvas("Canvas");
    auto button = ui::MakeButton(canvas, "Sound", "", "ButtonRound");
    auto sound = button.Add<SoundController>();
    sound->SoundOn = "ButtonRound";
    sound->SoundOff = "ButtonGrey";
    Frames(1);
    button.Get<Button>()->Press();
    EXPECT_EQ(button.Get<Image>()->SpriteName(), "ButtonGrey");
    button.Get<Button>()->Press();
    EXPECT_EQ(button.Get<Image>()->SpriteName(), "ButtonRound");
    EXPECT_TRUE(profile->SoundFX()) << "nothing else changes";
}
