/*
 * Keeps a scene's root objects as an ordered list of owning pointers. Adopt and Release pass
 * ownership in and out and keep the object's pointer back to its scene in step, while Move only
 * changes the order.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
    if (!root) return;
    root->scene_ = this;
    roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

int Scene::IndexOf(const GameObject* root) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return int(i);
    return -1;
}

void Scene::Move(GameObject* root, int index) {
    int from = IndexOf(root);
    if (from < 0) return;
    // The upper bound is the last index once the object is back in: with three roots a request for
    // 10 becomes 2, which is the end of the two left after the erase.
    index = std::clamp(index, 0, int(roots_.size()) - 1);
    auto owned = std::move(roots_[from]);
    roots_.erase(roots_.begin() + from);
    roots_.insert(roots_.begin() + index, std::move(owned));
}

}  // namespace engine
