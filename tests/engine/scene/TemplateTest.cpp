// Templates: a readable prototype built without a callback, and copies that take its name and the given pose.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// Has to be empty when a test begins, as one check is that reading the prototype leaves no entry
// at all.
std::vector<std::string> journal;

// Start is journaled as well, so its absence after instantiate() shows that it waits for a frame.
struct Life : Component {
    void onCreate() override { journal.push_back("create"); }
    void onEnable() override { journal.push_back("enable"); }
    void onStart() override { journal.push_back("start"); }
};

// Each value set here is distinctive enough to be recognised when read from the prototype or
// searched for by tag.
const Template beamTemplate{"FacilitiesBeam", [](GameObject& root) {
                                root.tag = "EnemyShoot";
                                root.transform().setPosition({0, 4.5f, 0});
                                root.transform().setEulerAngles({0, 90, 0});
                                auto& box = root.addComponent<BoxCollider>();
                                box.size = {0.5f, 1, 8};
                                box.isTrigger = true;
                                root.addComponent<Life>();
                            }};
} // namespace

class TemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    }
};

TEST_F(TemplateTest, PrototypeIsReadableAndCopiesTakeItsNameAndPose) {
    // Pose, tag and collider of the template, without a live copy or a single callback.
    EXPECT_FLOAT_EQ(beamTemplate.position().y, 4.5f);
    EXPECT_NEAR(beamTemplate.eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(beamTemplate.tag(), "EnemyShoot");
    auto* box = beamTemplate.prototype().getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.z, 8);
    EXPECT_FALSE(beamTemplate.prototype().activeInHierarchy());
    EXPECT_TRUE(journal.empty());
    // The tag search covers live objects, and the prototype isn't one of them although it holds
    // the tag.
    EXPECT_EQ(Runtime::get().findWithTag("EnemyShoot"), nullptr);

    // Instantiated as a child, a copy keeps the world pose it was given.
    GameObject& parent = SceneManager::activeScene()->create("turret");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    Runtime::get().onHierarchyActiveChanged(parent);
    // Position and rotation are world values that replace the template's own pose. With the turret
    // turned by 90 degrees, a local reading would give a yaw of 135 instead of 45.
    GameObject* copy = beamTemplate.instantiate({1, 5, 2}, Quaternion::euler(0, 45, 0), &parent.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->name.find("FacilitiesBeam"), std::string::npos);
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    Vector3 p = copy->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.z, 2, 1e-4f);
    EXPECT_NEAR(copy->transform().eulerAngles().y, 45, 1e-3f);
    // Both callbacks ran inside instantiate(), under a parent that was already active.
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "enable"})) << "created at once";
    // The copy inherits the template's tag, so the search that found nothing before now returns
    // it.
    EXPECT_EQ(Runtime::get().findWithTag("EnemyShoot"), copy);
}
