// CNimboEvaluator: Nimbo's static evaluation behind the host's evaluation interface
// (engine/IEvaluator.h), scaled from Nimbo's units to hundredths of a disc. The study view's
// move values and the benchmarks reach Nimbo's evaluation through it.
//
// Threads: Evaluate may be called from any number of threads at once (each thread evaluates on
// scratch of its own); the object itself holds nothing.
#pragma once

#include "engine/IEvaluator.h"

namespace orvalis::nimbo {

class CNimboEvaluator final : public orvalis::engine::IEvaluator {
public:
    // Nimbo's units to hundredths of a disc: the least-squares slope (through the origin) of the
    // exact final disc difference on the static value, over 200 positions of 12 to 18 empty
    // squares from orvalis-positions (seed 5). bench/study_view_bench --calibrate FILE prints the
    // factor by which this scale is still off (1.00 on that set).
    static constexpr int kScaleNumerator = 9;
    static constexpr int kScaleDenominator = 10;

    int Evaluate(orvalis::engine::Bits player, orvalis::engine::Bits opponent,
                 bool playerIsBlack) const override;
};

}  // namespace orvalis::nimbo
