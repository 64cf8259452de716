#pragma once
// The program's one source of chance: which tune plays, which tip is shown, the order of the random
// transition effects. It is seeded from the clock when first used; a test fixes the sequence with
// SeedRandom.
#include <cstdint>

namespace snedaria {

// An integer from 0 to n - 1; n must be at least 1.
int RandomBelow(int n);
// An integer from low to high, both included; low must not be above high.
int RandomBetween(int low, int high);
// Restarts the sequence from this seed.
void SeedRandom(std::uint32_t seed);

} // namespace snedaria
