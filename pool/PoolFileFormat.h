#pragma once

#include "framework/ProgramInfo.h"
#include "framework/SYSTypes.h"
#include "generator/ConstraintTable.h"
#include "generator/DesignStrategy.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fixed texts of a pool file: versions, the header lines of the table and the words of the
// origin and method columns.
class PoolFileFormat {
public:
    // "1.0" and "1.01" lack the four structure columns; "1.01a" and "1.01b" have all 29.
    enum class Layout { Short, Current };

    static constexpr std::string_view kProgram = ProgramInfo::name;
    static constexpr std::string_view kVersion = "1.01b";
    static constexpr std::string_view kAuthors = ProgramInfo::authors;
    static constexpr std::string_view kHomepage = ProgramInfo::homepage;
    static constexpr std::string_view kSequencesLine = "[Sequences]";

    // Written for a sequence without any base, so that the field is not empty; the reader's
    // text conversion drops the character and gives the empty sequence back.
    static constexpr std::string_view kEmptySequence = "-";
    // Between "DeNovo" and the name of the strategy that found the sequence.
    static constexpr char kStrategySeparator = '-';

    // Columns 14 to 25 of a row, named by their keys: the record's bounds and bans.
    static constexpr std::array<const ConstraintField*, 12> kConstraintColumns =
        ConstraintTable::inOrder({"gcMin", "gcMax", "tmMin", "tmMax", "baseGCMin", "baseGCMax", "noGGG", "noFraying",
                                  "noAUG", "noGUG", "noUUG", "maxHomology"});
    static_assert(ConstraintTable::eachOnce(kConstraintColumns));

    // Header lines as formats of formatted input and output ("%%" is one '%').
    static const std::string_view kHeaderCurrent;
    static const std::string_view kHeaderShort;

    // The layout of a version text (compared exactly), or nothing for an unknown version.
    static std::optional<Layout> layoutOf(std::string_view version);
    static std::string_view header(Layout layout);
    // The title of a row's field in the header line of the layout, counted from 0 ("GC%" for 4);
    // empty past the last.
    static std::string columnTitle(Layout layout, std::size_t field);

    // "FilledTemplate" for 1, "DeNovo" for any other value but 0, "AddedManually" for 0.
    static std::string_view originWord(SYS_INT origin);
    // The word a row writes: a de novo sequence found by another strategy than the walk is
    // "DeNovo-" and the strategy's name, which every reader still takes for 2, so that the file
    // tells that its records do not reproduce the sequence. A template row keeps its word, which
    // is the only one read as 1.
    static std::string originWord(SYS_INT origin, DesignStrategy strategy);
    // "FilledTemplate" is 1, "AddedManually" 0, every other word 2.
    static SYS_INT originOf(std::string_view word);
    // The strategy that an origin word names; the walk for every other word.
    static DesignStrategy strategyOf(std::string_view word);

    // The words of methods 0 to 4; any other value is written "NNSantaLucia".
    static std::string_view tmMethodWord(SYS_INT method);
    // Exact words. The short layout knows "Automatic" to "NNSugimoto" and reads any other word
    // as 4; the current one knows all six and reads any other word as 5.
    static SYS_INT tmMethodOf(std::string_view word, Layout layout);
};
