/*
 * Measures labels that live in the world against the screen, the HUD and one another. World boxes
 * go through the camera and HUD rectangles through the canvas scale, so both arrive as screen
 * pixels and can be compared directly. The tests let frames pass first, because labels are placed
 * while the game runs, and then gather faults as text so that one failure names the overlaps found
 * with their positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Night/Crew/CharacterControl.h"
#include "Presentation/World/OnScreenBubble.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "NightPopupFixture.h"
#include "support/UiRects.h"

namespace {

// What a player reads over the world in a night: speech bubbles and the crew's names, measured
// on screen against the heads-up panels and against each other.
class WorldLabelsTest : public NightPopupFixture {
protected:
    // Two opposite corners are projected at depth 0, which describes the whole box as long as the
    // camera is not rotated.
    static UiRect Pixels(const engine::Rect& world) {
        const engine::Camera& camera = *engine::Camera::Main();
        engine::Vector3 a = camera.WorldToScreenPoint({world.x, world.y, 0});
        engine::Vector3 b = camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
        return {a.x, a.y, b.x, b.y};
    }
    static std::string Describe(const UiRect& r) {
        return std::to_string(int(r.x0)) + "," + std::to_string(int(r.y0)) + " .. " + std::to_string(int(r.x1)) + "," +
               std::to_string(int(r.y1));
    }
    // The HUD's panels and buttons shown now, in screen pixels.
    static std::vector<std::pair<std::string, UiRect>> HudPanels() {
        std::vector<std::pair<std::string, UiRect>> panels;
        auto* hud = Hud()->GetTransform();
        // The rectangles come in canvas units, and one scale, that of the HUD's root canvas, turns
        // them all into pixels.
        float scale = engine::Canvas::Of(Hud()->GetGameObject())->RootCanvas()->ScaleFactor();
        for (const char* name : {"Countdown", "ItemCollectPanel", "ItemDisplay", "SettingButton", "PlayerPreview",
                                 "AlivePanel", "RankPanel", "Joystick", "MissionButton", "BoosterShopButton"}) {
            auto* t = hud->Find(name);
            // Panels that are absent or hidden are left out, because a bubble can't collide with
            // something that isn't drawn.
            if (t == nullptr || !t->GetGameObject()->ActiveInHierarchy()) continue;
            UiRect r = UiRect::Of(*t->GetGameObject()->GetRectTransform());
            panels.push_back({name, {r.x0 * scale, r.y0 * scale, r.x1 * scale, r.y1 * scale}});
        }
        return panels;
    }
    static std::vector<engine::Ref<engine::TextMesh>> Names() {
        std::vector<engine::Ref<engine::TextMesh>> names;
        // A name counts only if it can be read: its object is active, its text is not empty and
        // its alpha is above 0.01. Names that have faded out therefore take no part in the overlap
        // check.
        for (auto& mesh : engine::Object::FindObjectsOfType<engine::TextMesh>(false))
            if (mesh->GetGameObject()->Name() == "Name" && !mesh->Text().empty() && mesh->GetColor().a > 0.01f)
                names.push_back(mesh);
        return names;
    }
};

// Each night from its start, while the wanderer says what to find: every bubble in view lies
// inside the screen and clear of every panel of the HUD.
TEST_F(WorldLabelsTest, BubblesStayInsideTheScreenAndClearOfTheHudPanels) {
    for (int night : {0, 2}) {
        Start(night);
        UiRect screen{0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())};
        std::string faults;
        // Up to 60 steps of 5 frames, 300 frames in all. The loop stops at the first step with a
        // fault, so the picture shows that very moment.
        for (int step = 0; step < 60 && faults.empty(); ++step) {
            Pump(5);
            // Read again at every step, since panels can appear or disappear while the night runs.
            auto panels = HudPanels();
            ASSERT_FALSE(panels.empty());
            const engine::Rect view = engine::Camera::Main()->WorldRect();
            for (auto& bubble : engine::Object::FindObjectsOfType<GameTool::OnScreenBubble>(false)) {
                engine::Vector3 owner = bubble->GetTransform()->Parent()->Position();
                // The owner's position decides, not the bubble's: a figure outside the camera's
                // view is skipped, while one in view must have its whole bubble on the screen.
                if (!view.Contains({owner.x, owner.y})) continue;
                UiRect box = Pixels(bubble->WorldBox());
                std::string who = bubble->GetTransform()->Parent()->GetGameObject()->Name();
                if (!box.Inside(screen)) faults += who + "'s bubble " + Describe(box) + " leaves the screen\n";
                for (auto& [name, panel] : panels)
                    if (box.Overlaps(panel))
                        faults += who + "'s bubble " + Describe(box) + " lies under " + name + " " + Describe(panel) + "\n";
            }
            if (!faults.empty()) Shot("bubble_under_hud_" + std::to_string(night));
        }
        EXPECT_TRUE(faults.empty()) << "night " << night << ":\n" << faults;
    }
}

// Crew-mates crowding round the player: every name shown stays clear of every other, the
// player's own at its place over its head; names stacked too high fade out.
TEST_F(WorldLabelsTest, NamesOfFiguresStandingTogetherDoNotOverlap) {
    Start(0);
    Seconds(3);
    auto& crew = Night::LevelController::Instance()->listCharacter;
    engine::Ref<Night::CharacterManager> player;
    std::vector<engine::Ref<Night::CharacterManager>> bots;
    for (auto& figure : crew) {
        if (figure == nullptr) continue;
        // The player is told apart by its type, as both kinds stand in the same list; empty
        // entries have been skipped before this.
        if (dynamic_cast<Night::CharacterControl*>(figure.Get())) player = figure;
        else bots.push_back(figure);
    }
    ASSERT_NE(player, nullptr);
    ASSERT_GE(bots.size(), 4u);
    engine::Vector3 at = player->GetTransform()->Position();
    // Taken before the others crowd in, as the place the player's name must still hold afterwards.
    engine::Rect playerHome = player->nameDisplay[1]->Bounds();
    for (int frame = 0; frame < 20; ++frame) {
        // The positions are set again before every frame, so the figures can't walk apart while
        // the names settle. Bots 0 and 1 stand at x -0.2 and +0.25 with y +0.05, bots 2 and 3 at
        // the same x with y +0.3.
        for (size_t k = 0; k < 4; ++k)  // two beside the player, two just behind
            bots[k]->GetTransform()->SetPosition(at + engine::Vector3{k % 2 ? 0.25f : -0.2f, k < 2 ? 0.05f : 0.3f, 0});
        player->GetTransform()->SetPosition(at);
        Pump(1);
    }
    Shot("names_together");
    auto names = Names();
    // With fewer than two names there would be no pair to compare, and the test would pass without
    // checking anything.
    ASSERT_GE(names.size(), 2u);
    std::string faults;
    // Starting j after i takes each pair once and never sets a name against itself: three names
    // give three pairs.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            UiRect a = Pixels(names[i]->Bounds()), b = Pixels(names[j]->Bounds());
            if (a.Overlaps(b))
                faults += "\"" + names[i]->Text() + "\" " + Describe(a) + " over \"" + names[j]->Text() + "\" " + Describe(b) + "\n";
        }
    EXPECT_TRUE(faults.empty()) << faults;
    engine::Rect playerNow = player->nameDisplay[1]->Bounds();
    EXPECT_NEAR(playerNow.y, playerHome.y, 1e-3f) << "the player's own name keeps its place";
    // Keeping its height is not enough: the player's name must also stay fully opaque, so it can't
    // avoid an overlap by fading.
    EXPECT_GT(player->nameDisplay[1]->GetColor().a, 0.99f);
}

}  // namespace
