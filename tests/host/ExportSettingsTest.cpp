#include <cmath>

#include "HostFixture.h"
#include "host/ExportSettings.h"

namespace {

using testsupport::HostFixture;

class ExportSettingsTest : public HostFixture {
protected:
    void Store(const char* name, nlohmann::json value) {
        Host().Preferences().Write(0, "Kubro", name, value);
    }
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

TEST_F(ExportSettingsTest, MaterialsTypeIsClampedAndTheRestTakenAsStored) {
    struct Case {
        int stored;
        int loaded;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{7, 3}, Case{3, 3}}) {
        Store("Export Materials Type", c.stored);
        EXPECT_EQ(ExportSettings(0, IO::Name()).materialsType, c.loaded) << c.stored;
    }
    Store("Texture Quality", 500);
    Store("Export Unit", 9);
    const ExportSettings settings(0, IO::Name());
    EXPECT_EQ(settings.textureQuality, 500);
    EXPECT_EQ(settings.exportUnit, 9);
}

TEST_F(ExportSettingsTest, ValuesOfAnotherTypeGiveTheDefault) {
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
        Store("Export Scale", c.stored);
        EXPECT_DOUBLE_EQ(ExportSettings(0, IO::Name()).exportScale, c.loaded) << c.stored;
    }
}

TEST_F(ExportSettingsTest, SavedScalesLoadBack) {
    struct Case {
        double saved;
        std::optional<int> stored;
        double loaded;
    };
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
        EXPECT_NEAR(ExportSettings(0, IO::Name()).exportScale, c.loaded, 1e-9) << c.saved;
    }
}

TEST_F(ExportSettingsTest, RefusedWriteStopsSaveThere) {
    Host().Faults().Fail("preferences.writeInt", KH_ERR_GENERAL, "Texture Quality");
    ExportSettings settings(0, IO::Name());
    settings.materialsType = 3;
    settings.exportTextures = false;
    settings.originalTextures = false;
    settings.textureQuality = 40;
    settings.exportLights = true;
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Stored("Export Materials Type"), nlohmann::json(3));
    EXPECT_EQ(Stored("Export Textures"), nlohmann::json(false));
    EXPECT_EQ(Stored("Export Original Textures"), nlohmann::json(false));
    EXPECT_FALSE(Stored("Texture Quality"));
    EXPECT_FALSE(Stored("Export Lights"));
    EXPECT_FALSE(Stored("Use AC offset coords"));
}

TEST_F(ExportSettingsTest, RunFieldsNeverReachThePreferences) {
    ExportSettings settings(1, IO::Name("Tower.pln"));
    settings.formatCode = 1;
    ASSERT_TRUE(settings.Save());
    const auto stored = Host().Preferences().Read(0, "Kubro", "Export Unit");
    ASSERT_TRUE(stored);
    for (const char* name : {"formatCode", "directMode", "projectName"})
        EXPECT_FALSE(Host().Preferences().Read(0, "Kubro", name)) << name;
}

} // namespace
