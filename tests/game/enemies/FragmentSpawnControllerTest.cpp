// A fragment is tagged "EnemyFragment" at every hand-out and return, and "Enemy" once it leaves any other body.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/enemies/FragmentSpawnController.h"

#include <string>

namespace {
// The template starts as "Enemy", so the "EnemyFragment" expected after the first hand-out can
// only come from the hand-out itself.
const Template fragT{"FragTagTest", [](GameObject& r) {
                         r.tag = "Enemy";
                         r.addComponent<FPPoolID>();
                         r.addComponent<FragmentSpawnController>();
                     }};
} // namespace

class FragmentTagTest : public EnemyFixture {};

TEST_F(FragmentTagTest, TagFollowsHandOutReturnAndExits) {
    stage(true, [](Scene& s) {
        for (const char* tag : {"EnemyFragment", "Enemy", "limiteEscenario"}) {
            // Each body takes its tag as its name too, because the cases below look it up by name
            // with Runtime::find.
            GameObject& g = s.create(tag);
            g.tag = tag;
            g.addComponent<SphereCollider>().isTrigger = true;
        }
    });
    GameObject* f = spawnFromPoolForTest(fragT, {0, 5, 0});
    EXPECT_EQ(f->tag, "EnemyFragment");
    auto* c = f->getComponent<FragmentSpawnController>();
    struct Case {
        const char* leaves;
        const char* tagAfter;
    };
    const Case cases[] = {{"EnemyFragment", "EnemyFragment"}, {"Enemy", "Enemy"}, {"limiteEscenario", "Enemy"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.leaves);
        // The tag is put back before each case, since an earlier exit may have left it "Enemy" and
        // would hide what this one does.
        f->tag = "EnemyFragment";
        c->onTriggerExit(*Runtime::get().find(k.leaves)->getComponent<Collider>());
        EXPECT_EQ(f->tag, k.tagAfter);
    }
    // The last case leaves the tag at "Enemy", so this return has something to undo.
    Pool::get(fragT)->giveBack(*f);
    EXPECT_EQ(f->tag, "EnemyFragment");
}
