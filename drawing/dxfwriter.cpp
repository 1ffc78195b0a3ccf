// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/dxfwriter.h"

#include <dl_dxf.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "drawing/linestyle.h"
#include "geometry/planevectors.h"

namespace veldrin::drawing {
namespace {

// Characters outside Cyrillic that Windows-1251 holds and a drawing uses.
constexpr std::array<std::pair<char32_t, unsigned char>, 12> kCodePageSigns{{
    {0x00B0, 0xB0},  // °
    {0x00B1, 0xB1},  // ±
    {0x00AB, 0xAB},  // «
    {0x00BB, 0xBB},  // »
    {0x00B7, 0xB7},  // ·
    {0x00A7, 0xA7},  // §
    {0x2013, 0x96},  // –
    {0x2014, 0x97},  // —
    {0x2026, 0x85},  // …
    {0x2116, 0xB9},  // №
    {0x0401, 0xA8},  // Ё
    {0x0451, 0xB8},  // ё
}};

std::optional<unsigned char> codePageByte(char32_t c) {
    if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    for (const auto& [code, byte] : kCodePageSigns)
        if (code == c) return byte;
    return std::nullopt;
}

// The next code point of a valid UTF-8 text, from i on; i moves past it.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > text.size()) length = 1;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

int lineWeight(LineType type) {
    // Hundredths of a millimetre, from the values DXF allows: 0.7 and 0.3 mm.
    return type == LineType::Outline ? 70 : 30;
}

const char* layerOf(LineType type) {
    switch (type) {
        case LineType::Outline: return kOutlineLayer;
        case LineType::Thin: return kThinLayer;
        case LineType::Centre: return kCentreLayer;
    }
    return kThinLayer;
}

class Writer {
public:
    Writer(DL_Dxf& dxf, DL_WriterA& out, double unit) : dxf_(dxf), out_(out), unit_(unit) {}

    void header() {
        dxf_.writeHeader(out_);
        out_.dxfString(9, "$INSUNITS");
        out_.dxfInt(70, 4);  // millimetres
        out_.dxfString(9, "$MEASUREMENT");
        out_.dxfInt(70, 1);  // metric
        out_.dxfString(9, "$DWGCODEPAGE");
        out_.dxfString(3, "ANSI_1251");
        out_.sectionEnd();
    }

    void tables() {
        out_.sectionTables();
        dxf_.writeVPort(out_);
        const std::span<const double> dashes = dashPattern(LineType::Centre);
        std::array<double, 4> centre{};
        double length = 0;
        for (std::size_t i = 0; i < centre.size(); ++i) {
            // DXF writes gaps as negative lengths; a dot as a dash of no length.
            const double mm = dashes[i] * unit_;
            centre[i] = i % 2 == 0 ? (dashes[i] <= 1 ? 0 : mm) : -mm;
            length += mm;
        }
        out_.tableLinetypes(4);
        dxf_.writeLinetype(out_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, length, centre.data()));
        out_.tableEnd();
        out_.tableLayers(5);
        dxf_.writeLayer(out_, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 25, "CONTINUOUS", 1.0));
        for (LineType type : {LineType::Outline, LineType::Thin, LineType::Centre})
            dxf_.writeLayer(out_, DL_LayerData(layerOf(type), 0),
                            DL_Attributes("", DL_Codes::black, lineWeight(type),
                                          type == LineType::Centre ? "CENTER" : "CONTINUOUS", 1.0));
        dxf_.writeLayer(out_, DL_LayerData(kTextLayer, 0),
                        DL_Attributes("", DL_Codes::black, lineWeight(LineType::Thin), "CONTINUOUS", 1.0));
        out_.tableEnd();
        out_.tableStyle(1);
        DL_StyleData style("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "DejaVuSans-Oblique.ttf", "");
        dxf_.writeStyle(out_, style);
        out_.tableEnd();
        dxf_.writeView(out_);
        dxf_.writeUcs(out_);
        out_.tableAppid(1);
        dxf_.writeAppid(out_, "ACAD");
        out_.tableEnd();
        dxf_.writeDimStyle(out_, 2.5 * unit_, 0.625 * unit_, 0.625 * unit_, 0.625 * unit_, 2.5 * unit_);
        dxf_.writeBlockRecord(out_);
        out_.tableEnd();
        out_.sectionEnd();
    }

    void blocks() {
        out_.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf_.writeBlock(out_, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            dxf_.writeEndBlock(out_, name);
        }
        out_.sectionEnd();
    }

    void entities(const Picture& picture) {
        out_.sectionEntities();
        for (const Segment& s : picture.segments)
            dxf_.writeLine(out_, DL_LineData(s.from.x, s.from.y, 0, s.to.x, s.to.y, 0), attributes(layerOf(s.type)));
        for (const Arc& a : picture.arcs) {
            if (a.sweepDegrees >= 359.999)
                dxf_.writeCircle(out_, DL_CircleData(a.centre.x, a.centre.y, 0, a.radius), attributes(layerOf(a.type)));
            else
                dxf_.writeArc(
                    out_,
                    DL_ArcData(a.centre.x, a.centre.y, 0, a.radius, a.startDegrees, a.startDegrees + a.sweepDegrees),
                    attributes(layerOf(a.type)));
        }
        for (const FilledPolygon& f : picture.fills) {
            if (f.points.size() != 3) continue;
            const Point& p = f.points[0];
            const Point& q = f.points[1];
            const Point& r = f.points[2];
            dxf_.writeSolid(out_, DL_SolidData(p.x, p.y, 0, q.x, q.y, 0, r.x, r.y, 0, r.x, r.y, 0),
                            attributes(kThinLayer));
        }
        for (const Text& t : picture.texts) text(t);
        out_.sectionEnd();
    }

    void end() {
        dxf_.writeObjects(out_);
        dxf_.writeObjectsEnd(out_);
        out_.dxfEOF();
    }

private:
    static DL_Attributes attributes(const char* layer) {
        return DL_Attributes(layer, DL_Codes::bylayer, -1, "BYLAYER", 1.0);
    }

    void text(const Text& t) {
        const int horizontal = t.anchor == TextAnchor::Start ? 0 : t.anchor == TextAnchor::Middle ? 1 : 2;
        const double radians = t.angleDegrees * geometry::kDegree;
        dxf_.writeText(out_,
                       DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, t.widthFactor, 0, horizontal, 0,
                                   dxfText(t.text), "Standard", radians),
                       attributes(kTextLayer));
    }

    DL_Dxf& dxf_;
    DL_WriterA& out_;
    double unit_;
};

}  // namespace

std::string dxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::optional<unsigned char> byte = codePageByte(c)) {
            out += static_cast<char>(*byte);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out;
}

void writeDxfFile(const Picture& picture, double unit, const std::string& path) {
    const std::string failure = "cannot write '" + path + "'";
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> out(dxf.out(path.c_str(), DL_Codes::AC1015));
        if (!out) throw std::runtime_error(failure);
        Writer writer(dxf, *out, unit);
        writer.header();
        writer.tables();
        writer.blocks();
        writer.entities(picture);
        writer.end();
        out->close();
    }
    // dxflib reports no write errors: the file is checked by reading its end back.
    std::ifstream written(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = written ? static_cast<std::streamoff>(written.tellg()) : 0;
    bool complete = size > 3;
    if (complete) {
        written.seekg(size - 4);
        std::string tail(4, '\0');
        written.read(tail.data(), 4);
        complete = tail.find("EOF") != std::string::npos;
    }
    if (!complete) {
        std::remove(path.c_str());
        throw std::runtime_error(failure);
    }
}

}  // namespace veldrin::drawing
