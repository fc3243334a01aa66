#pragma once
/// A first-in, first-out queue that keeps at most `Limit()` items: adding to a full queue drops the
/// oldest first.
///
///     LimitedQueue<Vec3> velocities(5); // the last five samples, oldest first
///
/// Lowering the limit drops nothing by itself; the next `Enqueue` trims the queue. A limit below 1 keeps
/// just the newest item.

#include <cstddef>
#include <deque>

namespace game {

template <typename T>
class LimitedQueue {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;

    explicit LimitedQueue(int limit) : _limit(limit) {}

    int Limit() const { return _limit; }
    void SetLimit(int limit) { _limit = limit; }

    void Enqueue(T item) {
        while (!_items.empty() && Count() >= _limit) _items.pop_front();
        _items.push_back(std::move(item));
    }
    /// Takes the oldest item off. The queue must not be empty.
    T Dequeue() {
        T oldest = std::move(_items.front());
        _items.pop_front();
        return oldest;
    }
    /// The oldest item. The queue must not be empty.
    const T& Peek() const { return _items.front(); }

    int Count() const { return static_cast<int>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    void Clear() { _items.clear(); }

    /// Oldest to newest.
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::deque<T> _items;
    int _limit;
};

} // namespace game
