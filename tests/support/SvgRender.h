// Renders an SVG file that a test wrote with a real renderer (rsvg-convert,
// Debian package librsvg2-bin, installed by scripts/setup.sh), to a PNG
// beside it, so that a drawing that a browser would refuse fails its test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline ::testing::AssertionResult RendersAsSvg(const std::string& path)
{
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        return ::testing::AssertionFailure() << "rsvg-convert not found: run scripts/setup.sh";
    std::string png = path;
    const size_t dot = png.rfind(".svg");
    png = (dot == std::string::npos ? png : png.substr(0, dot)) + ".png";
    // Paths come from the tests themselves; quote them for the shell.
    auto quoted = [](const std::string& s) {
        std::string q = "'";
        for (char c : s)
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    const std::string cmd = "rsvg-convert -o " + quoted(png) + " " + quoted(path) + " 2>&1";
    if (std::system(cmd.c_str()) != 0)
        return ::testing::AssertionFailure() << "rsvg-convert refused " << path;
    return ::testing::AssertionSuccess();
}
