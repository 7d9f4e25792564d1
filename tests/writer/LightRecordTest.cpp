/*
 * Writes two light records, one with extra parameters and one without, and compares their bytes
 * with a stream built by hand. The lights come from a host element and are read back through the
 * ModelerAPI, while the numeric fields come from a LightValues filled here. A texture file goes
 * into the same stream first, and only the bytes after it are compared.
 */
#include "ModelerAPI/Parameter.h"
#include "SceneBuilder.h"
#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using simhost::SceneExtraParameter;
using testsupport::StreamBytes;

class LightRecordTest : public testsupport::WriterFixture {};

// The record's fields in their order; a photometric file name stays as the host gave it, also when
// the file is embedded under another name.
TEST_F(LightRecordTest, FieldsInOrderAndParametersWithTheirOwnTexts) {
    simhost::SceneElement lamp;
    // The second light is left without parameters, so its record has to end with a parameter count
    // of 0.
    lamp.lights.resize(2);
    lamp.lights[0].parameters = {SceneExtraParameter::Number("Power", 2.0),
                                 SceneExtraParameter::Text("c4d_pho_file", "Spot"),
                                 SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Spot")};
    Host().GetScene().model.elements = {lamp};
    testsupport::OpenHostModel(model);
    ModelerAPI::Element element;
    model.GetElement(1, &element);

    LightValues values;
    values.red = 1.0;
    values.green = 0.5;
    values.blue = 0.25;
    values.positionX = 1.0;
    values.positionY = 2.0;
    values.positionZ = 3.0;
    values.targetX = 4.0;
    values.targetY = 5.0;
    values.targetZ = 6.0;
    values.castsShadow = true;
    values.attenuation = 0.5;
    values.radius = 0.2;
    values.coneAngle1 = 30.0;
    values.coneAngle2 = 45.0;
    values.angleFalloff = 0.7;
    values.minDistance = 50.0;
    values.maxDistance = 400.0;
    values.distanceFalloff = 1.0;
    std::vector<unsigned char> written;
    {
        auto writer = OpenWriter();
        GSHandle data = BMAllocateHandle(0, 0, 0);
        // Without its extension and ignoring case, this name equals the parameter text "Spot". A
        // lookup among the embedded files would turn that text into "spot.ies", so the unchanged
        // "Spot" expected below shows that lights make no such lookup.
        writer->AddTextureFile("application/octet-stream", -1, "spot.ies", data);
        BMKillHandle(&data);
        // Taken after the texture record, so that the comparison starts at the first byte of light
        // 1.
        const std::size_t start = writer->StreamPosition();
        for (Int32 number = 1; number <= 2; ++number) {
            ModelerAPI::Light light;
            element.GetLight(number, &light);
            ModelerAPI::ParameterList parameters;
            light.GetExtraParameters(parameters);
            // Replaces the value set above: light 1 casts a shadow, written as 1, and light 2
            // casts none, written as 0.
            values.castsShadow = number == 1;
            writer->WriteLight(7, number == 1 ? 1 : 2, "Light", number, values, parameters);
        }
        writer->Finish();
        const auto bytes = Written();
        written.assign(bytes.begin() + static_cast<long>(start), bytes.end());
    }
    // Appends the fields up to the parameter count. The count is left to the caller, because the
    // two lights differ from there on.
    const auto light = [](StreamBytes& bytes, Int32 kind, Int32 number, bool shadow) {
        bytes.Long(7).Long(kind).Str("Light").Long(number);
        bytes.Double(1.0).Double(0.5).Double(0.25).Point(1.0, 2.0, 3.0).Point(4.0, 5.0, 6.0);
        bytes.Long(shadow ? 1 : 0).Double(0.5).Double(0.2).Double(30.0).Double(45.0).Double(0.7);
        bytes.Double(50.0).Double(400.0).Double(1.0);
    };
    StreamBytes expected;
    light(expected, 1, 1, true);
    // The count comes first, then for each parameter its name in upper case, a type (1 number, 2
    // text) and the value. The texts keep their case.
    expected.Long(3).CStr("POWER").Long(1).Double(2.0);
    expected.CStr("C4D_PHO_FILE").Long(2).Str("Spot").CStr("C4D_SHIMAGE_FILE").Long(2).Str("Spot");
    light(expected, 2, 2, false);
    expected.Long(0);
    EXPECT_EQ(written, expected.Bytes());
}

} // namespace
