#pragma once

#include <chrono>
#include <cstdint>

namespace pc {

// The machine's clock counts the periods of the timer's input, from the moment it was switched on.
inline constexpr std::int64_t TicksPerSecond = 1'193'182;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
using Seconds = std::chrono::duration<double>;

inline constexpr Ticks Never = Ticks::max();

// One display frame: 70.09 a second.
inline constexpr Ticks FramePeriod{17'024};

constexpr Ticks ToTicks(Seconds time) { return std::chrono::round<Ticks>(time); }

}  // namespace pc
