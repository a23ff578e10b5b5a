// Number texts of the host's program settings.
#pragma once

#include "platform/afx/afx.h"

class CProgramSettingMng {
public:
    // The value with its integer digits grouped by three with "," and at
    // most three decimals, trailing zeros dropped: 1234.5 gives "1,234.5",
    // -1234567 gives "-1,234,567", 0.0004 gives "0". Values that are not
    // finite give "nan", "inf" or "-inf".
    static CString Comma(double dValue);
};
