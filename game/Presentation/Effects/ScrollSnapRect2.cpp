/*
 * Lays the children of a scroll view out as equal pages and moves the content so that it comes to
 * rest on one of them. Start measures and places the pages and shows the starting one; after that
 * a button, the end of a drag or a caller picks a page through LerpToPage, and Update eases the
 * content there frame by frame. The page positions, the current page and the lerp flag are shared
 * state: a new drag clears the flag, so the easing does not pull against the finger. LerpToPage
 * leaves the dots alone, so a step by button or flick sets them afterwards.
 */
#include "Presentation/Effects/ScrollSnapRect2.h"

#include <algorithm>
#include <cmath>

#include "GameTool/Screens/CanvasManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace GameTool {

void ScrollSnapRect2::Start() {
    scrollRect_ = GetGameObject()->GetComponent<engine::ScrollRect>();
    if (scrollRect_ == nullptr) {
        engine::Log::Warning(Name() + ": ScrollSnapRect2 needs a ScrollRect on its object");
        return;
    }
    container_ = engine::Ref<engine::RectTransform>(scrollRect_->Content());
    pageCount_ = container_ != nullptr ? container_->ChildCount() : 0;
    bool h = scrollRect_->Horizontal(), v = scrollRect_->Vertical();
    // The axis is taken from the scroll view only when exactly one is enabled; both or neither
    // falls back to horizontal.
    if (h != v) {
        horizontal_ = h;
    } else {
        engine::Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        horizontal_ = true;
    }
    lerp_ = false;
    // The order matters: SetPage reads the positions, and SetPageSelection needs the icon list
    // that InitPageSelection fills.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
    engine::Ref<ScrollSnapRect2> self(this);
    // The handlers read currentPage_ again after the move because LerpToPage clamps: on the last
    // of three pages a step asks for 3 and stays at 2.
    if (nextButton != nullptr)
        if (auto b = nextButton->GetComponent<engine::Button>())
            b->onClick.AddListener([self] { self->LerpToPage(self->currentPage_ + 1); self->SetDots(self->currentPage_); }, self);
    if (prevButton != nullptr)
        if (auto b = prevButton->GetComponent<engine::Button>())
            b->onClick.AddListener([self] { self->LerpToPage(self->currentPage_ - 1); self->SetDots(self->currentPage_); }, self);
}

// Sizes the content and its pages and records, for each page, the content position that shows it.
// Start calls it once, so pages added later are not known here. The positions are the negated page
// centres, because the content has to move against the page's own offset.
void ScrollSnapRect2::SetPagePositions() {
    pagePositions_.clear();
    if (container_ == nullptr) return;
    float aspect = CanvasManager::IsInstanceValid() ? CanvasManager::Instance()->aspect : 9.f / 16.f;
    float match = 0;
    if (auto* canvas = engine::Canvas::Of(GetGameObject()))
        if (auto scaler = canvas->RootCanvas()->GetGameObject()->GetComponent<engine::CanvasScaler>())
            match = scaler->MatchWidthOrHeight();
    engine::Vector2 view = GetGameObject()->GetRectTransform() ? GetGameObject()->GetRectTransform()->GetRect().Size()
                                                               : engine::Vector2{1080, 1920};
    if (horizontal_) {
        int w0 = match >= 1 ? int(1920 / aspect) : 1080;
        // A page is at least 1080 wide, however narrow the computed width turns out.
        int page = std::max(1080, w0);
        int height = match == 0 ? int(aspect * 1080) : 1920;
        int width = pageCount_ * page;
        container_->SetSizeDelta({float(width), container_->SizeDelta().y});
        container_->SetAnchoredPosition({width / 2.f, 0});
        for (int i = 0; i < pageCount_; ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(container_->GetChild(i));
            // Centres the row on the content's middle: three pages of 1080 make a width of 3240
            // and sit at x -1080, 0 and 1080, so the stored content positions are 1080, 0 and
            // -1080.
            engine::Vector2 at{float(page / 2 - width / 2 + i * page), 0};
            if (child) {
                child->SetSizeDelta({float(page), float(height)});
                child->SetAnchoredPosition(at);
            }
            pagePositions_.push_back(-at);
        }
        // A flick has to stay shorter than one page; a longer drag settles by distance instead.
        fastSwipeThresholdMaxLimit_ = page;
        return;
    }
    int width = int(view.x), height = int(view.y);
    int contentHeight = pageCount_ * height;
    container_->SetSizeDelta({container_->SizeDelta().x, float(contentHeight)});
    container_->SetAnchoredPosition({container_->SizeDelta().x / 2, 0});
    for (int i = 0; i < pageCount_; ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(container_->GetChild(i));
        // Page 0 is at the top: three pages of 1920 sit at y 1920, 0 and -1920, so the content
        // moves up to show later pages.
        engine::Vector2 at{0, float(contentHeight / 2 - height / 2 - i * height)};
        if (child) {
            child->SetSizeDelta({float(width), float(height)});
            child->SetAnchoredPosition(at);
        }
        pagePositions_.push_back(-at);
    }
    fastSwipeThresholdMaxLimit_ = height;
}

// Selection icons are used only with both sprites set and exactly one icon for each page;
// otherwise SetPageSelection does nothing.
void ScrollSnapRect2::InitPageSelection() {
    showPageSelection_ = !unselectedPage.empty() && !selectedPage.empty() && pageSelectionIcons != nullptr &&
                         pageSelectionIcons->ChildCount() == pageCount_;
    pageSelectionImages_.clear();
    if (showPageSelection_) {
        // No page has index -1, so the first SetPageSelection gets past its unchanged check, and
        // setIcon ignores the -1.
        previousPageSelectionIndex_ = -1;
        engine::Log::Warning("Init");
        for (int i = 0; i < pageSelectionIcons->ChildCount(); ++i) {
            auto image = pageSelectionIcons->GetChild(i)->GetGameObject()->GetComponent<engine::Image>();
            if (image == nullptr)
                engine::Log::Warning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
            // A missing image is stored as null too, so that list indices keep matching page
            // numbers.
            pageSelectionImages_.push_back(image);
        }
    } else if (!unselectedPage.empty()) {
        engine::Log::Warning("Different count of pages and selection icons - will not show page selection");
    }
}

// Swaps the sprites of the old and the new icon. Drags and easing call it repeatedly, so an
// unchanged index returns before it touches the icons or the dots.
void ScrollSnapRect2::SetPageSelection(int index) {
    if (!showPageSelection_ || index == previousPageSelectionIndex_) return;
    auto setIcon = [&](int i, const std::string& sprite) {
        if (i < 0 || i >= int(pageSelectionImages_.size()) || pageSelectionImages_[i] == nullptr) return;
        pageSelectionImages_[i]->SetSprite(sprite);
        pageSelectionImages_[i]->SetNativeSize();
    };
    setIcon(previousPageSelectionIndex_, unselectedPage);
    setIcon(index, selectedPage);
    previousPageSelectionIndex_ = index;
    SetDots(index);
}

void ScrollSnapRect2::ShowButtons(int index) {
    if (nextButton != nullptr) nextButton->SetActive(index < pageCount_ - 1);
    if (prevButton != nullptr) prevButton->SetActive(index > 0);
}

// Jumps without easing. An index out of range leaves the content where it is but is still stored
// as the current page, unlike in LerpToPage, which clamps.
void ScrollSnapRect2::SetPage(int index) {
    if (container_ != nullptr && index >= 0 && index < int(pagePositions_.size()))
        container_->SetAnchoredPosition(pagePositions_[index]);
    currentPage_ = index;
    ShowButtons(index);
    SetDots(index);
}

void ScrollSnapRect2::LerpToPage(int index) {
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp is undefined if
    // the upper bound is below the lower.
    index = std::clamp(index, 0, std::max(pageCount_ - 1, 0));
    if (index < int(pagePositions_.size())) {
        lerpTo_ = pagePositions_[index];
        lerp_ = true;
    }
    // The page changes here, before the content has arrived, and the event fires even when
    // clamping leaves the page as it was.
    currentPage_ = index;
    ShowButtons(index);
    onPageChangeEvent.Invoke();
}

void ScrollSnapRect2::NextScreen() {
    LerpToPage(currentPage_ + 1);
    SetDots(currentPage_);
}

void ScrollSnapRect2::PreviousScreen() {
    LerpToPage(currentPage_ - 1);
    SetDots(currentPage_);
}

void ScrollSnapRect2::SetDots(int index) {
    for (int i = 0; i < int(pageDots.size()); ++i) {
        if (pageDots[i] == nullptr) continue;
        engine::Transform* t = pageDots[i]->GetTransform();
        if (t->ChildCount() > 1) t->GetChild(1)->GetGameObject()->SetActive(i == index);
    }
    // Runs even without dots, and also during Start by way of SetPage.
    if (openTabClick) openTabClick(index);
}

engine::Vector2 ScrollSnapRect2::ContentPosition() const {
    return container_ != nullptr ? container_->AnchoredPosition() : engine::Vector2{};
}

int ScrollSnapRect2::GetNearestPage() const {
    if (pagePositions_.empty()) return currentPage_;
    engine::Vector2 at = ContentPosition();
    int nearest = 0;
    float best = 0;
    for (int i = 0; i < int(pagePositions_.size()); ++i) {
        engine::Vector2 d = pagePositions_[i] - at;
        float squared = d.x * d.x + d.y * d.y;
        // Squared distances are enough for comparing, and the strict comparison gives a tie to the
        // lower page.
        if (i == 0 || squared < best) {
            best = squared;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnapRect2::Update() {
    if (!lerp_ || container_ == nullptr) return;
    // Each frame closes a share of the remaining gap: rate 10 at 0.02 s gives 0.2, so 1000 units
    // left become 800, then 640. The clamp stops a long frame from overshooting.
    float t = engine::Mathf::Clamp01(decelerationRate * engine::Time::UnscaledDeltaTime());
    engine::Vector2 at = ContentPosition();
    at = at + (lerpTo_ - at) * t;
    engine::Vector2 rest = lerpTo_ - at;
    // Easing by shares only creeps towards the target, so within one unit it jumps there, ends the
    // easing and stops the scroll view's own movement.
    if (std::sqrt(rest.x * rest.x + rest.y * rest.y) < 1) {
        at = lerpTo_;
        lerp_ = false;
        if (scrollRect_ != nullptr) scrollRect_->StopMovement();
    }
    container_->SetAnchoredPosition(at);
    if (showPageSelection_) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect2::OnBeginDrag(engine::PointerEventData&) {
    dragging_ = false;
    lerp_ = false;
}

void ScrollSnapRect2::OnDrag(engine::PointerEventData&) {
    // The first drag event, not OnBeginDrag, records the start time and position that OnEndDrag
    // measures from.
    if (!dragging_) {
        dragging_ = true;
        timeStamp_ = engine::Time::UnscaledNow();
        startPosition_ = ContentPosition();
    } else if (showPageSelection_) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect2::OnEndDrag(engine::PointerEventData&) {
    engine::Vector2 at = ContentPosition();
    // Positive means towards the next page on both axes: the content goes left or up. From x 0 to
    // -150 within 0.2 s gives 150, which with the default thresholds and a page of 1080 moves one
    // page on.
    float d = horizontal_ ? startPosition_.x - at.x : at.y - startPosition_.y;
    bool quick = engine::Time::UnscaledNow() - timeStamp_ < fastSwipeThresholdTime;
    float distance = std::fabs(d);
    if (quick && distance > fastSwipeThresholdDistance && distance < fastSwipeThresholdMaxLimit_) {
        LerpToPage(d > 0 ? currentPage_ + 1 : currentPage_ - 1);
        SetDots(currentPage_);
    } else {
        LerpToPage(GetNearestPage());
    }
    dragging_ = false;
}

}  // namespace GameTool
