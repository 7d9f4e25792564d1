// The export settings dialog: its callback with the enabling rules, the unit table and "Defaults".
#include <cstdio>

#include "ACAPI/Cameras.h"
#include "RS/RS.h"
#include "host/AddOnVersion.h"
#include "host/ExportSettings.h"
#include "host/HostAdapter.h"
#include "host/MaterialsType.h"
#include "resources/MakerContact.h"
#include "resources/ResourceIds.h"
#include "ui/ExportSettingsDialog.h"
#include "ui/SettingsDialogItems.h"
#include "ui/UnitTable.h"

namespace {

using namespace SettingsItem;

// False also when the host cannot give the projection settings; the && then keeps the unfilled
// structure from being read.
bool IsPerspectiveView() {
    API_ProjectionSettings projection;
    return ACAPI_Get3DProjectionSettings(&projection) == NoError && projection.isPerspective;
}

// The comparison is strict: OnlyColorMaterials itself has no textures, only the pop-up values
// above it do.
bool MaterialsWithTextures(short dialog) {
    return DGGetItemValLong(dialog, MaterialsTypePopUp) > OnlyColorMaterials;
}

bool TexturesChosen(short dialog) {
    return MaterialsWithTextures(dialog) && DGGetItemValLong(dialog, ExportTextures) != 0;
}

// Needs a materials type with textures, texture export ticked and compression chosen. These tests
// read item values, not enabled states, so the rules give the same result in whatever order they
// run.
bool QualityChosen(short dialog) {
    return TexturesChosen(dialog) && DGGetItemValLong(dialog, CompressTextures) != 0;
}

struct EnablingRule {
    short item;
    bool (*enabled)(short dialog);
};

// In the order in which they are applied; each event applies a leading part of the list.
const EnablingRule enablingRules[] = {
    {QualityEdit, QualityChosen},
    {QualitySlider, QualityChosen},
    {OriginalTextures, TexturesChosen},
    {CompressTextures, TexturesChosen},
    {ExportTextures, MaterialsWithTextures},
};
// The three counts are lengths of the leading part of enablingRules, so adding or moving a rule
// means adjusting them. Five covers the whole table.
constexpr int AfterMaterialsType = 5;
// Four leaves out the last rule: ExportTextures depends on the materials type alone, so ticking it
// cannot change its own state.
constexpr int AfterExportTextures = 4;
// Two reaches just the quality items, the ones that depend on CompressTextures.
constexpr int AfterTextureChoice = 2;

// The count must not exceed the table's five entries; the loop does not check it.
void ApplyRules(short dialog, int count) {
    for (int i = 0; i < count; ++i)
        DGSetItemEnable(dialog, enablingRules[i].item, enablingRules[i].enabled(dialog));
}

// Adds the two items outside the table: the current camera needs a perspective view, and the scale
// can be typed for the custom unit alone.
void ApplyEveryRule(short dialog, bool perspective) {
    ApplyRules(dialog, AfterMaterialsType);
    DGSetItemEnable(dialog, ExportCurrentCamera, perspective);
    DGSetItemEnable(dialog, Scale, DGGetItemValLong(dialog, Unit) == CustomUnit);
}

void SetFlag(short dialog, short item, bool flag) {
    DGSetItemValLong(dialog, item, flag ? 1 : 0);
}

void Open(short dialog, const ExportSettings& settings, bool perspective) {
    DGEnableMessage(dialog, 0, 0, false);
    char versionLine[64];
    std::snprintf(versionLine, sizeof versionLine, "'Kubro Export Add-on v.%s'", AddOnVersionText);
    DGSetItemText(dialog, VersionLine, GS::UniString(versionLine));
    DGSetItemValLong(dialog, MaterialsTypePopUp, settings.materialsType);
    SetFlag(dialog, ExportTextures, settings.exportTextures);
    SetFlag(dialog, OriginalTextures, settings.originalTextures);
    // One setting drives both items, so they always open as opposites.
    SetFlag(dialog, CompressTextures, !settings.originalTextures);
    DGSetItemValLong(dialog, QualitySlider, settings.textureQuality);
    DGSetItemValLong(dialog, QualityEdit, settings.textureQuality);
    SetFlag(dialog, ExportLights, settings.exportLights);
    SetFlag(dialog, ExportCameras, settings.exportCameras);
    SetFlag(dialog, ExportCurrentCamera, settings.exportCurrentCamera);
    SetFlag(dialog, UseOffsetCoords, settings.useOffsetCoords);
    DGSetItemValLong(dialog, Unit, settings.exportUnit);
    // Must come after the values above, because the rules read them back from the items.
    ApplyEveryRule(dialog, perspective);
    // No warning at opening, whatever the stored unit.
    const Int32 unit = DGGetItemValLong(dialog, Unit);
    // The stored scale is shown for the custom unit alone; for units 1 to 5 the table's scale
    // takes its place.
    if (unit == CustomUnit)
        DGSetItemValDouble(dialog, Scale, settings.exportScale);
    else if (const std::optional<UnitChoice> choice = UnitScale(unit))
        DGSetItemValDouble(dialog, Scale, choice->scale);
}

// For the custom unit UnitScale gives nothing, so the field is opened for typing and keeps the
// scale of the unit chosen before as a starting value.
void ChooseUnit(short dialog) {
    const Int32 unit = DGGetItemValLong(dialog, Unit);
    DGSetItemEnable(dialog, Scale, unit == CustomUnit);
    if (const std::optional<UnitChoice> choice = UnitScale(unit)) {
        if (choice->warns)
            WarnUnitNotRecommended();
        DGSetItemValDouble(dialog, Scale, choice->scale);
    }
}

void Change(short dialog, short item) {
    switch (item) {
    case MaterialsTypePopUp:
        ApplyRules(dialog, AfterMaterialsType);
        break;
    case ExportTextures:
        ApplyRules(dialog, AfterExportTextures);
        break;
    case OriginalTextures:
    case CompressTextures:
        ApplyRules(dialog, AfterTextureChoice);
        break;
    // Slider and edit field mirror each other: whichever changed is copied to the other.
    case QualitySlider:
        DGSetItemValLong(dialog, QualityEdit, DGGetItemValLong(dialog, QualitySlider));
        break;
    case QualityEdit:
        DGSetItemValLong(dialog, QualitySlider, DGGetItemValLong(dialog, QualityEdit));
        break;
    case Scale:
        // The typed scale stays as it is; the user is only warned. A scale of 5 warns, 10 does
        // not.
        if (DGGetItemValDouble(dialog, Scale) < UnitWarningThreshold)
            WarnUnitNotRecommended();
        break;
    case Unit:
        ChooseUnit(dialog);
        break;
    default:
        break;
    }
}

// Changes the dialog's items alone; the settings object stays as it was until the dialog closes
// with OK.
void ResetToDefaults(short dialog, bool perspective) {
    DGSetItemValLong(dialog, MaterialsTypePopUp, InternalEngineMaterials);
    DGSetItemValLong(dialog, ExportTextures, 1);
    DGSetItemValLong(dialog, OriginalTextures, 1);
    DGSetItemValLong(dialog, CompressTextures, 0);
    DGSetItemValLong(dialog, QualitySlider, 90);
    DGSetItemValLong(dialog, QualityEdit, 90);
    DGSetItemValLong(dialog, ExportLights, 0);
    DGSetItemValLong(dialog, ExportCameras, 0);
    DGSetItemValLong(dialog, ExportCurrentCamera, 0);
    DGSetItemValDouble(dialog, Scale, 100.0);
    DGSetItemValLong(dialog, Unit, 2);
    DGSetItemValLong(dialog, UseOffsetCoords, 0);
    // Comes after the values are set, since the rules read them. With unit 2 the scale is fixed,
    // so its field is disabled directly.
    ApplyRules(dialog, AfterMaterialsType);
    DGSetItemEnable(dialog, ExportCurrentCamera, perspective);
    DGSetItemEnable(dialog, Scale, false);
}

// The result goes back to the host: 0 keeps the dialog open, the item number of OK or Cancel ends
// it.
short Click(short dialog, short item, bool perspective) {
    if (item == Defaults) {
        ResetToDefaults(dialog, perspective);
        return 0;
    }
    if (item == Ok || item == Cancel)
        return item;
    // A range test, so item 24, which has no constant, opens the site too.
    if (item >= Icon && item <= MakerLine)
        OpenUrl(GS::UniString(Resources::MakerSite().c_str()));
    return 0;
}

bool Modified(short dialog, short item) {
    return DGModified(dialog, item);
}

bool Flag(short dialog, short item) {
    return DGGetItemValLong(dialog, item) != 0;
}

// Only what the host reports as modified is taken back.
void TakeBack(short dialog, ExportSettings& settings) {
    if (Modified(dialog, MaterialsTypePopUp))
        settings.materialsType = DGGetItemValLong(dialog, MaterialsTypePopUp);
    if (Modified(dialog, ExportTextures))
        settings.exportTextures = Flag(dialog, ExportTextures);
    // Both items stand for one setting, so a change to either one reads OriginalTextures.
    if (Modified(dialog, OriginalTextures) || Modified(dialog, CompressTextures))
        settings.originalTextures = Flag(dialog, OriginalTextures);
    // The edit field is read even when the slider was moved, as the callback keeps the two equal.
    if (Modified(dialog, QualitySlider) || Modified(dialog, QualityEdit))
        settings.textureQuality = DGGetItemValLong(dialog, QualityEdit);
    if (Modified(dialog, ExportLights))
        settings.exportLights = Flag(dialog, ExportLights);
    if (Modified(dialog, ExportCameras))
        settings.exportCameras = Flag(dialog, ExportCameras);
    if (Modified(dialog, ExportCurrentCamera))
        settings.exportCurrentCamera = Flag(dialog, ExportCurrentCamera);
    if (Modified(dialog, Unit))
        settings.exportUnit = DGGetItemValLong(dialog, Unit);
    // Choosing a unit makes ChooseUnit rewrite the scale, so a modified unit takes the scale along
    // as well.
    if (Modified(dialog, Scale) || Modified(dialog, Unit))
        settings.exportScale = DGGetItemValDouble(dialog, Scale);
    if (Modified(dialog, UseOffsetCoords))
        settings.useOffsetCoords = Flag(dialog, UseOffsetCoords);
}

} // namespace

// The callback has already written the items into the settings when the modal call returns, so
// Save stores the new values. The result is false after a cancel and also when saving fails; the
// confirmed member tells the two apart.
bool ExportSettingsDialog::Run() {
    DGResetDialogRectangles();
    const short closedWith =
        DGModalDialog(RS::OwnModule(), Resources::SettingsDialogId, RS::OwnModule(),
                      ExportSettingsDialogCallback, reinterpret_cast<DGUserData>(settings));
    confirmed = closedWith == Ok;
    return confirmed && settings->Save();
}

// The user data must point to a live ExportSettings for as long as the dialog runs, since it is
// dereferenced on every message. The projection is queried anew each time too.
short ExportSettingsDialogCallback(short message, short dialogId, short item, DGUserData userData,
                                   DGMessageData) {
    auto& settings = *reinterpret_cast<ExportSettings*>(userData);
    const bool perspective = IsPerspectiveView();
    switch (message) {
    case DG_MSG_INIT:
        Open(dialogId, settings, perspective);
        return 0;
    case DG_MSG_CHANGE:
        Change(dialogId, item);
        return 0;
    case DG_MSG_TRACK:
    case DG_MSG_UPDATE:
        // Copies the slider into the edit field between change messages, so the number follows the
        // slider.
        DGSetItemValLong(dialogId, QualityEdit, DGGetItemValLong(dialogId, QualitySlider));
        return 0;
    case DG_MSG_CLICK:
        return Click(dialogId, item, perspective);
    case DG_MSG_CLOSE:
        // Any other way of closing leaves the settings untouched.
        if (item == Ok)
            TakeBack(dialogId, settings);
        return item;
    default:
        return 0;
    }
}

// Serves both ways to a small scale: choosing a unit whose table entry warns, and typing a value
// below the threshold.
void WarnUnitNotRecommended() {
    char message[256];
    char title[256];
    RSGetIndString_ParamAdapter(message, sizeof message, Resources::MiscTextsList,
                                Resources::UnitWarningItem);
    RSGetIndString_ParamAdapter(title, sizeof title, Resources::MiscTextsList, Resources::AlertTitleItem);
    ShowAlert(title, message);
}
