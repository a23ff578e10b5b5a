/*
 * Prints the number's absolute value once with three decimals, then trims and groups that text and
 * puts the sign back last, so that the grouping meets digits alone.
 */
#include "platform/settings/ProgramSettingMng.h"

#include <cmath>
#include <cstdio>
#include <string>

CString CProgramSettingMng::Comma(double dValue)
{
    if (std::isnan(dValue))
        return "nan";
    if (std::isinf(dValue))
        return dValue > 0 ? "inf" : "-inf";

    // The largest double has 309 integer digits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(dValue));
    std::string digits(buf);
    size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string fraction = digits.substr(dot + 1);
    fraction.erase(fraction.find_last_not_of('0') + 1);

    std::string text;
    for (size_t i = 0; i < whole.size(); ++i) {
        // Tests how many digits are still to come: in "1234567" a comma goes before index 1 and
        // index 4.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += ',';
        text += whole[i];
    }
    if (!fraction.empty())
        text += '.' + fraction;
    // A value that rounds to zero, such as -0.0004, gets no sign.
    if (dValue < 0 && text != "0")
        text.insert(0, 1, '-');
    return CString(text);
}
