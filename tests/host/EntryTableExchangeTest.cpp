/*
 * Tests the exchange of function tables between host and add-on, first inside the test program and
 * then in the built libraries. The add-on's entries are replaced by counting functions, so a test
 * can tell whether a call got through. Entries must refuse to work until the host's table has been
 * accepted.
 */
#include <dlfcn.h>

#include "ACAPI/HostConnection.h"
#include "HostFixture.h"
#include "RS/RS.h"
#include "RunProgram.h"
#include "TestGeneration.h"
#include "host/EntryTableExchange.h"
#include "resources/AddOnResources.h"

namespace {

// The counter has to be global because the lambdas below capture nothing and could not reach a
// member or a local.
int calls = 0;

class EntryTableExchangeTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        calls = 0;
        AddOnEntryFunctions functions;
        // The comma counts the call and then returns 1, which is success for this entry; the other
        // three report success with 0.
        functions.describe = [](KHAddOnDescription*) { return ++calls, 1; };
        functions.registerAddOn = []() -> GSErrCode { return ++calls, 0; };
        functions.initialize = []() -> GSErrCode { return ++calls, 0; };
        functions.release = []() -> GSErrCode { return ++calls, 0; };
        SetAddOnEntryFunctions(functions);
    }
    void TearDown() override {
        SetAddOnEntryFunctions({});
        HostFixture::TearDown();
    }
};

TEST_F(EntryTableExchangeTest, EntriesWaitForTheHostsTable) {
    KHEntryTable table{};
    ASSERT_EQ(GetExportedFuncAddrs(&table), KH_NOERROR);
    // Without a connection, describe signals failure with 0 and the others with an error code, and
    // no call reaches the functions.
    ACAPI::Disconnect();
    KHAddOnDescription description{};
    EXPECT_EQ(table.describe(&description), 0);
    EXPECT_EQ(table.registerAddOn(), KH_ERR_GENERAL);
    EXPECT_EQ(table.initialize(nullptr), KH_ERR_GENERAL);
    EXPECT_EQ(table.release(), KH_ERR_GENERAL);
    EXPECT_EQ(calls, 0);

    // Clearing the module first shows that accepting the host's table is what sets it.
    RS::SetOwnModule(nullptr);
    ASSERT_EQ(SetImportedFuncAddrs(Host().Functions()), KH_NOERROR);
    // The register entry reads the add-on's texts.
    EXPECT_EQ(RS::OwnModule(), &Resources::Module());
    EXPECT_EQ(table.describe(&description), 1);
    EXPECT_EQ(table.registerAddOn(), KH_NOERROR);
    EXPECT_EQ(table.initialize(nullptr), KH_NOERROR);
    EXPECT_EQ(table.release(), KH_NOERROR);
    // One call for each entry; the refused ones above added none.
    EXPECT_EQ(calls, 4);
}

TEST_F(EntryTableExchangeTest, TableOfAnotherGenerationIsRefused) {
    testsupport::GenerationScope scope(24);
    ACAPI::Disconnect();
    EXPECT_EQ(SetImportedFuncAddrs(Host().Functions()), KH_ERR_NOTSUPPORTED); // the host serves 29
    EXPECT_EQ(ACAPI::HostFunctions(), nullptr);
    EXPECT_EQ(SetImportedFuncAddrs(nullptr), KH_ERR_BADPARS);
}

TEST(DeliverableTest, EachDeliverableExportsTheExchangeOfItsGeneration) {
    for (const int generation : {21, 24, 29}) {
        const std::string library =
            testsupport::BuiltProgram("src/KUBRO_export_ac" + std::to_string(generation) + "_x64.so");
        // Binding at once makes an unresolved symbol fail here, and local scope keeps the equally
        // named exports of the three libraries apart.
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
        const auto getExported =
            reinterpret_cast<KHGetExportedFuncAddrs>(::dlsym(handle, "GetExportedFuncAddrs"));
        ASSERT_NE(getExported, nullptr) << generation;
        EXPECT_NE(::dlsym(handle, "SetImportedFuncAddrs"), nullptr) << generation;
        KHEntryTable table{};
        ASSERT_EQ(getExported(&table), KH_NOERROR);
        // The generation is in the upper 16 bits: 21 gives 21 * 65536 + 1 = 1376257, while 24 has
        // 2 in the lower half.
        EXPECT_EQ(table.versionWord, static_cast<uint32_t>(generation * 65536 + (generation == 24 ? 2 : 1)));
        EXPECT_EQ(table.apiNumber, generation * 1000);
        EXPECT_EQ(table.registerAddOn(), KH_ERR_GENERAL) << "no host table yet";
        ::dlclose(handle);
    }
}

} // namespace
