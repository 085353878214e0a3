// Pelko's table model for the training tool: which free parameter each pattern value reads
// (the line tables tie a pattern to its reverse), the naive tables, and the C++ source of a
// table set.
#pragma once

#include <string>
#include <vector>

#include "plugins/pelko/core/PelkoEval.h"

// Pattern value p of table t reads sign * parameter; parameter -1 when the value is 0 by the
// form (index 0, or a line pattern that is its own reverse with colours swapped).
struct CTableModel {
    static constexpr int kOffset =
        orvalis::pelko::kPatternIndices - 1;  // index p is stored at p + kOffset
    std::vector<int> m_parameter[5];
    std::vector<int> m_sign[5];
    std::vector<int> m_table;  // the table of each parameter
    std::vector<int> m_index;  // the non-negative index each parameter stands for
    std::vector<bool> m_pinned;
    std::vector<double> m_pinnedValue;

    CTableModel();
    int Parameters() const { return static_cast<int>(m_table.size()); }
    // The tables from parameter values (rounded, clamped to each table's magnitude).
    orvalis::pelko::CPelkoTables Tables(const std::vector<double>& values) const;
};

// The telling entries; every other value the sum of the one-stone values of its stones
// (scaled up where that sum cannot reach the table's magnitude), clamped.
orvalis::pelko::CPelkoTables NaiveTables();

// Reads the tables back from such a source: the numbers after "const CPelkoTables NAME = {" in
// order, whatever the constant's name.
bool ReadTableSource(const std::string& path, orvalis::pelko::CPelkoTables& tables);

// The C++ source of `tables` as the constant `name` (declared in PelkoEval.h), with `header` as
// its comment lines.
std::string TableSource(const orvalis::pelko::CPelkoTables& tables, const std::string& header,
                        const std::string& name);
