#include "cli/GeneratorOptions.h"

#include "cli/PoolOutput.h"
#include "generator/SYSUniqueDNAGen.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/ParameterFile.h"

#include <fstream>
#include <stdexcept>

namespace {

std::string checkOutputFormat(const std::string& path)
{
    return PoolOutput::formatOf(path) ? std::string() : "the extension of " + path + " is none of .pool, .txt, "
                                                                                      ".fasta, .fa, .csv and .tsv";
}

} // namespace

GeneratorOptions::GeneratorOptions(CLI::App& command) : m_pCommand(&command), m_tmOptions(command)
{
    const SYSUniqueDNAGen defaults(nullptr, nullptr, m_nSeed);
    m_dGCMin = defaults.GetGCMin();
    m_dGCMax = defaults.GetGCMax();
    m_dTmMin = defaults.GetTmMin();
    m_dTmMax = defaults.GetTmMax();
    m_dBaseGCMin = defaults.GetBaseGCMin();
    m_dBaseGCMax = defaults.GetBaseGCMax();
    m_dMaxHomology = defaults.GetMaxHomology();

    m_pBaseLength = command.add_option("--base-length", m_nBaseLength, "Base strand length k: windows that stay unique")
                        ->capture_default_str()
                        ->check(CLI::Range(1u, 16u));
    command.add_option("--seed", m_nSeed, "Random seed")->capture_default_str();
    command.add_option("--gc-min", m_dGCMin, "Lowest GC content of a sequence (fraction)")->capture_default_str();
    command.add_option("--gc-max", m_dGCMax, "Highest GC content of a sequence (fraction)")->capture_default_str();
    command.add_option("--tm-min", m_dTmMin, "Lowest melting temperature of a sequence (C)")->capture_default_str();
    command.add_option("--tm-max", m_dTmMax, "Highest melting temperature of a sequence (C)")->capture_default_str();
    command.add_option("--base-gc-min", m_dBaseGCMin, "Lowest GC content of every base strand (fraction)")
        ->capture_default_str();
    command.add_option("--base-gc-max", m_dBaseGCMax, "Highest GC content of every base strand (fraction)")
        ->capture_default_str();
    command.add_option("--max-homology", m_dMaxHomology, "Highest homology to a pool sequence (fraction; 1 is off)")
        ->capture_default_str();
    command.add_flag("--no-ggg", m_bNoGGG, "No ggg or ccc");
    command.add_flag("--no-fraying", m_bNoFraying, "c or g at both ends");
    command.add_flag("--no-aug", m_bNoAUG, "No atg or cat");
    command.add_flag("--no-gug", m_bNoGUG, "No gtg or cac");
    command.add_flag("--no-uug", m_bNoUUG, "No ttg or caa");
    command.add_option("--pool", m_strPoolFile,
                       "Existing sequences that new ones must not collide with: a pool file, sequence list, FASTA "
                       "or one sequence per line");
    command.add_option("--params", m_strParameterFile, "Parameter file of the settings; options given override it");
    command.add_option("-o,--output", m_strOutputFile, "Also write the result: .pool, .txt, .fasta, .fa, .csv or .tsv")
        ->check(CLI::Validator(checkOutputFormat, "FILE"));
    command.add_flag("--progress", m_bProgress, "Show a progress bar on a terminal");
}

std::optional<std::string> GeneratorOptions::problem() const
{
    if (m_dGCMin > m_dGCMax)
        return "--gc-min is above --gc-max";
    if (m_dTmMin > m_dTmMax)
        return "--tm-min is above --tm-max";
    if (m_dBaseGCMin > m_dBaseGCMax)
        return "--base-gc-min is above --base-gc-max";
    if (m_nBaseLength < 1 || m_nBaseLength > 16)
        return "the base length must be 1 to 16";
    return std::nullopt;
}

std::optional<GenerationOptions> GeneratorOptions::applyParameterFile()
{
    if (m_strParameterFile.empty())
        return std::nullopt;
    std::ifstream file(m_strParameterFile, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the parameter file '" + m_strParameterFile + "'");
    GenerationOptions read;
    read.m_nBaseLength = m_nBaseLength;
    read.m_dGCMin = m_dGCMin;
    read.m_dGCMax = m_dGCMax;
    read.m_dTmMin = m_dTmMin;
    read.m_dTmMax = m_dTmMax;
    read.m_bNoGGG = m_bNoGGG;
    read.m_bNoFraying = m_bNoFraying;
    read.m_bNoAUG = m_bNoAUG;
    read.m_bNoGUG = m_bNoGUG;
    read.m_bNoUUG = m_bNoUUG;
    read.m_dBaseGCMin = m_dBaseGCMin;
    read.m_dBaseGCMax = m_dBaseGCMax;
    read.m_dMaxHomology = m_dMaxHomology;
    read.m_nRandomSeed = m_nSeed;
    if (ReadParameters(file, read) == 0)
        throw std::runtime_error("the parameter file '" + m_strParameterFile + "' holds no parameter line");
    const auto take = [this](const char* option, auto& field, auto value) {
        if (!given(option))
            field = value;
    };
    take("--base-length", m_nBaseLength, read.m_nBaseLength);
    take("--gc-min", m_dGCMin, read.m_dGCMin);
    take("--gc-max", m_dGCMax, read.m_dGCMax);
    take("--tm-min", m_dTmMin, read.m_dTmMin);
    take("--tm-max", m_dTmMax, read.m_dTmMax);
    take("--no-ggg", m_bNoGGG, read.m_bNoGGG != 0);
    take("--no-fraying", m_bNoFraying, read.m_bNoFraying != 0);
    take("--no-aug", m_bNoAUG, read.m_bNoAUG != 0);
    take("--no-gug", m_bNoGUG, read.m_bNoGUG != 0);
    take("--no-uug", m_bNoUUG, read.m_bNoUUG != 0);
    take("--base-gc-min", m_dBaseGCMin, read.m_dBaseGCMin);
    take("--base-gc-max", m_dBaseGCMax, read.m_dBaseGCMax);
    take("--max-homology", m_dMaxHomology, read.m_dMaxHomology);
    take("--seed", m_nSeed, read.m_nRandomSeed);
    return read;
}

void GeneratorOptions::configure(CQuorvaneDoc& doc) const
{
    doc.setRandomSeed(m_nSeed);
    SYSUniqueDNAGen& gen = doc.generator();
    gen.SetGCMin(m_dGCMin);
    gen.SetGCMax(m_dGCMax);
    gen.SetTmMin(m_dTmMin);
    gen.SetTmMax(m_dTmMax);
    gen.SetBaseGCMin(m_dBaseGCMin);
    gen.SetBaseGCMax(m_dBaseGCMax);
    gen.SetMaxHomology(m_dMaxHomology);
    gen.SetNoGGG(m_bNoGGG);
    gen.SetNoFraying(m_bNoFraying);
    gen.SetNoAUG(m_bNoAUG);
    gen.SetNoGUG(m_bNoGUG);
    gen.SetNoUUG(m_bNoUUG);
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
        PoolOutput::write(m_strOutputFile, doc.pool(), doc.parameters(), doc.tmConditions(), first);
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
