/*
 * Checks how export settings pass to and from the host's preferences: the defaults, the values
 * accepted on loading, the stored form of the scale, and the order and failure of writes. A test
 * puts raw values under a key and constructs `ExportSettings`, which loads them, or sets fields,
 * calls `Save` and reads the raw values back. One table of fields drives both the loading and the
 * saving test, so a new stored field has to be added there in its place in the writing order.
 * Loops call `SetUp` again wherever a round must start from empty preferences.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "HostFixture.h"
#include "host/ExportSettings.h"
#include "host/SettingRanges.h"
#include "resources/AddOnResources.h"
#include "resources/ResourceIds.h"

namespace {

using testsupport::HostFixture;

class ExportSettingsTest : public HostFixture {
protected:
    // Writes directly to the preferences, past the checks of `ExportSettings`, so a test can plant
    // values that the settings dialog could never produce.
    void Store(const char* name, nlohmann::json value) {
        Host().Preferences().Write(0, "Kubro", name, value);
    }
    // Gives the raw stored value, or an empty optional when the key was never written. That is how
    // a refused write is told from a stored default.
    std::optional<nlohmann::json> Stored(const char* name) {
        return Host().Preferences().Read(0, "Kubro", name);
    }
};

TEST_F(ExportSettingsTest, EmptyPreferencesGiveTheDefaults) {
    const ExportSettings settings(0, IO::Name());
    EXPECT_EQ(settings.formatCode, 20500);
    EXPECT_EQ(settings.materialsType, 2);
    EXPECT_TRUE(settings.exportTextures);
    EXPECT_TRUE(settings.originalTextures);
    EXPECT_EQ(settings.textureQuality, 90);
    EXPECT_FALSE(settings.exportLights);
    EXPECT_FALSE(settings.exportCameras);
    EXPECT_FALSE(settings.exportCurrentCamera);
    EXPECT_EQ(settings.exportUnit, 2);
    EXPECT_EQ(settings.exportScale, 100.0);
    EXPECT_FALSE(settings.useOffsetCoords);
}

// A stored value that the settings dialog cannot set loads as the default, with a note that names
// it; the materials type alone is clamped. Everything the dialog can set loads as it was stored.
TEST_F(ExportSettingsTest, ValuesTheDialogCannotSetLoadAsTheDefault) {
    // `loaded` is a double so that one column can serve the integer settings as well as the scale.
    // `reported` says whether a note about the value is expected in the debug output.
    struct Case {
        const char* key;
        Int64 stored;
        double loaded;
        bool reported;
    };
    // The limits of 32 bits are the extremes a stored integer can have. They are tried to show
    // that range checks and conversions hold there too.
    constexpr Int64 Lowest = INT32_MIN;
    constexpr Int64 Highest = INT32_MAX;
    const Case cases[] = {
        {"Export Materials Type", 0, 1, false},
        {"Export Materials Type", -5, 1, false},
        {"Export Materials Type", 7, 3, false},
        {"Export Materials Type", 3, 3, false},
        {"Texture Quality", 10, 10, false},
        {"Texture Quality", 100, 100, false},
        {"Texture Quality", 9, 90, true},
        {"Texture Quality", 101, 90, true},
        {"Texture Quality", 500, 90, true},
        {"Texture Quality", Highest, 90, true}, // once overflowed the JPEG quality
        {"Texture Quality", Lowest, 90, true},
        {"Export Unit", 1, 1, false},
        {"Export Unit", 6, 6, false},
        {"Export Unit", 0, 2, true},
        {"Export Unit", 7, 2, true},
        {"Export Unit", 9, 2, true},
        {"Export Unit", Highest, 2, true},
        {"Export Unit", Lowest, 2, true},
        {"Export Scale", 100, 0.0001, false},            // the dialog's smallest scale
        {"Export Scale", Highest, 2147.483647, false},   // the largest in millionths
        {"Export Scale", -2147483, 2147.483, false},     // the smallest in negated thousandths
        {"Export Scale", -1000000000, 1000000.0, false}, // the dialog's largest scale
        {"Export Scale", 99, 100.0, true},
        {"Export Scale", 0, 100.0, true}, // once every point at the origin
        {"Export Scale", -1000000001, 100.0, true},
        {"Export Scale", Lowest, 100.0, true}, // 2147483.648
    };
    // A positive stored scale counts millionths and a negative one counts negated thousandths. So
    // 100 loads as 0.0001 and -2147483 as 2147.483, while 99 would be 0.000099, below the smallest
    // scale, and gives the default 100.
    for (const Case& c : cases) {
        SetUp();
        Store(c.key, c.stored);
        const ExportSettings settings(0, IO::Name());
        // All four settings are gathered by key so that each case can pick its own; the integers
        // convert to double without loss.
        const std::map<std::string, double> loaded = {
            {"Export Materials Type", settings.materialsType},
            {"Texture Quality", settings.textureQuality},
            {"Export Unit", settings.exportUnit},
            {"Export Scale", settings.exportScale},
        };
        EXPECT_DOUBLE_EQ(loaded.at(c.key), c.loaded) << c.key << " " << c.stored;
        const std::string& debug = Host().Environment().debugOutput;
        // The note is matched with the key in quotes, the number and a closing space, as in
        // "Texture Quality" 9 with a space after it. The space keeps a stored 10 from matching a
        // note about 100.
        const std::string note = "\"" + std::string(c.key) + "\" " + std::to_string(c.stored) + " ";
        EXPECT_EQ(debug.find(note) != std::string::npos, c.reported)
            << c.key << " " << c.stored << ": " << debug;
    }
}

// The ranges that loading accepts are those of the dialog's items.
TEST_F(ExportSettingsTest, TheAcceptedRangesAreTheDialogs) {
    // Loading and the dialog state their limits separately, the one as constants and the other as
    // resource values. Widening only one of them would make the dialog accept a value that is
    // replaced by the default on the next load, or the reverse; this test fails in both cases.
    const RS::DialogDefinition dialog = *Resources::Module().Dialog(Resources::SettingsDialogId);
    const auto item = [&dialog](int number) { return dialog.items.at(static_cast<std::size_t>(number - 1)); };
    EXPECT_EQ(item(10).minimum, SettingRange::MinTextureQuality);
    EXPECT_EQ(item(10).maximum, SettingRange::MaxTextureQuality);
    // Item 11 holds its limits as text, unlike item 10, so they are parsed before they are
    // compared. The scale limits of item 18 are text as well.
    EXPECT_EQ(std::stoi(item(11).rangeMinimum), SettingRange::MinTextureQuality);
    EXPECT_EQ(std::stoi(item(11).rangeMaximum), SettingRange::MaxTextureQuality);
    EXPECT_EQ(std::stod(item(18).rangeMinimum), SettingRange::MinScale);
    EXPECT_EQ(std::stod(item(18).rangeMaximum), SettingRange::MaxScale);
    // Units are numbered without gaps, so the number of entries is last minus first plus one:
    // units 1 to 6 need 6 entries.
    EXPECT_EQ(item(19).entries.size(),
              static_cast<std::size_t>(SettingRange::LastUnit - SettingRange::FirstUnit + 1));
}

TEST_F(ExportSettingsTest, ValuesOfAnotherTypeGiveTheDefault) {
    // A number under a boolean key is not read as false: the stored 0 is ignored and the default
    // true stays. Likewise the text "high" leaves the quality at 90.
    Store("Export Textures", 0);
    Store("Texture Quality", "high");
    const ExportSettings settings(0, IO::Name());
    EXPECT_TRUE(settings.exportTextures);
    EXPECT_EQ(settings.textureQuality, 90);
}

TEST_F(ExportSettingsTest, ScaleIsStoredInMillionths) {
    struct Case {
        int stored;
        double loaded;
    };
    for (const Case c : {Case{100, 0.0001}, Case{100000000, 100.0}, Case{2147483647, 2147.483647}}) {
        // The host is not restarted here, so each round simply writes over the same key.
        Store("Export Scale", c.stored);
        EXPECT_DOUBLE_EQ(ExportSettings(0, IO::Name()).exportScale, c.loaded) << c.stored;
    }
}

TEST_F(ExportSettingsTest, SavedScalesLoadBack) {
    struct Case {
        double saved;
        // Empty where the scale does not fit the millionths form. Such a case checks only the
        // value that loads back, not the number stored for it.
        std::optional<int> stored;
        double loaded;
    };
    // The digits beyond the sixth decimal are cut off, not rounded: 3.280839895 times a million is
    // 3280839.895 and is stored as 3280839. The loaded value can therefore be slightly smaller
    // than the one saved.
    const Case cases[] = {
        {100.0, 100000000, 100.0},
        {39.37007874015748, 39370078, 39.370078}, // inches
        {3.280839895013123, 3280839, 3.280839},   // feet
        {2147.483647, 2147483647, 2147.483647},   // the largest millionths form
        {1000000.0, std::nullopt, 1000000.0},     // too large for millionths
        {5000.25, std::nullopt, 5000.25},
    };
    for (const Case& c : cases) {
        ExportSettings settings(0, IO::Name());
        settings.exportScale = c.saved;
        ASSERT_TRUE(settings.Save());
        if (c.stored) {
            EXPECT_EQ(Stored("Export Scale")->get<int>(), *c.stored) << c.saved;
        }
        // The comparison is with the value after this cut, so the small tolerance covers only
        // floating-point error and not the lost digits.
        EXPECT_NEAR(ExportSettings(0, IO::Name()).exportScale, c.loaded, 1e-9) << c.saved;
    }
}

// Every stored field with its key in the order of writing, and a value that is not its default.
struct StoredField {
    const char* key;
    // Chooses which host call a test makes fail for this field, since booleans and integers are
    // written by different calls.
    bool isBool;
    nlohmann::json stored;
    // Returns the field in its stored form, so it can be compared directly with `stored`. For the
    // scale this means converting 2.5 to 2500000 first.
    std::function<nlohmann::json(const ExportSettings&)> get;
    std::function<void(ExportSettings&)> set;
};

// The table is built once and each call returns the same vector. Callers may therefore compare the
// addresses of entries from separate calls to see whether they are the same field.
const std::vector<StoredField>& StoredFields() {
    static const std::vector<StoredField> fields = {
        {"Export Materials Type", false, 3, [](const auto& s) { return s.materialsType; },
         [](auto& s) { s.materialsType = 3; }},
        {"Export Textures", true, false, [](const auto& s) { return s.exportTextures; },
         [](auto& s) { s.exportTextures = false; }},
        {"Export Original Textures", true, false, [](const auto& s) { return s.originalTextures; },
         [](auto& s) { s.originalTextures = false; }},
        {"Texture Quality", false, 40, [](const auto& s) { return s.textureQuality; },
         [](auto& s) { s.textureQuality = 40; }},
        {"Export Lights", true, true, [](const auto& s) { return s.exportLights; },
         [](auto& s) { s.exportLights = true; }},
        {"Export Cameras", true, true, [](const auto& s) { return s.exportCameras; },
         [](auto& s) { s.exportCameras = true; }},
        {"Export Current 3D Camera", true, true, [](const auto& s) { return s.exportCurrentCamera; },
         [](auto& s) { s.exportCurrentCamera = true; }},
        {"Export Unit", false, 5, [](const auto& s) { return s.exportUnit; },
         [](auto& s) { s.exportUnit = 5; }},
        {"Export Scale", false, 2500000,
         [](const auto& s) { return ExportSettings::StoredScale(s.exportScale); },
         [](auto& s) { s.exportScale = 2.5; }},
        {"Use AC offset coords", true, true, [](const auto& s) { return s.useOffsetCoords; },
         [](auto& s) { s.useOffsetCoords = true; }},
    };
    return fields;
}

TEST_F(ExportSettingsTest, EachKeyLoadsIntoItsOwnField) {
    // Loaded before anything is stored, to give the value that each untouched field must still
    // have.
    const ExportSettings defaults(0, IO::Name());
    for (const StoredField& field : StoredFields()) {
        SetUp();
        Store(field.key, field.stored);
        const ExportSettings settings(0, IO::Name());
        // Each field is read after a single key was stored, so a key that loads into the wrong
        // field shows up twice: its own field keeps the default and another one changes.
        for (const StoredField& other : StoredFields())
            EXPECT_EQ(other.get(settings), &other == &field ? field.stored : other.get(defaults))
                << field.key << " stored, " << other.key << " read";
    }
}

TEST_F(ExportSettingsTest, SaveWritesEachFieldUnderItsKeyInOrderAndStopsAtARefusedWrite) {
    const auto& fields = StoredFields();
    // The count runs one past the last field. In that final round no write is refused, and `Save`
    // must succeed and leave every key stored.
    for (std::size_t refused = 0; refused <= fields.size(); ++refused) {
        SetUp();
        if (refused < fields.size())
            Host().Faults().Fail(fields[refused].isBool ? "preferences.writeBool" : "preferences.writeInt",
                                 KH_ERR_GENERAL, fields[refused].key);
        ExportSettings settings(0, IO::Name());
        for (const StoredField& field : fields)
            field.set(settings);
        EXPECT_EQ(settings.Save(), refused == fields.size()) << refused;
        // Writes before the refused one stay and nothing after it is attempted. With `refused` at
        // 3, the materials type and the two texture switches are stored, while "Texture Quality"
        // and all keys after it are absent.
        for (std::size_t position = 0; position < fields.size(); ++position)
            EXPECT_EQ(Stored(fields[position].key),
                      position < refused ? std::optional(fields[position].stored) : std::nullopt)
                << fields[position].key << " with the write of " << refused << " refused";
    }
}

TEST_F(ExportSettingsTest, RunFieldsNeverReachThePreferences) {
    ExportSettings settings(1, IO::Name("Tower.pln"));
    settings.formatCode = 1;
    ASSERT_TRUE(settings.Save());
    // Finding a stored unit proves that `Save` did write to this place, so the missing names below
    // are not just the result of an empty store.
    const auto stored = Host().Preferences().Read(0, "Kubro", "Export Unit");
    ASSERT_TRUE(stored);
    for (const char* name : {"formatCode", "directMode", "projectName"})
        EXPECT_FALSE(Host().Preferences().Read(0, "Kubro", name)) << name;
}

} // namespace
