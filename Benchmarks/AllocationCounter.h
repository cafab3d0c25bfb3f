#pragma once

#include <cstdint>

namespace Kavelo::Bench {

/// How many times the heap has been asked for memory since the program started. The program replaces
/// the global operator new to count every request.
std::uint64_t HeapAllocations();

} // namespace Kavelo::Bench
