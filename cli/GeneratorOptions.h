#pragma once

#include "cli/TmConditionOptions.h"
#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

class SYSUniqueDNAGen;

// The options that generate and fill share: --base-length, --seed, the bounds (--gc-min/max,
// --tm-min/max, --base-gc-min/max, --max-homology), the bans (--no-ggg, --no-fraying, --no-aug,
// --no-gug, --no-uug), the Tm conditions, --pool FILE and --progress. Bounds and bans start as a
// new generator has them.
class GeneratorOptions {
public:
    explicit GeneratorOptions(CLI::App& command);

    CLI::Option* baseLengthOption() const { return m_pBaseLength; }
    unsigned int baseLength() const { return m_nBaseLength; }
    bool showProgress() const { return m_bProgress; }

    // The first bound whose minimum lies above its maximum, as a message; nothing when all hold.
    std::optional<std::string> problem() const;
    // Seed, bounds, bans and Tm conditions.
    void configure(SYSUniqueDNAGen& gen) const;
    // The sequences of the pool file, one per line (blank lines skipped); none without --pool.
    // Throws std::runtime_error when the file cannot be read.
    SYSVector<SYSDNA> readPool() const;

private:
    TmConditionOptions m_tmOptions;
    CLI::Option* m_pBaseLength = nullptr;
    unsigned int m_nBaseLength = 6;
    SYS_INT m_nSeed = 12345;
    SYS_DOUBLE m_dGCMin;
    SYS_DOUBLE m_dGCMax;
    SYS_DOUBLE m_dTmMin;
    SYS_DOUBLE m_dTmMax;
    SYS_DOUBLE m_dBaseGCMin;
    SYS_DOUBLE m_dBaseGCMax;
    SYS_DOUBLE m_dMaxHomology;
    bool m_bNoGGG = false;
    bool m_bNoFraying = false;
    bool m_bNoAUG = false;
    bool m_bNoGUG = false;
    bool m_bNoUUG = false;
    std::string m_strPoolFile;
    bool m_bProgress = false;
};
