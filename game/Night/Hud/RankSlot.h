#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

// One line of the race ranking (and the pinned player line): "#rank" and the name, coloured by
// rank; the player's line is always green.
class RankSlot : public engine::Behaviour {
public:
    int id_player = -1;
    int currentRank = -1;
    std::string currentName;
    engine::Ref<engine::Text> txtRank, txtName;
    engine::Ref<engine::Image> slotImg;
    std::string aiSlot = "Hud/RankAI", playerSlot = "Hud/RankPlayer";
    engine::Color textColor32 = engine::Color::White();
    engine::Ref<engine::GameObject> rankPanel;  // the top-three medal

    void InitData(int id, int rank, const std::string& name);
    void UpdateRank(int rank);
    // The text colour of a line (deterministic).
    static engine::Color RankColor(int id, int rank);
    nlohmann::ordered_json DumpEntry() const;

    // A line under `parent`, laid out top-down at `index`.
    static engine::Ref<RankSlot> Create(engine::Transform* parent, const std::string& name);

private:
    void Apply();
};

}  // namespace Night
