#include "framework/SYSDefault.h"
#include "framework/SYSList.h"
#include "framework/SYSMap.h"
#include "framework/SYSString.h"
#include "framework/SYSVector.h"
#include "tests/framework/OtherUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <thread>

namespace {

struct Counts {
    SYS_INT object = SYSObject::classMeta().count();
    SYS_INT defaults = SYSDefault::classMeta().count();
};

TEST(ObjectModelTest, ConstructionCountsEveryMetaOfTheChain)
{
    const Counts before;
    {
        SYSDefault value;
        EXPECT_EQ(SYSObject::classMeta().count(), before.object + 1);
        EXPECT_EQ(SYSDefault::classMeta().count(), before.defaults + 1);
        std::unique_ptr<SYSObject> clone(value.Clone());
        SYSDefault copy(value);
        EXPECT_EQ(SYSDefault::classMeta().count(), before.defaults + 3);
        EXPECT_EQ(value.InstanceCount(), before.defaults + 3);
    }
    EXPECT_EQ(SYSObject::classMeta().count(), before.object);
    EXPECT_EQ(SYSDefault::classMeta().count(), before.defaults);
}

TEST(ObjectModelTest, VectorCountsReachFromVectorMetaUpToObjectMeta)
{
    const Counts before;
    const SYS_INT vectors = SYSVector<int>::classMeta().count();
    {
        SYSVector<int> v;
        EXPECT_EQ(SYSVector<int>::classMeta().count(), vectors + 1);
        EXPECT_EQ(SYSDefault::classMeta().count(), before.defaults + 1);
        EXPECT_EQ(SYSObject::classMeta().count(), before.object + 1);
    }
    EXPECT_EQ(SYSVector<int>::classMeta().count(), vectors);
}

TEST(ObjectModelTest, CountsStayExactUnderConcurrentConstruction)
{
    const Counts before;
    auto churn = [] {
        for (int i = 0; i < 20000; ++i) {
            SYSString text("x");
            SYSDefault value(text);
        }
    };
    std::thread worker(churn);
    churn();
    worker.join();
    EXPECT_EQ(SYSObject::classMeta().count(), before.object);
    EXPECT_EQ(SYSDefault::classMeta().count(), before.defaults);
}

TEST(ObjectModelTest, TranslationUnitsShareOneMetaPerInstantiation)
{
    EXPECT_EQ(vectorMetaFromOtherUnit(), &SYSVector<int>::classMeta());
    const SYSVector<int> here;
    EXPECT_EQ(vectorCountSeenFromOtherUnit([] { return SYSVector<int>::classMeta().count(); }), 0);
}

// A class is not its own base here, so asking for the object's own type gives false. The pointer
// overload takes the class from the object it is given.
TEST(ObjectModelTest, IsDerivedFromKnowsOnlyStrictBases)
{
    const SYSDefault value;
    EXPECT_FALSE(value.IsDerivedFrom(typeid(SYSDefault)));
    EXPECT_TRUE(value.IsDerivedFrom(typeid(SYSObject)));
    const SYSString text("x");
    EXPECT_TRUE(text.IsDerivedFrom(typeid(SYSBasicString<char>)));
    EXPECT_TRUE(text.IsDerivedFrom(typeid(SYSDefault)));
    EXPECT_TRUE(text.IsDerivedFrom(typeid(SYSObject)));
    EXPECT_FALSE(text.IsDerivedFrom(typeid(SYSString)));
    const SYSObject root;
    EXPECT_TRUE(text.IsDerivedFrom(&root));
    EXPECT_FALSE(root.IsDerivedFrom(typeid(SYSObject)));
}

TEST(ObjectModelTest, MetaAnswersFollowTheChain)
{
    const SYSObject root;
    const SYSDefault value;
    const SYSString text;
    const SYSMap<int, int> map;
    EXPECT_EQ(root.GetBaseMeta(), nullptr);
    EXPECT_EQ(value.GetBaseMeta(), &SYSObject::classMeta());
    EXPECT_EQ(text.GetBaseMeta(), &SYSObject::classMeta());
    EXPECT_EQ(map.GetBaseMeta(), nullptr);
    EXPECT_EQ(&text.GetMeta(), &SYSString::classMeta());
    EXPECT_EQ(text.GetMeta().GetTypeID(), typeid(SYSString));
    EXPECT_EQ(text.GetMeta().version(), 1);
    EXPECT_EQ(text.TypeID(), typeid(SYSString));
    EXPECT_EQ(SYSString::classMeta().numberBufferSize(), 256);
}

TEST(ObjectModelTest, EqualAndAssignIgnoreUnrelatedClasses)
{
    SYSString text("abc");
    const SYSVector<int> numbers{1, 2};
    EXPECT_FALSE(text.IsEqual(&numbers));
    // Assigning from an unrelated class is ignored without an exception and leaves the text as it
    // was.
    text.Assign(&numbers);
    EXPECT_EQ(text.str(), "abc");

    const SYSString other("xyz");
    EXPECT_FALSE(text.IsEqual(&other));
    text.Assign(&other);
    EXPECT_TRUE(text.IsEqual(&other));
    text.Assign(&text);
    EXPECT_EQ(text.str(), "xyz");
}

TEST(ObjectModelTest, CloneCopiesTheDynamicClass)
{
    const SYSVector<int> numbers{1, 2};
    const SYSObject& asObject = numbers;
    std::unique_ptr<SYSObject> clone(asObject.Clone());
    // Cloning through a base reference must still give the full vector, not just its SYSObject
    // part.
    EXPECT_EQ(clone->TypeID(), typeid(SYSVector<int>));
    EXPECT_TRUE(clone->IsEqual(&numbers));
}

TEST(ContainerTest, IndexingOutOfRangeThrowsWithTheAccessKind)
{
    SYSVector<int> empty;
    const SYSVector<int>& readOnly = empty;
    try {
        empty[0] = 1;
        FAIL();
    } catch (const SYSExceptionRange& e) {
        EXPECT_EQ(e.message().str(), "Reference SYSVector<T, A>::operator[]");
    }
    try {
        (void)readOnly[0];
        FAIL();
    } catch (const SYSException& e) {
        EXPECT_EQ(e.message().str(), "ConstReference SYSVector<T, A>::operator[]");
    }
}

TEST(ContainerTest, TextOutput)
{
    // Elements are each followed by ", " and a container ends with a line break, so a nested
    // vector puts its own break inside the outer brackets. A map prints nothing.
    const struct {
        std::string expected;
        std::function<void(std::ostream&)> print;
    } cases[] = {
        {"[1, 2, ]\n",
         [](std::ostream& s) {
             s << SYSVector<int>{1, 2};
         }},
        {"[]\n", [](std::ostream& s) { s << SYSVector<int>(); }},
        {"[[1, ]\n, ]\n", [](std::ostream& s) { s << SYSVector<SYSVector<unsigned>>{SYSVector<unsigned>{1}}; }},
        {"abc", [](std::ostream& s) { s << SYSString("abc"); }},
        {"", [](std::ostream& s) { s << SYSMap<int, int>(); }},
        {"{3, 4, }\n",
         [](std::ostream& s) {
             SYSList<unsigned> list;
             list.push_back(3);
             list.push_back(4);
             s << list;
         }},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        c.print(out);
        EXPECT_EQ(out.str(), c.expected);
    }
}

TEST(ContainerTest, StringFromNumberAndOrdering)
{
    // 4294967295 is the largest 32-bit unsigned value; a signed conversion of that width would
    // print -1.
    EXPECT_EQ(SYSString(SYS_ULONG{4294967295u}).str(), "4294967295");
    EXPECT_EQ(SYSString(SYS_ULONG{0}).str(), "0");
    EXPECT_LT(SYSString("abc"), SYSString("abd"));
    EXPECT_EQ(SYSString("abc"), SYSString("abc"));
}

} // namespace
