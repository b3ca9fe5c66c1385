#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/TextMesh.h"

namespace GameTool {

// A name over a figure in the world that keeps clear of the other figures' names: when two
// figures stand together, one name stays at its place and the other steps up above it, a stack
// of a few rows at most; a name that would climb higher fades out until there is room again.
// The player's own name keeps its place first, then the figure nearer the bottom of the view
// (the one in front); every name works out the same layout from the same places, so the order in
// which they update does not matter.
class WorldNameLabel : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> outline;  // the dark pass drawn under the name, moved with it
    bool keepsPlace = false;                // the player's own name
    float gap = 0.04f;                      // world units between two stacked names
    static constexpr int kRows = 3;         // names stacked at most, the one at its place included

    // One name's place for the layout: its box where it stands unmoved, whether it goes first.
    struct Place {
        engine::Rect box;
        bool keepsPlace = false;
        uint64_t id = 0;
    };
    // How far up each name of `places` moves (world units); a negative value: faded out.
    static std::vector<float> Layout(const std::vector<Place>& places, float gap);

    // How far up this name stands now, and whether it is faded out.
    float Lift() const { return lift_; }
    bool Faded() const { return faded_; }

protected:
    void Start() override;  // after the template has set the outline
    void LateUpdate() override;

private:
    bool Shown() const;
    // Its box at its own place, the lift taken away.
    engine::Rect HomeBox() const;
    void Apply(float lift);

    engine::Ref<engine::TextMesh> text_;
    engine::Vector3 home_, outlineHome_;
    engine::Color color_, outlineColor_;
    float lift_ = 0;
    bool faded_ = false;
    std::vector<engine::Ref<WorldNameLabel>> others_;
    double othersFoundAt_ = -1;
};

}  // namespace GameTool
