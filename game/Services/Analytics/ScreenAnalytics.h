#pragma once
#include "Services/Analytics/AnalyticID.h"
#include "engine/core/Behaviour.h"

namespace Tollvar::Analytics {

// Reports a screen opening (Screen mode: every activation sends "game_screen" with "open") or
// a button press (Button mode: the object's button click or toggle change sends the button's
// name).
class ScreenAnalytics : public engine::Behaviour {
public:
    AnalyticID::ScreenID screenID = AnalyticID::ScreenID::none;
    AnalyticID::ButtonID buttonID = AnalyticID::ButtonID::none;
    AnalyticID::TrackingType trackingType = AnalyticID::TrackingType::Button;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Send(const std::string& button) const;
};

}  // namespace Tollvar::Analytics
