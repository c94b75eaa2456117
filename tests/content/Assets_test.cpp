/*
 * Looks clips up by name and checks that a repeated name yields the same object and that, with
 * synthesis off, clips have no samples but still rank by a positive length.
 */
#include "content/Assets.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(Assets, OneSharedClipPerNameWithANominalLengthUnlessSynthesised) {
  ASSERT_FALSE(Assets::synthesize());
  const engine::AudioClipRef click = Assets::Clip("click");
  EXPECT_EQ(Assets::Clip("click"), click);
  EXPECT_EQ(click->name, "click");
  EXPECT_EQ(click->pcm, nullptr);
  EXPECT_GT(click->lengthSeconds, 0);
  EXPECT_GT(Assets::Clip("music/battle")->lengthSeconds, Assets::Clip("victory")->lengthSeconds);
  EXPECT_GT(Assets::Clip("victory")->lengthSeconds, click->lengthSeconds);
}

}  // namespace
}  // namespace content
