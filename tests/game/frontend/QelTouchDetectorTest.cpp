// Tapping a trophy plays its animation and sound once; a tap beside it, on an untagged object or while it plays
// does nothing.
#include "tests/game/core/StageFixture.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "game/frontend/QelTouchDetector.h"

namespace {
// Sets a tagged trophy with a trigger collider, an animator and a sound before a stage camera, and
// taps it through simulated touches. tapAt() turns a world point into a screen point, and the
// detector has to find the trophy from there. The tests then read the animator's state tag and the
// sound to see whether the tap counted.
const AnimatorController& trophyAnimation() {
    static const AnimatorController anim = AnimatorBuilder("Trophy")
                                               .triggerParam("Animate")
                                               .state("Idle", 1.0f)
                                               .to("Spin").when("Animate")
                                               .state("Spin", 1.0f).tag("Animated")
                                               .to("Idle").exitTime(1.0f)
                                               .build();
    return anim;
}
} // namespace

class QelTouchDetectorTest : public GameFixture {
protected:
    Camera* cam = nullptr;
    GameObject* trophy = nullptr;
    Animator* anim = nullptr;
    AudioSource* sound = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        loadScene([this](Scene& s) {
            cam = addStageCamera(s).getComponent<Camera>();
            s.create("TouchDetector").addComponent<QelTouchDetector>();
            trophy = &s.create("NewDogTrophy");
            trophy->tag = "DogTrophy";
            trophy->transform().setPosition({0, 5, 2});
            trophy->addComponent<SphereCollider>().isTrigger = true;
            anim = &trophy->addComponent<Animator>();
            anim->controller = &trophyAnimation();
            sound = &trophy->addComponent<AudioSource>();
            sound->clip = "TrophyChime";
        });
        frame();
    }
    void tapAt(Vector3 world) {
        // Projected through the scene's own camera, so the tap lands on the point wherever the
        // camera stands.
        Vector3 p = cam->worldToScreenPoint(world);
        frame([&] { Input::fingerDown(0, {p.x, p.y}); });
        frame([] { Input::fingerUp(0); });
    }
};

TEST_F(QelTouchDetectorTest, ATapOnTheTrophyAnimatesItOnce) {
    tapAt({3, 5, -6}); // beside it
    EXPECT_FALSE(anim->getCurrentAnimatorStateInfo().isTag("Animated"));
    EXPECT_FALSE(sound->isPlaying());

    tapAt({0, 5, 2});
    EXPECT_TRUE(anim->getCurrentAnimatorStateInfo().isTag("Animated"));
    EXPECT_TRUE(sound->isPlaying());
    // isPlaying() would be true after a restart as well; an unchanged serial shows that the sound
    // was not started over.
    const long long serial = sound->playSerial();

    tapAt({0, 5, 2}); // still spinning: the sound is not started over
    EXPECT_EQ(sound->playSerial(), serial);
    EXPECT_TRUE(anim->getCurrentAnimatorStateInfo().isTag("Animated"));
}

TEST_F(QelTouchDetectorTest, AnUntaggedObjectIsNoTrophy) {
    // The place and the tap are those that work in the test above, so only the tag can make the
    // difference.
    trophy->tag = "Untagged";
    tapAt({0, 5, 2});
    EXPECT_FALSE(anim->getCurrentAnimatorStateInfo().isTag("Animated"));
    EXPECT_FALSE(sound->isPlaying());
}
