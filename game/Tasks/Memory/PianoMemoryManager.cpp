/*
 * Plays a random tune on five keys and checks that the player repeats it. RandomButton sounds and
 * stores one note; DelayRandom and CloseButton then release the key, advance progress and call for
 * the next note until the tune is complete. From then on tuneHeard_ lets OnClickButton compare
 * taps with listID, with press as the position in the tune. progress counts notes played by the
 * popup and press those repeated by the player, and a mistake resets both before a new tune.
 */
#include "Tasks/Memory/PianoMemoryManager.h"

#include <algorithm>

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {
constexpr int kKeys = 5;
constexpr Vector2 kKeyboard{0, -40};

// Relies on the piano sounds being consecutive in the enum: key 3 gives the value of piano0 plus
// 3.
eSoundName Note(int key) { return static_cast<eSoundName>(static_cast<int>(eSoundName::piano0) + key); }
}  // namespace

void PianoMemoryManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<PianoMemoryManager>("Screens/PianoMemory", Frame({940, 1300}));
}

void PianoMemoryManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::PianoMemory;
    listensDoneTut = false;
    MakeTitle(content, "PLAY IT BACK");
    ui::Label(content, "Hint", "LISTEN, THEN PLAY THE SAME NOTES", 38, Art::Pale).Anchor(UiAnchors::Center())
        .Size({860, 80}).At({0, 420});
    Shape(content, "Piano", {900, 640}, kKeyboard, "Task/Box", Art::Ink);
    Ref<PianoMemoryManager> self(this);
    for (int k = 0; k < kKeys; ++k) {
        listPianoKeyOff.push_back("Task/PianoKeyOff");
        listPianoKeyOn.push_back("Task/PianoKeyOn" + std::to_string(k));
        auto key = ui::MakeButton(content, "Key" + std::to_string(k), "", listPianoKeyOff.back(), [self, k] {
            if (self != nullptr) self->OnClickButton(k);
        }, Ref<Object>(self));
        // Keys are 160 wide at a step of 172, so 12 is left between them. Key 0 sits at x -344,
        // key 2 in the middle and key 4 at 344.
        key.Size({160, 560}).At({kKeyboard.x + 172.f * (k - 2), kKeyboard.y});
        listButton.push_back(key.Get<Button>());
    }
    auto cover = ui::Panel(content, "Cover", UiAnchors::Center(), {900, 640}, "Task/Box", Art::Ink.WithAlpha(0.15f))
                     .At(kKeyboard);
    ui::Label(cover, "Text", "LISTEN...", 56, Art::Gold).Anchor(UiAnchors::Center()).Size({700, 100}).At({0, -470});
    cover.Active(false);
    panel = cover.Get<Image>();
    auto play = ui::MakeButton(content, "PlayButton", "PLAY TUNE", "ButtonGreen", [self] {
        if (self != nullptr) self->RandomButton();
    }, Ref<Object>(self));
    play.Size({460, 140}).At({0, -510});
    randomButtonObject = play.Handle();
    MakeHand(content, {110, -470});
}

void PianoMemoryManager::OnCreate() {
    // Makes room for a whole tune as well as one entry per key. With five keys and maxPianoKeyOn
    // at 3, that is the larger of 5 and 4.
    size_t need = std::max(listButton.size(), size_t(std::max(0, maxPianoKeyOn) + 1));
    if (listID.size() < need) listID.resize(need, 0);
}

void PianoMemoryManager::OnShow() {
    if (randomButtonObject != nullptr) randomButtonObject->SetActive(true);
    for (size_t k = 0; k < listButton.size(); ++k) {
        SetKey(k, false);
        SetKeyColor(k, Color::White());  // a wrong key cut short by a lost night
    }
    if (panel != nullptr) panel->GetGameObject()->SetActive(false);
    for (size_t k = 0; k < listButton.size() && k < listID.size(); ++k) listID[k] = 0;
    progress = 0;
    press = 0;
    tuneHeard_ = false;
}

void PianoMemoryManager::SetKey(size_t key, bool on) {
    auto& sprites = on ? listPianoKeyOn : listPianoKeyOff;
    if (key >= listButton.size() || key >= sprites.size() || listButton[key] == nullptr) return;
    if (auto image = listButton[key]->GetGameObject()->GetComponent<Image>()) image->SetSprite(sprites[key]);
}

void PianoMemoryManager::SetKeyColor(size_t key, Color color) {
    if (key >= listButton.size() || listButton[key] == nullptr) return;
    if (auto image = listButton[key]->GetGameObject()->GetComponent<Image>()) image->SetColor(color);
}

void PianoMemoryManager::RandomButton() {
    ShowTut(false);
    if (randomButtonObject != nullptr) randomButtonObject->SetActive(false);
    if (listButton.empty()) return;
    // Zero progress marks the first note of a tune; later notes come through here with progress
    // above 0 and leave the play-back state alone.
    if (progress == 0) {
        // A new tune: the play-back starts over.
        press = 0;
        tuneHeard_ = false;
    }
    id = Random::Range(0, int(listButton.size()));
    if (progress <= maxPianoKeyOn && size_t(progress) < listID.size()) listID[size_t(progress)] = id;
    Shot(Note(id));
    SetKey(size_t(id), true);
    if (panel != nullptr) panel->GetGameObject()->SetActive(true);
    StartRoutine("DelayRandom", DelayRandom());
}

Routine PianoMemoryManager::DelayRandom() {
    // The release at 0.4 s has to come before the next note at 0.7 s, because it moves progress on
    // to the slot that note is stored in and still reads the current id.
    StartRoutine("CloseButton", CloseButton());
    co_await WaitRealtime(0.7);
    RandomButton();
}

Routine PianoMemoryManager::CloseButton() {
    co_await WaitRealtime(0.4);
    SetKey(size_t(id), false);
    // progress counts from 0, so with maxPianoKeyOn at 3 the fourth note ends the tune. The notes
    // start at 0, 0.7, 1.4 and 2.1 s, and the last key is released at 2.5 s.
    if (progress == maxPianoKeyOn) {
        StartRoutine("OpenButtonRandom", OpenButtonRandom());
        if (panel != nullptr) panel->GetGameObject()->SetActive(false);
        // Without this the pending DelayRandom would call RandomButton 0.3 s later, and with
        // progress back at 0 that would begin another tune.
        StopRoutine("DelayRandom");
        progress = 0;
        tuneHeard_ = true;
    } else {
        ++progress;
    }
}

Routine PianoMemoryManager::OpenButtonRandom() {
    co_await WaitRealtime(0.7);
    if (randomButtonObject != nullptr) randomButtonObject->SetActive(true);
}

// Takes the key as an argument, unlike CloseButton, since the player may press another key within
// the 0.4 s.
Routine PianoMemoryManager::CloseButtunInChoose(int key) {
    co_await WaitRealtime(0.4);
    SetKey(size_t(key), false);
}

void PianoMemoryManager::OnClickButton(int k) {
    if (k < 0 || size_t(k) >= listButton.size()) return;
    // For the tune 2, 0, 0, 4 the first tap must be 2, which moves press to 1; the next must be 0.
    // The same key may be needed twice, so position decides, not mere membership.
    if (tuneHeard_ && size_t(press) < listID.size() && k == listID[size_t(press)]) {
        ++press;
        SetKey(size_t(k), true);
        StartRoutine("CloseButtunInChoose", CloseButtunInChoose(k));
        Shot(Note(k));
    } else {
        SetKeyColor(size_t(k), Art::Red);
        if (panel != nullptr) panel->GetGameObject()->SetActive(true);
        if (randomButtonObject != nullptr) randomButtonObject->SetActive(false);
        // Withdraws the tune just failed, so its notes are no longer accepted while the new one is
        // on its way.
        tuneHeard_ = false;
        StartRoutine("RandomAfterFail", RandomAfterFail(k));
        Shot(eSoundName::SliderCardFail);
    }
    if (press == maxPianoKeyOn + 1) {
        press = 0;
        Close();
    }
}

Routine PianoMemoryManager::RandomAfterFail(int key) {
    co_await WaitRealtime(1);
    SetKeyColor(size_t(key), Color::White());
    // progress must be 0 before RandomButton runs, or it would carry on an old tune instead of
    // starting a new one. The new tune begins 1.7 s after the mistake.
    press = 0;
    progress = 0;
    co_await WaitRealtime(0.7);
    RandomButton();
}

}  // namespace Tasks
