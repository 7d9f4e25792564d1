// The export settings dialog against the host's dialog library: the unit table and its warnings,
// the enabling rules, "Defaults", the copy back of what the host reports as modified, the store.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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

// Turns the dialog's refusal text into a test failure; an empty text means the action was
// accepted. ASSERT_EQ returns from this helper alone, so the caller's remaining actions still run
// after a refusal.
void Require(const std::string& refusal) {
    ASSERT_EQ(refusal, "");
}

// The ten stored fields, one by one.
void ExpectSameSettings(const ExportSettings& actual, const ExportSettings& expected) {
    // Separate checks let a failure name the field. A new stored field has to be added here, or
    // the tests that compare whole records will not notice it. The scale is compared exactly,
    // without a tolerance.
    EXPECT_EQ(actual.materialsType, expected.materialsType);
    EXPECT_EQ(actual.exportTextures, expected.exportTextures);
    EXPECT_EQ(actual.originalTextures, expected.originalTextures);
    EXPECT_EQ(actual.textureQuality, expected.textureQuality);
    EXPECT_EQ(actual.exportLights, expected.exportLights);
    EXPECT_EQ(actual.exportCameras, expected.exportCameras);
    EXPECT_EQ(actual.exportCurrentCamera, expected.exportCurrentCamera);
    EXPECT_EQ(actual.exportUnit, expected.exportUnit);
    EXPECT_EQ(actual.exportScale, expected.exportScale);
    EXPECT_EQ(actual.useOffsetCoords, expected.useOffsetCoords);
}

// '1' for each enabled item, '0' for each disabled one.
std::string EnabledStates(const DialogSession& dialog, const std::vector<short>& items) {
    // One character per item in the order given, so "111000" means that the first three are
    // enabled.
    std::string enabled;
    for (const short item : items)
        enabled += dialog.Item(item)->enabled ? '1' : '0';
    return enabled;
}

// Tests change `settings`, then call RunWith() with the user's actions and look at the record, the
// store or the alerts. Attend() connects the scripted user to the current host, and FreshHost()
// gives a table-driven test an untouched start for each row.
class SettingsDialogTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Attend();
    }

    // A host with no stored settings, and a record loaded from it.
    void FreshHost() {
        // The order matters: the answerers are set on Host(), so they are connected after
        // StartHost(), and the record is loaded last so that it holds the defaults of a host
        // without stored settings.
        StartHost({});
        Attend();
        settings = ExportSettings(0, IO::Name());
    }

    // The user answers the dialog; each alert notes the scale that the dialog shows behind it.
    void Attend() {
        Host().Dialogs().SetAnswerer(&user);
        scalesAtAlerts.clear();
        Host().Environment().answerAlert = [this](const simhost::AlertRecord&) {
            // -1.0 marks an alert raised while no dialog is being answered, so it cannot be
            // mistaken for a scale.
            scalesAtAlerts.push_back(answered != nullptr ? answered->Item(Scale)->value : -1.0);
            return 1;
        };
    }

    // Runs the dialog on `settings` with the user's actions; OK is clicked after them when the
    // dialog is still open.
    bool RunWith(const std::function<void(DialogSession&)>& actions) {
        // Captures `actions` by reference, which is enough because the dialog runs to its end
        // within this call.
        user.act = [&](DialogSession& dialog) {
            answered = &dialog;
            actions(dialog);
            // A test that clicks Cancel has already closed the dialog and gets false back; the
            // others are confirmed with OK here.
            if (dialog.IsOpen())
                Require(dialog.Click(Ok));
        };
        ExportSettingsDialog dialog(&settings);
        const bool confirmed = dialog.Run();
        // The session is not to be used once Run() has returned; a later alert then records -1.0.
        answered = nullptr;
        return confirmed;
    }

    size_t Warnings() const {
        // Counts alerts that match both the text and the title, each comparison adding 0 or 1;
        // other alerts are ignored. The const_cast lets this const method call Host().
        size_t count = 0;
        for (const auto& alert : const_cast<SettingsDialogTest*>(this)->Host().Environment().alerts)
            count += alert.largeText == "This unit is not recommended. Use a smaller unit such as cm, mm" &&
                     alert.title == "Kubro Exporter";
        return count;
    }

    testsupport::DialogUser user;
    ExportSettings settings{0, IO::Name()};
    // Set by RunWith() and read by the alert answerer of Attend().
    const DialogSession* answered = nullptr; // the dialog that the user answers, while it is open
    std::vector<double> scalesAtAlerts;
};

TEST(UnitTableTest, ScalesAreTheExactRealsAndTheThresholdIsTheFloatNearestTo99999) {
    EXPECT_EQ(UnitScale(1)->scale, 1.0);
    EXPECT_EQ(UnitScale(2)->scale, 100.0);
    EXPECT_EQ(UnitScale(3)->scale, 1000.0);
    // Inches and feet per metre, 1 / 0.0254 and 1 / 0.3048, to the precision of a double.
    EXPECT_EQ(UnitScale(4)->scale, 39.37007874015748);
    EXPECT_EQ(UnitScale(5)->scale, 3.280839895013123);
    // Guards the last digits: a constant rounded differently would show up in the exported scale.
    EXPECT_NE(UnitScale(5)->scale, 3.2808398950131235);
    // Unit 6 is Custom and has no scale of its own; 0 lies before the first unit.
    EXPECT_FALSE(UnitScale(6).has_value());
    EXPECT_FALSE(UnitScale(0).has_value());
    // The float lies slightly below the real 9.9999, so a typed 9.9999 does not fall under it.
    EXPECT_EQ(UnitWarningThreshold, 9.99989986419677734375);
}

TEST_F(SettingsDialogTest, ChoosingAUnitSetsItsScaleAndWarnsForMetresAndFeet) {
    // The warning comes first: behind it the dialog still shows the centimetres' scale.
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
            // Read inside the actions because the dialog is gone once RunWith() returns.
            scaleEnabled = dialog.Item(Scale)->enabled;
        }));
        EXPECT_EQ(settings.exportUnit, testCase.unit);
        EXPECT_EQ(settings.exportScale, testCase.scale);
        EXPECT_EQ(Warnings(), testCase.warnings);
        // Parentheses make `warnings` copies of 100.0: one for metres, none for inches. Braces
        // would make a list of two numbers.
        EXPECT_EQ(scalesAtAlerts, std::vector<double>(testCase.warnings, 100.0));
        EXPECT_EQ(scaleEnabled, testCase.unit == 6);
    }
}

TEST_F(SettingsDialogTest, ATypedScaleBelowTheThresholdWarnsAndIsKept) {
    // On both sides of the threshold of about 9.99989986: 9.9998 is below it, 9.9999 just above it
    // although it looks like the limit itself.
    for (const double scale : {9.9998, 9.9999, 10.0}) {
        SCOPED_TRACE(scale);
        FreshHost();
        EXPECT_TRUE(RunWith([&](DialogSession& dialog) {
            // Custom comes first because the scale item is enabled for that unit alone.
            Require(dialog.Change(Unit, 6));
            Require(dialog.Change(Scale, scale));
        }));
        EXPECT_EQ(Warnings(), scale == 9.9998 ? 1u : 0u);
        EXPECT_EQ(settings.exportScale, scale);
    }
}

TEST_F(SettingsDialogTest, AScaleThatNeitherTheUnitNorTheScaleItemChangedIsKept) {
    // A pair that the dialog itself would not produce: centimetres have the scale 100.0 in the
    // table.
    settings.exportUnit = 2;
    settings.exportScale = 50.0;
    double shown = 0.0;
    EXPECT_TRUE(RunWith([&](DialogSession& dialog) { shown = dialog.Item(Scale)->value; }));
    // The dialog shows the table's scale for the unit, while the record and the store keep 50.0
    // because no item was modified.
    EXPECT_EQ(shown, 100.0);
    EXPECT_EQ(settings.exportScale, 50.0);
    EXPECT_EQ(ExportSettings(0, IO::Name()).exportScale, 50.0); // stored as it was
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SettingsDialogTest, ACustomUnitOpensWithItsScaleEnabledAndMetresOpenWithoutWarning) {
    // The same stored 2.5 is shown for Custom but replaced on screen by 1.0 for metres, whose
    // scale comes from the table.
    for (const Int32 unit : {6, 1}) {
        settings.exportUnit = unit;
        settings.exportScale = 2.5;
        const DialogSession* seen = nullptr;
        double shown = 0.0;
        bool enabled = false;
        RunWith([&](DialogSession& dialog) {
            seen = &dialog;
            shown = dialog.Item(Scale)->value;
            enabled = dialog.Item(Scale)->enabled;
        });
        // Proves that the actions ran; for metres the initial `enabled` already equals the
        // expected false. The pointer is compared and not followed, since the dialog has closed.
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(shown, unit == 6 ? 2.5 : 1.0);
        EXPECT_EQ(enabled, unit == 6);
    }
    // Metres warn when they are chosen, not when a dialog opens with them or is confirmed
    // unchanged.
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
        RunWith([&](DialogSession& dialog) {
            // Compression is chosen first in each row, so a row without it really changes back to
            // the original textures and does not merely keep the default.
            Require(dialog.Change(CompressTextures, 1)); // from "Use original textures"
            if (!testCase.compress)
                Require(dialog.Change(OriginalTextures, 1));
            if (!testCase.textures)
                Require(dialog.Change(ExportTextures, 0));
            // The type comes last because type 1 disables the items changed above.
            Require(dialog.Change(MaterialsTypePopUp, testCase.type));
            // Relies on items 7 to 11 being numbered without a gap.
            for (short item = ExportTextures; item <= QualityEdit; ++item)
                enabled.push_back(dialog.Item(item)->enabled);
        });
        EXPECT_EQ(enabled, testCase.enabled);
    }
}

TEST_F(SettingsDialogTest, EachChangeReappliesTheRulesThatDependOnIt) {
    // Enabled states ('1') of items 7, 8, 9, 10, 11 and 18, before and after one change; each change
    // starts where the outcome of its rules differs.
    const std::vector<short> watched = {ExportTextures, OriginalTextures, CompressTextures,
                                        QualitySlider,  QualityEdit,      Scale};
    const struct {
        const char* name;
        Int32 type;
        bool textures;
        bool original;
        Int32 unit;
        short item;
        double value;
        std::string before;
        std::string after;
    } cases[] = {
        {"Only Color to Cinema 4D", 1, true, false, 2, MaterialsTypePopUp, 3, "000000", "111110"},
        {"Cinema 4D to Only Color", 3, true, false, 2, MaterialsTypePopUp, 1, "111110", "000000"},
        {"textures off", 2, true, false, 2, ExportTextures, 0, "111110", "100000"},
        {"textures on", 2, false, false, 2, ExportTextures, 1, "100000", "111110"},
        {"original textures", 2, true, false, 2, OriginalTextures, 1, "111110", "111000"},
        {"compressed textures", 2, true, true, 2, CompressTextures, 1, "111000", "111110"},
        {"Custom unit", 2, true, true, 2, Unit, 6, "111000", "111001"},
        {"Custom to inches", 2, true, true, 6, Unit, 4, "111001", "111000"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FreshHost();
        // The start is set in the record and not by user actions, so `before` tests the rules
        // applied at opening and `after` those applied by one change. For "original textures" the
        // slider and the edit go from enabled to disabled: "111110" to "111000".
        settings.materialsType = testCase.type;
        settings.exportTextures = testCase.textures;
        settings.originalTextures = testCase.original;
        settings.exportUnit = testCase.unit;
        std::string before;
        std::string after;
        RunWith([&](DialogSession& dialog) {
            before = EnabledStates(dialog, watched);
            Require(dialog.Change(testCase.item, testCase.value));
            after = EnabledStates(dialog, watched);
        });
        EXPECT_EQ(before, testCase.before);
        EXPECT_EQ(after, testCase.after);
    }
}

TEST_F(SettingsDialogTest, TheSliderAndTheQualityEditFollowEachOther) {
    // Enables the slider and the quality edit, which are disabled with original textures.
    settings.originalTextures = false;
    std::vector<double> followed;
    EXPECT_TRUE(RunWith([&](DialogSession& dialog) {
        // Each direction is read from the item that was not touched: 40 arrives in the edit, then
        // 70 in the slider. The last value is the one stored.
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
        // Starts as the opposite of the expected value, so the check fails if the actions do not
        // run.
        bool enabled = !perspective;
        EXPECT_TRUE(
            RunWith([&](DialogSession& dialog) { enabled = dialog.Item(ExportCurrentCamera)->enabled; }));
        EXPECT_EQ(enabled, perspective);
        // A disabled item must not clear the field when OK is clicked; the loop confirms this in
        // both views.
        EXPECT_TRUE(settings.exportCurrentCamera);
    }
}

TEST_F(SettingsDialogTest, DefaultsSetsEveryItemAndItsEnabledStateAndTheViewAsItIsNow) {
    struct Item {
        short item;
        double value;
        bool enabled;
    };
    // Each start differs from the defaults in every item; the view changes while the dialog is open.
    const struct {
        const char* name;
        Int32 type;
        bool original;
        Int32 unit;
        bool perspectiveAtOpening;
        bool perspective;
    } starts[] = {
        {"Only Color, compressed, Custom, into a perspective", 1, false, 6, false, true},
        {"Cinema 4D, compressed, Meters, out of a perspective", 3, false, 1, true, false},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        FreshHost();
        // The view at opening is the opposite of the one at the click, so an enabled state
        // remembered from the opening would fail.
        Host().GetScene().cameras.isPerspective = start.perspectiveAtOpening;
        settings.materialsType = start.type;
        settings.exportTextures = start.type > 1;
        settings.originalTextures = start.original;
        settings.textureQuality = 40;
        settings.exportLights = settings.exportCameras = settings.exportCurrentCamera = true;
        settings.exportUnit = start.unit;
        settings.exportScale = 2.5;
        settings.useOffsetCoords = true;
        // Taken after all start values are set; the cancelled dialog has to leave the record equal
        // to it.
        const ExportSettings before = settings;
        const Item expected[] = {
            {MaterialsTypePopUp, 2, true},
            {ExportTextures, 1, true},
            {OriginalTextures, 1, true},
            {CompressTextures, 0, true},
            {QualitySlider, 90, false},
            {QualityEdit, 90, false},
            {ExportLights, 0, true},
            {ExportCameras, 0, true},
            {ExportCurrentCamera, 0, start.perspective},
            {Scale, 100.0, false},
            {Unit, 2, true},
            {UseOffsetCoords, 0, true},
        };
        std::vector<Item> seen;
        EXPECT_FALSE(RunWith([&](DialogSession& dialog) {
            // The view changes before Defaults is clicked, while the dialog is already open.
            Host().GetScene().cameras.isPerspective = start.perspective;
            Require(dialog.Click(Defaults));
            for (const Item& item : expected)
                seen.push_back({item.item, dialog.Item(item.item)->value, dialog.Item(item.item)->enabled});
            Require(dialog.Click(Cancel));
        }));
        // Stops here if the actions did not complete, so the loop does not pair a partial list
        // with the expected one.
        ASSERT_EQ(seen.size(), std::size(expected));
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(expected[i].item);
            EXPECT_EQ(seen[i].value, expected[i].value);
            EXPECT_EQ(seen[i].enabled, expected[i].enabled);
        }
        ExpectSameSettings(settings, before);
    }
}

TEST_F(SettingsDialogTest, DefaultsThenCancelStoresNothingAndDefaultsThenOkStoresTheDefaults) {
    settings.materialsType = 3;
    settings.exportLights = true;
    settings.textureQuality = 40;
    // Puts values other than the defaults into the store, so that a cancelled dialog which stored
    // its defaults would be noticed.
    ASSERT_TRUE(settings.Save());
    const ExportSettings before = settings;
    EXPECT_FALSE(RunWith([](DialogSession& dialog) {
        Require(dialog.Click(Defaults));
        Require(dialog.Click(Cancel));
    }));
    EXPECT_EQ(settings.materialsType, 3);
    EXPECT_TRUE(settings.exportLights);
    // A second record loaded from the host shows what is stored, independently of `settings`.
    ExportSettings stored(0, IO::Name());
    EXPECT_EQ(stored.materialsType, before.materialsType);
    EXPECT_EQ(stored.textureQuality, 40);

    // RunWith() clicks OK after Defaults, since the dialog is still open.
    EXPECT_TRUE(RunWith([](DialogSession& dialog) { Require(dialog.Click(Defaults)); }));
    EXPECT_EQ(settings.materialsType, 2);
    EXPECT_FALSE(settings.exportLights);
    EXPECT_EQ(settings.textureQuality, 90);
}

TEST_F(SettingsDialogTest, OkTakesBackEachChangedItemIntoItsFieldAndNothingElse) {
    using Edit = void (*)(ExportSettings&);
    // Used both as a start, to enable the quality items, and as the expected result of choosing
    // compression. The lambdas capture nothing, so they convert to the plain function pointer
    // Edit.
    const Edit compressed = [](ExportSettings& s) { s.originalTextures = false; };
    // `expect` describes the one intended difference from the start. Most rows change one field;
    // choosing millimetres changes the unit to 3 and the scale to 1000.0 together.
    const struct {
        const char* name;
        Edit start; // on the stored defaults; null: none
        short item;
        double value;
        Edit expect; // on the start
    } cases[] = {
        {"materials type", nullptr, MaterialsTypePopUp, 3, [](ExportSettings& s) { s.materialsType = 3; }},
        {"textures", nullptr, ExportTextures, 0, [](ExportSettings& s) { s.exportTextures = false; }},
        {"compress textures", nullptr, CompressTextures, 1, compressed},
        {"original textures", compressed, OriginalTextures, 1,
         [](ExportSettings& s) { s.originalTextures = true; }},
        {"slider", compressed, QualitySlider, 40, [](ExportSettings& s) { s.textureQuality = 40; }},
        {"quality edit", compressed, QualityEdit, 70, [](ExportSettings& s) { s.textureQuality = 70; }},
        {"lights", nullptr, ExportLights, 1, [](ExportSettings& s) { s.exportLights = true; }},
        {"floor plan cameras", nullptr, ExportCameras, 1, [](ExportSettings& s) { s.exportCameras = true; }},
        {"current camera", nullptr, ExportCurrentCamera, 1,
         [](ExportSettings& s) { s.exportCurrentCamera = true; }},
        {"virtual coordinates", nullptr, UseOffsetCoords, 1,
         [](ExportSettings& s) { s.useOffsetCoords = true; }},
        {"unit", nullptr, Unit, 3, [](ExportSettings& s) { s.exportUnit = 3, s.exportScale = 1000.0; }},
        {"scale", [](ExportSettings& s) { s.exportUnit = 6, s.exportScale = 2.5; }, Scale, 20.0,
         [](ExportSettings& s) { s.exportScale = 20.0; }},
        // Custom keeps the scale shown, which the unit's change takes back with it.
        {"centimetres at scale 50 made Custom", [](ExportSettings& s) { s.exportScale = 50.0; }, Unit, 6,
         [](ExportSettings& s) { s.exportUnit = 6, s.exportScale = 100.0; }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FreshHost();
        // Enables the current camera item, which one of the rows changes.
        Host().GetScene().cameras.isPerspective = true;
        if (testCase.start != nullptr)
            testCase.start(settings);
        // Copied after `start` has run, so each field that `expect` leaves alone must come back
        // unchanged.
        ExportSettings expected = settings;
        testCase.expect(expected);
        EXPECT_TRUE(
            RunWith([&](DialogSession& dialog) { Require(dialog.Change(testCase.item, testCase.value)); }));
        ExpectSameSettings(settings, expected);
        // A record loaded anew checks the store as well as the record in memory.
        ExpectSameSettings(ExportSettings(0, IO::Name()), expected);
    }
}

TEST_F(SettingsDialogTest, ARefusedStoreMakesRunFalseAfterOk) {
    // Makes the write of a single preference fail, the one for the item that the user clicks.
    Host().Faults().Fail("preferences.writeBool", KH_ERR_GENERAL, "Export Lights");
    // The lights are off by default, so one click turns them on; RunWith() then confirms with OK,
    // and the false result comes from the store and not from a cancel.
    EXPECT_FALSE(RunWith([](DialogSession& dialog) { Require(dialog.Click(ExportLights)); }));
    EXPECT_TRUE(settings.exportLights); // the record holds what the user confirmed
}

TEST_F(SettingsDialogTest, TheVersionLineShowsTheVersionInQuotes) {
    // Starts empty, so a dialog that did not open fails the comparison below.
    std::string line;
    RunWith([&](DialogSession& dialog) { line = dialog.Item(VersionLine)->text; });
    EXPECT_EQ(line, "'Kubro Export Add-on v.2.62'");
}

} // namespace
