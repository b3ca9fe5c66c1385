#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include <nlohmann/json.hpp>

namespace Night {

// One icon of the collected-items panel: an item waits at alpha 0.35 and lights up when
// delivered; a task waits at 0.8 and dims to 0.5 with a check mark when done.
class SlotItemsIngame : public engine::Behaviour {
public:
    enum class State { Template, Waiting, Collected, Done };

    int idSlot = 0;
    engine::Ref<engine::Image> icon;
    engine::Vector2 sizeOriginal{75, 75};
    engine::Ref<engine::GameObject> checkDone;

    void InitData(int collection, int value);
    // Item `id` of set `collection`, waiting at 0.8.
    void InitDataCollect(int collection, int id);
    void UpdateStateItemCollect();
    void UpdateStateMission();
    // The slot's alpha: where its icon rests once the running fade (0.2 s) ends.
    float Alpha() const { return targetAlpha_; }
    // What the icon shows this frame.
    float IconAlpha() const;
    State GetState() const { return state_; }
    std::string IconName() const { return icon != nullptr ? icon->SpriteName() : std::string(); }
    nlohmann::ordered_json DumpEntry() const;

    static engine::Ref<SlotItemsIngame> Create(engine::Transform* parent, int index);

private:
    // The icon shows the sprite at its original size and fades to `alpha`; a blank name keeps
    // the template look.
    void Show(const std::string& sprite, float alpha);
    void FadeTo(float alpha);

    float targetAlpha_ = 0;
    State state_ = State::Template;
};

}  // namespace Night
