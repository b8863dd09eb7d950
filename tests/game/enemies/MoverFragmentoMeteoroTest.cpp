// A fragment's lane speed, drawn once per life, and its grace time, which is a full second after its first return.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/enemies/MoverFragmentoMeteoro.h"

namespace {
void shard(GameObject& root) {
    root.tag = "EnemyFragment";
    root.addComponent<FPPoolID>();
    auto& mov = root.addComponent<MoverFragmentoMeteoro>();
    // Full speed is 3, which gives the lanes round limits: 2 to 3 for the sides and -1 to 1 for
    // the centre.
    mov.speedX = mov.originalSpeedX = 3;
    mov.tiempoNoColisionCompis = 0.3f;
}
const Template shardT{"ShardTest", &shard};
} // namespace

class MoverFragmentoTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        stage(true);
    }
    // The lane has to be set between the hand-out and the first physics step, because the speed is
    // drawn from it once and is not drawn again in that life.
    MoverFragmentoMeteoro& spawn(int lane) {
        GameObject* g = spawnFromPoolForTest(shardT, {0, 5, 0});
        auto* m = g->getComponent<MoverFragmentoMeteoro>();
        m->posSalidaMeteoro = lane;
        frames(2); // at least one physics step
        return *m;
    }
};

TEST_F(MoverFragmentoTest, EachLaneDrawsItsSpeedOnce) {
    struct Case {
        int lane;
        float lo, hi;
    };
    // Lane 7 shows that a number other than 1 or 2 is treated as the centre lane.
    const Case cases[] = {{1, 2, 3}, {2, -3, -2}, {0, -1, 1}, {7, -1, 1}};
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "lane " << c.lane << " seed " << seed);
            Random::seed(seed);
            MoverFragmentoMeteoro& m = spawn(c.lane);
            EXPECT_TRUE(m.posicionComprobada);
            EXPECT_GE(m.speedX, c.lo);
            EXPECT_LE(m.speedX, c.hi);
            const float drawn = m.speedX;
            const float x = m.transform().position().x;
            // More steps must move the shard without a second draw, so the speed has to stay equal
            // to the one noted above.
            frames(3);
            EXPECT_FLOAT_EQ(m.speedX, drawn);
            EXPECT_GT(std::fabs(m.transform().position().x - x), 0.0f);
            Pool::get(shardT)->giveBack(m.gameObject());
            // The return restores full speed. Otherwise the next life would draw its share from an
            // already reduced value, and the shards would slow down with every reuse.
            EXPECT_FLOAT_EQ(m.speedX, 3);
        }
    }
}

TEST_F(MoverFragmentoTest, TheGraceTimeIsTheTemplatesOnlyUntilTheFirstReturn) {
    MoverFragmentoMeteoro& m = spawn(0);
    // With the two frames inside spawn this makes 16 frames, about 0.27 s and short of 0.3 s; the
    // four below bring it to 20, about 0.33 s.
    frames(14); // 0.27 s since the hand-out
    EXPECT_EQ(m.gameObject().tag, "EnemyFragment");
    frames(4);
    EXPECT_EQ(m.gameObject().tag, "Enemy");
    EXPECT_FALSE(m.noColisionCompisTemporal);

    Pool::get(shardT)->giveBack(m.gameObject());
    // The return writes 1 here, not the template's 0.3, so a reused shard gets the longer grace
    // time.
    EXPECT_FLOAT_EQ(m.tiempoNoColisionCompis, 1);
    EXPECT_FLOAT_EQ(m.tiempoDeGracia(), 0);
    MoverFragmentoMeteoro& again = spawn(0);
    ASSERT_EQ(&again, &m);
    again.gameObject().tag = "EnemyFragment"; // the burst's tag controller does this in play
    // Counting spawn's two, 57 frames are 0.95 s, still inside the one second of grace; eight more
    // make 65, about 1.08 s.
    frames(55);
    EXPECT_TRUE(again.noColisionCompisTemporal);
    frames(8);
    EXPECT_FALSE(again.noColisionCompisTemporal);
    EXPECT_EQ(again.gameObject().tag, "Enemy");
}
