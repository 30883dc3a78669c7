// terminal/frame_model.hpp — the drawing state of the terminal: 256 layers of recorded items.
//
// Contract: every drawing call is recorded as one item in the current layer, in call order,
// with the current colour; nothing is rendered here. A put or print with composition off replaces
// the items anchored in the same cell of that layer; clear_area removes the items anchored inside
// the rectangle (a print is anchored at its first cell). Layer numbers outside 0..255 are
// clamped. Both backends and the frame text and picture are built from this one model.
// A print's text is kept beside its layer's items, so that items are plain values that a clear
// drops without visiting them: text(layer, item) gives it. revision() changes with every call
// that may change the items, so a copy whose revision matches holds the same items.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace terminal_core {

struct drawn_item {
  enum class kind { put, print };
  kind what = kind::put;
  int x = 0, y = 0;                  // the anchor cell
  int dx = 0, dy = 0;                // pixel offset of a put
  int code = 0;                      // the tile or character of a put
  std::uint32_t color = 0xFFFFFFFF;  // ARGB
  int text = -1;                     // a print's text: how many prints come before it in its layer

  bool operator==(const drawn_item& other) const {
    return what == other.what && x == other.x && y == other.y && dx == other.dx && dy == other.dy &&
           code == other.code && color == other.color && text == other.text;
  }
};

class frame_model {
 public:
  static constexpr int LAYER_COUNT = 256;
  using layer_items = std::vector<drawn_item>;

  void set_layer(int layer);
  void set_color(std::uint32_t argb) { mColor = argb; }
  void set_composition(bool on) { mComposition = on; }

  void put(int x, int y, int dx, int dy, int code);
  void print(int x, int y, const char* text);
  void clear();
  void clear_area(int x, int y, int width, int height);

  const layer_items& layer(int index) const { return mLayers[index].items; }
  // A print's text exactly as given, markup included; item is a print of that layer.
  const std::string& text(int index, const drawn_item& item) const {
    return mLayers[index].texts[static_cast<std::size_t>(item.text)];
  }
  // Whether both hold the same items, so that their pictures are the same.
  bool same_items(const frame_model& other) const;
  std::uint64_t revision() const { return mRevision; }
  int current_layer() const { return mLayer; }

 private:
  struct layer_state {
    layer_items items;
    std::vector<std::string> texts;  // of the layer's prints, in their order
  };

  // A new item of the current layer and colour anchored at (x, y), replacing the items anchored
  // there unless composition is on.
  drawn_item& add_item(drawn_item::kind what, int x, int y);
  // Removes the current layer's items that `gone` selects, with the texts of its prints.
  template <class Gone>
  void remove_items(Gone gone);

  std::array<layer_state, LAYER_COUNT> mLayers;
  int mLayer = 0;
  std::uint32_t mColor = 0xFFFFFFFF;
  bool mComposition = false;
  std::uint64_t mRevision = 0;
};

}  // namespace terminal_core
