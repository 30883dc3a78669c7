/*
 * Records drawing calls as items in the current layer and keeps each layer's print texts in a
 * parallel list. Both adding and clearing go through one compaction step, which keeps every
 * print's text index equal to its rank among the layer's prints. The revision rises before any
 * change, sometimes more than once per call, so it may only be compared for equality.
 */
#include "terminal/frame_model.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace terminal_core {

void frame_model::set_layer(int layer) { mLayer = std::clamp(layer, 0, LAYER_COUNT - 1); }

// Compacts items and texts in one pass, keeping their order. With prints 0, 1 and 2 and the second
// one gone, text 2 moves to slot 1 and its item is renumbered to 1.
template <class Gone>
void frame_model::remove_items(Gone gone) {
  ++mRevision;
  layer_state& layer = mLayers[static_cast<std::size_t>(mLayer)];
  // The prints that stay keep their texts, renumbered in order.
  std::size_t kept_texts = 0;
  auto kept = layer.items.begin();
  for (auto item = layer.items.begin(); item != layer.items.end(); ++item) {
    if (gone(*item)) continue;
    if (item->what == drawn_item::kind::print) {
      const std::size_t from = static_cast<std::size_t>(item->text);
      // The test avoids moving a string onto itself, which could leave it empty.
      if (from != kept_texts) layer.texts[kept_texts] = std::move(layer.texts[from]);
      item->text = static_cast<int>(kept_texts++);
    }
    *kept++ = *item;
  }
  layer.items.erase(kept, layer.items.end());
  layer.texts.resize(kept_texts);
}

drawn_item& frame_model::add_item(drawn_item::kind what, int x, int y) {
  ++mRevision;
  // Replacement has to come before the new item is appended, or it would remove that item too.
  if (!mComposition) {
    remove_items([&](const drawn_item& item) { return item.x == x && item.y == y; });
  }
  drawn_item& item = mLayers[static_cast<std::size_t>(mLayer)].items.emplace_back();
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
  drawn_item& item = add_item(drawn_item::kind::print, x, y);
  std::vector<std::string>& texts = mLayers[static_cast<std::size_t>(mLayer)].texts;
  // Read only after add_item, whose replacement may have shortened the list; the size before
  // appending is the new text's index.
  item.text = static_cast<int>(texts.size());
  texts.emplace_back(text);
}

// Empties all layers, not just the current one, and leaves the current layer, colour and
// composition as they were.
void frame_model::clear() {
  ++mRevision;
  for (layer_state& layer : mLayers) {
    layer.items.clear();
    layer.texts.clear();
  }
}

void frame_model::clear_area(int x, int y, int width, int height) {
  // An empty rectangle returns before the revision is raised.
  if (width <= 0 || height <= 0) return;
  // 64-bit bounds: a huge width or height must not overflow.
  const long long right = static_cast<long long>(x) + width;
  // The right and bottom edges are exclusive: x = 2 with width 3 covers columns 2, 3 and 4.
  const long long bottom = static_cast<long long>(y) + height;
  remove_items([&](const drawn_item& item) {
    return item.x >= x && item.x < right && item.y >= y && item.y < bottom;
  });
}

bool frame_model::same_items(const frame_model& other) const {
  for (std::size_t i = 0; i < mLayers.size(); ++i) {
    if (mLayers[i].items != other.mLayers[i].items || mLayers[i].texts != other.mLayers[i].texts)
      return false;
  }
  return true;
}

}  // namespace terminal_core
