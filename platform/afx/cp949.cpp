#include "platform/afx/cp949.h"

#include <cerrno>
#include <iconv.h>

#include "platform/afx/afxexcept.h"

namespace {

std::string Convert(const char* to, const char* from, const std::string& in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        AfxThrowInvalidArgException();
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<size_t>(dst - buf));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // Invalid or incomplete sequence: one '?' for the offending byte.
            // The converter may have consumed the whole sequence already
            // (glibc does so for an unassigned double-byte code such as
            // A2 E8): then there is no byte left to step over.
            out += '?';
            if (srcLeft > 0) {
                ++src;
                --srcLeft;
            }
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Cp949ToUtf8(const std::string& cp949) { return Convert("UTF-8", "CP949", cp949); }
std::string Utf8ToCp949(const std::string& utf8) { return Convert("CP949", "UTF-8", utf8); }
