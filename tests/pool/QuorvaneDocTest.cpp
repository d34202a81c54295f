/*
 * Checks the settings that a new document starts with, and that clearing it removes the sequences
 * and their records while its templates, request and Tm conditions stay.
 */
#include "pool/CQuorvaneDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(QuorvaneDocTest, NewDocumentHoldsTheInitialSettings)
{
    const CQuorvaneDoc doc;
    EXPECT_TRUE(doc.pool().empty());
    EXPECT_TRUE(doc.parameters().empty());
    // One group of 100 sequences, 20 letters long with base length 6, and the random seed 12345.
    EXPECT_EQ(doc.request(), (GenerationRequest{{{100, 20, 6}}, 12345}));
    EXPECT_EQ(doc.constraints(), GenerationConstraints{});
    EXPECT_EQ(doc.tmConditions(), (TmConditions{2e-7, 0.05, 0.0, Automatic}));
    EXPECT_FALSE(doc.isRunActive());
    EXPECT_FALSE(doc.isClosing());
    EXPECT_TRUE(doc.runStatus().status.isEmpty());
}

TEST(QuorvaneDocTest, DeleteContentsEmptiesPoolAndRecordsOnly)
{
    CQuorvaneDoc doc;
    for (const char* text : {"acgt", "ggcc", "tata"}) {
        doc.pool().push_back(SYSDNA(text));
        doc.parameters().push_back(SYSDNAGenParameters());
    }
    doc.templates() = {SYSDNAEx("nnnn")};
    // These settings differ from the initial ones, so a reset by DeleteContents would show up
    // below.
    doc.setRequest({{{3, 30, 5}}, 9});
    doc.setTmConditions({1e-6, 0.2, 0.1, NNSugimoto});

    doc.DeleteContents();

    EXPECT_TRUE(doc.pool().empty());
    EXPECT_TRUE(doc.parameters().empty());
    EXPECT_EQ(doc.templates().size(), 1u);
    EXPECT_EQ(doc.request(), (GenerationRequest{{{3, 30, 5}}, 9}));
    EXPECT_EQ(doc.tmConditions(), (TmConditions{1e-6, 0.2, 0.1, NNSugimoto}));
}

} // namespace
