// Component searches over the hierarchy: depth first, inactive objects only when asked.
#include "tests/support/Allocations.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
struct Marker : Component {
    std::string id;
    explicit Marker(std::string i = "") : id(std::move(i)) {}
};
} // namespace

class GameObjectTest : public EngineFixture {};

TEST_F(GameObjectTest, SearchesGoDepthFirstAndSeeInactiveOnlyWhenAsked) {
    GameObject *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr;
    loadScene([&](Scene& s) {
        root = &s.create("root");
        a = &root->createChild("a");
        a1 = &a->createChild("a1");
        b = &root->createChild("b");
        a1->addComponent<Marker>("a1");
        b->addComponent<Marker>("b");
    });
    frame();
    // a's subtree comes before its later sibling.
    EXPECT_EQ(root->getComponentInChildren<Marker>()->id, "a1");
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a1"); // self counts
    a->addComponent<Marker>("a");
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a1");
    EXPECT_EQ(b->transform().childCount(), 0);
    EXPECT_EQ(&root->transform().child(1).gameObject(), b);

    a->setActive(false);
    struct Case {
        const char* name;
        GameObject* from;
        bool includeInactive;
        const char* first; // nullptr: none
        size_t all;
    } cases[] = {
        {"active root skips the inactive branch", root, false, "b", 1},
        {"active root with the flag sees it", root, true, "a", 3},
        {"inactive branch itself without the flag", a, false, nullptr, 0},
        {"inactive branch with the flag", a, true, "a", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marker* m = c.from->getComponentInChildren<Marker>(c.includeInactive);
        if (c.first) {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->id, c.first);
        } else {
            EXPECT_EQ(m, nullptr);
        }
        std::vector<Marker*> all;
        c.from->getComponentsInChildren<Marker>(all, c.includeInactive);
        EXPECT_EQ(all.size(), c.all);
        // The walk without a list meets the same components in the same order.
        std::vector<Marker*> walked;
        c.from->forEachComponentInChildren<Marker>([&](Marker& m) { walked.push_back(&m); }, c.includeInactive);
        EXPECT_EQ(walked, all);
    }
    // The ancestor walk ignores activity: pooled roots are looked up from inactive children too.
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a1");
    destroy(*a1->getComponent<Marker>());
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a");
}

// A walk whose callback takes each marked child out of the tree (attached effects let go of their carrier) still
// meets every child, and lists nothing on the heap.
TEST_F(GameObjectTest, WalkGoesOnWhenTheVisitedChildLeavesItsParent) {
    GameObject* root = nullptr;
    loadScene([&](Scene& s) {
        root = &s.create("root");
        for (const char* id : {"a", "b", "c", "d"}) {
            GameObject& child = root->createChild(id);
            child.addComponent<Marker>(id);
            child.createChild(std::string(id) + "1").addComponent<Marker>(std::string(id) + "1");
        }
        root->transform().child(1).gameObject().addComponent<Marker>("b-second");
    });
    frame();
    std::string order;
    order.reserve(64);
    const long long allocations = allocationsDuring([&] {
        root->forEachComponentInChildren<Marker>([&](Marker& m) {
            order += m.id;
            order += ' ';
            if (m.id.size() == 1) m.transform().setParent(nullptr, true);
        });
    });
    EXPECT_EQ(order, "a a1 b b-second b1 c c1 d d1 ");
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_EQ(allocations, 0);
}
