#include "cli/GeneratorOptions.h"

#include "generator/SYSUniqueDNAGen.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace {

bool isBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

GeneratorOptions::GeneratorOptions(CLI::App& command) : m_tmOptions(command)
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
    command.add_option("--pool", m_strPoolFile, "Existing sequences, one per line, that new ones must not collide with");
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
    return std::nullopt;
}

void GeneratorOptions::configure(SYSUniqueDNAGen& gen) const
{
    gen.SetRandomSeed(m_nSeed);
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
    const TmConditions conditions = m_tmOptions.conditions();
    gen.SetTmConditions(conditions.sampleConc, conditions.saltConc, conditions.formamideConc, conditions.method);
}

SYSVector<SYSDNA> GeneratorOptions::readPool() const
{
    SYSVector<SYSDNA> pool;
    if (m_strPoolFile.empty())
        return pool;
    std::ifstream file(m_strPoolFile);
    if (!file)
        throw std::runtime_error("cannot read the pool file '" + m_strPoolFile + "'");
    for (std::string line; std::getline(file, line);)
        if (!isBlank(line))
            pool.push_back(SYSDNA(SYSString(line)));
    return pool;
}
