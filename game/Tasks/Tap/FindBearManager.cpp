/*
 * Runs a search over six cabinet doors, three of which have a bear behind them. BuildTask makes
 * the doors and fills lists that share one index per cabinet, and OnCreate then needs those lists
 * to settle the variant count and place the bears. Each OnShow draws a fresh look for the doors,
 * while the bears stay where they were placed. A click goes through OnClickButton to SetCabinet,
 * which changes the picture, size and open flag together, and finding a bear ends in Close().
 */
#include "Tasks/Tap/FindBearManager.h"

#include <algorithm>

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {

constexpr int kCabinets = 6;

// A teddy bear's face: head, ears, muzzle, eyes and nose.
void MakeBear(UiNode parent) {
    auto bear = ui::Group(parent, "Bear");
    const Color fur = Color::FromBytes(198, 140, 83), light = Color::FromBytes(236, 200, 150);
    for (float side : {-1.f, 1.f}) TaskPopup::Shape(bear, "Ear", {70, 70}, {side * 70, 60}, "Task/Round", fur);
    TaskPopup::Shape(bear, "Head", {180, 160}, {0, -10}, "Task/Round", fur);
    TaskPopup::Shape(bear, "Muzzle", {80, 60}, {0, -40}, "Task/Round", light);
    for (float side : {-1.f, 1.f}) TaskPopup::Shape(bear, "Eye", {22, 22}, {side * 38, 20}, "Circle", Art::Ink);
    TaskPopup::Shape(bear, "Nose", {26, 18}, {0, -28}, "Circle", Art::Ink);
    bear.Active(false);
}

}  // namespace

void FindBearManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<FindBearManager>("Screens/FindBear", Frame({940, 1300}));
}

void FindBearManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::FindBear;
    MakeTitle(content, "FIND THE TEDDY BEAR");
    // Each pass adds one entry to all three lists, so one index names the closed, empty and bear
    // pictures of the same variant.
    for (int variant = 0; variant < 2; ++variant) {
        listButtonOff.push_back("Task/CabinetOff" + std::to_string(variant));
        listCabinetDontHaveBear.push_back("Task/CabinetEmpty" + std::to_string(variant));
        listCabinetHaveBear.push_back("Task/CabinetBear" + std::to_string(variant));
    }
    // Two columns of three cabinet doors hinged at the top: an open one drops down to show inside.
    Ref<FindBearManager> self(this);
    for (int i = 0; i < kCabinets; ++i) {
        // Even indexes go left and odd ones right, and the integer division picks the row: cabinet
        // 3 lands at x 220 and top 420 - 330 = 90.
        float x = i % 2 == 0 ? -220.f : 220.f;
        float top = 420 - 330.f * (i / 2);
        auto button = ui::MakeButton(content, "Cabinet" + std::to_string(i), "", listButtonOff[0], [self, i] {
            if (self != nullptr) self->OnClickButton(i);
        }, Ref<Object>(self));
        // The pivot on the top edge keeps that edge still when the height changes. The tallest
        // state is 297 high against a row step of 330, so an open door ends 33 above the next row.
        button.Pivot({0.5f, 1}).Size(kClosedSize).At({x, top});
        ui::Panel(button, "Knob", UiAnchors::Center(), {60, 24}, "RoundedRect", Art::Gold).RaycastTarget(false);
        MakeBear(button);
        listButton.push_back(button.Get<Button>());
        listButtonHaveBear.push_back(false);
        listButtonOnOrOff.push_back(false);
    }
    MakeHand(content, {-120, 250});
}

void FindBearManager::OnCreate() {
    // The shortest list sets the count, so a variant number below it is valid in all three.
    variants_ = std::min({listButtonOff.size(), listCabinetDontHaveBear.size(), listCabinetHaveBear.size()});
    if (variants_ == 0 || listButtonOff.size() != listCabinetDontHaveBear.size() ||
        listButtonOff.size() != listCabinetHaveBear.size())
        Log::Warning("FindBear: the cabinet picture lists differ in length; using the first " +
                     std::to_string(variants_));
    listButtonHaveBear.resize(listButton.size(), false);
    listButtonOnOrOff.resize(listButton.size(), false);
    HideBears();
}

void FindBearManager::HideBears() {
    int bears = kBears;
    if (int(listButton.size()) < kBears) {
        Log::Warning("FindBear: " + std::to_string(listButton.size()) + " cabinets for " + std::to_string(kBears) +
                     " bears; every cabinet holds one");
        bears = int(listButton.size());
    }
    // A cabinet that is already taken is drawn again, so placed counts distinct cabinets. The loop
    // ends only if enough flags are false on entry, which is why bears is capped at the number of
    // cabinets.
    for (int placed = 0; placed < bears;) {
        int index = Random::Range(0, int(listButton.size()));
        if (listButtonHaveBear[index]) continue;
        listButtonHaveBear[index] = true;
        ++placed;
    }
    std::string where;
    for (size_t i = 0; i < listButtonHaveBear.size(); ++i)
        if (listButtonHaveBear[i]) where += (where.empty() ? "" : " ") + std::to_string(i);
    Log::Info("FindBear: bears in cabinets " + where);
}

std::string FindBearManager::Pick(const std::vector<std::string>& sprites, size_t i) const {
    // Falls back to the first picture, or to an empty name, when there is no common variant or
    // cabinet i has no drawn number yet.
    if (variants_ == 0 || i >= listIDCabinet.size()) return sprites.empty() ? std::string() : sprites.front();
    return sprites[size_t(listIDCabinet[i]) % variants_];
}

void FindBearManager::OnShow() {
    listIDCabinet.clear();
    for (size_t i = 0; i < listButton.size(); ++i) {
        // The number has to be stored before Pick runs for this cabinet, because Pick reads it
        // back from listIDCabinet.
        listIDCabinet.push_back(variants_ == 0 ? 0 : Random::Range(0, int(variants_)));
        if (auto image = listButton[i]->GetGameObject()->GetComponent<Image>()) image->SetSprite(Pick(listButtonOff, i));
        UiNode node(Ref<GameObject>(listButton[i]->GetGameObject()));
        node.Find("Bear").Active(false);
        node.Find("Knob").Active(true);
    }
}

void FindBearManager::SetCabinet(size_t i, const std::string& sprite, Vector2 size, bool open) {
    UiNode node(Ref<GameObject>(listButton[i]->GetGameObject()));
    if (auto image = node.Get<Image>()) image->SetSprite(sprite);
    node.Size(size);
    node.Find("Knob").Active(!open);
    node.Find("Bear").Active(open && listButtonHaveBear[i]);
    listButtonOnOrOff[i] = open;
}

void FindBearManager::CloseOthers(size_t id) {
    for (size_t i = 0; i < listButton.size(); ++i)
        if (i != id && listButtonOnOrOff[i]) SetCabinet(i, Pick(listButtonOff, i), kClosedSize, false);
}

void FindBearManager::OnClickButton(int id) {
    ShowTut(false);
    Shot(eSoundName::OpenMinitaskCabinet);
    if (id < 0 || size_t(id) >= listButton.size()) return;
    size_t i = size_t(id);
    // Both branches need a closed door, so another click on an open one gives only the sound.
    // CloseOthers skips the door just opened by its index, which leaves one open at a time.
    if (listButtonHaveBear[i] && !listButtonOnOrOff[i]) {
        SetCabinet(i, Pick(listCabinetHaveBear, i), kBearSize, true);
        CloseOthers(i);
        Close();
    } else if (!listButtonHaveBear[i] && !listButtonOnOrOff[i]) {
        SetCabinet(i, Pick(listCabinetDontHaveBear, i), kEmptySize, true);
        CloseOthers(i);
    }
}

}  // namespace Tasks
