#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Templates;
using engine::Transform;

class TemplatesTest : public EngineTest {
protected:
    static void Named(const std::string& name, const std::string& objectName) {
        Templates::Register(name, [objectName](Transform* parent) { return GameObject::Create(objectName, parent); });
    }
};

// A restored snapshot is the registry as it was: names added since are gone, a builder
// replaced since is the old one again, and the snapshot may be restored more than once.
TEST_F(TemplatesTest, ARestoredSnapshotIsTheRegistryAsItWas) {
    Named("Test/Kept", "Kept");
    Named("Test/Replaced", "Old");
    Templates::Snapshot before = Templates::Save();
    Named("Test/Added", "Added");
    Named("Test/Replaced", "New");
    EXPECT_EQ(Templates::Instantiate("Test/Replaced")->Name(), "New");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Templates::Restore(before);
        EXPECT_FALSE(Templates::Has("Test/Added"));
        EXPECT_TRUE(Templates::Has("Test/Kept"));
        EXPECT_EQ(Templates::Instantiate("Test/Replaced")->Name(), "Old");
        Named("Test/Added", "Again");
    }
}
