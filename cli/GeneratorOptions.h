#pragma once

#include "cli/GeneratorRun.h"
#include "cli/OrderSheetOptions.h"
#include "cli/PoolInput.h"
#include "cli/RunReport.h"
#include "cli/TmConditionOptions.h"
#include "framework/SYSTypes.h"
#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class CQuorvaneDoc;

// The options that generate and fill share: --base-length, --seed, the bounds (--gc-min/max,
// --tm-min/max, --base-gc-min/max, --max-homology), the bans (--no-ggg, --no-fraying, --no-aug,
// --no-gug, --no-uug), the Tm conditions, --pool FILE, --params FILE, -o FILE with the order sheet
// options, and --progress. Bounds and bans start as a new generator has them, the seed and base
// length as a new pool has them.
class GeneratorOptions {
public:
    explicit GeneratorOptions(CLI::App& command);

    CLI::Option* baseLengthOption() const { return m_pBaseLength; }
    unsigned int baseLength() const { return m_nBaseLength; }
    bool showProgress() const { return m_bProgress; }

    // The first bound whose minimum lies above its maximum, as a message; nothing when all hold.
    std::optional<std::string> problem() const;
    // With --params: the parameter file's values for every setting not given as an option; also
    // returns the file's group and seed, for the caller's own options. Throws std::runtime_error
    // when the file cannot be read or holds no parameter line.
    std::optional<GenerationRequest> applyParameterFile();
    // The document's request (the groups with the seed), its bounds and bans, and the Tm
    // conditions: those given as options, the others as the document has them (from a pool file,
    // say).
    void configure(CQuorvaneDoc& doc, std::vector<GenerationGroup> groups) const;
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
    OrderSheetOptions m_orderOptions;
    CLI::Option* m_pBaseLength = nullptr;
    unsigned int m_nBaseLength = GenerationGroup{}.baseLength;
    SYS_INT m_nSeed = GenerationRequest{}.randomSeed;
    GenerationConstraints m_Constraints;
    std::string m_strPoolFile;
    std::string m_strParameterFile;
    std::string m_strOutputFile;
    bool m_bProgress = false;
};
