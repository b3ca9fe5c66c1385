#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Data/Types/RewardConfig.h"
#include "Home/Wheel/WheelPiece.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class AudioSource;
class Text;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace GameTool {

class PieceController;

// A prize wheel of 2 to 12 pieces built from reward rows. A spin draws one piece with the rows'
// chances as weights and turns the wheel onto it in a long in-out quartic spin, ticking (sound
// and pointer kick) at about every piece passed; the resting angle is saved in the profile
// (StartAngleSpin) so the next build shows the wheel where it stopped. The won piece's centre
// comes to rest at Z = -angleCorrect: at the top with the default 0.
//
// Angles: positive is counter-clockwise, as the engine's transforms turn; piece i fills the
// sector from pieceAngle * i to pieceAngle * (i + 1) clockwise from the top.
class PickerWheel : public engine::Behaviour {
public:
    // Templates by name (engine::Templates); the defaults are registered by RegisterTemplates.
    std::string lineTemplate = "Wheel/Line";
    engine::Ref<engine::Transform> linesParent;
    engine::Ref<engine::Transform> wheelCircle;
    engine::Ref<engine::Transform> arrow;
    // Carries a PieceController; its second child is the content rectangle sized by the count.
    std::string wheelPieceTemplate = "Wheel/Piece";
    engine::Ref<engine::Transform> wheelPiecesParent;
    engine::Ref<engine::Text> notifText;
    std::vector<RewardConfig> itemSpinDataInfo;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tickAudioClip;
    float volume = 0.5f;
    float pitch = 1;  // the engine's sources have no pitch: kept for the layout's data only
    int spinDuration = 8;
    std::vector<std::string> listBgSpritePiece;
    std::vector<WheelPiece> wheelPieces;
    std::vector<engine::Ref<PieceController>> listPieceController;
    engine::Ref<engine::TweenAnimation> lightRewardDoAnim;
    std::vector<engine::Ref<engine::TweenAnimation>> listDotLightDoAnim;
    float maxAngle = 360;
    float angleCorrect = 0;
    std::function<void()> onSpinStartEvent;
    std::function<void(const WheelPiece&)> onSpinEndEvent;
    engine::Vector2 pieceMinSize{81, 146};
    engine::Vector2 pieceMaxSize{144, 213};
    int piecesMin = 2;
    int piecesMax = 12;
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    double accumulatedWeight = 0;
    // The draw's source: seeded from the shared generator when the wheel is made (so --seed and
    // tests decide it); tests may seed it again.
    std::mt19937 rand;
    std::vector<int> nonZeroChancesIndices;
    std::vector<float> listSpinAngle;

    bool IsSpinning() const { return _isSpinning; }
    void SetData(const std::vector<RewardConfig>& data);
    void SpawnPiece();
    void Generate();
    engine::Ref<engine::GameObject> InstantiatePiece();
    void DrawPiece(int index);
    void CalculateWeightsAndIndices();
    int GetRandomPieceIndex();
    void SetStartAngle();
    void Spin();
    void SpinArrow(int dir);
    void OnSpinStart(std::function<void()> callback) { onSpinStartEvent = std::move(callback); }
    void OnSpinEnd(std::function<void(const WheelPiece&)> callback) { onSpinEndEvent = std::move(callback); }
    void UpdateDisplay();
    void UpdateDisplay(int index);
    void SetNotifText(const std::string& text);
    void StartFX();
    void CloseFX();
    void DisableLightVFX();

    // The wheel circle's Z angle in [0, 360).
    float WheelAngle() const;
    // Ticks sounded so far (tests and the layout's own checks).
    int TickCount() const { return ticks_; }
    static float Normalized(float degrees);

    // The default piece and line templates, and a whole wheel (disc, pieces, lines, pointer,
    // status text) of the given diameter in canvas units under `parent`.
    static void RegisterTemplates();
    static engine::Ref<PickerWheel> Build(engine::Transform* parent, float diameter = 860);

protected:
    void Awake() override;
    void Start() override;

private:
    void Tick();

    bool _isSpinning = false;
    float referenceAngle_ = 0, sampledAngle_ = 0;
    bool onTheLine_ = false;
    int ticks_ = 0;
    engine::Vector2 contentSize_;
    std::vector<engine::Ref<engine::GameObject>> lines_;
    void ClearPieces();
};

}  // namespace GameTool
