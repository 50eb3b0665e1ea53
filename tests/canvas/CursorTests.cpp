// The pointer cursor: an image with its hot spot kept inside it, and the default back at the end.
#include "engine/core/PlayerLoop.h"
#include "engine/render/Cursor.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Cursor, KeepsItsHotSpotInsideTheImageAndFallsBackToTheDefault) {
    auto image = Texture::Create(32, 16);
    {
        PlayerLoop loop;
        struct Case {
            Vector2 asked, kept;
        } cases[] = {{{32, 32}, {31, 15}}, {{8, 4}, {8, 4}}, {{-5, 20}, {0, 15}}};
        for (const Case& c : cases) {
            Cursor::SetCursor(image, c.asked);
            EXPECT_EQ(Cursor::texture(), image);
            EXPECT_EQ(Cursor::hotspot(), c.kept) << c.asked.x << "," << c.asked.y;
        }
        Cursor::SetCursor(nullptr, {3, 3});
        EXPECT_EQ(Cursor::texture(), nullptr);
        EXPECT_EQ(Cursor::hotspot(), Vector2());
        Cursor::SetCursor(image, {1, 1});
    }
    EXPECT_EQ(Cursor::texture(), nullptr);
}
