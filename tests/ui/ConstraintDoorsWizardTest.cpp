#include "generator/ConstraintTable.h"
#include "pool/ParameterFile.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolFileWriter.h"
#include "tests/generator/ConstraintValues.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/CSeqWizPageFillTemplatesOptions.h"
#include "ui/CSeqWizPageGeneratorOptions.h"
#include "ui/CSeqWizSheet.h"

#include <QCheckBox>
#include <QLineEdit>

#include <sstream>
#include <string>

namespace {

// Each bound and ban, set to another value through the control of either option page, comes
// back through the others: the page's fields, a parameter file exported from them, the record of
// a pool file that holds them, and the control of a page that the record's values fill.
class ConstraintDoorsWizardTest : public WidgetTest, public testing::WithParamInterface<ConstraintField> {
protected:
    static QString control() { return QString::fromLatin1(GetParam().name.data(), GetParam().name.size()); }

    static void enter(SeqWizOptionsPage& page, double value)
    {
        if (auto* box = page.findChild<QCheckBox*>(control()))
            box->setChecked(value != 0);
        else
            page.findChild<QLineEdit*>(control())->setText(QString::number(value));
    }

    // What the control shows, as the number it stands for.
    static double shown(const SeqWizOptionsPage& page)
    {
        if (const auto* box = page.findChild<QCheckBox*>(control()))
            return box->isChecked() ? 1 : 0;
        return page.findChild<QLineEdit*>(control())->text().toDouble();
    }

    static void expectSame(const GenerationConstraints& found, const GenerationConstraints& expected, const char* door)
    {
        for (const ConstraintField& field : ConstraintTable::fields())
            EXPECT_EQ(field.value(found), field.value(expected)) << door << ": " << field.name;
    }

    // The record of a pool file that holds the constraints, as the file gives it back.
    static GenerationConstraints throughPoolFile(const GenerationConstraints& constraints)
    {
        SYSVector<SYSDNA> pool;
        pool.emplace_back("acgtacgtac");
        SYSVector<SYSDNAGenParameters> records;
        records.emplace_back().setConstraints(constraints);
        const PoolFileContent read =
            PoolFileReader::parse(PoolFileWriter::format(pool, records, TmConditions{}, {}), QStringLiteral("x"));
        EXPECT_TRUE(read.result.ok()) << read.result.message.toStdString();
        return read.records.empty() ? GenerationConstraints{} : read.records.front().constraints();
    }
};

TEST_P(ConstraintDoorsWizardTest, ValueGoesFromControlToFilesAndBackToAControl)
{
    const double value = otherValue(GetParam());
    GenerationConstraints expected = SeqWizOptionsPage::initialFields().constraints;
    GetParam().set(expected, value);
    CSeqWizSheet sheet;
    SeqWizOptionsPage* const pages[] = {&sheet.generatorOptions(), &sheet.fillTemplatesOptions()};
    for (SeqWizOptionsPage* page : pages) {
        SCOPED_TRACE(page->title().toStdString());
        enter(*page, value);
        ASSERT_TRUE(page->validatePage());
        expectSame(page->constraints(), expected, "page");

        std::ostringstream written;
        WriteParameters(written, page->request(), page->constraints());
        GenerationRequest request;
        GenerationConstraints read;
        std::istringstream in(written.str());
        EXPECT_EQ(ReadParameters(in, request, read), 16);
        expectSame(read, expected, "parameter file");

        const GenerationConstraints recorded = throughPoolFile(read);
        expectSame(recorded, expected, "pool record");

        CSeqWizSheet other;
        SeqWizOptionsPage& shownPage = other.generatorOptions();
        shownPage.setFields(request, recorded);
        EXPECT_EQ(shown(shownPage), value);
    }
}

// The fields that the pool records hold.
std::vector<ConstraintField> recordedFields()
{
    std::vector<ConstraintField> fields;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (!field.extra)
            fields.push_back(field);
    return fields;
}

INSTANTIATE_TEST_SUITE_P(, ConstraintDoorsWizardTest, testing::ValuesIn(recordedFields()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
