// Material named floats and the art registry the renderers draw from.
#include "engine/presentation/Renderer.h"
#include "engine/render/Art.h"

#include <gtest/gtest.h>

#include <string>

TEST(MaterialTest, NamedFloatsAreAddedThenOverwritten) {
    Material m;
    EXPECT_FALSE(m.hasFloat("_Blend"));
    EXPECT_FLOAT_EQ(m.getFloat("_Blend"), 0.0f);
    m.setFloat("_Blend", 1);
    m.setFloat("_Glow", 0.5f);
    m.setFloat("_Blend", 0);
    EXPECT_TRUE(m.hasFloat("_Blend"));
    EXPECT_FLOAT_EQ(m.getFloat("_Blend"), 0.0f);
    EXPECT_FLOAT_EQ(m.getFloat("_Glow"), 0.5f);
    EXPECT_EQ(m.floats.size(), 2u);
}

TEST(ArtLibraryTest, LaterDefinitionReplacesAndEarlierLooksStayPut) {
    // Names of its own, so the looks other tests registered stay untouched.
    ArtLibrary::add(Art{"ArtLibraryTestShip", {}, 1});
    const Art* ship = ArtLibrary::find("ArtLibraryTestShip");
    for (int i = 0; i < 100; ++i) ArtLibrary::add(Art{"ArtLibraryTestLook" + std::to_string(i), {}, 0});
    ArtLibrary::add(Art{"ArtLibraryTestShip", {}, 2});
    EXPECT_EQ(ArtLibrary::find("ArtLibraryTestShip"), ship); // pointers held by renderers stay valid
    EXPECT_FLOAT_EQ(ship->layer, 2);
    EXPECT_EQ(ArtLibrary::find("ArtLibraryTestNothing"), nullptr);
    ArtLibrary::add(Art{});
    EXPECT_EQ(ArtLibrary::find(""), nullptr);
}
