#pragma once
// The tweening library, with the fixed-width integer types it uses without including them.
// clang-format off
#include <cstdint>
#include <tweeny/tweeny.h>
// clang-format on
