// The hero's shots keep the hero's colours (cyan, white, blue) at every power level: orange, gold, red and pink are
// the enemies' fire.
#include "content/art/ShotArt.h"
#include "engine/render/Art.h"

#include <gtest/gtest.h>

TEST(ShotArtTest, TheHerosShotsAreBlueOrWhiteAtEveryLevel) {
    registerShotArt();
    for (const char* name : {kShotP1Art, kShotP2Art, kShotL1Art, kShotL2Art}) {
        SCOPED_TRACE(name);
        const Art* art = ArtLibrary::find(name);
        ASSERT_NE(art, nullptr);
        for (const ArtShape& s : art->shapes)
            for (Color c : {s.fill, s.fillTo, s.glow}) {
                if (c.a <= 0) continue;
                EXPECT_GE(c.b, c.r) << c.r << " " << c.g << " " << c.b;
                EXPECT_GE(c.b, 0.9f * c.g);
            }
    }
}
