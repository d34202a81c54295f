#include "generator/ConstraintTable.h"

#include "framework/SYSException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

// Every member of GenerationConstraints is read and written by exactly one field: a struct whose
// members all differ from their defaults, and from one another, is copied field by field.
TEST(ConstraintTableTest, FieldsReadAndWriteEveryMemberOnce)
{
    GenerationConstraints changed;
    // Nineteen names: a member more or less does not compile.
    auto& [gcMin, gcMax, tmMin, tmMax, baseGCMin, baseGCMax, maxHomology, noGGG, noFraying, noAUG, noGUG, noUUG,
           maxHairpin, maxPalindrome, maxDimer, maxRCRepeat, maxRun, minHamming, minEdit] = changed;
    gcMin = 0.11, gcMax = 0.88, tmMin = 11, tmMax = 99, baseGCMin = 0.22, baseGCMax = 0.77, maxHomology = 0.66;
    noGGG = 2, noFraying = 3, noAUG = 4, noGUG = 5, noUUG = 6;
    maxHairpin = 7, maxPalindrome = 8, maxDimer = 9, maxRCRepeat = 10, maxRun = 12, minHamming = 13, minEdit = 14;

    std::set<double> read;
    GenerationConstraints copy;
    for (const ConstraintField& field : ConstraintTable::fields()) {
        read.insert(field.value(changed));
        field.set(copy, field.value(changed));
    }
    EXPECT_EQ(read.size(), 19u);
    EXPECT_EQ(copy, changed);
}

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Each door's name of a field is its own and says the same word: --gc-min, gc_min, GCMin and gcMin.
TEST(ConstraintTableTest, NamesAreUniqueAndAgreeAcrossTheDoors)
{
    std::set<std::string_view> names, options, keywords, keys, labels;
    for (const ConstraintField& field : ConstraintTable::fields()) {
        SCOPED_TRACE(std::string(field.name));
        EXPECT_TRUE(names.insert(field.name).second);
        EXPECT_TRUE(options.insert(field.option).second);
        EXPECT_TRUE(keywords.insert(field.keyword).second);
        EXPECT_TRUE(keys.insert(field.key).second);
        EXPECT_TRUE(labels.insert(field.label).second);
        std::string option = "--" + std::string(field.keyword);
        std::replace(option.begin(), option.end(), '_', '-');
        EXPECT_EQ(field.option, option);
        EXPECT_EQ(lower(field.key), lower(field.name));
        std::string keyword(field.keyword);
        keyword.erase(std::remove(keyword.begin(), keyword.end(), '_'), keyword.end());
        EXPECT_EQ(keyword, lower(field.name));
        EXPECT_EQ(&ConstraintTable::named(field.name), &field);
    }
}

// A minimum names its maximum, a real of the same kind that names none itself.
TEST(ConstraintTableTest, EveryMinimumHasItsMaximum)
{
    int pairs = 0;
    for (const ConstraintField& field : ConstraintTable::fields()) {
        if (field.upper.empty())
            continue;
        ++pairs;
        const ConstraintField* upper = ConstraintTable::find(field.upper);
        ASSERT_NE(upper, nullptr) << field.name;
        EXPECT_FALSE(field.isFlag() || upper->isFlag()) << field.name;
        EXPECT_TRUE(upper->upper.empty()) << field.name;
        EXPECT_EQ(field.unit, upper->unit) << field.name;
        EXPECT_EQ(field.range.has_value(), upper->range.has_value()) << field.name;
    }
    EXPECT_EQ(pairs, 3);
}

TEST(ConstraintTableTest, CrossedNamesTheFirstMinimumAboveItsMaximum)
{
    struct Case {
        GenerationConstraints constraints;
        const char* crossed; // nullptr: none
    };
    GenerationConstraints equal;
    equal.gcMin = equal.gcMax = 0.5;
    GenerationConstraints tm;
    tm.tmMin = 60, tm.tmMax = 50;
    GenerationConstraints two = tm;
    two.baseGCMin = 0.8, two.baseGCMax = 0.2;
    GenerationConstraints last;
    last.baseGCMin = 0.8, last.baseGCMax = 0.2;
    for (const Case& row :
         {Case{{}, nullptr}, Case{equal, nullptr}, Case{tm, "tmMin"}, Case{two, "tmMin"}, Case{last, "baseGCMin"}}) {
        const ConstraintField* crossed = ConstraintTable::crossed(row.constraints);
        if (!row.crossed)
            EXPECT_EQ(crossed, nullptr) << crossed->name;
        else
            EXPECT_EQ(crossed, &ConstraintTable::named(row.crossed)) << row.crossed;
    }
}

TEST(ConstraintTableTest, FaultsOfValues)
{
    using Fault = ConstraintField::Fault;
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* field;
        double value;
        Fault fault;
    } cases[] = {
        {"gcMin", 0, Fault::None},
        {"gcMin", 1, Fault::None},
        {"gcMin", -0.1, Fault::OutOfRange},
        {"maxHomology", 1.0000001, Fault::OutOfRange},
        {"baseGCMax", std::nan(""), Fault::NotANumber},
        {"gcMax", inf, Fault::NotFinite},
        {"tmMin", -300, Fault::None},
        {"tmMax", 500, Fault::None},
        {"tmMax", -inf, Fault::NotFinite},
        {"tmMin", std::nan(""), Fault::NotANumber},
        {"noGGG", 7, Fault::None},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ConstraintTable::named(row.field).fault(row.value), row.fault) << row.field << " " << row.value;
}

TEST(ConstraintTableTest, UnknownNameIsRefused)
{
    EXPECT_EQ(ConstraintTable::find("gcmin"), nullptr);
    EXPECT_THROW(ConstraintTable::named("gcMinimum"), SYSException);
}

// A file's or a page's order holds every field once.
TEST(ConstraintTableTest, EachOnceRefusesAListWithAFieldMissingOrTwice)
{
    constexpr auto all = ConstraintTable::inOrder({"noUUG", "noGUG", "noAUG", "noFraying", "noGGG", "maxHomology",
                                                   "baseGCMax", "baseGCMin", "tmMax", "tmMin", "gcMax", "gcMin"});
    static_assert(ConstraintTable::eachOnce(all));
    constexpr auto twice = ConstraintTable::inOrder({"noUUG", "noGUG", "noAUG", "noFraying", "noGGG", "maxHomology",
                                                     "baseGCMax", "baseGCMin", "tmMax", "tmMin", "gcMax", "gcMax"});
    static_assert(!ConstraintTable::eachOnce(twice));
    constexpr auto missing = ConstraintTable::inOrder({"gcMin", "gcMax"});
    static_assert(!ConstraintTable::eachOnce(missing));
    // The fixed layouts hold no extra field.
    constexpr auto extra = ConstraintTable::inOrder({"noUUG", "noGUG", "noAUG", "noFraying", "noGGG", "maxHomology",
                                                     "baseGCMax", "baseGCMin", "tmMax", "tmMin", "gcMax", "gcMin",
                                                     "maxRun"});
    static_assert(!ConstraintTable::eachOnce(extra));
}

} // namespace
