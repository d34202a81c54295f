#include "cli/OptionText.h"
#include "generator/ConstraintTable.h"
#include "pool/ParameterFile.h"
#include "pool/PoolFileReader.h"
#include "tests/cli/CliFixture.h"
#include "tests/generator/ConstraintValues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(, ConstraintDoorsCliTest,
                         testing::ValuesIn(ConstraintTable::fields().begin(), ConstraintTable::fields().end()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
