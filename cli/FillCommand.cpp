#include "cli/FillCommand.h"

#include "cli/GeneratorRun.h"
#include "cli/RunReport.h"
#include "generator/SYSUniqueDNAGen.h"
#include "sequence/SYSDNAEx.h"

#include <algorithm>
#include <cctype>
#include <istream>

namespace {

bool isBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

FillCommand::FillCommand(CLI::App& app)
    : m_pCommand(app.add_subcommand("fill", "Complete template sequences (n marks an open position)")),
      m_options(*m_pCommand)
{
    m_pCommand->add_option("TEMPLATE", m_vecTemplates, "Templates; read from standard input, one per line, when none");
}

bool FillCommand::given() const
{
    return m_pCommand->parsed();
}

int FillCommand::run(std::istream& in, std::ostream& out, std::ostream& err)
{
    if (const std::optional<std::string> problem = m_options.problem())
        return RunReport::fail(err, "fill", *problem);
    std::vector<std::string> texts = m_vecTemplates;
    if (texts.empty())
        for (std::string line; std::getline(in, line);)
            if (!isBlank(line))
                texts.push_back(line);

    SYSVector<SYSDNAEx> templates;
    for (const std::string& text : texts) {
        const SYSDNAEx templ{SYSString(text)};
        if (templ.Length() < m_options.baseLength())
            return RunReport::fail(err, "fill",
                                   "the template '" + text + "' is shorter than the base length " +
                                       std::to_string(m_options.baseLength()));
        templates.push_back(templ);
    }

    SYSVector<SYSDNA> pool;
    try {
        pool = m_options.readPool();
    } catch (const std::exception& error) {
        return RunReport::fail(err, "fill", error.what());
    }
    SYSUniqueDNAGen gen(&pool, &templates, 1);
    m_options.configure(gen);
    gen.SetBaseLength({m_options.baseLength()});
    gen.SetFunction(1);

    const std::size_t before = pool.size();
    const std::size_t requested = templates.size();
    const GeneratorRun::Outcome outcome = GeneratorRun::execute(gen, m_options.showProgress(), "templates", err);
    RunReport::printNew(out, pool, before);
    return RunReport::finish(err, "fill", outcome, {"completed", "templates", "not completed", pool.size() - before, requested});
}
