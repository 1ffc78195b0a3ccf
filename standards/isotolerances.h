// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tolerances of ISO metric internal threads (the nut), in micrometres, as printed.

#include <array>

namespace veldrin::standards {

// A row of pitch diameter tolerances TD2 for grades 4 to 8; 0 where the table prints none.
// The diameter range is "over" to "up to and including".
struct PitchDiameterToleranceRow {
    double over;
    double upTo;
    double pitch;
    std::array<int, 5> byGrade;
};

// ISO 965-1:1998 (= ГОСТ 16093-2004 for these grades), the table of pitch diameter
// tolerances TD2 of internal threads, diameters over 0,99 up to 90 mm. Read as BS ISO
// 965-1:1998 prints it from a public thread library's data file (Go, "metricTolerances ...
// as BS ISO 965-1:1998 prints them"), and checked row by row against a second public
// transcription (the JavaScript "Threads engine", TD2); the two agree on every value. The
// grade 4, 5 and 6 values of M3 to M8 coarse also agree with the Yamawa general catalogue,
// "Comparison of pitch diameter tolerance" (docs.steelcam.org/yamawa, page 645).
inline constexpr std::array<PitchDiameterToleranceRow, 38> kNutPitchDiameterTolerances{{
    {0.99, 1.4, 0.2, {40, 0, 0, 0, 0}},           {0.99, 1.4, 0.25, {45, 56, 0, 0, 0}},
    {0.99, 1.4, 0.3, {48, 60, 75, 0, 0}},         {1.4, 2.8, 0.2, {42, 0, 0, 0, 0}},
    {1.4, 2.8, 0.25, {48, 60, 0, 0, 0}},          {1.4, 2.8, 0.35, {53, 67, 85, 0, 0}},
    {1.4, 2.8, 0.4, {56, 71, 90, 0, 0}},          {1.4, 2.8, 0.45, {60, 75, 95, 0, 0}},
    {2.8, 5.6, 0.35, {56, 71, 90, 0, 0}},         {2.8, 5.6, 0.5, {63, 80, 100, 125, 0}},
    {2.8, 5.6, 0.6, {71, 90, 112, 140, 0}},       {2.8, 5.6, 0.7, {75, 95, 118, 150, 0}},
    {2.8, 5.6, 0.75, {75, 95, 118, 150, 0}},      {2.8, 5.6, 0.8, {80, 100, 125, 160, 200}},
    {5.6, 11.2, 0.75, {85, 106, 132, 170, 0}},    {5.6, 11.2, 1, {95, 118, 150, 190, 236}},
    {5.6, 11.2, 1.25, {100, 125, 160, 200, 250}}, {5.6, 11.2, 1.5, {112, 140, 180, 224, 280}},
    {11.2, 22.4, 1, {100, 125, 160, 200, 250}},   {11.2, 22.4, 1.25, {112, 140, 180, 224, 280}},
    {11.2, 22.4, 1.5, {118, 150, 190, 236, 300}}, {11.2, 22.4, 1.75, {125, 160, 200, 250, 315}},
    {11.2, 22.4, 2, {132, 170, 212, 265, 335}},   {11.2, 22.4, 2.5, {140, 180, 224, 280, 355}},
    {22.4, 45, 1, {106, 132, 170, 212, 0}},       {22.4, 45, 1.5, {125, 160, 200, 250, 315}},
    {22.4, 45, 2, {140, 180, 224, 280, 355}},     {22.4, 45, 3, {170, 212, 265, 335, 425}},
    {22.4, 45, 3.5, {180, 224, 280, 355, 450}},   {22.4, 45, 4, {190, 236, 300, 375, 475}},
    {22.4, 45, 4.5, {200, 250, 315, 400, 500}},   {45, 90, 1.5, {132, 170, 212, 265, 335}},
    {45, 90, 2, {150, 190, 236, 300, 375}},       {45, 90, 3, {180, 224, 280, 355, 450}},
    {45, 90, 4, {200, 250, 315, 400, 500}},       {45, 90, 5, {212, 265, 335, 425, 530}},
    {45, 90, 5.5, {224, 280, 355, 450, 560}},     {45, 90, 6, {236, 300, 375, 475, 600}},
}};

// A pitch and its minor diameter tolerances TD1 for grades 4 to 8, and the fundamental
// deviation EI of position G (H has EI = 0); 0 where the table prints none.
struct PitchRow {
    double pitch;
    std::array<int, 5> minorByGrade;
    int deviationG;
};

// ISO 965-1:1998, the table of minor diameter tolerances TD1 of internal threads and the
// table of fundamental deviations (column G/g), as the JavaScript "Threads engine" data
// file transcribes them (TD1, FD). The deviations agree with the Go data file's copy of
// the same table (metricDeviations) on every pitch; the 6G of M3 to M8 in the Yamawa
// catalogue (page 645: 120, 133, 140, 149, 176, 188 µm) is EI + TD2 of grade 6 with them.
inline constexpr std::array<PitchRow, 24> kNutPitchRows{{
    {0.2, {38, 0, 0, 0, 0}, 17},           {0.25, {45, 56, 0, 0, 0}, 18},         {0.3, {53, 67, 85, 0, 0}, 18},
    {0.35, {63, 80, 100, 0, 0}, 19},       {0.4, {71, 90, 112, 0, 0}, 19},        {0.45, {80, 100, 125, 0, 0}, 20},
    {0.5, {90, 112, 140, 180, 0}, 20},     {0.6, {100, 125, 160, 200, 0}, 21},    {0.7, {112, 140, 180, 224, 0}, 22},
    {0.75, {118, 150, 190, 236, 0}, 22},   {0.8, {125, 160, 200, 250, 315}, 24},  {1, {150, 190, 236, 300, 375}, 26},
    {1.25, {170, 212, 265, 335, 425}, 28}, {1.5, {190, 236, 300, 375, 475}, 32},  {1.75, {212, 265, 335, 425, 530}, 34},
    {2, {236, 300, 375, 475, 600}, 38},    {2.5, {280, 355, 450, 560, 710}, 42},  {3, {315, 400, 500, 630, 800}, 48},
    {3.5, {355, 450, 560, 710, 900}, 53},  {4, {375, 475, 600, 750, 950}, 60},    {4.5, {425, 530, 670, 850, 1060}, 63},
    {5, {450, 560, 710, 900, 1120}, 71},   {5.5, {475, 600, 750, 950, 1180}, 75}, {6, {500, 630, 800, 1000, 1250}, 80},
}};

// Equality of a typed diameter or pitch with a printed one: a text read as extended
// precision and stored as a double may differ from the literal in its last bit.
inline bool samePrintedValue(double a, double b) { return a - b < 1e-9 && b - a < 1e-9; }

}  // namespace veldrin::standards
