#include "pool/PoolFileWriter.h"

#include "pool/AtomicFile.h"
#include "pool/IniProfile.h"
#include "pool/NumberText.h"
#include "pool/Origin.h"
#include "pool/PoolFileFormat.h"
#include "sequence/AnalysisBatches.h"

namespace {

// A format's literal text as formatted output prints it, with the platform's line ends.
std::string printed(std::string_view format)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Skipping the first of two percent signs leaves one: "GC%%" is printed as "GC%".
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%')
            ++i;
        if (format[i] == '\n')
            text += '\r';
        text += format[i];
    }
    return text;
}

void field(std::string& out, std::string_view text)
{
    out += text;
    out += '\t';
}

void integerField(std::string& out, SYS_INT value)
{
    NumberText::appendInteger(out, value);
    out += '\t';
}

void fixedField(std::string& out, SYS_DOUBLE value)
{
    NumberText::appendFixed(out, value);
    out += '\t';
}

void endLine(std::string& out, std::string_view last)
{
    out += last;
    out += "\r\n";
}

// An estimate of a row's characters besides its letters; it only sizes the reservation, so a poor
// value costs time and not correctness.
constexpr std::size_t kShortRow = 64;

} // namespace

std::string PoolFileWriter::initialisationPart(SizeType count, const TmConditions& conditions)
{
    IniProfile profile;
    profile.writeString("Header", "Program", PoolFileFormat::kProgram);
    // Tied to kHeaderCurrent and the full set of method words written below: the reader picks its
    // layout by this text alone.
    profile.writeString("Header", "Version", PoolFileFormat::kVersion);
    profile.writeString("Header", "Authors", PoolFileFormat::kAuthors);
    profile.writeString("Header", "Homepage", PoolFileFormat::kHomepage);
    profile.writeString("Pool", "NumberOfSequences", NumberText::integer(static_cast<SYS_INT>(count)));
    profile.writeString("Pool", "SampleConcentration", NumberText::general(conditions.sampleConc));
    profile.writeString("Pool", "SaltConcentration", NumberText::general(conditions.saltConc));
    profile.writeString("Pool", "FormamideConcentration", NumberText::general(conditions.formamideConc));
    profile.writeString("Pool", "TmMethod", PoolFileFormat::tmMethodWord(conditions.method));
    return profile.text();
}

void PoolFileWriter::appendRow(std::string& out, SizeType index, const SYSDNA& sequence,
                               const SYSDNAGenParameters& record, const SequenceAnalysis& analysis)
{
    const std::string_view letters = sequence.letters();
    integerField(out, static_cast<SYS_INT>(index));
    field(out, letters.empty() ? PoolFileFormat::kEmptySequence : letters);
    integerField(out, static_cast<SYS_INT>(analysis.length));
    integerField(out, record.m_nBaseLength);
    fixedField(out, analysis.gcContent);
    fixedField(out, analysis.tm);
    for (SizeType length : {analysis.hairpin, analysis.palindrome, analysis.dimer, analysis.rcRepeat})
        integerField(out, static_cast<SYS_INT>(length));
    const std::string origin = PoolFileFormat::originWord(record.m_nOrigin, record.m_eStrategy);
    if (record.m_nOrigin == AddedManually) {
        endLine(out, origin);
        return;
    }
    field(out, origin);
    integerField(out, record.m_nNumberOfSequences);
    integerField(out, record.m_nRandomSeed);
    const GenerationConstraints constraints = record.constraints();
    for (const ConstraintField* column : PoolFileFormat::kConstraintColumns) {
        const double value = column->value(constraints);
        if (column->isFlag())
            integerField(out, value != 0 ? 1 : 0);
        else
            fixedField(out, value);
    }
    for (SYS_DOUBLE conc : {record.m_dSampleConc, record.m_dSaltConc, record.m_dFormConc}) {
        NumberText::appendGeneral(out, conc);
        out += '\t';
    }
    endLine(out, PoolFileFormat::tmMethodWord(record.m_nTmMethod));
}

std::string PoolFileWriter::format(const SYSVector<SYSDNA>& pool, const SYSVector<SYSDNAGenParameters>& records,
                                   const TmConditions& conditions, const std::function<void()>& rowWritten)
{
    const auto count = static_cast<SizeType>(pool.size());
    std::string out = initialisationPart(count, conditions);
    // The letters and the short row of a sequence added by hand; longer rows grow the string.
    std::size_t size = out.size();
    // Sequences of 20 and 30 letters add 84 + 94 = 178 characters.
    for (const SYSDNA& sequence : pool)
        size += sequence.letters().size() + kShortRow;
    out.reserve(size);
    out += printed("\n[Sequences]\n");
    out += printed(PoolFileFormat::kHeaderCurrent);
    // The rows are made into text on the workers that compute their columns.
    AnalysisBatches::forEachText(
        pool, 0, conditions,
        [&](std::string& text, SizeType i, const SequenceAnalysis& analysis) {
            appendRow(text, i, pool[i], records[i], analysis);
        },
        [&](SizeType begin, SizeType end, const std::string& text) {
            out += text;
            // rowWritten is tested in the condition because calling an empty std::function throws;
            // for begin 10 and end 14 it runs four times, after the rows are in out.
            for (SizeType row = begin; row < end && rowWritten; ++row)
                rowWritten();
        });
    return out;
}

PoolFileResult PoolFileWriter::write(const QString& path, const SYSVector<SYSDNA>& pool,
                                     const SYSVector<SYSDNAGenParameters>& records, const TmConditions& conditions)
{
    // The text is complete before AtomicFile is called, so the slow structure scans are over by
    // the time the path is used.
    return AtomicFile::write(path, format(pool, records, conditions));
}
