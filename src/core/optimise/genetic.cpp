/*
 * Hands callers one shared engine, built thread-safely on the first call; later draws take no
 * lock.
 */
#include "core/optimise/genetic.h"

namespace kelvaron::optimise {

RandomEngine& process_random()
{
    static RandomEngine engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return RandomEngine(seed);
    }();
    return engine;
}

}  // namespace kelvaron::optimise
