#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace snackvolt {

/// A generator (SplitMix64) and distributions that give the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_State(seed) {}

    /// The stream for whatever decides the game.
    static Random& Rules();
    /// The stream for whatever is only seen or heard, so that changing an effect never changes a game.
    static Random& Looks();
    static void SeedStreams(std::uint64_t seed);

    std::uint64_t Next();

    /// An integer from `min` up to but not including `max`; `min` when there is none.
    int Range(int min, int max);
    /// A real number between `min` and `max`.
    float Range(float min, float max);
    /// A real number from 0 up to but not including 1.
    float Value();
    bool CoinFlip() { return (Next() >> 63) != 0; }
    float Sign() { return CoinFlip() ? 1.0f : -1.0f; }

    /// One element of a list that isn't empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::uint64_t m_State;
};

}  // namespace snackvolt
