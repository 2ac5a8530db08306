#pragma once

#include <functional>

namespace snackvolt {

/// A callback without arguments, such as the completion of an animation.
using Action = std::function<void()>;

}  // namespace snackvolt
