/*
 * Supplies the fallback mask drawing for backends without their own: grid points become coloured
 * vertices, cells become triangles, and DrawGeometry does the rest.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Renderer::CheckMask(const MaskDraw& mask) {
    if (mask.IsWhole()) return true;
    Log::Error("A mask of " + std::to_string(mask.columns) + " x " + std::to_string(mask.rows) + " points came with " +
               std::to_string(mask.alpha.size()) + " values; it is not drawn");
    return false;
}

void Renderer::DrawMask(const MaskDraw& mask) {
    if (!CheckMask(mask)) return;
    const int cols = mask.columns, rows = mask.rows;
    // Points reach both edges, so 5 columns over 100 pixels are 25 apart. A single row or column
    // has step 0 and yields no triangles.
    const float stepX = cols > 1 ? mask.rect.width / float(cols - 1) : 0, stepY = rows > 1 ? mask.rect.height / float(rows - 1) : 0;
    std::vector<Vertex> vertices;
    vertices.reserve(mask.alpha.size());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            Color c = mask.color;
            c.a *= float(mask.alpha[size_t(y * cols + x)]) / 255;
            // Mask rows run down from the top while screen y runs up.
            vertices.push_back({{mask.rect.x + stepX * float(x), mask.rect.y + mask.rect.height - stepY * float(y)}, c, {}});
        }
    std::vector<int> indices;
    indices.reserve(size_t(std::max(cols - 1, 0) * std::max(rows - 1, 0) * 6));
    for (int y = 0; y + 1 < rows; ++y)
        for (int x = 0; x + 1 < cols; ++x) {
            int i = y * cols + x;
            // Two triangles share the cell's diagonal: with 4 columns, cell 1 gives 1, 2, 6 and 1,
            // 6, 5.
            indices.insert(indices.end(), {i, i + 1, i + cols + 1, i, i + cols + 1, i + cols});
        }
    DrawGeometry(nullptr, vertices, indices);
}

}  // namespace engine
