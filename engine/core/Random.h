// Seeded random numbers: one generator for the whole run so that headless runs repeat exactly.
#pragma once

#include <cstdint>

class Random {
public:
    static void seed(uint64_t s);
    // Integer in [lo, hi); lo when the ends are equal (or reversed).
    static int range(int lo, int hi);
    // Float in [lo, hi], both ends included.
    static float range(float lo, float hi);
    static float value(); // [0, 1]
    // Where the generator stands: two runs that drew the same numbers stand at the same place.
    static uint64_t position() { return state_; }

private:
    static uint64_t next();
    static inline uint64_t state_ = 0x853c49e6748fea9bULL;
};
