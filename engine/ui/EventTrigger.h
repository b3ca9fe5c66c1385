#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

#define NC_EVENT_TRIGGER_TYPE_LIST(X)                                                      \
    X(PointerEnter) X(PointerExit) X(PointerDown) X(PointerUp) X(PointerClick) \
    X(InitializePotentialDrag) X(BeginDrag) X(Drag) X(EndDrag)
NC_ENUM_CLASS(EventTriggerType, NC_EVENT_TRIGGER_TYPE_LIST);

// Calls listeners for chosen pointer events of its object: a list of entries, each an event type
// and its callbacks. It handles every kind of event, so on an object it also takes the press and
// the drags (a parent scroll view no longer gets dragged from it).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds a callback to the first entry of that type (adding the entry when there is none).
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> callback, const Ref<Object>& owner = {});

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    // Every entry of the type, in order.
    void Fire(EventTriggerType type, PointerEventData& e);
};

}  // namespace engine

NC_ENUM_NAMES(engine::EventTriggerType, NC_EVENT_TRIGGER_TYPE_LIST);
