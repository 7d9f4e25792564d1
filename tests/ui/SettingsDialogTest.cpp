// The export settings dialog against the host's dialog library: the unit table and its warnings,
// the enabling rules, "Defaults", the copy back of what the host reports as modified, the store.
#include <cstring>

#include <gtest/gtest.h>

#include "DialogUser.h"
#include "HostFixture.h"
#include "host/ExportSettings.h"
#include "ui/ExportSettingsDialog.h"
#include "ui/SettingsDialogItems.h"
#include "ui/UnitTable.h"

namespace {

using simhost::DialogSession;
using namespace SettingsItem;

// ASSERT_EQ returns from the enclosing void function only, so a refusal is recorded as a failure
// here while the calling action runs on.
void Require(const std::string& refusal) {
    ASSERT_EQ(refusal, "");
}

// Runs the real dialog with `user` acting in it, and compares the `settings` record, the stored
// preferences and the alerts afterwards.
class SettingsDialogTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Host().Dialogs().SetAnswerer(&user);
    }

    // Runs the dialog on `settings` with the user's actions; OK is clicked after them when the
    // dialog is still open.
    // A host with no stored settings, and a record loaded from it.
    void FreshHost() {
        // A new host knows no answerer and has no alerts yet, so the user is attached again and
        // Warnings() counts from zero.
        StartHost({});
        Host().Dialogs().SetAnswerer(&user);
        settings = ExportSettings(0, IO::Name());
    }

    // Returns what Run returns. An action that clicked Cancel has closed the dialog, so the OK is
    // left out and the result is false.
    bool RunWith(const std::function<void(DialogSession&)>& actions) {
        user.act = [&](DialogSession& dialog) {
            actions(dialog);
            if (dialog.IsOpen())
                Require(dialog.Click(Ok));
        };
        ExportSettingsDialog dialog(&settings);
        return dialog.Run();
    }

    // Adds one for each alert whose text and title both match, so other alerts do not count. The
    // cast is there because Host() cannot be called on a const fixture.
    size_t Warnings() const {
        size_t count = 0;
        for (const auto& alert : const_cast<SettingsDialogTest*>(this)->Host().Environment().alerts)
            count += alert.largeText == "This unit is not recommended. Use a smaller unit such as cm, mm" &&
                     alert.title == "Kubro Exporter";
        return count;
    }

    testsupport::DialogUser user;
    ExportSettings settings{0, IO::Name()};
};

// Scales are units per metre: 100 centimetres, 1000 millimetres, about 39.37 inches, 3.28 feet.
// Exact comparison is intended, and the two literals for feet are different doubles.
TEST(UnitTableTest, ScalesAreTheExactRealsAndTheThresholdIsTheFloatNearestTo99999) {
    EXPECT_EQ(UnitScale(1)->scale, 1.0);
    EXPECT_EQ(UnitScale(2)->scale, 100.0);
    EXPECT_EQ(UnitScale(3)->scale, 1000.0);
    EXPECT_EQ(UnitScale(4)->scale, 39.37007874015748);
    EXPECT_EQ(UnitScale(5)->scale, 3.280839895013123);
    EXPECT_NE(UnitScale(5)->scale, 3.2808398950131235);
    // Unit 6 takes its scale from the user, so the table has no entry for it, just as for a number
    // out of range.
    EXPECT_FALSE(UnitScale(6).has_value());
    EXPECT_FALSE(UnitScale(0).has_value());
    // Slightly below the double 9.9999, so a typed 9.9999 is not under the threshold.
    EXPECT_EQ(UnitWarningThreshold, 9.99989986419677734375);
}

TEST_F(SettingsDialogTest, ChoosingAUnitSetsItsScaleAndWarnsForMetresAndFeet) {
    // Metres (1.0) and feet (3.28...) lie below the threshold and warn; inches (39.37...) do not.
    // Choosing unit 6 keeps the scale of 100.0 that was there and opens the item for typing.
    const struct {
        Int32 unit;
        double scale;
        size_t warnings;
    } cases[] = {
        {1, 1.0, 1}, {3, 1000.0, 0}, {4, 39.37007874015748, 0}, {5, 3.280839895013123, 1}, {6, 100.0, 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.unit);
        FreshHost();
        bool scaleEnabled = false;
        EXPECT_TRUE(RunWith([&](DialogSession& dialog) {
            Require(dialog.Change(Unit, testCase.unit));
            scaleEnabled = dialog.Item(Scale)->enabled;
        }));
        EXPECT_EQ(settings.exportUnit, testCase.unit);
        EXPECT_EQ(settings.exportScale, testCase.scale);
        EXPECT_EQ(Warnings(), testCase.warnings);
        EXPECT_EQ(scaleEnabled, testCase.unit == 6);
    }
}

TEST_F(SettingsDialogTest, ATypedScaleBelowTheThresholdWarnsAndIsKept) {
    // One value just below the threshold, one just above it and one well clear; only 9.9998 warns,
    // and all three are stored unrounded.
    for (const double scale : {9.9998, 9.9999, 10.0}) {
        SCOPED_TRACE(scale);
        FreshHost();
        EXPECT_TRUE(RunWith([&](DialogSession& dialog) {
            Require(dialog.Change(Unit, 6));
            Require(dialog.Change(Scale, scale));
        }));
        EXPECT_EQ(Warnings(), scale == 9.9998 ? 1u : 0u);
        EXPECT_EQ(settings.exportScale, scale);
    }
}

// The dialog shows the unit's own 100.0, but only items reported as modified are copied back, so
// the record's odd 50.0 survives OK and the store.
TEST_F(SettingsDialogTest, AScaleThatNeitherTheUnitNorTheScaleItemChangedIsKept) {
    settings.exportUnit = 2;
    settings.exportScale = 50.0;
    double shown = 0.0;
    EXPECT_TRUE(RunWith([&](DialogSession& dialog) { shown = dialog.Item(Scale)->value; }));
    EXPECT_EQ(shown, 100.0);
    EXPECT_EQ(settings.exportScale, 50.0);
    EXPECT_EQ(ExportSettings(0, IO::Name()).exportScale, 50.0); // stored as it was
    EXPECT_EQ(Warnings(), 0u);
}

// Warnings belong to changes, not to opening: both 2.5 and the 1.0 shown for metres are below the
// threshold and still raise none.
TEST_F(SettingsDialogTest, ACustomUnitOpensWithItsScaleEnabledAndMetresOpenWithoutWarning) {
    for (const Int32 unit : {6, 1}) {
        settings.exportUnit = unit;
        settings.exportScale = 2.5;
        // Compared only with null, to prove that the dialog ran; it is not used once the run is
        // over.
        const DialogSession* seen = nullptr;
        double shown = 0.0;
        bool enabled = false;
        RunWith([&](DialogSession& dialog) {
            seen = &dialog;
            shown = dialog.Item(Scale)->value;
            enabled = dialog.Item(Scale)->enabled;
        });
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(shown, unit == 6 ? 2.5 : 1.0);
        EXPECT_EQ(enabled, unit == 6);
    }
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SettingsDialogTest, TexturesAndQualityAreEnabledByMaterialsTypeTexturesAndCompression) {
    // Enabled states of items 7, 8, 9, 10, 11 after the user's changes.
    const struct {
        Int32 type;
        bool textures;
        bool compress;
        std::vector<bool> enabled;
    } cases[] = {
        {1, true, false, {false, false, false, false, false}},
        {2, true, false, {true, true, true, false, false}},
        {2, true, true, {true, true, true, true, true}},
        {3, false, true, {true, false, false, false, false}},
        {3, true, true, {true, true, true, true, true}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        FreshHost();
        std::vector<bool> enabled;
        // The type is changed last because type 1 disables all five items, and the other changes
        // need theirs enabled.
        RunWith([&](DialogSession& dialog) {
            Require(dialog.Change(CompressTextures, 1)); // from "Use original textures"
            if (!testCase.compress)
                Require(dialog.Change(OriginalTextures, 1));
            if (!testCase.textures)
                Require(dialog.Change(ExportTextures, 0));
            Require(dialog.Change(MaterialsTypePopUp, testCase.type));
            // Relies on the items from ExportTextures to QualityEdit having consecutive numbers,
            // in the order of the expected lists.
            for (short item = ExportTextures; item <= QualityEdit; ++item)
                enabled.push_back(dialog.Item(item)->enabled);
        });
        EXPECT_EQ(enabled, testCase.enabled);
    }
}

TEST_F(SettingsDialogTest, TheSliderAndTheQualityEditFollowEachOther) {
    // The quality items are enabled only when textures are compressed, so the user could not
    // change them otherwise.
    settings.originalTextures = false;
    std::vector<double> followed;
    EXPECT_TRUE(RunWith([&](DialogSession& dialog) {
        Require(dialog.Change(QualitySlider, 40));
        followed.push_back(dialog.Item(QualityEdit)->value);
        Require(dialog.Change(QualityEdit, 70));
        followed.push_back(dialog.Item(QualitySlider)->value);
    }));
    EXPECT_EQ(followed, (std::vector<double>{40, 70}));
    EXPECT_EQ(settings.textureQuality, 70);
}

TEST_F(SettingsDialogTest, TheCurrentCameraIsDisabledOutsideAPerspectiveAndKeepsItsValue) {
    for (const bool perspective : {false, true}) {
        Host().GetScene().cameras.isPerspective = perspective;
        settings.exportCurrentCamera = true;
        // Starts as the opposite of the expected state, so the test fails if the action never
        // runs.
        bool enabled = !perspective;
        EXPECT_TRUE(
            RunWith([&](DialogSession& dialog) { enabled = dialog.Item(ExportCurrentCamera)->enabled; }));
        EXPECT_EQ(enabled, perspective);
        // A disabled item must not clear the setting, or one export outside a perspective would
        // lose the user's choice.
        EXPECT_TRUE(settings.exportCurrentCamera);
    }
}

TEST_F(SettingsDialogTest, DefaultsThenCancelStoresNothingAndDefaultsThenOkStoresTheDefaults) {
    settings.materialsType = 3;
    settings.exportLights = true;
    settings.textureQuality = 40;
    // Stores values that differ from the defaults, so a store made by Defaults before Cancel would
    // be seen in the reload below.
    ASSERT_TRUE(settings.Save());
    const ExportSettings before = settings;
    EXPECT_FALSE(RunWith([](DialogSession& dialog) {
        Require(dialog.Click(Defaults));
        Require(dialog.Click(Cancel));
    }));
    EXPECT_EQ(settings.materialsType, 3);
    EXPECT_TRUE(settings.exportLights);
    ExportSettings stored(0, IO::Name());
    EXPECT_EQ(stored.materialsType, before.materialsType);
    EXPECT_EQ(stored.textureQuality, 40);

    // This time RunWith adds the OK, and the record takes the defaults: type 2, no lights, quality
    // 90.
    EXPECT_TRUE(RunWith([](DialogSession& dialog) { Require(dialog.Click(Defaults)); }));
    EXPECT_EQ(settings.materialsType, 2);
    EXPECT_FALSE(settings.exportLights);
    EXPECT_EQ(settings.textureQuality, 90);
}

TEST_F(SettingsDialogTest, ARefusedStoreMakesRunFalseAfterOk) {
    // One refused preference is enough for Run to return false, so a caller cannot take false to
    // mean that the record is unchanged.
    Host().Faults().Fail("preferences.writeBool", KH_ERR_GENERAL, "Export Lights");
    EXPECT_FALSE(RunWith([](DialogSession& dialog) { Require(dialog.Click(ExportLights)); }));
    EXPECT_TRUE(settings.exportLights); // the record holds what the user confirmed
}

TEST_F(SettingsDialogTest, TheVersionLineShowsTheVersionInQuotes) {
    std::string line;
    RunWith([&](DialogSession& dialog) { line = dialog.Item(VersionLine)->text; });
    EXPECT_EQ(line, "'Kubro Export Add-on v.2.62'");
}

} // namespace
