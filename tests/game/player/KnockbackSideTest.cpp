// Which side the ship is shoved to: thirds of the other object's scale.
#include "game/player/KnockbackSide.h"

#include <gtest/gtest.h>

TEST(KnockbackSideTest, ThirdsOfTheOtherObjectsScalePickTheSide) {
    // Other object at (1, 2), scale 3 x 6: X = 2, Zhi = 4, Zlo = 0.
    struct Case {
        float px, pz, hx, hz;
        const char* why;
    };
    const Case cases[] = {
        {3, 5, 1, 1, "right and above the upper line"},
        {3, -1, 1, -1, "right and below"},
        {1, 1, -1, 1, "left and above the lower line"},
        {1, -1, -1, -1, "left and below"},
        {3, 0, 1, 0, "right, exactly on the lower line"},
        {1, 0, -1, 0, "left, exactly on the lower line"},
        {2, -1, 0, -1, "on the split line, below"},
        {2, 1, 0, 1, "on the split line, above"},
        {3, 2, 0, 0, "right, level with the centre: no shove"},
        {3, 4, 0, 0, "right, exactly on the upper line"},
        {2, 0, 0, 0, "on both lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        KnockbackSide s = clasificaLado(c.px, c.pz, 1, 2, 3, 6);
        EXPECT_EQ(s.hx, c.hx);
        EXPECT_EQ(s.hz, c.hz);
    }
}
