#include "engine/render/DarknessOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
float Opacity(float darkness, const std::vector<Light2D*>& lights, Vector2 point) {
    float dark = std::clamp(darkness, 0.f, 1.f);
    for (auto* l : lights) dark *= 1 - l->LightAt(point);
    return dark;
}
}  // namespace

DarknessOverlay::DarknessOverlay() {
    SetSortingLayerName("Effect");
    SetSortingOrder(30000);
}

float DarknessOverlay::OpacityAt(Vector2 point) const { return Opacity(darkness, Light2D::Active(), point); }

Rect DarknessOverlay::Bounds() const {
    const Camera* cam = Camera::Main();
    return cam ? cam->WorldRect() : Rect{};
}

void DarknessOverlay::Draw(Renderer& renderer, const Camera& camera) const {
    int cols = std::clamp(columns, 1, 200), rws = std::clamp(rows, 1, 200);
    Rect view = camera.WorldRect();
    auto lights = Light2D::Active();
    std::vector<Vertex> vertices;
    vertices.reserve(size_t((cols + 1) * (rws + 1)));
    for (int y = 0; y <= rws; ++y)
        for (int x = 0; x <= cols; ++x) {
            Vector2 world{view.x + view.width * float(x) / float(cols), view.y + view.height * float(y) / float(rws)};
            Color c = color;
            c.a = Opacity(darkness, lights, world);
            vertices.push_back({camera.WorldToScreenPoint(world), c, {}});
        }
    std::vector<int> indices;
    indices.reserve(size_t(cols * rws * 6));
    for (int y = 0; y < rws; ++y)
        for (int x = 0; x < cols; ++x) {
            int i = y * (cols + 1) + x;
            indices.insert(indices.end(), {i, i + 1, i + cols + 2, i, i + cols + 2, i + cols + 1});
        }
    renderer.DrawGeometry(nullptr, vertices, indices);
}

}  // namespace engine
