/*
 * Builds a masked window with a picture strip behind it and spins that strip with chained tweens.
 * BuildStrip must run after Build and before a visible spin; StartScroll then runs CheckLoopScroll
 * once per pass, Settle brings the strip to indexSlot, and ScrollCompleted reports the end. The
 * passes share currentScrollTurn, and the geometry comes from ReelStrip, so pictures and tween
 * targets rest on the same numbers.
 */
#include "Modes/Challenge/ChallengeModeSlotItemController.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::UiAnchors;

namespace {
constexpr float kPictureInset = 14;  // the frame shows around each picture
}

engine::Ref<ChallengeModeSlotItemController> ChallengeModeSlotItemController::Build(engine::Transform* parent,
                                                                                    const std::string& name,
                                                                                    engine::Vector2 window) {
    // The extra 24 leaves a border 12 wide on each side of the window.
    auto frame = ui::Panel(parent, name, UiAnchors::Center(), {window.x + 24, window.y + 24}, "Frame",
                           GameTool::Palette::Outline);
    frame.RaycastTarget(false);
    auto view = ui::Panel(frame, "Window", UiAnchors::Center(), window, "", GameTool::Palette::Floor);
    view.RaycastTarget(false);
    view.Add<engine::RectMask2D>();
    auto strip = ui::Group(view, "Strip").Anchor(UiAnchors::Center()).Size(window);
    // Lines above and below the window's middle: the picture the reel stops on sits between.
    for (float y : {window.y / 2 - 4, -window.y / 2 + 4})
        ui::Panel(frame, y > 0 ? "EdgeTop" : "EdgeBottom", UiAnchors::Center(), {window.x, 8}, "",
                  GameTool::Palette::Gold).At({0, y}).RaycastTarget(false);
    auto reel = frame.Add<ChallengeModeSlotItemController>();
    // The inset of 14 is split over both sides, so 7 shows around each picture.
    reel->pictureSize = {window.x - kPictureInset, window.y - kPictureInset};
    reel->moveRect = engine::Ref<engine::RectTransform>(strip.GetRectTransform());
    // One step equals the window's height, so exactly one picture fills the window at rest.
    reel->strip.step = window.y;
    return reel;
}

engine::Ref<engine::GameObject> ChallengeModeSlotItemController::MakePicture(const Picture& p) {
    auto picture = ui::Panel(moveRect.Get(), "Picture", UiAnchors::Center(), pictureSize, p.sprite);
    picture.RaycastTarget(false);
    // An emblem whose sprite isn't in the library is left out rather than drawn as a blank panel.
    if (!p.emblem.empty() && engine::SpriteLibrary::Has(p.emblem))
        ui::Panel(picture, "Emblem", UiAnchors::Center(), {pictureSize.x * 0.45f, pictureSize.x * 0.45f}, p.emblem)
            .At({0, pictureSize.y * 0.12f}).RaycastTarget(false);
    ui::Label(ui::Group(picture, "NameBox").Anchor(UiAnchors::Bottom()).Size({pictureSize.x - 24, 84}).At({0, 50}),
              "Name", p.name, 34);
    return picture.Handle();
}

void ChallengeModeSlotItemController::BuildStrip(const std::vector<Picture>& pictures) {
    if (HasStrip() || moveRect == nullptr || pictures.empty()) return;
    auto copy = [&](const Picture& p) { return MakePicture(p); };
    int n = int(pictures.size());
    // Set before any position is asked for, because the strip's height and offsets depend on the
    // picture count.
    strip.pictures = n;
    for (const auto& p : pictures) listItemDisplayModeImage.push_back(copy(p));
    // The first picture is repeated at the end so the jump back to the start can't be seen.
    // Pictures A, B, C become A, B, C, A, with another B beyond them to fill the window's edge if
    // the strip overshoots.
    listItemDisplayModeImage.push_back(copy(pictures[0]));
    // The neighbour shown above the wrap copy; not one of the strip's positions.
    auto neighbour = copy(pictures[n > 1 ? 1 : 0]);
    maxSizeYOfMove = strip.Height();
    auto size = moveRect->SizeDelta();
    moveRect->SetSizeDelta({size.x, maxSizeYOfMove});
    float x = moveRect->AnchoredPosition().x;
    listPosOfItemDisplayMode.clear();
    // k runs through n inclusive, giving n + 1 positions to match the pictures plus the wrap copy.
    for (int k = 0; k <= n; ++k) listPosOfItemDisplayMode.push_back({x, strip.PositionY(k)});
    for (int k = 0; k <= n; ++k)
        engine::UiNode(listItemDisplayModeImage[size_t(k)]).At({0, strip.PictureY(k)});
    engine::UiNode(neighbour).At({0, strip.PictureY(n + 1)});
    SetStripY(strip.PositionY(0));
}

float ChallengeModeSlotItemController::StripY() const {
    return moveRect != nullptr ? moveRect->AnchoredPosition().y : 0;
}

void ChallengeModeSlotItemController::SetStripY(float y) {
    if (moveRect == nullptr) return;
    auto p = moveRect->AnchoredPosition();
    moveRect->SetAnchoredPosition({p.x, y});
}

void ChallengeModeSlotItemController::KillStrip() {
    if (moveRect != nullptr) engine::Tweens::KillByTarget(moveRect);
}

void ChallengeModeSlotItemController::StartScroll() {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::TapeStickers, 1);
    scrollDone_ = false;
    // A spin still in progress is killed first, or two tweens would move the same strip.
    KillStrip();
    // With nothing to scroll the reel still reports that it settled, so a caller waiting on
    // onSettled isn't left hanging.
    if (!HasStrip()) {
        ScrollCompleted();
        return;
    }
    // An index outside the strip falls back to the first picture, which also keeps the lookup
    // below in bounds.
    if (indexSlot < 0 || indexSlot >= strip.pictures) indexSlot = 0;
    posYMoveOfSlot = listPosOfItemDisplayMode[size_t(indexSlot)].y;
    currentScrollTurn = scrollMaxTurn;
    if (scrollMaxTurn > 0) {
        CheckLoopScroll();
        return;
    }
    // With no passes requested, the strip settles directly only from above its target. At or below
    // it, one pass runs first and puts the strip back at position 0.
    if (StripY() <= posYMoveOfSlot) {
        currentScrollTurn = 1;
        CheckLoopScroll();
        return;
    }
    Settle();
}

// Runs one pass and queues the next from its own completion: a scrollMaxTurn of 5 gives five
// passes, then Settle. The callback holds a Ref and tests it, since the reel may be gone by then.
void ChallengeModeSlotItemController::CheckLoopScroll() {
    engine::Ref<ChallengeModeSlotItemController> self(this);
    // The tween is speed based, so speedScroll is distance per second. The first pass may start
    // part-way along the strip, and it then takes less time instead of moving more slowly.
    engine::Tweens::DOAnchorPosY(moveRect, strip.EndY(), speedScroll)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self == nullptr) return;
            // The end shows the same picture as position 0, so the strip can jump there unnoticed
            // before the next pass.
            self->SetStripY(self->strip.PositionY(0));
            self->currentScrollTurn -= 1;
            if (self->currentScrollTurn > 0)
                self->CheckLoopScroll();
            else
                self->Settle();
        });
}

void ChallengeModeSlotItemController::Settle() {
    engine::Ref<ChallengeModeSlotItemController> self(this);
    // A third of the pass speed, about 667 for the default 2000, slows the reel down, and OutBack
    // carries it slightly past the picture before it returns.
    engine::Tweens::DOAnchorPosY(moveRect, strip.SettleY(indexSlot), speedScroll / 3)
        .SetSpeedBased()
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self != nullptr) self->ScrollCompleted();
        });
}

void ChallengeModeSlotItemController::ScrollCompleted() {
    // Set before onSettled runs, so a callback that checks isScrollDone on its reels counts this
    // one.
    scrollDone_ = true;
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Achievement, 1);
    if (GameTool::VibrationManager::IsInstanceValid())
        GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
    if (onSettled) onSettled();
}

// Nothing resumes an interrupted spin when the reel is enabled again; StartScroll has to be called
// anew.
void ChallengeModeSlotItemController::OnDisable() {
    KillStrip();
    StopAllRoutines();
}

}  // namespace Modes
