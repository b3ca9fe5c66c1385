#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

// Walks every text on screen, UI and world alike, and lists those smaller than the smallest size
// the look allows, and UI texts whose block overflows its rectangle: 28 px at the 1080 x 1920 reference (14 px at 540 x 960). UI sizes are the
// fitted size after best fit, times the text's scale under its canvas; world sizes are the em
// height on screen through the main camera.
class TextAudit {
public:
    static constexpr float kMinimumAtReference = 28;
    static constexpr float kReferenceHeight = 1920;

    struct Problem {
        std::string where;  // the object's path
        std::string text;
        float size;  // at reference
        bool overflows = false;  // the block does not fit its rectangle
    };

    static std::vector<Problem> Small(bool world = true) {
        std::vector<Problem> found;
        for (auto& text : engine::Object::FindObjectsOfType<engine::Text>(false)) {
            if (!Visible(*text->GetGameObject()) || text->GetText().empty() || text->GetColor().a <= 0.01f) continue;
            float size = text->DrawnFontSize() * ScaleUnderRoot(*text->GetGameObject()->GetTransform());
            bool overflows = text->Overflows();
            if (size + 0.5f < kMinimumAtReference || overflows)
                found.push_back({Path(*text->GetGameObject()), text->GetText(), size, overflows});
        }
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr || !world) return found;
        float unitsToReference = kReferenceHeight / (2 * camera->OrthographicSize());
        for (auto& mesh : engine::Object::FindObjectsOfType<engine::TextMesh>(false)) {
            if (!Visible(*mesh->GetGameObject()) || !mesh->Enabled() || mesh->Text().empty() ||
                mesh->GetColor().a <= 0.01f)
                continue;
            float em = float(mesh->FontSize()) * mesh->CharacterSize() / engine::TextMesh::kPixelsPerUnit;
            float size = em * std::fabs(mesh->GetGameObject()->GetTransform()->LossyScale().y) * unitsToReference;
            if (size + 0.5f < kMinimumAtReference) found.push_back({Path(*mesh->GetGameObject()), mesh->Text(), size});
        }
        return found;
    }

    static std::string Describe(const std::vector<Problem>& problems) {
        std::string out;
        for (auto& p : problems)
            out += "  " + p.where + " \"" + p.text + "\": " + std::to_string(int(std::lround(p.size))) + " px" +
                   (p.overflows ? ", overflows its box" : "") + "\n";
        return out;
    }

private:
    static bool Visible(const engine::GameObject& object) { return object.ActiveInHierarchy(); }

    // The text's scale relative to the topmost object above it (the canvas at reference size).
    static float ScaleUnderRoot(const engine::Transform& t) {
        const engine::Transform* root = &t;
        while (root->Parent() != nullptr) root = root->Parent();
        float rootScale = std::fabs(root->LossyScale().y);
        return rootScale > 1e-6f ? std::fabs(t.LossyScale().y) / rootScale : 1.f;
    }

    static std::string Path(const engine::GameObject& object) {
        std::string path = object.Name();
        for (auto* t = object.GetTransform()->Parent(); t != nullptr; t = t->Parent())
            path = t->GetGameObject()->Name() + "/" + path;
        return path;
    }
};
