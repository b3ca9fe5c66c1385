/*
 * Creates the child objects that night objects are drawn with: sprites, shadowed labels and
 * off-screen arrows. Each helper makes a new object under the given parent and returns a
 * reference, so the caller can recolour, retext or toggle it later.
 */
#include "Night/Objects/ObjectLook.h"

namespace Night {

engine::Ref<engine::SpriteRenderer> ObjectLook::Shape(engine::Transform* parent, const std::string& name,
                                                      const std::string& sprite, engine::Vector2 at,
                                                      engine::Vector2 size, engine::Color color, const char* layer,
                                                      int order, Place place) {
    auto go = engine::GameObject::Create(name, parent);
    // A world position is set after parenting, so the parent's own offset does not shift the
    // shape.
    if (place == Place::World)
        go->GetTransform()->SetPosition({at.x, at.y, 0});
    else
        go->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    auto r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    // Sliced mode lets SetSize give the dimensions, which leaves the transform's scale free for
    // effects such as the station's pulse.
    r->SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
    r->SetSize(size);
    r->SetColor(color);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

engine::Ref<engine::TextMesh> ObjectLook::Label(engine::Transform* parent, const std::string& text,
                                                engine::Vector2 local, float size, engine::Color color, int order) {
    engine::Ref<engine::TextMesh> front;
    for (int pass = 0; pass < 2; ++pass) {
        // The pickup badge looks up "LabelShadow" by name to keep both texts equal, so this name
        // must stay as it is.
        auto go = engine::GameObject::Create(pass ? "Label" : "LabelShadow", parent);
        // The shadow moves right and down by 6% of the text size, for example 0.03 for size 0.5.
        float shift = pass ? 0.f : size * 0.06f;
        go->GetTransform()->SetLocalPosition({local.x + shift, local.y - shift, 0});
        auto t = go->AddComponent<engine::TextMesh>();
        t->SetText(text);
        t->SetFontStyle(engine::FontStyle::Bold);
        t->SetCharacterSize(size);
        t->SetColor(pass ? color : Outline());
        t->SetSortingLayerName("Object");
        // The front text takes order + 1, so a label uses two sorting orders.
        t->SetSortingOrder(order + pass);
        if (pass) front = t;
    }
    return front;
}

engine::Ref<engine::GameObject> ObjectLook::Waypoint(engine::Transform* target, engine::Color color) {
    auto go = engine::GameObject::Create("Waypoint", target);
    auto arrow = go->AddComponent<engine::OffScreenTargetArrow>();
    arrow->target = engine::Ref<engine::Transform>(target);
    arrow->color = color;
    arrow->SetSortingLayerName("UI");
    go->SetActive(false);
    return go;
}

}  // namespace Night
