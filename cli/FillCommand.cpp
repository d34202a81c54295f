#include "cli/FillCommand.h"

#include "cli/GeneratorRun.h"
#include "cli/RunReport.h"
#include "pool/CQuorvaneDoc.h"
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
    CQuorvaneDoc doc;
    try {
        m_options.applyParameterFile();
        m_options.loadPool(doc);
    } catch (const std::exception& error) {
        return RunReport::fail(err, "fill", error.what());
    }
    if (const std::optional<std::string> problem = m_options.problem())
        return RunReport::fail(err, "fill", *problem);
    std::vector<std::string> texts = m_vecTemplates;
    if (texts.empty())
        for (std::string line; std::getline(in, line);)
            if (!isBlank(line))
                texts.push_back(line);

    for (const std::string& text : texts) {
        const SYSDNAEx templ{SYSString(text)};
        if (templ.Length() < m_options.baseLength())
            return RunReport::fail(err, "fill",
                                   "the template '" + text + "' is shorter than the base length " +
                                       std::to_string(m_options.baseLength()));
        doc.templates().push_back(templ);
    }

    m_options.configure(doc, {{0, 0, m_options.baseLength()}});

    const std::size_t before = doc.pool().size();
    const std::size_t requested = doc.templates().size();
    const GeneratorRun::Outcome outcome =
        GeneratorRun::execute(doc, GeneratorRun::Kind::Template, m_options.showProgress(), "templates", err);
    return m_options.finishRun(out, err, "fill", doc, before, outcome,
                               {"completed", "templates", "not completed", doc.pool().size() - before, requested});
}
