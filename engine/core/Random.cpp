#include "engine/core/Random.h"

void Random::seed(uint64_t s) {
    state_ = s * 0x9E3779B97F4A7C15ULL + 0x853c49e6748fea9bULL;
    next();
}

// splitmix64: small, fast and good enough for game rolls.
uint64_t Random::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return lo + static_cast<int>(next() % span);
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come up.
    return static_cast<float>(next() >> 40) / 16777215.0f;
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }
