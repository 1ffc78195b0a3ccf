// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dimensions placed one after another, each at the first of its candidate placements
// whose graphics collide with nothing drawn or placed before it (no line through its
// number, no number over another), or at its first candidate when none is clear.
// Dimensions that share a region (the radii of one flute) are placed together.

#include <cstddef>
#include <vector>

#include "drawing/picture.h"
#include "drawing/views/collisions.h"
#include "drawing/views/dimension.h"

namespace veldrin::drawing {

class Placement {
public:
    Placement(const Picture& drawn, const Annotation& annotation)
        : base_(drawn, annotation.unit), drawn_(drawn, annotation.unit), annotation_(annotation) {}

    // The first of the alternative groups whose members collide neither with what is
    // drawn nor with each other; a dimension placed alone is a group of one.
    void placeTogether(const std::vector<std::vector<Dimension>>& alternatives);
    // Each group left on a crossed or covered candidate moves, once everything is placed,
    // to its first candidate clear of all the others: a number placed early may stand
    // where a later leader has to pass, and steps aside for it.
    void settle();
    const std::vector<Dimension>& placed() const { return placed_; }

private:
    struct Offer {
        std::vector<std::vector<Dimension>> alternatives;
        std::size_t chosen = 0;
        bool clear = false;
    };

    bool clearOf(const DrawnIndex& drawn, const std::vector<Dimension>& group) const;
    Picture graphicsOfGroup(const std::vector<Dimension>& group) const;
    // What is drawn and placed but for the offers first and second.
    DrawnIndex othersThan(std::size_t first, std::size_t second) const;
    bool makeRoomFor(std::size_t i);

    DrawnIndex base_;
    DrawnIndex drawn_;
    Annotation annotation_;
    std::vector<Dimension> placed_;
    std::vector<Offer> offers_;
};

// Each candidate as a group of its own, for a dimension placed alone.
std::vector<std::vector<Dimension>> eachAlone(const std::vector<Dimension>& candidates);

// Every pairing of a candidate for the first dimension with one for the second, the
// preferred ones first, for placing two dimensions together.
std::vector<std::vector<Dimension>> pairings(const std::vector<Dimension>& first, const std::vector<Dimension>& second);

// The dimension with its number at each of these fractions of its line; a radius or an
// angle, which has no such line, as it is.
std::vector<Dimension> alongItsLine(const Dimension& dimension, std::initializer_list<double> positions);

// Every offer placed in order, then settled: the dimensions a view ends with.
std::vector<Dimension> placedDimensions(const Picture& drawn, const Annotation& annotation,
                                        const std::vector<std::vector<std::vector<Dimension>>>& offers);

}  // namespace veldrin::drawing
