/*
 * Holds one process-wide 64-bit generator, seeded from the random device on first use, whose state
 * Reset replaces.
 */
#include "Runtime/Random.h"

#include <boost/uuid/uuid_generators.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Kavelo {

namespace {
std::mt19937_64& Source()
{
    static std::mt19937_64 source(std::random_device {}());
    return source;
}
} // namespace

void SeedSource::Reset(uint64_t seed)
{
    Source().seed(seed);
}
uint64_t SeedSource::Next()
{
    return Source()();
}

std::string NewUuid()
{
    // Each UUID advances the shared sequence by one draw, of which the low 32 bits seed this
    // engine.
    std::mt19937 engine(static_cast<uint32_t>(SeedSource::Next()));
    boost::uuids::basic_random_generator<std::mt19937> generate(engine);
    return boost::uuids::to_string(generate());
}

} // namespace Kavelo
