#include "cli/OptionText.h"
#include "generator/ConstraintTable.h"
#include "pool/ParameterFile.h"
#include "pool/PoolFileReader.h"
#include "tests/cli/CliFixture.h"
#include "tests/generator/ConstraintValues.h"
#include "tests/generator/StructureBounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each bound and ban, set to another value than a new generator's through one door, comes back
// through the others: the option of the tool, the record of the pool file it writes, a parameter
// file written from that record, and the record of a run that reads the parameter file.
class ConstraintDoorsCliTest : public CliFixture, public testing::WithParamInterface<ConstraintField> {
protected:
    // The bounds and bans of the first record of a pool file that the tool wrote.
    GenerationConstraints recorded(const std::string& name) const
    {
        const PoolFileContent content = PoolFileReader::parse(readFile(m_dir / name), QString::fromStdString(name));
        EXPECT_TRUE(content.result.ok()) << content.result.message.toStdString();
        return content.records.empty() ? GenerationConstraints{} : content.records.front().constraints();
    }

    // The run's constraints: the field's other value, a new generator's for all the rest.
    static GenerationConstraints expected()
    {
        GenerationConstraints constraints;
        GetParam().set(constraints, otherValue(GetParam()));
        return constraints;
    }

    static void expectSame(const GenerationConstraints& found, const char* door)
    {
        for (const ConstraintField& field : ConstraintTable::fields())
            EXPECT_EQ(field.value(found), field.value(expected())) << door << ": " << field.name;
    }
};

TEST_P(ConstraintDoorsCliTest, ValueGoesFromOptionToRecordToParameterFileAndBack)
{
    const ConstraintField& field = GetParam();
    std::string option(field.option);
    if (!field.isFlag())
        option += " " + shortNumber(otherValue(field));
    const std::string run = "generate --count 3 --length 20 --base-length 6 --seed 7 ";

    const CliOutput byOption = this->run(run + option + " -o option.pool");
    ASSERT_EQ(byOption.status, 0) << byOption.err;
    const GenerationConstraints record = recorded("option.pool");
    expectSame(record, "pool record");

    std::ostringstream written;
    WriteParameters(written, {{{3, 20, 6}}, 7}, record);
    GenerationRequest request;
    GenerationConstraints read;
    std::istringstream in(written.str());
    EXPECT_EQ(ReadParameters(in, request, read), 16);
    expectSame(read, "parameter file");

    std::ofstream(m_dir / "run.params", std::ios::binary) << written.str();
    const CliOutput byFile = this->run(run + "--params run.params -o params.pool");
    ASSERT_EQ(byFile.status, 0) << byFile.err;
    expectSame(recorded("params.pool"), "record of --params");
}

// The fields that the pool records hold; the structure and run bounds have none there.
std::vector<ConstraintField> recordedFields()
{
    std::vector<ConstraintField> fields;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (!field.extra)
            fields.push_back(field);
    return fields;
}

INSTANTIATE_TEST_SUITE_P(, ConstraintDoorsCliTest, testing::ValuesIn(recordedFields()),
                         [](const auto& info) { return std::string(info.param.name); });

// A structure or run bound given as an option, or in a parameter file, gives the same pool, and
// every sequence of it keeps to the bound.
class StructureBoundDoorsCliTest : public CliFixture, public testing::WithParamInterface<ConstraintField> {};

TEST_P(StructureBoundDoorsCliTest, OptionAndParameterFileGiveTheSamePool)
{
    const ConstraintField& field = GetParam();
    const double value = std::string_view(field.name) == "maxRun" ? 2 : 4;
    const std::string run = "generate --count 20 --length 16 --base-length 5 --seed 7 --strategy pruned ";
    const CliOutput byOption = this->run(run + std::string(field.option) + " " + shortNumber(value) + " -o option.pool");
    ASSERT_EQ(byOption.status, 0) << byOption.err;

    GenerationConstraints constraints;
    field.set(constraints, value);
    std::ostringstream written;
    WriteParameters(written, {{{20, 16, 5}}, 7}, constraints);
    std::ofstream(m_dir / "run.params", std::ios::binary) << written.str();
    const CliOutput byFile = this->run(run + "--params run.params -o params.pool");
    ASSERT_EQ(byFile.status, 0) << byFile.err;

    const PoolFileContent option = PoolFileReader::parse(readFile(m_dir / "option.pool"), "option.pool");
    const PoolFileContent file = PoolFileReader::parse(readFile(m_dir / "params.pool"), "params.pool");
    ASSERT_EQ(option.pool.size(), 20u);
    ASSERT_EQ(file.pool.size(), option.pool.size());
    for (std::size_t i = 0; i < option.pool.size(); ++i) {
        EXPECT_EQ(file.pool[i].text(), option.pool[i].text());
        EXPECT_TRUE(withinStructureBounds(option.pool[i].text(), constraints)) << option.pool[i].text();
    }
}

std::vector<ConstraintField> extraFields()
{
    std::vector<ConstraintField> fields;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (field.extra)
            fields.push_back(field);
    return fields;
}

INSTANTIATE_TEST_SUITE_P(, StructureBoundDoorsCliTest, testing::ValuesIn(extraFields()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
