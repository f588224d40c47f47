#pragma once
// The rectangular cell grid of a course, stored column by column (cell (c, r) at c * rows + r,
// the order of a level file). Every element is set by whoever fills the grid.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/levels/TileData.h"

namespace core {

class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int32_t width, int32_t height) { Resize(width, height); }

  // Discards the old cells; the new ones are unset.
  void Resize(int32_t width, int32_t height) {
    // A grid may have columns of no rows (or no columns); its size is kept as given.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), nullptr);
  }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool Contains(int32_t c, int32_t r) const { return c >= 0 && r >= 0 && c < width_ && r < height_; }

  // The stored cell, or nullptr outside the grid (or when unset).
  TileData* Peek(int32_t c, int32_t r) const { return Contains(c, r) ? cells_[Index(c, r)].get() : nullptr; }
  const std::shared_ptr<TileData>& At(int32_t c, int32_t r) const { return cells_[Index(c, r)]; }
  void Set(int32_t c, int32_t r, std::shared_ptr<TileData> tile) { cells_[Index(c, r)] = std::move(tile); }

 private:
  size_t Index(int32_t c, int32_t r) const { return static_cast<size_t>(c) * height_ + r; }
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<std::shared_ptr<TileData>> cells_;
};

}  // namespace core
