#pragma once
// A cell of the course grid: the column counted from 0 in the direction of travel and the row,
// 0 at the bottom. A value type; positions are keys of hash maps and sets.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace core {

struct Position {
  int32_t index = 0;   // column
  int32_t height = 0;  // row, 0 = bottom

  constexpr Position() = default;
  constexpr Position(int32_t index_, int32_t height_) : index(index_), height(height_) {}
  constexpr bool operator==(const Position&) const = default;
  constexpr Position operator+(const Position& o) const { return {index + o.index, height + o.height}; }
  // "(index, height)"
  std::string ToString() const {
    std::string text = "(";
    text += std::to_string(index);
    text += ", ";
    text += std::to_string(height);
    text += ')';
    return text;
  }
};

struct PositionHash {
  size_t operator()(const Position& p) const noexcept {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(p.index)) << 32) |
                                 static_cast<uint32_t>(p.height));
  }
};

}  // namespace core

template <>
struct std::hash<core::Position> : core::PositionHash {};
