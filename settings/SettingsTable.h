// The one form in which the program and the plug-ins declare their settings: a table of rows,
// each naming a setting once with its stored name, type, default, range, the page that edits it
// and its label (written with QT_TRANSLATE_NOOP where the row is made, so that lupdate finds
// it). Defaults, loading, saving and the controls are all driven by the table, and a stored
// number is brought into its range when it is read. Standard C++, constant data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// Number: a 32-bit number in minimum..maximum. Flag: 0 (off) or 1 (on). Choice: one of the
// values minimum..maximum (the index of a radio button). Color: a Windows colour value
// (red + 256 * green + 65536 * blue), any 32-bit value. Text: a path or a name.
enum class CSettingKind { Number, Flag, Choice, Color, Text };

// For tables whose settings are edited by one dialog of their own rather than by pages.
enum class CNoSettingPage { None };

inline constexpr std::int32_t kSettingMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kSettingMax = std::numeric_limits<std::int32_t>::max();

// One row. Numbers, choices, colours and the program's flags live in 32-bit members; the
// plug-ins' flags in bool members; texts in Text members (QString, std::string). Made with the
// functions below, never by hand.
template <typename Settings, typename Text, typename Page = CNoSettingPage>
struct CSettingRow {
    const char* name;
    CSettingKind kind;
    std::int32_t Settings::*number;  // Number, Choice, Color and 32-bit flags, else null
    bool Settings::*flag;            // bool flags, else null
    Text Settings::*text;            // Text, else null
    std::int32_t defaultNumber;      // a flag's as 0 or 1
    const char* defaultText;         // UTF-8, null for everything but a text
    std::int32_t minimum;            // the range of a number or choice; 0..1 for a flag
    std::int32_t maximum;
    std::size_t maxBytes;  // a text's stored length limit, 0 where the store sets it
    Page page;
    const char* label;  // UTF-8 source text of its control, "" where it has none
};

// The functions that make the rows of one table: using R = CSettingRows<CSettings, QString,
// CSettingPage>; then R::Number(...), R::Flag(...) and so on.
template <typename S, typename T, typename P = CNoSettingPage>
struct CSettingRows {
    using Row = CSettingRow<S, T, P>;

    static constexpr Row Number(const char* name, std::int32_t S::*member, std::int32_t byDefault,
                                std::int32_t minimum, std::int32_t maximum, P page = P::None,
                                const char* label = "") {
        return {name,    CSettingKind::Number,
                member,  nullptr,
                nullptr, byDefault,
                nullptr, minimum,
                maximum, 0,
                page,    label};
    }
    static constexpr Row Flag(const char* name, std::int32_t S::*member, bool byDefault,
                              P page = P::None, const char* label = "") {
        return {name,    CSettingKind::Flag,
                member,  nullptr,
                nullptr, byDefault ? 1 : 0,
                nullptr, 0,
                1,       0,
                page,    label};
    }
    static constexpr Row Flag(const char* name, bool S::*member, bool byDefault, P page = P::None,
                              const char* label = "") {
        return {name,    CSettingKind::Flag,
                nullptr, member,
                nullptr, byDefault ? 1 : 0,
                nullptr, 0,
                1,       0,
                page,    label};
    }
    // A choice among `count` values, 0 to count - 1.
    static constexpr Row Choice(const char* name, std::int32_t S::*member, std::int32_t byDefault,
                                std::int32_t count, P page = P::None, const char* label = "") {
        return {name,      CSettingKind::Choice,
                member,    nullptr,
                nullptr,   byDefault,
                nullptr,   0,
                count - 1, 0,
                page,      label};
    }
    static constexpr Row Color(const char* name, std::int32_t S::*member, std::int32_t byDefault,
                               P page = P::None, const char* label = "") {
        return {name,    CSettingKind::Color, member,      nullptr, nullptr, byDefault,
                nullptr, kSettingMin,         kSettingMax, 0,       page,    label};
    }
    static constexpr Row Text(const char* name, T S::*member, const char* byDefault,
                              std::size_t maxBytes, P page = P::None, const char* label = "") {
        return {name, CSettingKind::Text, nullptr, nullptr, member, 0, byDefault, 0,
                0,    maxBytes,           page,    label};
    }
};

// What a setting holds for a number read from the store: a flag is on for anything but 0, as a
// C program tests it; a choice outside its values takes its default; any other number is
// clamped into its range.
template <typename Row>
constexpr std::int32_t SettingFromStored(const Row& row, std::int32_t stored) {
    switch (row.kind) {
        case CSettingKind::Flag:
            return stored != 0 ? 1 : 0;
        case CSettingKind::Choice:
            return stored < row.minimum || stored > row.maximum ? row.defaultNumber : stored;
        default:
            return stored < row.minimum ? row.minimum : stored > row.maximum ? row.maximum : stored;
    }
}

// The row of a member; null when the table has none.
template <typename Row, std::size_t N, typename Member>
constexpr const Row* FindSetting(const Row (&table)[N], Member member) {
    for (const Row& row : table) {
        if constexpr (requires { row.number == member; })
            if (row.number == member) return &row;
        if constexpr (requires { row.flag == member; })
            if (row.flag == member) return &row;
        if constexpr (requires { row.text == member; })
            if (row.text == member) return &row;
    }
    return nullptr;
}
