/*
 * Turns a list of reward rows into a wheel of pieces, draws one by weight and animates the wheel
 * so that the drawn piece stops at the pointer. Build lays out the static parts, and SetData then
 * fills them with pieces, lines and weights. Spin picks the result before the motion starts; the
 * tween merely reveals it, and its updates drive the tick sound and the pointer kick. The rows,
 * weights, piece controllers and rest angles are parallel lists sharing one index, so they have to
 * be rebuilt together. A finished spin saves its rest angle to the profile, and the next fresh
 * layout starts from it.
 */
#include "Home/Wheel/PickerWheel.h"

#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "Home/Wheel/PieceController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

namespace {
// Logged when no piece has a positive chance; the spin still runs and lands on piece 0.
constexpr const char* kAllZero = "You can't set all pieces chance to zero";
constexpr float kArrowSpeed = 150;  // degrees per second
}  // namespace

// fmod keeps the sign of its input, so -30 gives -30 and then 330. A tiny negative value can round
// up to exactly 360 once 360 is added; the last test folds that to 0 so the result stays below
// 360.
float PickerWheel::Normalized(float degrees) {
    float z = std::fmod(degrees, 360.f);
    if (z < 0) z += 360;
    return z >= 360 ? 0 : z;
}

float PickerWheel::WheelAngle() const { return wheelCircle != nullptr ? Normalized(wheelCircle->LocalRotation()) : 0; }

void PickerWheel::Awake() { rand.seed(engine::Random::Generator()()); }

// The source gets its clip and volume here once, so both fields must be set before Start runs.
void PickerWheel::Start() {
    if (audioSource == nullptr) return;
    audioSource->SetClip(tickAudioClip);
    audioSource->SetVolume(volume);
}

// Weights follow the row order, which keeps index i the same row in both lists. The zeros for
// index and running weight are filled in by CalculateWeightsAndIndices, which Spin calls again. An
// empty list leaves no weights, so Spin then does nothing.
void PickerWheel::SetData(const std::vector<RewardConfig>& data) {
    itemSpinDataInfo = data;
    wheelPieces.clear();
    for (auto& row : data) wheelPieces.push_back(WheelPiece{row.rate, 0, 0});
    SpawnPiece();
}

void PickerWheel::SpawnPiece() {
    if (itemSpinDataInfo.empty()) {
        engine::Log::Error("PickerWheel: no rows to build the wheel from");
        return;
    }
    // Another row count means another layout: the pieces are built again.
    if (!listPieceController.empty() && listPieceController.size() != itemSpinDataInfo.size()) ClearPieces();
    if (listPieceController.empty()) {
        // Both angles must be set before Generate, because DrawPiece places pieces and lines with
        // them. Eight rows give 45 and 22.5 degrees.
        pieceAngle = 360.f / float(itemSpinDataInfo.size());
        halfPieceAngle = pieceAngle / 2;
        Generate();
        CalculateWeightsAndIndices();
        if (nonZeroChancesIndices.empty()) engine::Log::Error(kAllZero);
        SetStartAngle();
        return;
    }
    // Later builds keep the layout: the rows only refresh the pieces in place.
    for (size_t i = 0; i < listPieceController.size() && i < itemSpinDataInfo.size(); ++i) {
        if (listPieceController[i] == nullptr) continue;
        listPieceController[i]->itemSpin = itemSpinDataInfo[i];
        listPieceController[i]->UpdateDisplay();
    }
}

// The three lists are emptied together, since a leftover entry would shift the index that links a
// piece to its rest angle. An empty controller list is also what makes SpawnPiece build a new
// layout.
void PickerWheel::ClearPieces() {
    for (auto& piece : listPieceController)
        if (piece != nullptr) engine::Object::Destroy(piece->GetGameObject());
    for (auto& line : lines_)
        if (line != nullptr) engine::Object::Destroy(line.Get());
    listPieceController.clear();
    lines_.clear();
    listSpinAngle.clear();
}

// Resets the lists without destroying objects, so an earlier layout has to go through ClearPieces
// first.
void PickerWheel::Generate() {
    listPieceController.clear();
    listSpinAngle.clear();
    int n = int(itemSpinDataInfo.size());
    // More pieces mean narrower sectors, so the content shrinks as the count grows. With the
    // default limits, 2 pieces get 144 by 213, 7 pieces (t = 0.5) get 112.5 by 179.5, and 12 get
    // 81 by 146. Counts outside the limits are clamped, and max keeps equal limits from dividing
    // by zero.
    float t = std::clamp(float(n - piecesMin) / float(std::max(1, piecesMax - piecesMin)), 0.f, 1.f);
    contentSize_ = {pieceMinSize.x + (pieceMaxSize.x - pieceMinSize.x) * (1 - t),
                    pieceMinSize.y + (pieceMaxSize.y - pieceMinSize.y) * (1 - t)};
    for (int i = 0; i < n; ++i) DrawPiece(i);
}

engine::Ref<engine::GameObject> PickerWheel::InstantiatePiece() {
    auto piece = engine::Templates::Instantiate(wheelPieceTemplate, wheelPiecesParent.Get());
    if (piece == nullptr) return piece;
    piece->GetTransform()->SetLocalPosition({0, 0, 0});
    piece->GetTransform()->SetLocalRotation(0);
    // The template's second child is the content rectangle, sized by the piece count.
    if (auto* content = piece->GetTransform()->GetChild(1))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(content)) rect->SetSizeDelta(contentSize_);
    return piece;
}

void PickerWheel::DrawPiece(int index) {
    auto piece = InstantiatePiece();
    if (piece == nullptr) {
        engine::Log::Error("PickerWheel: no piece template \"" + wheelPieceTemplate + "\"");
        return;
    }
    auto controller = piece->GetComponent<PieceController>();
    if (controller != nullptr) {
        controller->itemSpin = itemSpinDataInfo[index];
        controller->UpdateDisplay();
        // Backgrounds alternate by index parity; with an odd count the first and last pieces are
        // neighbours with the same picture.
        if (listBgSpritePiece.size() >= 2) controller->SetBGSprite(listBgSpritePiece[index % 2]);
    }
    if (auto line = engine::Templates::Instantiate(lineTemplate, linesParent.Get())) {
        line->GetTransform()->SetLocalPosition({0, 0, 0});
        line->GetTransform()->SetLocalRotation(-pieceAngle * float(index));  // clockwise
        lines_.push_back(line);
    }
    // The line marks the sector's starting edge while the piece sits on its middle. With 45 degree
    // sectors, index 2 has its line at -90 and its piece at -112.5.
    piece->GetTransform()->SetLocalRotation(-(halfPieceAngle + pieceAngle * float(index)));
    // Added even when the controller is null, so indices stay aligned; the loops over this list
    // test for null.
    listPieceController.push_back(controller);
    float z = Normalized(piece->GetTransform()->LocalRotation());
    // Stored in the range -180 to 180: with 45 degree sectors, piece 0 is -22.5, and piece 5 at
    // -247.5 becomes 112.5.
    listSpinAngle.push_back(z > 180 ? z - 360 : z);
}

// Stores running totals, so a piece owns the stretch between the previous total and its own.
// Chances 10, 0 and 30 give 10, 10 and 40, with indices 0 and 2 listed as non-zero.
void PickerWheel::CalculateWeightsAndIndices() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    for (size_t i = 0; i < wheelPieces.size(); ++i) {
        accumulatedWeight += double(wheelPieces[i].Chance);
        wheelPieces[i].Index = int(i);
        wheelPieces[i]._weight = accumulatedWeight;
        if (wheelPieces[i].Chance > 0) nonZeroChancesIndices.push_back(int(i));
    }
}

// Returns the first piece whose running total reaches r. With totals 10, 10 and 40, r = 25 gives
// index 2, and the zero-chance piece is passed over because its total equals the one before. An r
// of exactly 0 can still select a leading zero-chance piece, which Spin handles.
int PickerWheel::GetRandomPieceIndex() {
    double r = std::uniform_real_distribution<double>(0.0, 1.0)(rand) * accumulatedWeight;
    for (size_t i = 0; i < wheelPieces.size(); ++i)
        if (wheelPieces[i]._weight >= r) return int(i);
    return 0;
}

void PickerWheel::SetStartAngle() {
    if (!GameData::IsInstanceValid() || wheelCircle == nullptr) return;
    wheelCircle->SetLocalRotation(GameData::Instance()->StartAngleSpin());
}

// Ignored while a spin is running or when there is nothing to turn. The start callback runs before
// the weights are computed, so chances it changes count in this draw.
void PickerWheel::Spin() {
    if (_isSpinning || wheelPieces.empty() || wheelCircle == nullptr) return;
    _isSpinning = true;
    if (onSpinStartEvent) onSpinStartEvent();
    CalculateWeightsAndIndices();
    if (nonZeroChancesIndices.empty()) engine::Log::Error(kAllZero);
    int k = GetRandomPieceIndex();
    // Covers the draw of exactly 0 on a zero-chance piece. When no chance is positive, the drawn
    // index is kept.
    if (wheelPieces[k].Chance == 0 && !nonZeroChancesIndices.empty())
        k = nonZeroChancesIndices[engine::Random::Range(0, int(nonZeroChancesIndices.size()))];
    WheelPiece piece = wheelPieces[k];
    // Turning the wheel to minus the piece's own angle brings that piece to the top. The last term
    // adds full turns: 2 * 360 * 8 = 5760 degrees, or 16 turns. It must stay a multiple of 360, or
    // the wheel would stop off the drawn piece.
    float angleToTurn = listSpinAngle[k] + angleCorrect + 2 * maxAngle * float(spinDuration);

    float start = WheelAngle();
    // The tween's target is absolute, so the wheel is first wound back into 0 to 360. Starting
    // from a previous end value such as -5377.5, the next spin could cover just a few degrees.
    wheelCircle->SetLocalRotation(start);
    referenceAngle_ = sampledAngle_ = start;
    onTheLine_ = false;
    engine::Ref<PickerWheel> self(this);
    // For piece 0 of eight, the target is 360 - (5760 - 22.5) = -5377.5, which is 22.5 after
    // normalizing and cancels the piece's -22.5. FastBeyond360 keeps the full turns instead of
    // taking the short way.
    engine::Tweens::DOLocalRotate(wheelCircle, 360 - angleToTurn, float(spinDuration), engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::InOutQuart)
        .OnUpdate([self] {
            if (self != nullptr) self->Tick();
        })
        .OnComplete([self, piece] {
            // The piece was captured by value, so the callback reports the drawn one even if
            // SetData replaced the list during the spin.
            if (self == nullptr) return;
            PickerWheel* wheel = self.Get();
            wheel->_isSpinning = false;
            // Callbacks serve one spin and must be set again for the next. They are cleared before
            // the call, so a handler can register new ones without having them wiped.
            auto end = std::move(wheel->onSpinEndEvent);
            wheel->onSpinStartEvent = nullptr;
            wheel->onSpinEndEvent = nullptr;
            if (end) end(piece);
            if (GameData::IsInstanceValid()) GameData::Instance()->SetStartAngleSpin(wheel->WheelAngle());
        });
}

// Runs on each tween update and counts steps of half a piece. The first step arms the flag and the
// second sounds, so eight pieces tick roughly every 45 degrees. One update counts at most one
// step, so a fast wheel ticks less often than pieces pass.
void PickerWheel::Tick() {
    float d = std::fabs(referenceAngle_ - sampledAngle_);
    if (d >= halfPieceAngle) {
        if (onTheLine_) {
            ++ticks_;
            if (audioSource != nullptr) audioSource->Play();
            SpinArrow(1);
            onTheLine_ = false;
        } else {
            onTheLine_ = true;
        }
        referenceAngle_ = sampledAngle_;
    }
    // Sampled last, so the next update compares against this angle.
    sampledAngle_ = WheelAngle();
}

void PickerWheel::SpinArrow(int dir) {
    if (arrow == nullptr) return;
    // Ticks can come faster than a kick finishes; the running tween is dropped so two of them
    // don't turn the pointer at once.
    engine::Tweens::KillByTarget(arrow);
    float target = -10.f * float(dir);
    // Duration follows the distance left, keeping the speed constant: from rest, 10 degrees at 150
    // per second take about 0.07 seconds, and the way back takes the same.
    float there = std::fabs(arrow->LocalRotation() - target) / kArrowSpeed;
    engine::Ref<engine::Transform> pointer = arrow;
    engine::Tweens::DOLocalRotate(pointer, target, there).SetEase(engine::Ease::Linear).OnComplete([pointer, target] {
        if (pointer != nullptr)
            engine::Tweens::DOLocalRotate(pointer, 0, std::fabs(target) / kArrowSpeed).SetEase(engine::Ease::Linear);
    });
}

void PickerWheel::UpdateDisplay() {
    for (auto& piece : listPieceController)
        if (piece != nullptr) piece->UpdateDisplay();
}

void PickerWheel::UpdateDisplay(int index) {
    if (index >= 0 && index < int(listPieceController.size()) && listPieceController[index] != nullptr)
        listPieceController[index]->UpdateDisplay();
}

void PickerWheel::SetNotifText(const std::string& text) {
    if (notifText != nullptr) notifText->SetText(text);
}

// Pops the pieces in by index, piece 0 after 0.1 seconds and piece 3 after 0.16. Running tweens
// are killed first because CloseFX animates the same scale.
void PickerWheel::StartFX() {
    for (size_t i = 0; i < listPieceController.size(); ++i) {
        if (listPieceController[i] == nullptr) continue;
        engine::Ref<engine::Transform> t(listPieceController[i]->GetTransform());
        engine::Tweens::KillByTarget(t);
        t->SetLocalScale({0, 0, 1});
        engine::Tweens::DOScale(t, 1.f, 0.2f).SetEase(engine::Ease::InOutBack).SetDelay(0.1f + 0.02f * float(i));
    }
}

// Shrinks the pieces from last to first. The delay counts existing pieces rather than indices, so
// a null entry leaves no gap.
void PickerWheel::CloseFX() {
    int step = 0;
    for (size_t i = listPieceController.size(); i-- > 0;) {
        if (listPieceController[i] == nullptr) continue;
        engine::Ref<engine::Transform> t(listPieceController[i]->GetTransform());
        engine::Tweens::KillByTarget(t);
        t->SetLocalScale({1, 1, 1});
        engine::Tweens::DOScale(t, 0.f, 0.2f).SetEase(engine::Ease::InOutBack).SetDelay(0.02f * float(step++));
    }
}

// Pausing comes first so the animation can't overwrite the colour set after it. The reward light
// stays fully visible, while the dots become transparent.
void PickerWheel::DisableLightVFX() {
    auto tint = [](const engine::Ref<engine::TweenAnimation>& anim, float alpha) {
        if (anim == nullptr) return;
        anim->Pause();
        if (auto image = anim->GetGameObject()->GetComponent<engine::Image>()) image->SetColor(engine::Color(1, 1, 1, alpha));
    };
    tint(lightRewardDoAnim, 1);
    for (auto& dot : listDotLightDoAnim) tint(dot, 0);
}

void PickerWheel::RegisterTemplates() {
    namespace ui = engine::ui;
    using engine::UiAnchors;
    // A template already registered under this name is kept, so a custom one has to be registered
    // before Build.
    if (!engine::Templates::Has("Wheel/Piece")) {
        engine::Templates::Register("Wheel/Piece", [](engine::Transform* parent) {
            // Pivot at the wheel's centre; the wedge points from the centre outwards (up).
            auto piece = ui::Group(parent, "Piece").Anchor(UiAnchors::Center()).Size({10, 10});
            auto controller = piece.Add<PieceController>();
            // At 420 high and centred 210 up, the wedge reaches from the wheel's centre to radius
            // 420. It is the first child and Content the second, the order InstantiatePiece relies
            // on.
            auto bg = ui::Panel(piece, "Bg", UiAnchors::Center(), {330, 420}, "WheelPieceA").At({0, 210}).Rotation(180);
            bg.RaycastTarget(false);
            auto content = ui::Group(piece, "Content").Anchor(UiAnchors::Center()).Pivot({0.5f, 0.5f}).At({0, 300});
            auto icon = ui::Panel(content, "Icon", UiAnchors::Center(), {70, 100}, "Icons/Coin").At({0, 20});
            icon.RaycastTarget(false);
            auto amount = ui::Label(content, "Amount", "", 40, engine::Color::White());
            amount.Anchor(UiAnchors::Center()).Size({180, 60}).At({0, -60});
            controller->bgImage = bg.Get<engine::Image>();
            controller->iconImage = icon.Get<engine::Image>();
            controller->amountText = amount.Get<engine::Text>();
            return piece.Handle();
        });
    }
    if (!engine::Templates::Has("Wheel/Line")) {
        engine::Templates::Register("Wheel/Line", [](engine::Transform* parent) {
            // The pivot at the lower end makes the line turn about the wheel's centre; its length
            // of 430 is the radius of the default wheel.
            auto line = ui::Panel(parent, "Line", UiAnchors::Center(), {8, 430}, "", Palette::Outline)
                            .Pivot({0.5f, 0});
            line.RaycastTarget(false);
            return line.Handle();
        });
    }
}

// Creates the wheel without pieces; SetData adds them. The tick clip and the light animations are
// left for the caller to assign.
engine::Ref<PickerWheel> PickerWheel::Build(engine::Transform* parent, float diameter) {
    namespace ui = engine::ui;
    using engine::UiAnchors;
    RegisterTemplates();
    auto root = ui::Group(parent, "PickerWheel").Anchor(UiAnchors::Center()).Size({diameter, diameter});
    auto wheel = root.Add<PickerWheel>();
    auto rim = ui::Panel(root, "Rim", UiAnchors::Center(), {diameter + 40, diameter + 40}, "WheelRim");
    rim.RaycastTarget(false);
    auto circle = ui::Panel(root, "WheelCircle", UiAnchors::Center(), {diameter, diameter}, "WheelDisc");
    circle.RaycastTarget(false);
    // Pieces and lines are children of the disc and turn with it, while the hub, pointer and text
    // hang on the root and stay still.
    auto pieces = ui::Group(circle, "Pieces").Anchor(UiAnchors::Center()).Size({10, 10});
    auto lines = ui::Group(circle, "Lines").Anchor(UiAnchors::Center()).Size({10, 10});
    auto hub = ui::Panel(root, "Hub", UiAnchors::Center(), {140, 140}, "WheelHub");
    hub.RaycastTarget(false);
    // The pointer turns about its top edge when it kicks; its picture points down at the wheel.
    auto pointer = ui::Group(root, "Arrow").Anchor(UiAnchors::Center()).Size({90, 110}).Pivot({0.5f, 1})
                       .At({0, diameter / 2 + 85});
    ui::Panel(pointer, "Pointer", UiAnchors::Center(), {90, 110}, "WheelPointer").Rotation(180).RaycastTarget(false);
    auto notif = ui::Label(root, "Notif", "Ready", 44, Palette::Gold);
    notif.Anchor(UiAnchors::Center()).Size({700, 70}).At({0, -diameter / 2 - 90});
    auto audio = root.Add<engine::AudioSource>();
    wheel->wheelCircle = engine::Ref<engine::Transform>(circle.GetRectTransform());
    wheel->wheelPiecesParent = engine::Ref<engine::Transform>(pieces.GetRectTransform());
    wheel->linesParent = engine::Ref<engine::Transform>(lines.GetRectTransform());
    wheel->arrow = engine::Ref<engine::Transform>(pointer.GetRectTransform());
    wheel->notifText = notif.Get<engine::Text>();
    wheel->audioSource = audio;
    wheel->listBgSpritePiece = {"WheelPieceA", "WheelPieceB"};
    return wheel;
}

}  // namespace GameTool
