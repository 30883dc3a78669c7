/*
 * Reads tileset and font files whole and passes their bytes to the page for decoding. Both loaders
 * return on failure before changing any member, so the tileset list, the font flag and the version
 * change only on success.
 */
#include "terminal/canvas/canvas_assets.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "terminal/canvas/page_calls.hpp"

namespace terminal_core {

namespace {

std::optional<std::string> file_bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::string canvas_assets::load_tileset(const tileset_setting& setting) {
  const auto bytes = file_bytes(setting.file);
  if (!bytes) return "cannot load tileset '" + setting.file + "': no such file";
  const page::image image = page::load_image(*bytes);
  if (image.id < 0) return "cannot load tileset '" + setting.file + "': " + image.error;
  // Rounding down drops partial tiles at the right and bottom edges: an image 100 pixels wide with
  // 16-pixel tiles has 6 columns.
  const int columns = image.width / setting.tile_width;
  const int rows = image.height / setting.tile_height;
  if (columns == 0 || rows == 0) return "tileset '" + setting.file + "' is smaller than one tile";
  // Only a set with the same base code is removed. One that merely overlaps stays behind the new
  // set and still draws the codes the new one does not cover.
  mTilesets.erase(std::remove_if(mTilesets.begin(), mTilesets.end(),
                                 [&](const canvas_tileset& old) {
                                   return old.setting.base_code == setting.base_code;
                                 }),
                  mTilesets.end());
  mTilesets.insert(mTilesets.begin(), canvas_tileset{setting, image.id, columns, columns * rows});
  ++mVersion;
  return {};
}

std::string canvas_assets::load_font(const font_setting& setting) {
  const auto bytes = file_bytes(setting.file);
  if (!bytes) return "cannot load font '" + setting.file + "': no such file";
  const std::string failure = page::load_font(*bytes, setting.size);
  if (!failure.empty()) return "cannot load font '" + setting.file + "': " + failure;
  mHasFont = true;
  ++mVersion;
  return {};
}

}  // namespace terminal_core
