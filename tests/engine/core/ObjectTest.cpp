// Handles: dead once their object or component is destroyed, and they stay dead when the slot is reused.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
struct Marker : Component {
    std::string id;
    explicit Marker(std::string i = "") : id(std::move(i)) {}
};
} // namespace

class ObjectTest : public EngineFixture {};

TEST_F(ObjectTest, HandlesStayDeadWhenTheirSlotIsReused) {
    Scene* scene = &loadScene([](Scene& s) { s.create("keep"); });
    GameObject* g = &scene->create("doomed");
    Ref<GameObject> before(g);
    Ref<Marker> comp(g->addComponent<Marker>("m"));
    struct Grabber : Component {
        Ref<GameObject> target, grabbed;
        void onFrame() override {
            if (GameObject* t = target.get()) {
                destroy(*t);
                // A handle taken after the destroy call, within the same frame, from a pointer still in hand.
                grabbed = Ref<GameObject>(t);
            }
        }
    };
    frame();
    Grabber& grab = scene->create("grabber").addComponent<Grabber>();
    Ref<GameObject> grabberRef(&grab.gameObject());
    grab.target = before;
    frame(); // grabber joins
    frame(); // destroys `doomed`; deleted at frame end
    EXPECT_FALSE(before);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(before.empty()); // set once, now dead: not the same as never set
    EXPECT_TRUE(Ref<GameObject>().empty());
    // New objects may take the freed slots; none of the old handles may wake up on them.
    std::vector<GameObject*> fresh;
    for (int i = 0; i < 64; ++i) fresh.push_back(&scene->create("fresh" + std::to_string(i)));
    frame();
    EXPECT_FALSE(before);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(grabberRef->getComponent<Grabber>()->grabbed) << "handle taken between destroy and deletion";
    EXPECT_EQ(Runtime::get().find("doomed"), nullptr);
}
