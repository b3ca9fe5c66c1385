#include "Night/Hud/RankSlot.h"

#include "GameTool/Palette.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

engine::Color RankSlot::RankColor(int id, int rank) {
    using engine::Color;
    if (id == 0) return GameTool::Palette::Highlight;
    switch (rank) {
        case 1: return Color::FromBytes(255, 206, 38);
        case 2: return Color::FromBytes(203, 85, 255);
        case 3: return Color::FromBytes(51, 186, 250);
        default: return Color::White();
    }
}

void RankSlot::InitData(int id, int rank, const std::string& name) {
    id_player = id;
    currentRank = rank;
    currentName = name;
    if (txtName != nullptr) txtName->SetText(name);
    if (slotImg != nullptr)
        slotImg->SetColor(id == 0 ? engine::Color::FromBytes(0x2E, 0x5A, 0x3A) : GameTool::Palette::Panel);
    Apply();
}

void RankSlot::UpdateRank(int rank) {
    currentRank = rank;
    Apply();
}

void RankSlot::Apply() {
    textColor32 = RankColor(id_player, currentRank);
    if (txtRank != nullptr) {
        txtRank->SetText("#" + std::to_string(currentRank));
        txtRank->SetColor(textColor32);
    }
    if (txtName != nullptr) txtName->SetColor(textColor32);
}

engine::Ref<RankSlot> RankSlot::Create(engine::Transform* parent, const std::string& name) {
    using namespace engine;
    auto row = ui::Panel(parent, name, UiAnchors::TopLeft(), {330, 52}, "Panel", GameTool::Palette::Panel);
    auto slot = row.Add<RankSlot>();
    slot->slotImg = row.Get<Image>();
    slot->txtRank = ui::Label(row, "Rank", "#0", 32, Color::White(), TextAnchor::MiddleLeft).Offsets({14, 0}, {-240, 0}).Get<Text>();
    slot->txtName = ui::Label(row, "Name", "", 30, Color::White(), TextAnchor::MiddleLeft).Offsets({96, 0}, {-8, 0}).Get<Text>();
    return slot;
}

}  // namespace Night
