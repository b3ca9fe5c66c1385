/*
 * Keeps one ranking line's id, rank and name and pushes them into its text, background and medal
 * widgets. Create builds the widgets, InitData then fills in who the line stands for, and later
 * rank changes go through UpdateRank. Both end in Apply, so colour, number and medal are derived
 * from the stored id and rank in one place.
 */
#include "Night/Hud/RankSlot.h"

#include "GameTool/Palette.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

engine::Color RankSlot::RankColor(int id, int rank) {
    using engine::Color;
    // The id is tested before the rank, so the line with id 0 keeps the highlight colour even at
    // rank 1, where another line turns gold.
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
    if (slotImg != nullptr) slotImg->SetSprite(id == 0 ? playerSlot : aiSlot);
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
    if (rankPanel == nullptr) return;
    // Rank 3 still shows the medal and rank 4 hides it. The medal takes the text colour, so one
    // sprite serves all three places.
    rankPanel->SetActive(currentRank < 4);
    if (auto medal = rankPanel->GetComponent<engine::Image>()) medal->SetColor(textColor32);
}

nlohmann::ordered_json RankSlot::DumpEntry() const {
    return {{"id", id_player},
            {"rank", currentRank},
            {"name", currentName},
            {"slot", slotImg != nullptr ? slotImg->SpriteName() : ""},
            {"medal", rankPanel != nullptr && rankPanel->ActiveSelf()}};
}

engine::Ref<RankSlot> RankSlot::Create(engine::Transform* parent, const std::string& name) {
    using namespace engine;
    auto row = ui::Panel(parent, name, UiAnchors::TopLeft(), {370, 52}, "Hud/RankAI");
    auto slot = row.Add<RankSlot>();
    slot->slotImg = row.Get<Image>();
    auto medal = ui::Panel(row, "RankPanel", UiAnchors::Right(), {34, 34}, "Hud/RankMedal").At({-26, 0}).RaycastTarget(false);
    slot->rankPanel = medal.Handle();
    // Hidden until the first Apply decides from the rank.
    medal.Active(false);
    slot->txtRank = ui::Label(row, "Rank", "#0", 32, Color::White(), TextAnchor::MiddleLeft).Offsets({14, 0}, {-240, 0}).Get<Text>();
    slot->txtName = ui::Label(row, "Name", "", 30, Color::White(), TextAnchor::MiddleLeft).Offsets({96, 0}, {-52, 0}).Get<Text>();
    return slot;
}

}  // namespace Night
