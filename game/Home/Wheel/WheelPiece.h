#pragma once

namespace GameTool {

// The weight record of one wheel piece used by the draw.
struct WheelPiece {
    float Chance = 100;   // weight in the draw
    int Index = 0;        // position on the wheel, 0-based
    double _weight = 0;   // cumulative weight of pieces 0 .. Index
};

}  // namespace GameTool
