#pragma once
// The axis a self-scrolling view runs along.

namespace shell {

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

}  // namespace shell
