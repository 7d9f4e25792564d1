// The host's error codes by the names that the add-on's results use.
#pragma once

#include "GS/Types.h"
#include "HostErrors.h"

constexpr GSErrCode APIERR_GENERAL = KH_ERR_GENERAL;
constexpr GSErrCode APIERR_CANCEL = KH_ERR_CANCEL;
