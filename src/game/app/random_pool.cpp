#include "game/app/random_pool.h"

#include <algorithm>
#include <random>

namespace game {

namespace {

/// Only effects and sounds draw from pools, never anything that moves a body.
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

RandomPool::RandomPool(int size, int startNumber) {
    for (int i = 0; i < size; ++i) pool.push_back(startNumber + i);
}

int RandomPool::GetRandomNumber() {
    // A draw from ten times the count, divided back down: every number is equally likely.
    std::uniform_int_distribution<int> draw(0, 10 * int(pool.size()) - 1);
    const size_t index = size_t(draw(Generator()) / 10);
    const int number = pool[index];
    pool.erase(pool.begin() + std::ptrdiff_t(index));
    return number;
}

bool RandomPool::ContainsNumber(int number) const { return std::find(pool.begin(), pool.end(), number) != pool.end(); }

} // namespace game
