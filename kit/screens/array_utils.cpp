#include "kit/screens/array_utils.h"

#include <cmath>

#include "runtime/time/random.h"

namespace kit {

int32_t ArrayUtils::randomIntInRange(rt::Random& random, int32_t min, int32_t max) {
    double r = random.next();
    // In doubles: the span of two 32-bit bounds may not fit in 32 bits.
    return static_cast<int32_t>(std::floor(static_cast<double>(min) + r * (static_cast<double>(max) - min)));
}

}  // namespace kit
