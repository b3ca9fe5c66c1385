#pragma once
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"

namespace app::autoplay {

// Base of the task solvers: a queue of pointer steps, one fed a frame. When the queue runs out
// the solver looks at its popup again (Plan) and queues what to do next; queueing nothing waits a
// frame. A solver reads only what its popup shows and acts only through the pointer, at canvas
// units (the units of the popup's world positions).
class PopupSolver {
public:
    virtual ~PopupSolver() = default;

    // Feeds this frame's step (planning first when the queue is empty).
    void Step();
    // Lets go of a held press (the popup is closing or gone); true when a release was fed.
    bool Release();
    bool Pressed() const { return pressed_; }

protected:
    // Looks at the popup and queues the next steps.
    virtual void Plan() = 0;

    void Down(engine::Vector2 at);
    void Move(engine::Vector2 at);
    void Up(engine::Vector2 at);
    void Wait(int frames = 1);
    // A press and a release, then `settle` frames to see what it did.
    void Tap(engine::Vector2 at, int settle = 2);
    // A press held for `frames` frames, then let go.
    void Hold(engine::Vector2 at, int frames);
    // A press at `from` moved in steps of at most `stride` units to `to` and, unless held, let go.
    void Drag(engine::Vector2 from, engine::Vector2 to, float stride = 40, bool release = true);
    // Drags a piece that keeps its offset from the pointer, taken when the drag begins (a small
    // first move off the press), so that the piece's centre lands at `to`.
    void DragPiece(engine::Vector2 from, engine::Vector2 to, float stride = 40);

    // Where a UI object is, and the centre of its rectangle, in canvas units.
    static engine::Vector2 At(const engine::Transform* t);
    static engine::Vector2 Centre(const engine::RectTransform* rect);
    // The first descendant of `root` with that name, depth first (null when there is none).
    static engine::RectTransform* Part(const engine::Transform* root, const std::string& name);
    static bool Shown(const engine::Transform* t);

private:
    struct PointerStep {
        enum class Kind { Wait, Down, Move, Up } kind;
        engine::Vector2 at;
    };
    std::deque<PointerStep> plan_;
    bool pressed_ = false;
    engine::Vector2 last_{};
};

// A solver of one kind of popup, which it keeps as a weak handle.
template <class T>
class PopupSolverOf : public PopupSolver {
public:
    explicit PopupSolverOf(engine::Ref<T> popup) : popup(std::move(popup)) {}

protected:
    engine::Ref<T> popup;
};

}  // namespace app::autoplay
