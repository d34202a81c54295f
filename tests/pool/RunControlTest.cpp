#include "pool/CQuorvaneDoc.h"

#include "framework/SYSException.h"

#include "tests/WaitUntil.h"
#include "tests/pool/CoreApplication.h"
#include "tests/pool/EndlessRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <new>
#include <random>
#include <thread>

namespace {

// Gives a sequence that was in the pool before the run its record, so that pool and parameters are
// parallel from the start.
SYSDNAGenParameters manualRecord()
{
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    return record;
}

// Whether the run accepted count sequences, or ended, before the deadline.
bool waitForAccepted(const CQuorvaneDoc& doc, std::uint64_t count)
{
    // An ended run also ends the wait, so a run that fails early does not hold the test until the
    // deadline. A count of 0 is met at once.
    return waitUntil([&] { return !doc.isRunActive() || doc.runStatus().progress.accepted >= count; });
}

std::string statusOf(const CQuorvaneDoc& doc)
{
    return doc.runStatus().status.toStdString();
}

bool waitUntilIdle(const CQuorvaneDoc& doc)
{
    return waitUntil([&] { return !doc.isRunActive(); });
}

// Pool entry i and record i belong together, so the sizes must agree once a run has ended. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void expectParallel(const CQuorvaneDoc& doc)
{
    ASSERT_EQ(doc.pool().size(), doc.parameters().size());
}

class RunControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt delivers queued events only with an application object in place.
        ensureCoreApplication();
        doc.setTitle("test.pool");
    }

    CQuorvaneDoc doc;
    // The spies are declared after doc because they connect to it on construction; they are also
    // destroyed before it.
    QSignalSpy statusRequests{&doc, &CQuorvaneDoc::statusWindowRequested};
    QSignalSpy poolChanges{&doc, &CQuorvaneDoc::poolChanged};
};

TEST_F(RunControlTest, DeNovoRunFinishesAndRecordsItsSequencesWithTheRunSettings)
{
    // Three sequences are already present, so the run's own start at index 3 and the earlier ones
    // must stay in front.
    for (const char* text : {"acgtacgtacgtacgtacgt", "ttttccccaaaaggggtttt", "gagagagagagagagagaga"}) {
        doc.pool().push_back(SYSDNA(text));
        doc.parameters().push_back(manualRecord());
    }
    doc.setRequest({{{10, 20, 6}}, 777});
    GenerationConstraints constraints;
    constraints.gcMin = 0.3;
    constraints.gcMax = 0.7;
    constraints.noGGG = 1;
    doc.setConstraints(constraints);
    doc.setTmConditions({3e-7, 0.1, 0.0, NNSugimoto});

    ASSERT_TRUE(doc.StartDeNovoRun());
    // The start asks for the status window directly, without the event loop; the second request
    // comes with the end of the run.
    EXPECT_EQ(statusRequests.count(), 1);
    doc.waitForRunEnd();

    const RunStatus status = doc.runStatus();
    EXPECT_FALSE(doc.isRunActive());
    EXPECT_EQ(status.status.toStdString(), "finished");
    EXPECT_EQ(status.title.toStdString(), "Status of test.pool");
    EXPECT_TRUE(status.okEnabled);
    EXPECT_TRUE(QRegularExpression("^Time needed: \\d+ days, \\d\\d hours, \\d\\d minutes, \\d\\d seconds$")
                    .match(status.message)
                    .hasMatch())
        << status.message.toStdString();
    // 3 sequences from before and 10 from the run.
    ASSERT_EQ(doc.pool().size(), 13u);
    expectParallel(doc);
    for (SizeType i = 3; i < 13; ++i) {
        const SYSDNAGenParameters& record = doc.parameters()[i];
        EXPECT_EQ(record.m_nOrigin, DeNovo);
        EXPECT_EQ(record.m_nNumberOfSequences, 10);
        EXPECT_EQ(record.m_nSequenceLength, 20);
        EXPECT_EQ(record.m_nBaseLength, 6);
        EXPECT_EQ(record.m_nRandomSeed, 777);
        EXPECT_EQ(record.constraints(), constraints);
        EXPECT_EQ(record.m_dSampleConc, 3e-7);
        EXPECT_EQ(record.m_dSaltConc, 0.1);
        EXPECT_EQ(record.m_nTmMethod, NNSugimoto);
    }

    // Without this the signals for the end of the run would still be waiting in the queue and the
    // counts below would be too low.
    QCoreApplication::processEvents();
    EXPECT_EQ(statusRequests.count(), 2);
    EXPECT_EQ(poolChanges.count(), 1);
}

// A multi-group run once recorded the first group's base length and the run's total for every
// sequence; each sequence now has its own group's count, length and base length.
TEST_F(RunControlTest, MultiGroupRunRecordsEachGroupsOwnCountLengthAndBaseLength)
{
    // The groups state count, length and base length. The middle group asks for 0 sequences and
    // leaves no record, so indices 0 and 1 come from the first group and 2 to 4 from the third.
    doc.setRequest({{{2, 12, 4}, {0, 16, 5}, {3, 20, 6}}, 5});

    ASSERT_TRUE(doc.StartDeNovoRun());
    doc.waitForRunEnd();

    EXPECT_EQ(statusOf(doc), "finished");
    ASSERT_EQ(doc.pool().size(), 5u);
    expectParallel(doc);
    for (SizeType i = 0; i < 5; ++i) {
        const SYSDNAGenParameters& record = doc.parameters()[i];
        const bool first = i < 2;
        EXPECT_EQ(record.m_nNumberOfSequences, first ? 2 : 3) << i;
        EXPECT_EQ(record.m_nSequenceLength, first ? 12 : 20) << i;
        EXPECT_EQ(record.m_nBaseLength, first ? 4 : 6) << i;
        EXPECT_EQ(record.m_nRandomSeed, 5) << i;
    }
}

TEST_F(RunControlTest, TemplateRunRecordsFilledTemplatesWithTheirLengths)
{
    doc.templates() = {SYSDNAEx("acgtnnnnnnnnacgt"), SYSDNAEx("nnnnnnnnnnnnnnnnnnnnnnnnnnnn")};
    // Only the base length 5 of this group shows up in the records. The count of 2 comes from the
    // number of templates, and the lengths 16 and 28 from the templates themselves.
    doc.setRequest({{{0, 0, 5}}, 12345});

    ASSERT_TRUE(doc.StartTemplateRun());
    doc.waitForRunEnd();

    EXPECT_EQ(statusOf(doc), "finished");
    ASSERT_EQ(doc.pool().size(), 2u);
    expectParallel(doc);
    // A finished run uses up its templates.
    EXPECT_TRUE(doc.templates().empty());
    EXPECT_EQ(doc.parameters()[0].m_nOrigin, FilledTemplate);
    EXPECT_EQ(doc.parameters()[0].m_nSequenceLength, 16);
    EXPECT_EQ(doc.parameters()[1].m_nSequenceLength, 28);
    EXPECT_EQ(doc.parameters()[1].m_nNumberOfSequences, 2);
    EXPECT_EQ(doc.parameters()[1].m_nBaseLength, 5);
}

// Cancels before the graph is built, while sequences are being found and in between, each time
// after a random number of accepted sequences and a random delay.
TEST_F(RunControlTest, CancelAtAnyMomentEndsTheRunWithItsSequencesRecorded)
{
    // The fixed seed repeats the same choices on each execution; the thread timing still varies.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<unsigned> acceptedBeforeCancel(0, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::size_t roundsWithSequences = 0;
    for (int round = 0; round < 16; ++round) {
        // The pool keeps growing over the rounds, so each round looks only at what lies beyond
        // this size.
        const auto before = doc.pool().size();
        configureEndlessRun(doc);
        // Must follow configureEndlessRun, whose groups are kept here while the random seed
        // changes with the round.
        doc.setRequest({doc.request().groups, round});
        ASSERT_TRUE(doc.StartDeNovoRun());
        ASSERT_TRUE(waitForAccepted(doc, acceptedBeforeCancel(random)));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        doc.CancelRun();
        doc.waitForRunEnd();

        EXPECT_EQ(statusOf(doc), "cancelled");
        EXPECT_TRUE(doc.runStatus().okEnabled);
        expectParallel(doc);
        const auto added = doc.pool().size() - before;
        roundsWithSequences += added > 0;
        // Records of a cancelled run state how many sequences it really added, not the number
        // requested: a run stopped after 3 records 3 in each.
        for (auto i = before; i < doc.pool().size(); ++i)
            EXPECT_EQ(doc.parameters()[i].m_nNumberOfSequences, static_cast<SYS_INT>(added));
    }
    // If each cancel came before the first sequence, the loop over the records would have checked
    // nothing.
    EXPECT_GT(roundsWithSequences, 0u);
}

TEST_F(RunControlTest, RunThatThrowsIsAbortedWithTheMessageAndNoViewRefresh)
{
    doc.setRequest({{{2, 20, 6}}, 12345});
    doc.generator().setGCMinList({0.0});

    ASSERT_TRUE(doc.StartDeNovoRun());
    doc.waitForRunEnd();

    const RunStatus status = doc.runStatus();
    EXPECT_EQ(status.status.toStdString(), "aborted");
    EXPECT_EQ(status.message.toStdString(), "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecGCMin!");
    EXPECT_TRUE(status.okEnabled);
    EXPECT_FALSE(doc.isRunActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(statusRequests.count(), 2);
    EXPECT_EQ(poolChanges.count(), 0);
}

TEST_F(RunControlTest, InvalidFunctionAbortsTheRunOfAWorker)
{
    SYSVector<SYSDNA> pool;
    // The generator fills a local pool, and the worker is built by hand instead of through a start
    // of the document. The order of declaration matters: the worker goes first on destruction,
    // then the generator and the pool that they use.
    SYSUniqueDNAGen generator(&pool, nullptr, 1);
    generator.SetFunction(2);
    CGeneratorThreadHandler worker(&doc, &generator);
    // The thread does no work until it is resumed, so waiting without this would not end.
    worker.thread().resume();
    worker.thread().wait();

    EXPECT_EQ(worker.thread().exitCode(), -1);
    EXPECT_EQ(statusOf(doc), "aborted");
    EXPECT_EQ(doc.runStatus().message.toStdString(), "SYSUniqueDNAGen::operator (): Invalid function!");
    EXPECT_TRUE(pool.empty());
}

// A generator whose graph does not fit in memory.
class OutOfMemory : public SYSUniqueDNAGen {
public:
    using SYSUniqueDNAGen::SYSUniqueDNAGen;

    // Throws what a failed allocation throws, without having to use up memory.
    void operator()() override { throw std::bad_alloc(); }
};

TEST_F(RunControlTest, RunningOutOfMemoryAbortsTheRunWithThatMessage)
{
    OutOfMemory generator(&doc.pool(), nullptr, 1);
    CGeneratorThreadHandler worker(&doc, &generator);
    worker.thread().resume();
    worker.thread().wait();

    EXPECT_EQ(statusOf(doc), "aborted");
    // The message is fixed wording, not the text of std::bad_alloc, which differs between standard
    // libraries.
    EXPECT_EQ(doc.runStatus().message.toStdString(), "out of memory");
}

// A generator that accepts a sequence and then fails, as a run that meets an error late would.
class FailingAfterOneSequence : public SYSUniqueDNAGen {
public:
    using SYSUniqueDNAGen::SYSUniqueDNAGen;

    void operator()() override
    {
        // The pool is the one given to the constructor, here the document's, so the sequence is
        // already in place when the exception leaves.
        GetPool()->push_back(SYSDNA("acgtacgtac"));
        throw SYSException("SYSUniqueDNAGen::GenerateDNA(): late failure");
    }
};

TEST_F(RunControlTest, AbortedRunRecordsTheSequencesItAccepted)
{
    FailingAfterOneSequence generator(&doc.pool(), nullptr, 1);
    CGeneratorThreadHandler worker(&doc, &generator);
    worker.thread().resume();
    worker.thread().wait();

    EXPECT_EQ(statusOf(doc), "aborted");
    EXPECT_EQ(doc.runStatus().message.toStdString(), "SYSUniqueDNAGen::GenerateDNA(): late failure");
    ASSERT_EQ(doc.pool().size(), 1u);
    expectParallel(doc);
    QCoreApplication::processEvents();
    // The accepted sequence changes the pool, so this aborted run does refresh the views, unlike
    // one that fails before adding anything.
    EXPECT_EQ(poolChanges.count(), 1);
}

// The status is kept, and shown only when the close does not happen after all.
TEST_F(RunControlTest, ClosingDuringARunShowsNothingButKeepsRecordsParallelAndTheStatus)
{
    configureEndlessRun(doc);
    ASSERT_TRUE(doc.StartDeNovoRun());
    ASSERT_TRUE(waitForAccepted(doc, 1));
    doc.setClosing(true);
    doc.CancelRun();
    ASSERT_TRUE(waitUntilIdle(doc));
    doc.waitForRunEnd();

    EXPECT_FALSE(doc.pool().empty());
    expectParallel(doc);
    QCoreApplication::processEvents();
    EXPECT_EQ(statusRequests.count(), 1);
    EXPECT_EQ(poolChanges.count(), 0);
    EXPECT_EQ(statusOf(doc), "cancelled");
    EXPECT_TRUE(doc.runStatus().okEnabled);

    doc.setClosing(false);
    doc.showRunEnd();
    EXPECT_EQ(statusRequests.count(), 2);
    EXPECT_EQ(poolChanges.count(), 1);
}

TEST_F(RunControlTest, SecondRunStartsRightAfterTheFirstHasCleared)
{
    doc.setRequest({{{5, 20, 6}}, 12345});
    ASSERT_TRUE(doc.StartDeNovoRun());
    // Waits only for the run to count as inactive, not for the worker itself, so the second start
    // may come while the first thread is still winding down.
    ASSERT_TRUE(waitUntilIdle(doc));
    doc.setRequest({{{5, 20, 6}}, 99});
    ASSERT_TRUE(doc.StartDeNovoRun());
    doc.waitForRunEnd();

    EXPECT_EQ(statusOf(doc), "finished");
    ASSERT_EQ(doc.pool().size(), 10u);
    expectParallel(doc);
    // Index 4 is the last sequence of the first run and index 5 the first of the second, so each
    // run keeps its own seed.
    EXPECT_EQ(doc.parameters()[4].m_nRandomSeed, 12345);
    EXPECT_EQ(doc.parameters()[5].m_nRandomSeed, 99);
}

TEST_F(RunControlTest, DocumentRefusesNewOpenSaveAndStartWhileARunIsActive)
{
    const QString path = QDir::temp().filePath("quorvane-refused.pool");
    // A file left by an earlier execution would make the check for its absence fail.
    QFile::remove(path);
    configureEndlessRun(doc);
    ASSERT_TRUE(doc.StartDeNovoRun());

    EXPECT_FALSE(doc.StartDeNovoRun());
    EXPECT_FALSE(doc.StartTemplateRun());
    EXPECT_EQ(doc.OnNewDocument().status, PoolFileResult::Status::RunActive);
    EXPECT_EQ(doc.OnOpenDocument(path).status, PoolFileResult::Status::RunActive);
    EXPECT_EQ(doc.OnSaveDocument(path).status, PoolFileResult::Status::RunActive);
    EXPECT_FALSE(QFile::exists(path));

    doc.CancelRun();
    doc.waitForRunEnd();
    // The same path can be saved once the run has ended, which shows that the run was the cause of
    // the refusal.
    EXPECT_EQ(doc.OnSaveDocument(path).status, PoolFileResult::Status::Ok);
    QFile::remove(path);
}

// The run goes on until cancelled, so the destructor returns only when it has stopped the run
// and waited for the worker.
TEST_F(RunControlTest, DestroyingTheDocumentDuringARunStopsTheRun)
{
    auto other = std::make_unique<CQuorvaneDoc>();
    configureEndlessRun(*other);
    ASSERT_TRUE(other->StartDeNovoRun());
    ASSERT_TRUE(waitForAccepted(*other, 1));
    // Confirms that the run is still going, since otherwise the destructor would have nothing to
    // stop.
    ASSERT_TRUE(other->isRunActive());
    std::future<void> destroyed = std::async(std::launch::async, [&other] { other.reset(); });
    EXPECT_EQ(destroyed.wait_for(kDeadline), std::future_status::ready);
}

TEST_F(RunControlTest, RunStatusOffersTheGeneratorsProgress)
{
    configureEndlessRun(doc);
    ASSERT_TRUE(doc.StartDeNovoRun());
    EXPECT_FALSE(doc.runStatus().okEnabled);
    ASSERT_TRUE(waitForAccepted(doc, 1));
    doc.CancelRun();
    doc.waitForRunEnd();
    // The requested number stays readable after the run has been cancelled.
    EXPECT_EQ(doc.runStatus().progress.requested, 1000000u);
    EXPECT_EQ(statusOf(doc), "cancelled");
}

} // namespace
