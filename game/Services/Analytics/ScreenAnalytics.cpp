/*
 * Reports screen openings and control presses to TrackingManager, as trackingType decides:
 * OnEnable serves Screen mode, while Start attaches the listeners for Button mode. Without a live
 * hub the report is dropped.
 */
#include "Services/Analytics/ScreenAnalytics.h"

#include "Services/Analytics/TrackingManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Tollvar::Analytics {

void ScreenAnalytics::Send(const std::string& button) const {
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->TrackButtonGameScreen(screenID, button);
}

void ScreenAnalytics::OnEnable() {
    if (trackingType == AnalyticID::TrackingType::Screen) Send("open");
}

void ScreenAnalytics::Start() {
    if (trackingType != AnalyticID::TrackingType::Button) return;
    // The listeners read buttonID through this reference at press time, so a later change of it is
    // what gets reported.
    engine::Ref<ScreenAnalytics> self(this);
    if (auto button = GetGameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self] { self->Send(engine::EnumName(self->buttonID)); }, self);
    if (auto toggle = GetGameObject()->GetComponent<engine::Toggle>())
        toggle->onValueChanged.AddListener([self](bool) { self->Send(engine::EnumName(self->buttonID)); }, self);
}

}  // namespace Tollvar::Analytics
