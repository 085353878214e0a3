// CVelaEvaluator: Vela's evaluation, the value of a position for the side to move from trained
// tables: the 46 pattern windows of engine/VelaPatterns.h, each looked up in its kind's table of
// the position's phase, plus weighted scalar features the windows miss (mobility, potential
// mobility, parity). Values in hundredths of a disc (engine/IEvaluator.h); the weights come from
// a file made by tools/vela-train (engine/VelaWeights.h).
//
// Threads: Evaluate keeps nothing between calls and allocates nothing; any number of threads
// may call it at once on one evaluator.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/IEvaluator.h"
#include "engine/VelaPatterns.h"
#include "engine/VelaWeights.h"

namespace orvalis::engine {

namespace vela {

// The scalar features of a position for the side to move, in the order of EScalar.
void ScalarFeatures(Bits player, Bits opponent, int* out);

// The empty squares next to a disc of `discs`.
Bits EmptyNeighbours(Bits discs, Bits empty);

}  // namespace vela

class CVelaEvaluator : public IEvaluator {
public:
    // Copies the weights. Each pattern table is made symmetric as it is copied (every index
    // takes its canonical reading's value, engine/VelaPatterns.h), so that a position and its
    // eight images always evaluate the same.
    explicit CVelaEvaluator(const vela::CVelaWeights& weights);

    int Evaluate(Bits player, Bits opponent, bool playerIsBlack) const override;
    // The same, the colour not mattering.
    int Evaluate(Bits player, Bits opponent) const;

private:
    std::vector<std::int16_t> m_values;
};

}  // namespace orvalis::engine
