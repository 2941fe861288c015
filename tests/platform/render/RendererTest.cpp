#include <gtest/gtest.h>

#include "WindowTest.h"
#include "platform/core/Light.h"
#include "platform/core/Transform.h"

namespace {

using render_test::WindowTest;

TEST_F(WindowTest, Smoke)
{
    MakeCamera({0, 2, -6}, {0, 0, 0});
    MakeShape("Box", 0, {0, 0, 0}, {1, 1, 1}, engine::Color::red());
    auto image = Render(3);
    EXPECT_EQ(image.width, width_);
}

}  // namespace
