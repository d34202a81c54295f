#include "generator/SYSUniqueDNAGen.h"
#include "tests/WaitUntil.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>

namespace {

class FillTemplatesTest : public testing::Test {
protected:
    // Clears the list first, so a test can call it repeatedly, as the bound list test does for its
    // eight runs. The generator was given the address of this same vector and so works on the new
    // content.
    void setTemplates(std::initializer_list<const char*> texts)
    {
        m_templates.clear();
        for (const char* text : texts)
            m_templates.push_back(SYSDNAEx(text));
    }
    // Reads back what is still waiting, in order; after a run these are the templates that were
    // not completed.
    std::vector<std::string> templates() const
    {
        std::vector<std::string> texts;
        for (const SYSDNAEx& templ : m_templates)
            texts.push_back(templ.text());
        return texts;
    }

    SYSVector<SYSDNA> m_pool;
    SYSVector<SYSDNAEx> m_templates;
    // Members are initialised in declaration order, so both vectors exist before their addresses
    // are handed over, and the generator is destroyed before them. The fixed seed makes the draws
    // repeatable.
    SYSUniqueDNAGen m_gen{&m_pool, &m_templates, 12345};
};

TEST_F(FillTemplatesTest, NothingToFillReturnsZero)
{
    EXPECT_EQ(m_gen.FillTemplates(4), 0u);
    EXPECT_TRUE(m_pool.empty());
    m_templates.push_back(SYSDNAEx("nnnnnn"));
    // A base length of 0 is answered with 0 and leaves the template in the list, whereas the
    // reject cases below show 17 raising an exception.
    EXPECT_EQ(m_gen.FillTemplates(0), 0u);
    EXPECT_TRUE(m_pool.empty());
    EXPECT_EQ(m_templates.size(), 1u);
}

TEST_F(FillTemplatesTest, OpenTemplateIsGeneratedLikeADeNovoSequence)
{
    setTemplates({"nnnnnnnnnn"});
    EXPECT_EQ(m_gen.FillTemplates(4), 1u);
    EXPECT_TRUE(m_templates.empty());
    ASSERT_EQ(m_pool.size(), 1u);
    EXPECT_EQ(m_pool[0].length(), 10u);
    EXPECT_TRUE(DeNovoAreUnique({}, Texts(m_pool), 4));
    EXPECT_EQ(m_gen.progress().accepted, 1u);
    EXPECT_EQ(m_gen.progress().requested, 1u);
}

TEST_F(FillTemplatesTest, FixedStartMayBeSelfComplementary)
{
    // Reversed, acgt is tgca, and the complement of that is acgt again. The first window of k = 4
    // is given whole by the template, so it is kept and the walk goes on from it.
    setTemplates({"acgtnnnnnn"});
    EXPECT_EQ(m_gen.FillTemplates(4), 1u);
    ASSERT_EQ(m_pool.size(), 1u);
    EXPECT_EQ(m_pool[0].text().substr(0, 4), "acgt");
}

TEST_F(FillTemplatesTest, NoFrayingAppliesOnlyToFreeEnds)
{
    m_gen.SetNoFraying(1);
    // Both ends of the first template are open and must come out as c or g. The second fixes a at
    // both ends, which the setting has to leave alone.
    setTemplates({"nnnnnnnnnn", "annnnnnnna"});
    EXPECT_EQ(m_gen.FillTemplates(4), 2u);
    const std::string open = m_pool[0].text();
    EXPECT_NE(std::string("cg").find(open.front()), std::string::npos) << open;
    EXPECT_NE(std::string("cg").find(open.back()), std::string::npos) << open;
    EXPECT_EQ(m_pool[1].text().front(), 'a');
    EXPECT_EQ(m_pool[1].text().back(), 'a');
}

TEST_F(FillTemplatesTest, SecondCopyOfAFixedStartCannotStart)
{
    // At k = 4 the fixed part holds the windows aacc, accg, ccga and cgat. The first copy brings
    // them into the pool, so the second begins with strands already taken and has no open letter
    // there to avoid them.
    setTemplates({"aaccgatnnn", "aaccgatnnn"});
    EXPECT_EQ(m_gen.FillTemplates(4), 1u);
    ASSERT_EQ(m_pool.size(), 1u);
    EXPECT_EQ(m_pool[0].text().substr(0, 7), "aaccgat");
    EXPECT_EQ(templates(), (std::vector<std::string>{"aaccgatnnn"}));
}

// accg and cggt are reverse complements, so the template contradicts itself.
TEST_F(FillTemplatesTest, TemplateHoldingAStrandAndItsComplementFails)
{
    setTemplates({"aaccggtnnn", "aaccggtnnn"});
    EXPECT_EQ(m_gen.FillTemplates(4), 0u);
    EXPECT_TRUE(m_pool.empty());
    EXPECT_EQ(templates().size(), 2u);
}

TEST_F(FillTemplatesTest, RunStopsAtTheFirstTemplateThatFails)
{
    // The third template is not reached: it stays behind the failed one, in its old order.
    setTemplates({"nnnnnnnnnn", "aaccggtnnn", "nnnnnnnnnt"});
    EXPECT_EQ(m_gen.FillTemplates(4), 1u);
    EXPECT_EQ(m_pool.size(), 1u);
    EXPECT_EQ(templates(), (std::vector<std::string>{"aaccggtnnn", "nnnnnnnnnt"}));
}

TEST_F(FillTemplatesTest, FixedTemplateIsAppendedUnchanged)
{
    // The template has no open letter. Its windows aaaa and cccc are the reverse complements of
    // tttt and gggg in the pool, yet it is accepted, as nothing in it is drawn.
    m_pool = {SYSDNA("ttttgggg")};
    setTemplates({"aaaaccccgg"});
    EXPECT_EQ(m_gen.FillTemplates(4), 1u);
    EXPECT_EQ(m_pool[1].text(), "aaaaccccgg");
}

TEST_F(FillTemplatesTest, FreeWindowsAvoidPoolAndReservedStrands)
{
    m_pool = {SYSDNA("acgtgcatcgattgca"), SYSDNA("ggcattacag")};
    setTemplates({"ccatnnnnnnnnggac", "nnnnnnnnnn", "tgcannnnnnacga"});
    EXPECT_EQ(m_gen.FillTemplates(5), 3u);
    std::vector<AddedSequence> added;
    // The run empties the template list, so the texts are written out again to tell which windows
    // were free.
    const std::vector<std::string> texts{"ccatnnnnnnnnggac", "nnnnnnnnnn", "tgcannnnnnacga"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Two sequences were in the pool before the run, so the result of template i is entry 2 +
        // i.
        AddedSequence sequence{m_pool[2 + i].text(), {}};
        // A window is free when at least one of its five letters is n. The fixed ends have four
        // letters, so each window reaches an n: in the first text the first is ccatn and the last
        // nggac.
        for (std::size_t w = 0; w + 5 <= texts[i].size(); ++w)
            sequence.freeWindows.push_back(texts[i].substr(w, 5).find('n') != std::string::npos);
        added.push_back(sequence);
    }
    EXPECT_TRUE(AddedAreUnique({"acgtgcatcgattgca", "ggcattacag"}, added, 5));
}

TEST_F(FillTemplatesTest, AmbiguityCodesDrawOnlyTheirBases)
{
    setTemplates({"rrrrnnnnyyyy", "wwwwnnnnssss", "nnnnkkkkmmmm"});
    EXPECT_EQ(m_gen.FillTemplates(4), 3u);
    const std::vector<std::string> texts{"rrrrnnnnyyyy", "wwwwnnnnssss", "nnnnkkkkmmmm"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const SYSDNAEx templ(texts[i].c_str());
        const SYSDNA result = m_pool[i];
        for (SizeType p = 0; p < templ.length(); ++p)
            EXPECT_TRUE(templ[p].Matches(SYSDNACharEx(result[p].letter()))) << texts[i] << " " << result.text();
    }
    EXPECT_TRUE(DeNovoAreUnique({}, Texts(m_pool), 4));
}

// A per-sequence list of another length than the templates once ended the run with a range
// error after the pool had changed; it is refused before anything changes, as in a de novo run.
TEST_F(FillTemplatesTest, BoundListOfAnotherLengthIsRefusedBeforeTheRun)
{
    const std::array<std::pair<void (SYSUniqueDNAGen::*)(const SYSVector<SYS_DOUBLE>&), const char*>, 4> lists{{
        {&SYSUniqueDNAGen::setGCMinList, "SYSUniqueDNAGen::FillTemplates(): Invalid length of m_vecGCMin!"},
        {&SYSUniqueDNAGen::setGCMaxList, "SYSUniqueDNAGen::FillTemplates(): Invalid length of m_vecGCMax!"},
        {&SYSUniqueDNAGen::setTmMinList, "SYSUniqueDNAGen::FillTemplates(): Invalid length of m_vecTmMin!"},
        {&SYSUniqueDNAGen::setTmMaxList, "SYSUniqueDNAGen::FillTemplates(): Invalid length of m_vecTmMax!"},
    }};
    for (const auto& [set, message] : lists) {
        for (const SYSVector<SYS_DOUBLE>& list : {SYSVector<SYS_DOUBLE>{0.0}, SYSVector<SYS_DOUBLE>{0.0, 0.0, 0.0}}) {
            SYSUniqueDNAGen gen(&m_pool, &m_templates, 1);
            setTemplates({"nnnnnnnn", "nnnnnnnn"});
            (gen.*set)(list);
            try {
                gen.FillTemplates(4);
                ADD_FAILURE() << "no exception for " << message;
            } catch (const SYSException& e) {
                EXPECT_STREQ(e.what(), message);
            }
            EXPECT_TRUE(m_pool.empty());
            EXPECT_EQ(templates().size(), 2u);
        }
    }
}

// The tail holds accg and its reverse complement cggt, so the walk tries every filling of the
// thirty open positions before it; the run stops only when cancelled.
TEST_F(FillTemplatesTest, CancelStopsALongSearchAndRemovesWhatWasCompleted)
{
    const std::string hopeless = std::string(30, 'n') + "aaccggt";
    setTemplates({"nnnnnnnnnn", hopeless.c_str()});
    unsigned int result = 99;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        result = m_gen.FillTemplates(4);
        finished = true;
    });
    // The wait also ends when the worker finishes, so a run that returns early does not hold the
    // test up.
    const bool searching = waitUntil([&] { return finished || m_gen.progress().steps >= 5000; });
    m_gen.Cancel();
    worker.join();
    // Asserted only after the join: a fatal failure returns from the test, and destroying a thread
    // that is still joinable terminates the program.
    ASSERT_TRUE(searching);
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(m_pool.size(), 1u);
    EXPECT_EQ(templates(), (std::vector<std::string>{hopeless}));
}

TEST_F(FillTemplatesTest, FunctionOneFillsWithTheFirstBaseLength)
{
    // Twelve letters have 11 windows of length 2, but the 16 strands of that length form only 10
    // classes once reverse complements are joined. A completed sequence therefore shows that 6 was
    // used, not 2.
    setTemplates({"nnnnnnnnnnnn"});
    m_gen.SetFunction(1);
    m_gen.SetBaseLength({6, 2});
    m_gen();
    EXPECT_EQ(m_pool.size(), 1u);
    EXPECT_TRUE(DeNovoAreUnique({}, Texts(m_pool), 6));
}

struct TemplateRejectCase {
    const char* name;
    // False hands the generator a null pointer in place of that list.
    bool pool, templates;
    std::vector<const char*> texts;
    unsigned int k;
    const char* message;
};

class FillTemplatesRejectTest : public testing::TestWithParam<TemplateRejectCase> {};

TEST_P(FillTemplatesRejectTest, RejectsBeforeAnythingChanges)
{
    const TemplateRejectCase& c = GetParam();
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAEx> templates;
    for (const char* text : c.texts)
        templates.push_back(SYSDNAEx(text));
    // The letter is overwritten after construction and chosen by the case name, so renaming the
    // case without changing this line would leave a valid template and no exception.
    if (std::string(c.name) == "InvalidLetter")
        templates[0][1] = '?';
    SYSUniqueDNAGen gen(c.pool ? &pool : nullptr, c.templates ? &templates : nullptr, 1);
    try {
        gen.FillTemplates(c.k);
        FAIL() << "no exception";
    } catch (const SYSException& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(templates.size(), c.texts.size());
    // The counter starts at the seed, here 1, and moves with each draw, so an unchanged value
    // means nothing was drawn.
    EXPECT_EQ(gen.GetRng().counter(), 1);
}

// Each case breaks one condition only: the template for k = 17 has 20 letters, so it is not too
// short, and acg stands second to show that a valid first template is not filled before the
// refusal. The names become part of the test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Requests, FillTemplatesRejectTest,
    testing::Values(
        TemplateRejectCase{
            "NoPool", false, true, {"nnnnnn"}, 4, "SYSUniqueDNAGen::FillTemplates(): Invalid pool pointer!"},
        TemplateRejectCase{
            "NoTemplates", true, false, {}, 4, "SYSUniqueDNAGen::FillTemplates(): Invalid template pool pointer!"},
        TemplateRejectCase{"BaseLengthSeventeen",
                           true,
                           true,
                           {"nnnnnnnnnnnnnnnnnnnn"},
                           17,
                           "SYSUniqueDNAGen::FillTemplates(): Invalid base length!"},
        TemplateRejectCase{"ShortTemplate",
                           true,
                           true,
                           {"nnnnnnnn", "acg"},
                           4,
                           "SYSUniqueDNAGen::FillTemplates(): Template shorter than base length!"},
        TemplateRejectCase{"InvalidLetter",
                           true,
                           true,
                           {"annnnnnn"},
                           4,
                           "SYSUniqueDNAGen::FillTemplates(): Invalid template letter!"}),
    [](const testing::TestParamInfo<TemplateRejectCase>& info) { return info.param.name; });

} // namespace
