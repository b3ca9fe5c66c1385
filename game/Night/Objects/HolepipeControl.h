#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {

// A vent pipe (tag "Holepipe"): grab-and-carry monsters drop their victims into it.
class HolepipeControl : public engine::Behaviour {
public:
    enum class STATE_HOLEPIPE { CLOSE = 0, OPEN = 1 };

    engine::Ref<engine::GameObject> wayholepoint;  // the pipe's off-screen arrow
    engine::Ref<engine::SpriteRenderer> holepipe;  // the lid
    STATE_HOLEPIPE state_holepipe = STATE_HOLEPIPE::CLOSE;
    int drops = 0;

    // Shows the open pipe and closes it again after a delay, restarted by each opening.
    virtual void OpenHolepipe();
    virtual void ShowWayPoint(bool show);

    static engine::Ref<HolepipeControl> Create(engine::Transform* parent, engine::Vector2 at);

    void OnBecameInvisible() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayCloseHolepipe();
    void HideArrow();
    void SetLid(bool open);
    bool listening_ = false;
};

}  // namespace Night
