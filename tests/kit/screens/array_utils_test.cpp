/*
 * Checks the random integer helper with fixed random values, including bounds given in falling
 * order and the full int32 range.
 */
#include "kit/screens/array_utils.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "runtime/movie/runtime.h"

namespace kit::test {
namespace {

TEST(ArrayUtils, RandomIntInRangeKeepsTheBoundsInTheOrderGiven) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    struct Row {
        int32_t min, max;
        double r;
        int32_t expected;
    };
    // The value is min + r * (max - min), rounded down: 11 - 4 * 0.26 = 9.96 gives 9. So 7..11
    // stops at 10, while 11..7 gives 11 only at r = 0. The full range at 0.5 lands on -0.5 and
    // gives -1.
    const Row rows[] = {
        {11, 7, 0, 11},   {11, 7, 0.1, 10},   {11, 7, 0.25, 10}, {11, 7, 0.26, 9},      {11, 7, 0.5, 9},
        {11, 7, 0.51, 8}, {11, 7, 0.75, 8},   {11, 7, 0.76, 7},  {11, 7, 0.999, 7},     {7, 11, 0, 7},
        {7, 11, 0.25, 8}, {7, 11, 0.999, 10}, {5, 5, 0.7, 5},    {kMin, kMax, 0.5, -1}, {kMin, kMax, 0, kMin},
    };
    rt::Runtime runtime;
    for (const Row& row : rows) {
        runtime.random().setFixed({row.r});
        EXPECT_EQ(ArrayUtils::randomIntInRange(runtime.random(), row.min, row.max), row.expected)
            << row.min << ".." << row.max << " r=" << row.r;
    }
}

}  // namespace
}  // namespace kit::test
