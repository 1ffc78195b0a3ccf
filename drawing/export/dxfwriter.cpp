// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/export/dxfwriter.h"

#include <dl_dxf.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/refusal.h"
#include "drawing/export/dxfentities.h"
#include "drawing/export/linestyle.h"

namespace veldrin::drawing {
namespace {

// AutoCAD's colour 7: black on a white sheet, white on a dark model space.
constexpr int kColour = 7;

// dxflib writes only to a named file: the document is made in a temporary file that is
// read back and removed.
class TemporaryFile {
public:
    TemporaryFile() {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder && *folder ? folder : "/tmp") + "/veldrin-dxf-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0)
            throw base::Refusal("DXF: не удалось создать временный файл в " + path_.substr(0, path_.rfind('/')));
        ::close(fd);
    }
    ~TemporaryFile() { ::unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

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
        out_.dxfString(9, "$TEXTSTYLE");
        out_.dxfString(7, kTextStyle);
        out_.dxfString(9, "$DIMTXSTY");
        out_.dxfString(7, kTextStyle);
        for (const auto& [name, value] : std::array<std::pair<const char*, double>, 6>{{{"$DIMTXT", 3.5},
                                                                                        {"$DIMASZ", 2.5},
                                                                                        {"$DIMEXE", 2},
                                                                                        {"$DIMEXO", 0},
                                                                                        {"$DIMGAP", 1},
                                                                                        {"$DIMSCALE", unit_}}}) {
            out_.dxfString(9, name);
            out_.dxfReal(40, value);
        }
        out_.sectionEnd();
    }

    void tables(const std::vector<std::string>& blocks) {
        out_.sectionTables();
        dxf_.writeVPort(out_);
        const std::span<const double> dashes = dashPattern(LineType::Centre);
        std::array<double, 4> centre{};
        double length = 0;
        for (std::size_t i = 0; i < centre.size(); ++i) {
            // DXF writes gaps as negative lengths; a dot as a dash of no length.
            centre[i] = i % 2 == 0 ? (dashes[i] <= 1 ? 0 : dashes[i]) : -dashes[i];
            length += dashes[i];
        }
        out_.tableLinetypes(4);
        dxf_.writeLinetype(out_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, length, centre.data()));
        out_.tableEnd();
        const std::array<std::pair<const char*, LineType>, 8> layers{{{"0", LineType::Thin},
                                                                      {kOutlineLayer, LineType::Outline},
                                                                      {kThinLayer, LineType::Thin},
                                                                      {kCentreLayer, LineType::Centre},
                                                                      {kTextLayer, LineType::Thin},
                                                                      {kDimensionLayer, LineType::Thin},
                                                                      {kHatchLayer, LineType::Thin},
                                                                      {kViewportLayer, LineType::Thin}}};
        out_.tableLayers(static_cast<int>(layers.size()));
        for (const auto& [name, type] : layers)
            dxf_.writeLayer(
                out_, DL_LayerData(name, 0),
                DL_Attributes("", kColour, lineWeight(type), type == LineType::Centre ? "CENTER" : "CONTINUOUS", 1.0));
        out_.tableEnd();
        // Standard, which every DXF has, names the same font. dxflib would write the font
        // only as the family's name in extended data, which readers take for no font.
        out_.tableStyle(2);
        const unsigned long standard = style("Standard");
        style(kTextStyle);
        out_.tableEnd();
        dxf_.writeView(out_);
        dxf_.writeUcs(out_);
        out_.tableAppid(1);
        dxf_.writeAppid(out_, "ACAD");
        out_.tableEnd();
        dimensionStyle(standard);
        dxf_.writeBlockRecord(out_);
        for (const std::string& name : blocks) dxf_.writeBlockRecord(out_, name);
        out_.tableEnd();
        out_.sectionEnd();
    }

private:
    unsigned long style(const char* name) {
        out_.dxfString(0, "STYLE");
        const unsigned long handle = out_.handle();
        out_.dxfString(100, "AcDbSymbolTableRecord");
        out_.dxfString(100, "AcDbTextStyleTableRecord");
        out_.dxfString(2, name);
        out_.dxfInt(70, 0);
        out_.dxfReal(40, 0);
        out_.dxfReal(41, 1);
        out_.dxfReal(50, 0);
        out_.dxfInt(71, 0);
        out_.dxfReal(42, 3.5);
        out_.dxfString(3, kTextFont);
        out_.dxfString(4, "");
        return handle;
    }

    // The dimensions' sizes on the sheet (ГОСТ 2.307, 2.304), each view's DIMSCALE
    // scaling them: 3.5 mm text over a 1 mm gap, 2.5 mm arrows, the extension lines 2 mm
    // past the dimension line and starting on the part.
    void dimensionStyle(unsigned long textStyle) {
        out_.dxfString(0, "TABLE");
        out_.dxfString(2, "DIMSTYLE");
        out_.handle();
        out_.dxfString(100, "AcDbSymbolTable");
        out_.dxfInt(70, 1);
        out_.dxfString(100, "AcDbDimStyleTable");
        out_.dxfInt(71, 0);
        out_.dxfString(0, "DIMSTYLE");
        out_.handle(105);
        out_.dxfString(100, "AcDbSymbolTableRecord");
        out_.dxfString(100, "AcDbDimStyleTableRecord");
        out_.dxfString(2, "Standard");
        out_.dxfInt(70, 0);
        out_.dxfReal(40, unit_);  // DIMSCALE
        out_.dxfReal(41, 2.5);    // DIMASZ
        out_.dxfReal(42, 0);      // DIMEXO
        out_.dxfReal(44, 2);      // DIMEXE
        out_.dxfReal(140, 3.5);   // DIMTXT
        out_.dxfReal(147, 1);     // DIMGAP
        out_.dxfInt(77, 1);       // DIMTAD: the number above the line
        out_.dxfInt(271, 2);      // DIMDEC
        out_.dxfInt(278, 44);     // DIMDSEP: the decimal comma
        out_.dxfHex(340, static_cast<int>(textStyle));
        out_.dxfString(0, "ENDTAB");
    }

    DL_Dxf& dxf_;
    DL_WriterA& out_;
    double unit_;
};

}  // namespace

std::string dxfDocument(const CadSheet& sheet) {
    const TemporaryFile file;
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> out(dxf.out(file.path().c_str(), DL_Codes::AC1015));
        if (!out) throw base::Refusal("DXF: не удалось записать временный файл " + file.path());
        Writer writer(dxf, *out, sheet.views.empty() ? 1 : sheet.views.front().unit);
        writer.header();
        // Each dimension's graphics in a block of its own, *D1 on.
        struct Dimensioned {
            const Dimension* dimension;
            double unit;
            std::string block;
        };
        std::vector<Dimensioned> dimensions;
        std::vector<std::string> blocks;
        for (const CadView& view : sheet.views)
            for (const Dimension& d : view.dimensions) {
                dimensions.push_back({&d, view.unit, "*D" + std::to_string(dimensions.size() + 1)});
                blocks.push_back(dimensions.back().block);
            }
        writer.tables(blocks);
        out->sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space0"}) {
            dxf.writeBlock(*out, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            dxf.writeEndBlock(*out, name);
        }
        EntityWriter inBlock(dxf, *out, false);
        for (const Dimensioned& d : dimensions) inBlock.dimensionBlock(*d.dimension, d.unit, d.block);
        // The sheet lives in the paper space block: programs that show paper space
        // layouts show it with its viewports; LibreCAD, which shows model space only,
        // shows the views at natural size with their dimensions.
        dxf.writeBlock(*out, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
        EntityWriter paper(dxf, *out, true);
        paper.picture(sheet.blocks);
        int id = 2;
        for (const CadView& view : sheet.views) paper.viewport(view, id++);
        dxf.writeEndBlock(*out, "*Paper_Space");
        out->sectionEnd();
        out->sectionEntities();
        EntityWriter model(dxf, *out, false);
        for (const CadView& view : sheet.views) {
            model.picture(view.picture);
            for (const std::vector<Point>& boundary : view.hatched) model.hatch(boundary, view.unit);
        }
        for (const Dimensioned& d : dimensions) model.dimension(*d.dimension, d.unit, d.block);
        out->sectionEnd();
        dxf.writeObjects(*out);
        dxf.writeObjectsEnd(*out);
        out->dxfEOF();
        out->close();
    }
    std::ifstream written(file.path(), std::ios::binary);
    std::string document((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // dxflib reports no write errors: the document is checked by its end.
    if (!written.good() && !written.eof())
        throw base::Refusal("DXF: не удалось прочитать временный файл " + file.path());
    if (document.size() < 4 || document.find("EOF", document.size() - 6) == std::string::npos)
        throw base::Refusal("DXF: временный файл записан не полностью (нет места на диске?) " + file.path());
    return document;
}

}  // namespace veldrin::drawing
