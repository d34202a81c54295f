#include "cli/FillCommand.h"

#include "cli/FixedWindowWarnings.h"
#include "cli/GeneratorRun.h"
#include "cli/RunReport.h"
#include "generator/ReferenceStrands.h"
#include "generator/RequestFeasibility.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/InputFile.h"
#include "pool/PoolInput.h"
#include "sequence/SYSDNAEx.h"

#include <memory>
#include <stdexcept>

FillCommand::FillCommand(CLI::App& app)
    : CliCommand(app, "fill", "Complete template sequences (n marks an open position)"), m_options(*m_pCommand)
{
    m_pCommand->add_option("TEMPLATE", m_vecTemplates,
                           "Templates of IUPAC codes; read from standard input (one per line, or FASTA) when none");
}

// The templates of the arguments or, without any, of standard input, their letters checked.
SYSVector<SYSDNAEx> FillCommand::readTemplates() const
{
    SequenceTexts texts;
    if (m_vecTemplates.empty())
        texts = SequenceTexts::parse(InputFile::read("-"), "standard input");
    else
        texts.texts = m_vecTemplates;
    LetterRule rule = m_options.input().rule();
    // The n of an open position is itself an ambiguity code, so templates accept these codes
    // whatever the input options say.
    rule.ambiguity = true;
    SYSVector<SYSDNAEx> templates;
    // The number in an error counts from 0, as the template numbers in the fixed window warnings
    // do.
    for (std::size_t i = 0; i < texts.texts.size(); ++i)
        templates.push_back(
            SYSDNAEx(SequenceLetters::checked(texts.texts[i], rule, "template No. " + std::to_string(i)).c_str()));
    return templates;
}

int FillCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    CQuorvaneDoc doc;
    try {
        m_options.applyParameterFile(err);
        m_options.loadPool(doc, err);
        doc.templates() = readTemplates();
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "fill", error.what());
    }
    if (const std::optional<std::string> problem = m_options.problem())
        return RunReport::usage(err, "fill", *problem);
    for (const SYSDNAEx& templ : doc.templates())
        if (templ.length() < m_options.baseLength())
            return RunReport::usage(err, "fill",
                                    "the template '" + templ.text() + "' is shorter than the base length " +
                                        std::to_string(m_options.baseLength()));
    // The Tm conditions of the check are the run's: those given, or the pool file's.
    m_options.configure(doc, {{0, 0, m_options.baseLength()}});
    if (const std::optional<std::string> problem =
            RequestFeasibility::templatesOutnumberStrands(doc.pool(), doc.templates(), m_options.baseLength()))
        return RunReport::usage(err, "fill", *problem);
    if (const std::optional<std::string> problem =
            RequestFeasibility::templatesImpossibility(doc.templates(), m_options.constraints(), doc.tmConditions()))
        return RunReport::usage(err, "fill", *problem);
    for (const std::string& warning : fixedWindowWarnings(doc.pool(), doc.templates(), m_options.baseLength()))
        RunReport::warn(err, "fill", warning);
    if (const std::shared_ptr<const ReferenceStrands>& references = doc.generator().avoid())
        if (const std::optional<std::string> warning = RequestFeasibility::referencesTakeMost(
                doc.templates(), m_options.baseLength(), references->distinctStrands(m_options.baseLength())))
            RunReport::warn(err, "fill", *warning);

    const std::size_t before = doc.pool().size();
    const std::size_t requested = doc.templates().size();
    const GeneratorRun run;
    const GeneratorRun::Outcome outcome =
        run.execute(doc, GeneratorRun::Kind::Template, m_options.showProgress(), m_options.limits(), "templates", err);
    return run.exitStatus(
        m_options.finishRun(out, err, "fill", doc, before, outcome,
                            {"completed", "templates", "not completed", doc.pool().size() - before, requested}));
}
