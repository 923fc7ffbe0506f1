#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace rt {

/// The run's one random source: seeded, or a fixed list of values that repeats its last value.
class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t seed) { engine_.seed(seed); fixed_.clear(); }
    void setFixed(std::vector<double> values) { fixed_ = std::move(values); next_ = 0; }
    [[nodiscard]] bool fixed() const { return !fixed_.empty(); }

    /// In [0, 1).
    double next();
    /// Whole number in [0, n); 0 when n <= 0.
    int below(int n);

private:
    std::mt19937_64 engine_;
    std::vector<double> fixed_;
    size_t next_ = 0;
};

}  // namespace rt
