#pragma once

#include "cli/GeneratorRun.h"
#include "cli/InputOptions.h"
#include "cli/OrderSheetOptions.h"
#include "cli/RunReport.h"
#include "cli/TmConditionOptions.h"
#include "framework/SYSTypes.h"
#include "generator/DesignStrategy.h"
#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class CQuorvaneDoc;

// The options that generate and fill share: --base-length, --seed, the bounds and bans of
// ConstraintTable (each ban with its --allow- opposite), the Tm conditions, the input letters,
// --pool FILE, --params FILE, -o FILE and --format NAME with the order sheet options, --progress,
// --max-steps, --time-limit, --strategy and --avoid FILE. Bounds and bans start as a new generator has them, the
// seed and base length as a new pool has them.
class GeneratorOptions {
public:
    explicit GeneratorOptions(CLI::App& command);

    CLI::Option* baseLengthOption() const { return m_pBaseLength; }
    unsigned int baseLength() const { return m_nBaseLength; }
    bool showProgress() const { return m_bProgress; }
    const InputOptions& input() const { return m_inputOptions; }
    const GenerationConstraints& constraints() const { return m_Constraints; }
    GeneratorRun::Limits limits() const { return m_Limits; }
    DesignStrategy strategy() const;

    // The first setting that makes the run impossible or meaningless, as a message; nothing when
    // all hold.
    std::optional<std::string> problem() const;
    // With --params: the parameter file's values for every setting not given as an option; also
    // returns the file's group and seed, for the caller's own options. Warnings go to err. Throws
    // std::runtime_error when the file cannot be read, holds no parameter line or a value that is
    // refused.
    std::optional<GenerationRequest> applyParameterFile(std::ostream& err);
    // The document's request (the groups with the seed), its bounds and bans, and the Tm
    // conditions: those given as options, the others as the document has them (from a pool file,
    // say).
    void configure(CQuorvaneDoc& doc, std::vector<GenerationGroup> groups) const;
    // The references of --avoid into the document's generator; the sequences, records and Tm
    // conditions (from a pool file) of --pool into the document,
    // its FASTA names kept for the output; warnings go to err. Throws std::runtime_error when the
    // file cannot be read or is refused.
    void loadPool(CQuorvaneDoc& doc, std::ostream& err);
    // After a run of command: the sequences from before on to out (one per line, or in the
    // --format without -o), -o written unless the run failed, the summary to err. Returns the exit
    // status.
    int finishRun(std::ostream& out, std::ostream& err, const std::string& command, const CQuorvaneDoc& doc,
                  std::size_t before, const GeneratorRun::Outcome& outcome, const RunReport::Tally& tally) const;

private:
    // The options, in the order of --help: the base length and seed, the bounds and bans, the
    // files, and how the search goes.
    void addRequestOptions(CLI::App& command);
    void addConstraintOptions(CLI::App& command);
    void addFileOptions(CLI::App& command);
    void addSearchOptions(CLI::App& command);
    bool given(const std::string& option) const { return m_pCommand->count(option) > 0; }
    std::optional<std::string> boundProblem() const;
    std::optional<std::string> outputProblem() const;

    CLI::App* m_pCommand;
    TmConditionOptions m_tmOptions;
    InputOptions m_inputOptions;
    OrderSheetOptions m_orderOptions;
    CLI::Option* m_pBaseLength = nullptr;
    unsigned int m_nBaseLength = GenerationGroup{}.baseLength;
    SYS_INT m_nSeed = GenerationRequest{}.randomSeed;
    GenerationConstraints m_Constraints;
    std::string m_strPoolFile;
    std::string m_strParameterFile;
    std::string m_strOutputFile;
    std::string m_strFormat;
    bool m_bProgress = false;
    GeneratorRun::Limits m_Limits;
    std::vector<std::string> m_vecNames;
    std::string m_strStrategy = strategyName(DesignStrategy::Walk);
    std::vector<std::string> m_vecAvoidFiles;
};
