// IEvaluator: the static value of a position, the value the midgame searches give a leaf. The
// searches of engine/ (CMoveValueSearch) take one by reference; whoever builds them picks the
// evaluation behind it (today Nimbo's, plugins/nimbo/core/CNimboEvaluator.h).
//
// Threads: Evaluate may be called from any number of threads at once; an implementation keeps
// whatever scratch it needs per thread (or none) and nothing it changes between calls.
#pragma once

#include "engine/Bitboard.h"

namespace orvalis::engine {

class IEvaluator {
public:
    virtual ~IEvaluator() = default;
    // The value of the position for the side to move (`player`, black when playerIsBlack)
    // against `opponent`, in hundredths of a disc: positive when the side to move is ahead.
    virtual int Evaluate(Bits player, Bits opponent, bool playerIsBlack) const = 0;
};

}  // namespace orvalis::engine
