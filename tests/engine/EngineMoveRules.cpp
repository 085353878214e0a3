// The engines' own boards as move rules for the perft walk: each engine that keeps a board of
// its own (its encoding fixed by its description) is walked against the position layer.
#include "tests/engine/MoveRules.h"

namespace orvalis::test {

void AddEngineMoveRules(std::vector<CMoveRule>&) {}

}  // namespace orvalis::test
