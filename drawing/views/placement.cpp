// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/views/placement.h"

#include <algorithm>
#include <utility>

#include "drawing/views/collisions.h"

namespace veldrin::drawing {

// Each member against what is drawn and against the members before it, so that the
// drawing is never copied for a candidate.
bool Placement::clearOf(const DrawnIndex& drawn, const std::vector<Dimension>& group) const {
    Picture before;
    for (const Dimension& member : group) {
        const Picture graphics = graphicsOf(member, annotation_);
        if (drawn.collidesWith(graphics) || collidesWith(before, graphics, annotation_.unit)) return false;
        before.add(graphics);
    }
    return true;
}

void Placement::placeTogether(const std::vector<std::vector<Dimension>>& alternatives) {
    if (alternatives.empty()) return;
    Offer offer{alternatives, 0, false};
    // The alternatives place the same dimensions, so their labels are formatted once.
    for (std::size_t k = 0; k < alternatives.front().size(); ++k) {
        const std::string label = alternatives.front()[k].label();
        for (std::vector<Dimension>& group : offer.alternatives) group[k].formattedLabel = label;
    }
    for (std::size_t i = 0; i < alternatives.size(); ++i)
        if (clearOf(drawn_, offer.alternatives[i])) {
            offer.chosen = i;
            offer.clear = true;
            break;
        }
    for (const Dimension& member : offer.alternatives[offer.chosen]) {
        drawn_.add(graphicsOf(member, annotation_));
        placed_.push_back(member);
    }
    offers_.push_back(std::move(offer));
}

Picture Placement::graphicsOfGroup(const std::vector<Dimension>& group) const {
    Picture out;
    for (const Dimension& member : group) out.add(graphicsOf(member, annotation_));
    return out;
}

DrawnIndex Placement::othersThan(std::size_t first, std::size_t second) const {
    DrawnIndex drawn = base_;
    for (std::size_t k = 0; k < offers_.size(); ++k)
        if (k != first && k != second) drawn.add(graphicsOfGroup(offers_[k].alternatives[offers_[k].chosen]));
    return drawn;
}

// The offer i on one of its candidates that at most two other numbers are in the way of,
// each of those moved to a candidate of its own clear of everything.
bool Placement::makeRoomFor(std::size_t i) {
    constexpr std::size_t kMostInTheWay = 2;
    Offer& offer = offers_[i];
    std::vector<Picture> current;
    current.reserve(offers_.size());
    for (const Offer& o : offers_) current.push_back(graphicsOfGroup(o.alternatives[o.chosen]));
    for (std::size_t j = 0; j < offer.alternatives.size(); ++j) {
        const std::vector<Dimension>& group = offer.alternatives[j];
        if (!clearOf(base_, group)) continue;
        const Picture graphics = graphicsOfGroup(group);
        std::vector<std::size_t> blocking;
        for (std::size_t k = 0; k < offers_.size() && blocking.size() <= kMostInTheWay; ++k)
            if (k != i && collidesWith(current[k], graphics, annotation_.unit)) blocking.push_back(k);
        if (blocking.empty() || blocking.size() > kMostInTheWay) continue;
        DrawnIndex rest = base_;
        for (std::size_t k = 0; k < offers_.size(); ++k)
            if (k != i && std::find(blocking.begin(), blocking.end(), k) == blocking.end()) rest.add(current[k]);
        if (!clearOf(rest, group)) continue;
        rest.add(graphics);
        std::vector<std::size_t> moves;
        for (std::size_t k : blocking) {
            const Offer& other = offers_[k];
            std::size_t found = other.alternatives.size();
            for (std::size_t m = 0; m < other.alternatives.size() && found == other.alternatives.size(); ++m)
                if (m != other.chosen && clearOf(rest, other.alternatives[m])) found = m;
            if (found == other.alternatives.size()) break;
            rest.add(graphicsOfGroup(other.alternatives[found]));
            moves.push_back(found);
        }
        if (moves.size() != blocking.size()) continue;
        for (std::size_t n = 0; n < blocking.size(); ++n) {
            offers_[blocking[n]].chosen = moves[n];
            offers_[blocking[n]].clear = true;
        }
        offer.chosen = j;
        offer.clear = true;
        return true;
    }
    return false;
}

void Placement::settle() {
    const auto othersThan = [&](std::size_t skipped) { return this->othersThan(skipped, skipped); };
    for (int pass = 0; pass < 3; ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < offers_.size(); ++i) {
            Offer& offer = offers_[i];
            if (offer.clear) continue;
            const DrawnIndex others = othersThan(i);
            for (std::size_t j = 0; j < offer.alternatives.size(); ++j)
                if (clearOf(others, offer.alternatives[j])) {
                    moved = moved || j != offer.chosen;
                    offer.chosen = j;
                    offer.clear = true;
                    break;
                }
            if (!offer.clear && makeRoomFor(i)) moved = true;
        }
        if (!moved) break;
    }
    drawn_ = base_;
    placed_.clear();
    for (const Offer& offer : offers_)
        for (const Dimension& member : offer.alternatives[offer.chosen]) {
            drawn_.add(graphicsOf(member, annotation_));
            placed_.push_back(member);
        }
}

std::vector<std::vector<Dimension>> eachAlone(const std::vector<Dimension>& candidates) {
    std::vector<std::vector<Dimension>> out;
    out.reserve(candidates.size());
    for (const Dimension& candidate : candidates) out.push_back({candidate});
    return out;
}

std::vector<std::vector<Dimension>> pairings(const std::vector<Dimension>& first,
                                             const std::vector<Dimension>& second) {
    std::vector<std::vector<Dimension>> out;
    out.reserve(first.size() * second.size());
    for (const Dimension& a : first)
        for (const Dimension& b : second) out.push_back({a, b});
    return out;
}

std::vector<Dimension> alongItsLine(const Dimension& dimension, std::initializer_list<double> positions) {
    if (!straightLineOf(dimension)) return {dimension};
    std::vector<Dimension> out;
    for (double along : positions) {
        out.push_back(dimension);
        straightLineOf(out.back())->labelAlong = along;
    }
    return out;
}

std::vector<Dimension> placedDimensions(const Picture& drawn, const Annotation& annotation,
                                        const std::vector<std::vector<std::vector<Dimension>>>& offers) {
    Placement placement(drawn, annotation);
    for (const auto& alternatives : offers) placement.placeTogether(alternatives);
    placement.settle();
    return placement.placed();
}

}  // namespace veldrin::drawing
