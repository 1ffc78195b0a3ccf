// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dimension as data: what it measures, where its lines go and the field whose text it
// shows. The text is the field's own text, so the drawing says exactly what the sheet
// says; graphicsOf turns it into lines, arrowheads and a label.

#include <optional>
#include <string>

#include "drawing/picture.h"
#include "sheet/field.h"

namespace veldrin::drawing {

enum class DimensionKind {
    Linear,    // a length between two points, shown as it stands
    Diameter,  // the same, its label after the diameter sign
    Square,    // the same, its label after the square sign (the side of a square)
    Radius,    // a leader to the arc, its label after "R"
    Angle,     // an arc between two rays, its label before the degree sign
};

struct Dimension {
    DimensionKind kind = DimensionKind::Linear;
    sheet::Field field = sheet::Field::Edit1;
    std::string symbol;  // what the dimension is ("L1"), shown when the field is empty
    std::string text;    // the field's text, exactly

    // Linear and diameter: the measured points, and the dimension line's distance from
    // the line through them (positive to the left of from -> to). A diameter drawn with
    // oneArrow has its arrow at `from` and breaks off at `to` (past the centre).
    Point from;
    Point to;
    double offset = 0;
    bool oneArrow = false;
    double labelAlong = 0.5;  // where the label stands along the dimension line
    // A label with no room on its dimension line stands on a shelf (ГОСТ 2.307): a thin
    // leader from the line at labelAlong to shelfAt, and the shelf on from there, to the
    // left or to the right, under the label.
    std::optional<Point> shelfAt;
    bool shelfToTheLeft = false;
    // Where the extension lines start on the part, when not at from and to.
    std::optional<Point> fromFoot;
    std::optional<Point> toFoot;

    // Radius: the arc's centre and the point of the arc the arrow touches; a convex arc's
    // leader may stand outside it, pointing at the arc from away from the centre.
    bool leaderOutside = false;
    // Radius: how much farther the leader runs before its number, to take the number out
    // of a crowded region.
    double leaderBeyond = 0;
    // Angle: the vertex, the first ray's direction and the sweep counter-clockwise.
    // Radius: the arc's centre and the point of the arc the arrow touches.
    Point centre;
    Point onArc;
    double startDegrees = 0;
    double sweepDegrees = 0;
    double arcRadius = 0;
    // An angle's label placed here (ending at the point) instead of beside the arc.
    std::optional<Point> labelAt;
    // A reference size (ГОСТ 2.307): the one size of a closed chain that is not made to,
    // marked with an asterisk.
    bool reference = false;
    // The tolerance field printed after the number ("h9"), as the standard that gave the
    // size prints it (ГОСТ 25347: the field's letters after the nominal size).
    std::string fit;
    // What the dimension shows instead of its field's text: the thread's designation on
    // the thread's outer diameter (ГОСТ 2.311), "M16×2,5".
    std::string designation;

    // The label as it was formatted once for all the placements of one dimension, so that
    // trying each does not format the number again; label() formats it when unset.
    std::optional<std::string> formattedLabel;

    // The field's text as the drawing shows it: numbers rounded, angles in degrees and
    // minutes, the sign of the kind in front.
    std::string label() const;
};

// The sizes of a dimension's graphics on the sheet (ГОСТ 2.307 and 2.304: 3.5 mm text,
// arrows about 2.5 mm), in the picture's units: unit is one sheet millimetre.
struct Annotation {
    double unit = 1;
    double textHeight() const { return 3.5 * unit; }
    double arrowLength() const { return 2.5 * unit; }
    double gap() const { return 1 * unit; }
};

Picture graphicsOf(const Dimension& dimension, const Annotation& annotation);

// A filled arrowhead with its tip at `tip`, pointing along `pointing`.
FilledPolygon arrowhead(Point tip, Point pointing, const Annotation& a);

}  // namespace veldrin::drawing
