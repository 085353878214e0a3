// The table model of the training tool, the naive tables and the table source.
#include "tools/pelko-train/PelkoTableSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "plugins/pelko/core/PelkoTableRules.h"

using orvalis::pelko::CPelkoTables;
using orvalis::pelko::CTellingEntry;
using orvalis::pelko::kLargestMagnitude;
using orvalis::pelko::kPatternIndices;
using orvalis::pelko::kTellingEntries;
using orvalis::pelko::kTellingEntryCount;
using orvalis::pelko::PatternIndexOfText;
using orvalis::pelko::PatternTable;
using orvalis::pelko::ReversedIndex;
using orvalis::pelko::TableByNumber;

// Each group of pattern indices that must share a value gets one parameter. Walking p upwards
// makes the smallest positive index of the group the one kept in m_index. The negated indices read
// the same parameter with sign -1, since swapping colours negates the value.
CTableModel::CTableModel() {
    for (int t = 0; t < 5; ++t) {
        m_parameter[t].assign(2 * kPatternIndices - 1, -1);
        m_sign[t].assign(2 * kPatternIndices - 1, 0);
        for (int p = 1; p < kPatternIndices; ++p) {
            // Already covered as the reverse, or the negated reverse, of a smaller p.
            if (m_parameter[t][p + kOffset] != -1 || m_sign[t][p + kOffset] != 0) continue;
            // The orbit of p: itself and its negation, and for a line table the reverses.
            const int r = t == 4 ? p : ReversedIndex(p);
            // The tie to the reverse asks for value(p) = value(-p), negation asks for value(p) =
            // -value(-p), so only 0 fits. Example: a stone on the first square and an opposing one
            // on the last give 2187 - 1 = 2186, whose reverse is -2186.
            if (r == -p) {
                m_sign[t][p + kOffset] = m_sign[t][-p + kOffset] = 2;  // forced 0, seen
                continue;
            }
            // Parameters() is the size of m_table, so the id has to be read before the push_back
            // calls that add it.
            const int id = Parameters();
            m_table.push_back(t);
            m_index.push_back(p);
            m_pinned.push_back(false);
            m_pinnedValue.push_back(0.0);
            // r may equal p, which writes the same entries twice, or be negative, in which case
            // the positive index -r gets sign -1.
            for (int q : {p, r}) {
                m_parameter[t][q + kOffset] = id;
                m_sign[t][q + kOffset] = 1;
                m_parameter[t][-q + kOffset] = id;
                m_sign[t][-q + kOffset] = -1;
            }
        }
        // The marker 2 goes back to 0, leaving -1, 0 and 1 as the only signs.
        for (int p = -kOffset; p <= kOffset; ++p)
            if (m_sign[t][p + kOffset] == 2) m_sign[t][p + kOffset] = 0;
    }
    for (int e = 0; e < kTellingEntryCount; ++e) {
        const CTellingEntry& entry = kTellingEntries[e];
        const int index = PatternIndexOfText(entry.m_pattern) + kOffset;
        const int id = m_parameter[entry.m_table][index];
        if (id < 0) continue;
        m_pinned[id] = true;
        // The parameter is sign * value, as a sign of 1 or -1 is its own inverse. Example: an
        // entry of 5 read with sign -1 pins the parameter to -5.
        m_pinnedValue[id] = entry.m_value * m_sign[entry.m_table][index];
    }
}

// `values` needs one number per parameter, the pinned ones included: they are read from there, not
// from m_pinnedValue. Index 0 and the forced zeros keep the 0 they start with.
CPelkoTables CTableModel::Tables(const std::vector<double>& values) const {
    CPelkoTables tables{};
    for (int t = 0; t < 5; ++t) {
        PatternTable& table = TableByNumber(tables, t);
        const int limit = kLargestMagnitude[t];
        for (int i = 1; i < kPatternIndices; ++i) {
            const int id = m_parameter[t][i + kOffset];
            if (id < 0) continue;
            const double v = m_sign[t][i + kOffset] * values[id];
            // Clamping comes before the narrowing to int8_t. lround takes halves away from 0, so
            // 2.5 and -2.5 become 3 and -3 and opposite signs stay exact opposites.
            table[i] = static_cast<std::int8_t>(
                std::clamp(static_cast<int>(std::lround(v)), -limit, limit));
        }
        // The largest magnitude is reached exactly: where nothing reaches it, the largest free
        // entry (with its reverse) is raised to it.
        int largest = 0;
        for (int i = 0; i < kPatternIndices; ++i) largest = std::max(largest, std::abs(table[i]));
        if (largest < limit) {
            int best = -1;
            for (int id = 0; id < Parameters(); ++id) {
                if (m_table[id] != t || m_pinned[id]) continue;
                // The strict comparison keeps the lowest id among equals.
                if (best < 0 || std::fabs(values[id]) > std::fabs(values[best])) best = id;
            }
            const double raised = values[best] < 0 ? -limit : limit;
            for (int i = 1; i < kPatternIndices; ++i)
                if (m_parameter[t][i + kOffset] == best)
                    table[i] = static_cast<std::int8_t>(m_sign[t][i + kOffset] * raised);
        }
    }
    return tables;
}

CPelkoTables NaiveTables() {
    const CTableModel model;
    std::vector<double> values(model.Parameters(), 0.0);
    for (int t = 0; t < 5; ++t) {
        int single[8];
        for (int s = 0; s < 8; ++s) {
            char text[9] = "--------";
            text[s] = 'b';
            for (int e = 0; e < kTellingEntryCount; ++e)
                if (kTellingEntries[e].m_table == t &&
                    std::string(kTellingEntries[e].m_pattern) == text)
                    single[s] = kTellingEntries[e].m_value;
        }
        // The largest sum that eight stones can give, each coloured to suit the sign of its
        // square's value.
        int reach = 0;
        for (int s : single) reach += std::abs(s);
        // Never below 1: a reach of 20 under a limit of 40 gives 2.0, while larger reaches are
        // left to the clamp in Tables.
        const double scale =
            reach < kLargestMagnitude[t] ? static_cast<double>(kLargestMagnitude[t]) / reach : 1.0;
        for (int id = 0; id < model.Parameters(); ++id) {
            if (model.m_table[id] != t) continue;
            int index = model.m_index[id];
            double sum = 0;
            // Takes the index apart in base 3 with digits -1, 0 and 1, last square first; a
            // remainder of 2 stands for -1 with a carry. Example: 2 gives -1 for square 7, then (2
            // + 1) / 3 = 1 gives 1 for square 6.
            for (int s = 7; s >= 0; --s) {
                int d = ((index % 3) + 3) % 3;
                if (d == 2) d = -1;
                sum += d * single[s];
                index = (index - d) / 3;
            }
            // Pinned entries are not scaled.
            values[id] = model.m_pinned[id] ? model.m_pinnedValue[id] : sum * scale;
        }
    }
    return model.Tables(values);
}

namespace {

// Writes twenty values to a row, with no comma after the last. The name goes on a comment line of
// its own, which ReadTableSource skips whole.
void AppendTable(std::string& out, const char* name, const PatternTable& table) {
    out += "    // ";
    out += name;
    out += "\n    {{";
    for (int i = 0; i < kPatternIndices; ++i) {
        if (i % 20 == 0) out += "\n        ";
        out += std::to_string(table[i]);
        out += i + 1 < kPatternIndices ? (i % 20 == 19 ? "," : ", ") : "";
    }
    out += "\n    }},\n";
}

}  // namespace

// The header is copied as it stands, so it must bring its own comment signs and line ends. The
// five tables go out in the order in which ReadTableSource numbers them from 0 to 4.
std::string TableSource(const CPelkoTables& tables, const std::string& header,
                        const std::string& name) {
    std::string out = header;
    out += "#include \"plugins/pelko/core/PelkoEval.h\"\n\nnamespace orvalis::pelko {\n\n";
    out += "// clang-format off\nconst CPelkoTables " + name + " = {\n";
    AppendTable(out, "EdgeTable", tables.m_edge);
    AppendTable(out, "Line2Table", tables.m_line2);
    AppendTable(out, "Line3Table", tables.m_line3);
    AppendTable(out, "Line4Table", tables.m_line4);
    AppendTable(out, "CornerTable", tables.m_corner);
    out += "};\n// clang-format on\n\n}  // namespace orvalis::pelko\n";
    return out;
}

// On false, `tables` may already be partly overwritten, because values are stored as they are
// read.
bool ReadTableSource(const std::string& path, CPelkoTables& tables) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    // Starting at the constant keeps digits in the header comment from being taken for values.
    std::size_t at = source.find("const CPelkoTables ");
    if (at != std::string::npos) at = source.find(" = {", at);
    if (!file || at == std::string::npos) return false;
    int count = 0;
    for (at += 4; at < source.size() && count < 5 * kPatternIndices;) {
        const char c = source[at];
        // Names such as Line2Table contain digits that would otherwise count as entries.
        if (c == '/' && at + 1 < source.size() && source[at + 1] == '/') {
            at = source.find('\n', at);  // a comment line: the table's name
            if (at == std::string::npos) break;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            char* end = nullptr;
            const long v = std::strtol(source.c_str() + at, &end, 10);
            // The running count gives both places: kPatternIndices + 4 is entry 4 of table 1.
            TableByNumber(tables, count / kPatternIndices)[count % kPatternIndices] =
                static_cast<std::int8_t>(v);
            ++count;
            at = static_cast<std::size_t>(end - source.c_str());
            continue;
        }
        ++at;
    }
    // A source that ends early fails here; anything after the last needed number is not looked at.
    return count == 5 * kPatternIndices;
}
