// The add-on's place in the host preferences: every value it keeps lies under one key of domain 0.
#pragma once

#include "GSPref/GSPref.h"

constexpr const char* PreferenceKey = "Kubro";
constexpr Int32 PreferenceDomain = 0;

// The preference root of the add-on's domain, open for the holder's lifetime.
class PreferenceRoot {
public:
    PreferenceRoot() : root(GSPref::OpenRootKey(PreferenceDomain)) {}
    ~PreferenceRoot() { GSPref::CloseRootKey(root); }
    PreferenceRoot(const PreferenceRoot&) = delete;
    PreferenceRoot& operator=(const PreferenceRoot&) = delete;

    GSPref::IRoot* operator->() const { return root; }

private:
    GSPref::IRoot* root;
};
