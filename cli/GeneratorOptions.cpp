#include "cli/GeneratorOptions.h"

#include "cli/PoolOutput.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/ParameterFile.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace {

// The options of the constraints, each with the field it sets.
template <class T>
struct ConstraintOption {
    const char* name;
    T GenerationConstraints::*field;
    const char* help;
};

const std::array<ConstraintOption<SYS_DOUBLE>, 7> kBoundOptions{{
    {"--gc-min", &GenerationConstraints::gcMin, "Lowest GC content of a sequence (fraction)"},
    {"--gc-max", &GenerationConstraints::gcMax, "Highest GC content of a sequence (fraction)"},
    {"--tm-min", &GenerationConstraints::tmMin, "Lowest melting temperature of a sequence (C)"},
    {"--tm-max", &GenerationConstraints::tmMax, "Highest melting temperature of a sequence (C)"},
    {"--base-gc-min", &GenerationConstraints::baseGCMin, "Lowest GC content of every base strand (fraction)"},
    {"--base-gc-max", &GenerationConstraints::baseGCMax, "Highest GC content of every base strand (fraction)"},
    {"--max-homology", &GenerationConstraints::maxHomology, "Highest homology to a pool sequence (fraction; 1 is off)"},
}};

const std::array<ConstraintOption<SYS_INT>, 5> kBanOptions{{
    {"--no-ggg", &GenerationConstraints::noGGG, "No ggg or ccc"},
    {"--no-fraying", &GenerationConstraints::noFraying, "c or g at both ends"},
    {"--no-aug", &GenerationConstraints::noAUG, "No atg or cat"},
    {"--no-gug", &GenerationConstraints::noGUG, "No gtg or cac"},
    {"--no-uug", &GenerationConstraints::noUUG, "No ttg or caa"},
}};

std::string checkOutputFormat(const std::string& path)
{
    return PoolOutput::formatOf(path) ? std::string()
                                      : "the extension of " + path + " is none of " + std::string(PoolOutput::kExtensions);
}

} // namespace

GeneratorOptions::GeneratorOptions(CLI::App& command)
    : m_pCommand(&command), m_tmOptions(command), m_orderOptions(command)
{
    m_pBaseLength = command.add_option("--base-length", m_nBaseLength, "Base strand length k: windows that stay unique")
                        ->capture_default_str()
                        ->check(CLI::Range(1u, 16u));
    command.add_option("--seed", m_nSeed,
                       "Random seed. Seeds that differ by a little give similar pools (seed s + 1 makes the "
                       "sequences of seed s shifted by one base): use seeds far apart")
        ->capture_default_str();
    for (const auto& option : kBoundOptions)
        command.add_option(option.name, m_Constraints.*option.field, option.help)->capture_default_str();
    for (const auto& option : kBanOptions)
        command.add_flag(option.name, m_Constraints.*option.field, option.help);
    command.add_option("--pool", m_strPoolFile,
                       "Existing sequences that new ones must not collide with: a pool file, sequence list, FASTA "
                       "or one sequence per line");
    command.add_option("--params", m_strParameterFile, "Parameter file of the settings; options given override it");
    command.add_option("-o,--output", m_strOutputFile, "Also write the result: .pool, .txt, .fasta, .fa, .csv, .tsv or an order sheet "
                       "(.tubes.csv, .plate96.csv, .plate384.csv)")
        ->check(CLI::Validator(checkOutputFormat, "FILE"));
    command.add_flag("--progress", m_bProgress, "Show a progress bar on a terminal");
}

std::optional<std::string> GeneratorOptions::problem() const
{
    if (m_Constraints.gcMin > m_Constraints.gcMax)
        return "--gc-min is above --gc-max";
    if (m_Constraints.tmMin > m_Constraints.tmMax)
        return "--tm-min is above --tm-max";
    if (m_Constraints.baseGCMin > m_Constraints.baseGCMax)
        return "--base-gc-min is above --base-gc-max";
    if (m_nBaseLength < 1 || m_nBaseLength > 16)
        return "the base length must be 1 to 16";
    return std::nullopt;
}

std::optional<GenerationRequest> GeneratorOptions::applyParameterFile()
{
    if (m_strParameterFile.empty())
        return std::nullopt;
    std::ifstream file(m_strParameterFile, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the parameter file '" + m_strParameterFile + "'");
    GenerationRequest request;
    request.groups.front().baseLength = m_nBaseLength;
    request.randomSeed = m_nSeed;
    GenerationConstraints constraints = m_Constraints;
    if (ReadParameters(file, request, constraints) == 0)
        throw std::runtime_error("the parameter file '" + m_strParameterFile + "' holds no parameter line");
    if (!given("--base-length"))
        m_nBaseLength = request.groups.front().baseLength;
    if (!given("--seed"))
        m_nSeed = request.randomSeed;
    const auto take = [&](const auto& options) {
        for (const auto& option : options)
            if (!given(option.name))
                m_Constraints.*option.field = constraints.*option.field;
    };
    take(kBoundOptions);
    take(kBanOptions);
    return request;
}

void GeneratorOptions::configure(CQuorvaneDoc& doc, std::vector<GenerationGroup> groups) const
{
    doc.setRequest({std::move(groups), m_nSeed});
    doc.setConstraints(m_Constraints);
    const TmConditions options = m_tmOptions.conditions();
    TmConditions conditions = doc.tmConditions();
    if (given("--sample-conc"))
        conditions.sampleConc = options.sampleConc;
    if (given("--salt-conc"))
        conditions.saltConc = options.saltConc;
    if (given("--formamide-conc"))
        conditions.formamideConc = options.formamideConc;
    if (given("--tm-method"))
        conditions.method = options.method;
    doc.setTmConditions(conditions);
}

PoolInput GeneratorOptions::readPool() const
{
    if (m_strPoolFile.empty())
        return {};
    return PoolInput::read(m_strPoolFile);
}

void GeneratorOptions::loadPool(CQuorvaneDoc& doc) const
{
    PoolInput input = readPool();
    doc.pool() = std::move(input.pool);
    doc.parameters() = std::move(input.records);
    if (input.conditions)
        doc.setTmConditions(*input.conditions);
}

void GeneratorOptions::writeOutput(const CQuorvaneDoc& doc, SizeType first) const
{
    if (!m_strOutputFile.empty())
        PoolOutput::write(m_strOutputFile, doc.pool(), doc.parameters(), doc.tmConditions(), first,
                          m_orderOptions.options());
}

int GeneratorOptions::finishRun(std::ostream& out, std::ostream& err, const std::string& command,
                                const CQuorvaneDoc& doc, std::size_t before, const GeneratorRun::Outcome& outcome,
                                const RunReport::Tally& tally) const
{
    RunReport::printNew(out, doc.pool(), before);
    try {
        writeOutput(doc, static_cast<SizeType>(before));
    } catch (const std::exception& error) {
        RunReport::fail(err, command, error.what());
        return 1;
    }
    return RunReport::finish(err, command, outcome, tally);
}
