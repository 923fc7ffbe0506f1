#pragma once
#include <cstdint>

namespace rt {
class Random;
}

namespace kit {

/// The screen framework's random helpers; static members only.
class ArrayUtils {
public:
    ArrayUtils() = delete;

    /// floor(min + r × (max − min)) for one draw r in [0, 1). The bounds keep the order given:
    /// min < max gives min to max − 1; a falling pair gives max to min, min only when r is 0.
    static int32_t randomIntInRange(rt::Random& random, int32_t min, int32_t max);
};

}  // namespace kit
