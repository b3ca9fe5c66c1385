#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

// Object templates: builder functions registered by name (often driven by a content file).
// Instantiate runs the builder under a parent and then the creation hooks of everything it
// made, at once, as one batch.
class Templates {
public:
    // Builds the template's object tree under `parent` (null: the scene root) and returns its root.
    using Builder = std::function<Ref<GameObject>(Transform* parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // Null (logged as "no template" with the name) when no builder has that name or it fails.
    static Ref<GameObject> Instantiate(const std::string& name, Transform* parent = nullptr);

    // The whole registry as it stood when taken.
    class Snapshot {
    private:
        friend class Templates;
        std::map<std::string, Builder> builders_;
    };
    static Snapshot Save();
    // Puts a snapshot back exactly: names added since go, replaced builders come back.
    static void Restore(const Snapshot& snapshot);
};

}  // namespace engine
