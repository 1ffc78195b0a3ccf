// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/export/svgwriter.h"

#include <charconv>
#include <cmath>

#include "drawing/export/linestyle.h"
#include "drawing/export/textmeasure.h"
#include "geometry/planevectors.h"

namespace veldrin::drawing {
namespace {

// Room round the picture, in sheet millimetres.
constexpr double kMargin = 5;
std::string number(double v) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::round(v * 1000) / 1000 + 0.0);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The length of the UTF-8 sequence at text[i] when it is one XML 1.0 allows in a text
// (tab, line feed, carriage return, from U+0020 on, but no surrogate, U+FFFE or U+FFFF);
// 0 for anything else: another control character, or bytes that are not UTF-8.
std::size_t allowedCharacterLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
        code == 0xFFFF)
        return 0;
    return length;
}

// A field's text may hold anything a user typed or passed on the command line; what XML
// 1.0 cannot carry is dropped, so the document stays well-formed. A carriage return is
// written as a reference: a reader would turn a literal one into a line feed.
std::string escaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = allowedCharacterLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        const char c = text[i];
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else if (c == '\r') out += "&#13;";
        else out.append(text, i, length);
        i += length;
    }
    return out;
}

class Writer {
public:
    Writer(const Picture& picture, double unit, const Box& page)
        : picture_(picture),
          unit_(unit),
          left_(page.low.x),
          top_(page.high.y),
          width_(page.width()),
          height_(page.height()) {}

    std::string document() {
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(width_) +
                "mm\" height=\"" + number(height_) + "mm\" viewBox=\"0 0 " + number(width_) + " " + number(height_) +
                "\">\n";
        out_ += "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"round\">\n";
        for (const Segment& s : picture_.segments)
            out_ += "<line x1=\"" + x(s.from) + "\" y1=\"" + y(s.from) + "\" x2=\"" + x(s.to) + "\" y2=\"" + y(s.to) +
                    "\"" + style(s.type) + "/>\n";
        for (const Arc& a : picture_.arcs) arc(a);
        out_ += "</g>\n<g fill=\"black\" stroke=\"none\">\n";
        for (const FilledPolygon& f : picture_.fills) {
            out_ += "<polygon points=\"";
            for (Point p : f.points) out_ += x(p) + "," + y(p) + " ";
            out_ += "\"/>\n";
        }
        out_ +=
            "</g>\n<g fill=\"black\" stroke=\"none\" font-family=\"DejaVu Sans, Liberation Sans, sans-serif\" "
            "font-style=\"italic\">\n";
        for (const Text& t : picture_.texts) text(t);
        out_ += "</g>\n</svg>\n";
        return out_;
    }

private:
    std::string x(Point p) const { return number(p.x - left_); }
    std::string y(Point p) const { return number(top_ - p.y); }

    std::string style(LineType type) const {
        std::string s = " stroke-width=\"" + number(lineWidth(type) * unit_) + "\"";
        const std::span<const double> dashes = dashPattern(type);
        if (!dashes.empty()) {
            s += " stroke-dasharray=\"";
            for (std::size_t i = 0; i < dashes.size(); ++i) {
                if (i) s += ',';
                s += number(dashes[i] * unit_);
            }
            s += "\"";
        }
        return s;
    }

    // Counter-clockwise with y up is counter-clockwise on screen too, once y is turned
    // down: SVG's sweep flag 0. A full circle goes as two halves.
    void arc(const Arc& a) {
        const double halves = a.sweepDegrees >= 359.999 ? 2 : 1;
        for (int i = 0; i < halves; ++i) {
            const double from = a.startDegrees + i * a.sweepDegrees / halves;
            const double sweep = a.sweepDegrees / halves;
            const auto at = [&](double degrees) {
                return geometry::plus(a.centre, geometry::polar(a.radius, degrees));
            };
            const Point start = at(from);
            const Point end = at(from + sweep);
            out_ += "<path d=\"M " + x(start) + " " + y(start) + " A " + number(a.radius) + " " + number(a.radius) +
                    " 0 " + (sweep > 180 ? "1" : "0") + " 0 " + x(end) + " " + y(end) + "\"" + style(a.type) + "/>\n";
        }
    }

    void text(const Text& t) {
        const char* anchor = t.anchor == TextAnchor::Start    ? "start"
                             : t.anchor == TextAnchor::Middle ? "middle"
                                                              : "end";
        out_ += "<text x=\"" + x(t.at) + "\" y=\"" + y(t.at) + "\" font-size=\"" +
                number(t.height * kFontSizePerCapitalHeight) + "\" text-anchor=\"" + anchor + "\"";
        if (t.angleDegrees != 0 || t.widthFactor != 1) {
            // Turned and narrowed about the anchor: moved there, turned, narrowed, moved back.
            const double ax = t.at.x - left_;
            const double ay = top_ - t.at.y;
            out_ += " transform=\"translate(" + number(ax) + " " + number(ay) + ") rotate(" + number(-t.angleDegrees) +
                    ") scale(" + number(t.widthFactor) + " 1) translate(" + number(-ax) + " " + number(-ay) + ")\"";
        }
        out_ += '>';
        out_ += escaped(t.text);
        out_ += "</text>\n";
    }

    const Picture& picture_;
    double unit_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string out_;
};

}  // namespace

std::string svgDocument(const Picture& picture, double unit) {
    const Box extent = extentOf(picture);
    const double margin = kMargin * unit;
    return Writer(picture, unit,
                  {{extent.low.x - margin, extent.low.y - margin}, {extent.high.x + margin, extent.high.y + margin}})
        .document();
}

std::string svgSheet(const Picture& sheet, const SheetFormat& format) {
    return Writer(sheet, 1, {{0, 0}, {format.width, format.height}}).document();
}

}  // namespace veldrin::drawing
