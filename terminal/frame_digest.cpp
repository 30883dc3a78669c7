/*
 * Folds a frame into 64 bits with an FNV-1a hash, taking layers in ascending order and items in
 * drawing order. The order and width of every value fed in are part of the result, so changing
 * either changes the digests that recorded scripts are checked against.
 */
#include "terminal/frame_digest.hpp"

#include <cstdio>

namespace terminal_core {

namespace {

class fnv1a {
 public:
  void add(std::uint64_t value) {
    // Shifting out the low byte first gives the same digest on machines of either byte order.
    for (int byte = 0; byte < 8; ++byte) add_byte(static_cast<unsigned char>(value >> (8 * byte)));
  }
  void add(const std::string& text) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" differs from
    // "a", "bc".
    add(text.size());
    for (char c : text) add_byte(static_cast<unsigned char>(c));
  }
  std::uint64_t value() const { return mHash; }

 private:
  void add_byte(unsigned char byte) {
    mHash ^= byte;
    mHash *= 0x100000001b3ULL;
  }
  std::uint64_t mHash = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t frame_digest(const frame_model& frame) {
  fnv1a hash;
  for (int layer = 0; layer < frame_model::LAYER_COUNT; ++layer) {
    const auto& items = frame.layer(layer);
    if (items.empty()) continue;
    hash.add(static_cast<std::uint64_t>(layer));
    hash.add(items.size());
    for (const drawn_item& item : items) {
      hash.add(static_cast<std::uint64_t>(item.what));
      // The 32-bit casts stop a negative y from spilling its sign into x's half: x = 1, y = -1
      // packs as 0x00000001FFFFFFFF.
      hash.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.x)) << 32 |
               static_cast<std::uint32_t>(item.y));
      hash.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.code)) << 32 |
               item.color);
      if (item.what == drawn_item::kind::print) hash.add(frame.text(layer, item));
    }
  }
  return hash.value();
}

std::string digest_text(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

}  // namespace terminal_core
