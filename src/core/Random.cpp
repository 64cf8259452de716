#include "core/Random.h"

#include <chrono>
#include <random>

namespace snedaria {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace

int RandomBelow(int n) {
    return RandomBetween(0, n - 1);
}

int RandomBetween(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(Generator());
}

void SeedRandom(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace snedaria
