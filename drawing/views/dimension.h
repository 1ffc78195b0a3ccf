// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dimension as data: the field whose text it shows and, by its kind, where its lines go.
// The text is the field's own text, so the drawing says exactly what the sheet says;
// graphicsOf turns it into lines, arrowheads and a label. Each kind is a type of its own
// holding only what that kind is drawn from, and the writers visit them.

#include <optional>
#include <string>
#include <variant>

#include "drawing/picture.h"
#include "sheet/field.h"

namespace veldrin::drawing {

// What a length, a diameter and a square's side share: the measured points, and the
// dimension line's distance from the line through them (positive to the left of
// from -> to).
struct DimensionLine {
    Point from;
    Point to;
    double offset = 0;
    double labelAlong = 0.5;  // where the label stands along the dimension line
    // A label with no room on its dimension line stands on a shelf (ГОСТ 2.307): a thin
    // leader from the line at labelAlong to shelfAt, and the shelf on from there, to the
    // left or to the right, under the label.
    std::optional<Point> shelfAt;
    bool shelfToTheLeft = false;
};

// A length between two points, its number as it stands.
struct LinearDimension : DimensionLine {
    // Where the extension lines start on the part, when not at from and to.
    std::optional<Point> fromFoot;
    std::optional<Point> toFoot;
    // A reference size (ГОСТ 2.307): the one size of a closed chain that is not made to,
    // marked with an asterisk.
    bool reference = false;
    // The tolerance field printed after the number ("h16"), as the standard that gave the
    // size prints it (ГОСТ 25347: the field's letters after the nominal size).
    std::string fit;
};

// A diameter, its number after the diameter sign.
struct DiameterDimension : DimensionLine {
    // Drawn with one arrow, at `from`, breaking off at `to` (past the centre).
    bool oneArrow = false;
    std::string fit;  // as a length's
    // What the dimension shows instead of its field's text: the thread's designation on
    // the thread's outer diameter (ГОСТ 2.311), "M16×2,5".
    std::string designation;
};

// The side of a square, its number after the square sign.
struct SquareDimension : DimensionLine {
    std::string fit;  // as a length's
};

// A leader to an arc, its number after "R".
struct RadiusDimension {
    Point centre;
    Point onArc;  // the point of the arc the arrow touches
    // A convex arc's leader may stand outside it, pointing at the arc from away from the
    // centre.
    bool leaderOutside = false;
    // How much farther the leader runs before its number, to take the number out of a
    // crowded region.
    double leaderBeyond = 0;
};

// An arc between two rays, its number in degrees and minutes.
struct AngleDimension {
    Point vertex;
    double startDegrees = 0;  // the first ray's direction
    double sweepDegrees = 0;  // counter-clockwise from the first ray
    double arcRadius = 0;
    // The label placed here (ending at the point) instead of beside the arc.
    std::optional<Point> labelAt;
};

using DimensionShape =
    std::variant<LinearDimension, DiameterDimension, SquareDimension, RadiusDimension, AngleDimension>;

struct Dimension {
    sheet::Field field{};
    std::string symbol;  // what the dimension is ("L1"), shown when the field is empty
    std::string text;    // the field's text, exactly
    DimensionShape shape;

    // The label as it was formatted once for all the placements of one dimension, so that
    // trying each does not format the number again; label() formats it when unset.
    std::optional<std::string> formattedLabel;

    // The field's text as the drawing shows it: numbers rounded, angles in degrees and
    // minutes, the sign of the kind in front.
    std::string label() const;
};

// The straight dimension line of a length, a diameter or a square's side; none for a
// radius or an angle.
const DimensionLine* straightLineOf(const Dimension& dimension);
DimensionLine* straightLineOf(Dimension& dimension);

// Whether the dimension is a closed chain's reference size, marked with an asterisk.
bool isReference(const Dimension& dimension);

// The same dimension with every point it is drawn from shifted by `by`.
Dimension moved(Dimension dimension, Point by);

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
