#pragma once
#include <vector>

#include "GameTool/Screens/BasePopup.h"
#include "GameTool/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
}

namespace Modes {

class ChallengeModeSlotItemController;

// The challenge popup ("ChallengePopup"): its reels spin one after another, each settling on a
// different mode; then the player pays the diamond price and the chain starts with the first
// drawn mode. Each showing draws anew; the price is read once, at the first showing.
class ChallengePopup : public GameTool::Singleton<ChallengePopup, GameTool::BasePopup> {
public:
    static constexpr int kReels = 3;
    static constexpr float kReelDelay = 0.5f;  // between the starts of two reels

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::GameObject> blockClickObj;
    engine::Ref<engine::GameObject> diamondValueGroupObj;
    engine::Ref<engine::Text> valueDiamondSpendText;
    engine::Ref<engine::Text> prizeText;
    engine::Ref<engine::Text> drawingText;  // in the play button's place while the reels spin
    int diamondSpendChallenge = 0;
    std::vector<engine::Ref<ChallengeModeSlotItemController>> listChallengeModeSlotItemControl;
    std::vector<engine::Ref<ChallengeModeSlotItemController>> listChallengeModeSlotItemControlScroling;
    std::vector<int> listIdModeScroll;  // table rows still to draw
    std::vector<int> listIdModePlay;    // the drawn modes (night numbers), in reel order

    void Init(const Args& args) override;
    void CloseButtonClick();
    void PlayButtonClick();
    void StartScroll();
    void RemoveChallengeModeSlotItemControlScrolling(const ChallengeModeSlotItemController* reel);
    // The reels are drawing (the buttons hidden).
    bool IsDrawing() const { return drawing_; }
    // The play button was accepted (paid, or free): the chain is starting.
    bool IsStarting() const { return starting_; }

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;

private:
    engine::Routine CheckScrollCompleted(int reels);
    void ReadPrice();
    void BuildStrips();
    void SetButtons(bool shown);

    bool priceRead_ = false;
    bool drawing_ = false;
    bool starting_ = false;
    std::vector<int> stripRows_;  // the table rows on the reels' strips, in strip order
};

}  // namespace Modes
