#pragma once
/// Numbers drawn without repeat: each number of the pool comes out once, in a random order.
///
///     RandomPool pool(4);                        // 0, 1, 2, 3
///     if (pool.IsEmpty()) pool = RandomPool(4);
///     int next = pool.GetRandomNumber();

#include <vector>

namespace game {

class RandomPool {
public:
    /// The numbers `startNumber` to `startNumber` + `size` - 1.
    explicit RandomPool(int size, int startNumber = 0);

    /// Takes out one of the numbers left, at random; the pool must not be empty.
    int GetRandomNumber();
    bool IsEmpty() const { return pool.empty(); }
    bool ContainsNumber(int number) const;

private:
    std::vector<int> pool; // ascending; draws keep the order of the rest
};

} // namespace game
