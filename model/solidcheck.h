// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solid made fit for other CAD kernels: its edges' tolerances covering how far each
// edge's curve strays from its faces, and the boolean argument check that CAD programs
// run on a shape before they cut with it.

#include <TopoDS_Shape.hxx>

#include <string>

namespace veldrin::model {

// The shape with its edges' parameters and tolerances made consistent: a boolean leaves
// intersection curves up to about a tenth of a micrometre off their faces, just over the
// edges' tolerances, and a CAD program that checks the edges calls them invalid. Every
// edge's tolerance then covers how far its curves stray from its faces, however far.
TopoDS_Shape healed(const TopoDS_Shape& shape);

// The edges whose tolerance is wider than the healing may set, in words (nothing when
// there are none): the healing widens an edge's tolerance to cover its curve, and a curve
// that strays this far from its faces is a fault however wide the tolerance it was given.
std::string toleranceFaults(const TopoDS_Shape& shape);

// Which of the boolean argument analyser's checks to run: all that a CAD user's full
// check turns on (the argument's type, self-intersection, small edges, faces that cannot
// be rebuilt, continuity, vertices and edges that would merge, curves off their
// surfaces), or all but the self-intersection, which costs several times the whole build
// (20 s of CPU on M3) and which the booleans report themselves; or, on a shape just
// healed, also without the curves off their surfaces: the healing has measured every
// edge on every face as the analyser does and widened each tolerance to cover it, so
// toleranceFaults names what that check would (0,8 of 11 s of CPU for M16×2).
enum class ArgumentCheck { Full, WithoutSelfIntersection, AfterHealing };

// What a CAD program's check finds wrong with the shape, run as FreeCAD's check(True)
// runs it: OpenCASCADE's validity check, then the analyser on a copy of the shape with
// every one-shape option (tangency and the merges included); nothing when it finds no
// fault, else the faults in words.
std::string argumentFaults(const TopoDS_Shape& shape, ArgumentCheck check = ArgumentCheck::Full);

}  // namespace veldrin::model
