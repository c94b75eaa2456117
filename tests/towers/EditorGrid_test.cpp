/*
 * Places an object off the grid, gives it an EditorGrid, ticks the engine once and expects x and y
 * rounded to multiples of cell_size, with z unchanged.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "towers/EditorGrid.h"

namespace {

struct SnapCase {
  float cellSize;
  engine::Vec3 from;
  engine::Vec3 to;
};

class EditorGridSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(EditorGridSnap, RoundsToTheNearestCellAndHalvesToTheEvenOne) {
  const SnapCase c = GetParam();
  engine::Engine engine;
  engine::GameObject& object = engine.CreateObject("Grid");
  object.transform().localPosition = c.from;
  object.AddComponent<vornhold::EditorGrid>().cell_size = c.cellSize;
  engine.Tick();
  EXPECT_EQ(object.transform().position(), c.to);
}

// With a cell of 1, 2.5 goes to 2 and 3.5 to 4; with 0.5, 1.3 is 2.6 cells, rounds to 3 and ends
// at 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, EditorGridSnap,
                         ::testing::Values(SnapCase{1, {2.5f, 3.5f, 7}, {2, 4, 7}},
                                           SnapCase{1, {-2.5f, 0.49f, 0}, {-2, 0, 0}},
                                           SnapCase{0.5f, {1.3f, -0.76f, 1}, {1.5f, -1, 1}}));

}  // namespace
