#include "terminal/frame_model.hpp"

#include <algorithm>

namespace terminal_core {

void frame_model::set_layer(int layer) { mLayer = std::clamp(layer, 0, LAYER_COUNT - 1); }

drawn_item& frame_model::add_item(drawn_item::kind what, int x, int y) {
  auto& items = mLayers[mLayer];
  if (!mComposition) {
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const drawn_item& item) { return item.x == x && item.y == y; }),
                items.end());
  }
  drawn_item& item = items.emplace_back();
  item.what = what;
  item.x = x;
  item.y = y;
  item.color = mColor;
  return item;
}

void frame_model::put(int x, int y, int dx, int dy, int code) {
  drawn_item& item = add_item(drawn_item::kind::put, x, y);
  item.dx = dx;
  item.dy = dy;
  item.code = code;
}

void frame_model::print(int x, int y, const char* text) {
  add_item(drawn_item::kind::print, x, y).text = text;
}

void frame_model::clear() {
  for (auto& items : mLayers) items.clear();
}

void frame_model::clear_area(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  auto& items = mLayers[mLayer];
  // 64-bit bounds: a huge width or height must not overflow.
  const long long right = static_cast<long long>(x) + width;
  const long long bottom = static_cast<long long>(y) + height;
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const drawn_item& item) {
                               return item.x >= x && item.x < right && item.y >= y &&
                                      item.y < bottom;
                             }),
              items.end());
}

}  // namespace terminal_core
