#pragma once

#include "cli/GeneratorRun.h"
#include "cli/PoolInput.h"
#include "cli/RunReport.h"
#include "cli/TmConditionOptions.h"
#include "framework/SYSTypes.h"
#include "pool/GenerationOptions.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>

class CQuorvaneDoc;

// The options that generate and fill share: --base-length, --seed, the bounds (--gc-min/max,
// --tm-min/max, --base-gc-min/max, --max-homology), the bans (--no-ggg, --no-fraying, --no-aug,
// --no-gug, --no-uug), the Tm conditions, --pool FILE, --params FILE, -o FILE and --progress.
// Bounds and bans start as a new generator has them.
class GeneratorOptions {
public:
    explicit GeneratorOptions(CLI::App& command);

    CLI::Option* baseLengthOption() const { return m_pBaseLength; }
    unsigned int baseLength() const { return m_nBaseLength; }
    bool showProgress() const { return m_bProgress; }

    // The first bound whose minimum lies above its maximum, as a message; nothing when all hold.
    std::optional<std::string> problem() const;
    // With --params: the parameter file's values for every setting not given as an option; also
    // returns them, for the caller's own options. Throws std::runtime_error when the file cannot be
    // read or holds no parameter line.
    std::optional<GenerationOptions> applyParameterFile();
    // The document's seed, the generator's bounds and bans, and the Tm conditions: those given
    // as options, the others as the document has them (from a pool file, say).
    void configure(CQuorvaneDoc& doc) const;
    // The sequences, records and Tm conditions (from a pool file) of --pool into the document.
    // Throws std::runtime_error when the file cannot be read.
    void loadPool(CQuorvaneDoc& doc) const;
    // With -o: writes the document's pool to the file (the sequences from first on, for all
    // formats but the pool file). Throws std::runtime_error when that fails.
    void writeOutput(const CQuorvaneDoc& doc, SizeType first) const;
    // After a run of command: the sequences from before on to out, -o written, the summary to err.
    // Returns the exit status.
    int finishRun(std::ostream& out, std::ostream& err, const std::string& command, const CQuorvaneDoc& doc,
                  std::size_t before, const GeneratorRun::Outcome& outcome, const RunReport::Tally& tally) const;

private:
    // The sequences and records of --pool, a pool file, sequence list, FASTA or one sequence per
    // line; none without --pool. Throws std::runtime_error when the file cannot be read.
    PoolInput readPool() const;
    bool given(const char* option) const { return m_pCommand->count(option) > 0; }

    CLI::App* m_pCommand;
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
    std::string m_strParameterFile;
    std::string m_strOutputFile;
    bool m_bProgress = false;
};
