#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace GameTool {

// Turns the scroll view on its object into full-size pages that snap: a slow drag settles on the
// nearest page, a quick flick (shorter than fastSwipeThresholdTime, longer than
// fastSwipeThresholdDistance and shorter than a page) moves one page; previous and next buttons
// step; page dots (and optional selection icons) mark the page. Snapping runs in real time.
class ScrollSnapRect2 : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    engine::Ref<engine::GameObject> prevButton;
    engine::Ref<engine::GameObject> nextButton;
    std::string unselectedPage;
    std::string selectedPage;
    engine::Ref<engine::Transform> pageSelectionIcons;
    std::vector<engine::Ref<engine::GameObject>> pageDots;  // a dot's second child is its current-page mark
    engine::UiEvent<> onPageChangeEvent;
    // The skin shop's tab switch, called with the dot index whenever the dots change.
    std::function<void(int)> openTabClick;

    int CurrentPageIndex() const { return currentPage_; }
    bool IsSnapping() const { return lerp_; }
    const std::vector<engine::Vector2>& PagePositions() const { return pagePositions_; }

    void SetPage(int index);
    void LerpToPage(int index);
    void NextScreen();
    void PreviousScreen();
    void SetDots(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int index);
    int GetNearestPage() const;
    void ShowButtons(int index);
    engine::Vector2 ContentPosition() const;

    int fastSwipeThresholdMaxLimit_ = 0;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::RectTransform> container_;
    bool horizontal_ = true;
    int pageCount_ = 0;
    int currentPage_ = 0;
    bool lerp_ = false;
    engine::Vector2 lerpTo_{};
    std::vector<engine::Vector2> pagePositions_;
    bool dragging_ = false;
    double timeStamp_ = 0;
    engine::Vector2 startPosition_{};
    bool showPageSelection_ = false;
    int previousPageSelectionIndex_ = -1;
    std::vector<engine::Ref<engine::Image>> pageSelectionImages_;
};

}  // namespace GameTool
