// The extra parameters that the host attaches to materials and lights: named numbers, texts and
// two-dimensional arrays of either. A list reads its parameters from the host one at a time.
#pragma once

#include "ExtraParameterFunctions.h"
#include "GS/UniString.h"

namespace ModelerAPI {

// One item of an array parameter; one item object serves a whole array.
class ArrayParameter {
public:
    operator double() const { return number; }
    void GetStringValue(GS::UniString& value) const { value = text; }

private:
    friend class Parameter;
    double number = 0.0;
    GS::UniString text;
};

class Parameter {
public:
    enum Type : Int32 {
        Number = KH_EXTRA_NUMBER,
        String = KH_EXTRA_TEXT,
        NumberArray = KH_EXTRA_NUMBER_ARRAY,
        StringArray = KH_EXTRA_TEXT_ARRAY,
    };

    const GS::UniString& GetName() const { return name; }
    // The host's type: one of Type, or another that carries no value.
    Int32 GetType() const { return record.type; }
    bool IsArray() const { return record.isArray != 0; }
    operator double() const { return record.number; }

    // The reads below ask the host and throw GS::GeneralException when it cannot answer.
    void GetStringValue(GS::UniString& value) const;
    void GetArrayDimensions(Int32& dim1, Int32& dim2) const;
    // The item (i, j): i from 1 to dim1, j from 1 to dim2, or 0 when dim2 is 0.
    void GetArrayItem(Int32 i, Int32 j, ArrayParameter& item) const;

private:
    friend class ParameterList;
    KHParameterOwner owner{};
    Int32 position = 0;
    KHExtraParameter record{};
    GS::UniString name;
};

class ParameterList {
public:
    ParameterList() = default; // a list of no parameters
    explicit ParameterList(const KHParameterOwner& owner) : owner(owner) {}

    // Throws GS::GeneralException when the host cannot count them.
    Int32 GetParameterCount() const;
    // Parameter `position` (from 1) into `parameter`; false, with the parameter left as it was, when
    // the host cannot give it.
    bool GetParameter(Int32 position, Parameter& parameter) const;

private:
    KHParameterOwner owner{};
};

} // namespace ModelerAPI
