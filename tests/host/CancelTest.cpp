/*
 * Checks which handlers catch a WRL::Cancel and that a heap copy keeps its details.
 */
#include <gtest/gtest.h>

#include "GS/MemoryManager.h"
#include "host/Cancel.h"

namespace {

TEST(CancelTest, IsCaughtAsEachOfItsBases) {
    EXPECT_THROW(throw WRL::Cancel(), WRL::Cancel);
    EXPECT_THROW(throw WRL::Cancel(), GS::RootException);
    EXPECT_THROW(throw WRL::Cancel(), GS::GSException);
    // Handlers are tried in order, so the general one must come first; after the GSException
    // handler it could never be reached.
    try {
        throw WRL::Cancel();
    } catch (const GS::GeneralException&) {
        FAIL() << "a cancel is no general failure";
    } catch (const GS::GSException& caught) {
        EXPECT_STREQ(caught.TypeName(), "Cancel");
        EXPECT_EQ(caught.GetErrorCode(), -7003);
    }
}

TEST(CancelTest, HeapCopyOutlivesItsSource) {
    // The copy is read after its source is destroyed, and the caller has to delete it.
    GS::GSException* copy = nullptr;
    {
        const WRL::Cancel source("stopped", "Section.cpp", 42, -7003);
        copy = source.HeapCopy();
    }
    ASSERT_NE(dynamic_cast<WRL::Cancel*>(copy), nullptr);
    EXPECT_EQ(copy->GetMessage(), "stopped");
    EXPECT_EQ(copy->GetFileName(), "Section.cpp");
    EXPECT_EQ(copy->GetLineNumber(), 42u);
    EXPECT_EQ(copy->GetErrorCode(), -7003);
    delete copy;
}

} // namespace
