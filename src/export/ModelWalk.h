// The one walk over the model's elements that every section reading the model shares, so that all of
// them keep and drop the same elements: a kept element's position (counted from 0) is the position
// of its ELEMENTS record.
#pragma once

#include "ACAPI/Database.h"
#include "ModelerAPI/Element.h"
#include "ModelerAPI/MeshBody.h"
#include "ModelerAPI/Model.h"
#include "export/ExportContext.h"
#include "export/SectionProgress.h"

// True when the element is left out of every walk: the database does not know it, its type id is 0,
// or the model marks it invalid. `record` is the caller's, reused from element to element: the
// lookup reads only its GUID and, when it succeeds, overwrites all of it. The host is asked afresh
// in every walk, and no answer is kept: the walks hold no state, and the positions agree because
// each applies the same test to a model that does not change during the export.
bool IsElementSkipped(const ExportContext& context, const ModelerAPI::Element& element, API_Element& record);

enum class CancelPolling {
    EveryThousandthElement, // the walks over the model's geometry
    EveryKeptElement,
};

// Calls work(element, number) for every kept element of numbers 1 to elementCount, with no
// progress and no cancel test.
template <typename Work>
void ForEachKeptElement(const ExportContext& context, Int32 elementCount, Work&& work) {
    ModelerAPI::Element element;
    API_Element record;
    for (Int32 number = 1; number <= elementCount; ++number) {
        context.model->GetElement(number, &element);
        if (IsElementSkipped(context, element, record))
            continue;
        work(element, number);
    }
}

// What follows the work on kept element `number`: the progress value is set to its number, then a
// cancel is asked for by the rule.
inline void PassElement(Int32 number, CancelPolling polling) {
    SetSectionValue(number);
    if (polling == CancelPolling::EveryKeptElement || IsCancelPoint(number))
        ThrowIfCanceled();
}

// Calls work(element, number) for every kept element of numbers 1 to elementCount, then passes
// the element. Skipped elements get nothing, not even a cancel test.
template <typename Work>
void WalkModel(const ExportContext& context, Int32 elementCount, CancelPolling polling, Work&& work) {
    ForEachKeptElement(context, elementCount, [&](const ModelerAPI::Element& element, Int32 number) {
        work(element, number);
        PassElement(number, polling);
    });
}

// Calls work() with each tessellated body of the element in turn, filled into `body`.
template <typename Work>
void ForEachBody(const ModelerAPI::Element& element, ModelerAPI::MeshBody& body, Work&& work) {
    const Int32 bodyCount = element.GetTessellatedBodyCount();
    for (Int32 index = 1; index <= bodyCount; ++index) {
        element.GetTessellatedBody(index, &body);
        work();
    }
}
