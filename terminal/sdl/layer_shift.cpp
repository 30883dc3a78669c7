#include "terminal/sdl/layer_shift.hpp"

#include <cstdlib>
#include <optional>

namespace terminal_core {

namespace {

// Shifts beyond this are not followed: nothing of a layer moved so far shows, and the pixel
// sums of a frame's items stay far from overflowing.
constexpr long long LONGEST_SHIFT = 1 << 20;

struct shift {
  long long dx = 0, dy = 0;
};

// How far `after` lies from `before`, when both are puts of the same code and colour.
std::optional<shift> moved(const drawn_item& before, const drawn_item& after,
                           const grid_geometry& grid) {
  if (before.what != drawn_item::kind::put || after.what != drawn_item::kind::put ||
      before.code != after.code || before.color != after.color)
    return std::nullopt;
  const long long dx = (static_cast<long long>(after.x) - before.x) * grid.cell_width +
                       (static_cast<long long>(after.dx) - before.dx);
  const long long dy = (static_cast<long long>(after.y) - before.y) * grid.cell_height +
                       (static_cast<long long>(after.dy) - before.dy);
  if (std::llabs(dx) > LONGEST_SHIFT || std::llabs(dy) > LONGEST_SHIFT) return std::nullopt;
  return shift{dx, dy};
}

}  // namespace

layer_shift shifted_layers(const frame_model& before, const frame_model& after,
                           const grid_geometry& grid, int end) {
  layer_shift found;
  std::optional<shift> common;
  for (int layer = 0; layer < end; ++layer) {
    const frame_model::layer_items& was = before.layer(layer);
    const frame_model::layer_items& is = after.layer(layer);
    if (was.size() != is.size()) break;
    std::optional<shift> layer_common = common;
    bool counts = true;
    for (std::size_t i = 0; i < is.size() && counts; ++i) {
      const std::optional<shift> item = moved(was[i], is[i], grid);
      if (!layer_common && item) layer_common = item;
      counts = item && item->dx == layer_common->dx && item->dy == layer_common->dy;
    }
    if (!counts) break;
    common = layer_common;
    found.layers = layer + 1;
    if (!is.empty()) found.filled = layer + 1;
  }
  if (common) {
    found.dx = static_cast<int>(common->dx);
    found.dy = static_cast<int>(common->dy);
  }
  return found;
}

}  // namespace terminal_core
