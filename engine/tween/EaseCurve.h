#pragma once
#include <vector>

namespace engine {

// A custom ease drawn as a curve: keys of (time, value) with in and out slopes, joined by cubic
// Hermite pieces. Before the first key and after the last the curve holds the end values.
// Use with SetEase(curve); the curve is evaluated at the tween's time fraction in [0, 1].
class EaseCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    EaseCurve() = default;
    explicit EaseCurve(std::vector<Key> keys);

    // A straight line from (0, 0) to (1, 1) and the classic slow-fast-slow S curve.
    static EaseCurve Linear();
    static EaseCurve EaseInOut();

    void AddKey(Key key);  // kept sorted by time
    const std::vector<Key>& Keys() const { return keys_; }
    // With no key the curve is the straight line value = t.
    float Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
