// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable names for the fields the program's core reads and writes. The window, the
// design file and the tool keep the control names the sheet defines (`Edit38`): those are
// what a user sees in a file and types on a command line. Inside the calculation, the
// standards, the geometry and the tool's own code a field is named for what it holds, so
// that `fields::pitchDiameterUpperDeviation` reads as what it is. Each name is the one
// field, not a copy: `fields::x == Field::EditN` holds by construction.
//
// The names live in their own namespace beside the sheet's, so that any layer writes them
// as `fields::...` without naming the sheet.

#include "sheet/field.h"

namespace veldrin::fields {

using sheet::Field;

// Page "Исх. данные": the tap, the thread, the workpiece.
inline constexpr Field tapType = Field::ComboBox1;
inline constexpr Field cuttingMaterial = Field::ComboBox2;
inline constexpr Field shankMaterial = Field::ComboBox7;
inline constexpr Field accuracyClass = Field::Edit1;
inline constexpr Field setType = Field::ComboBox8;
inline constexpr Field fluteShape = Field::ComboBox9;
inline constexpr Field nominalDiameter = Field::Edit2;  // D
inline constexpr Field pitch = Field::ComboBox3;        // P
inline constexpr Field toleranceField = Field::ComboBox4;
inline constexpr Field holeKind = Field::ComboBox5;
inline constexpr Field workpieceMaterial = Field::ComboBox6;
inline constexpr Field tensileStrength = Field::Edit3;       // Sв, MPa
inline constexpr Field minimumChipThickness = Field::Edit4;  // azmin

// Page "Общая геометрия".
inline constexpr Field overallLength = Field::Edit14;           // L
inline constexpr Field cuttingLength = Field::Edit15;           // Lр = L1 + Lk
inline constexpr Field leadConeLength = Field::Edit17;          // L1
inline constexpr Field leadConeAngle = Field::Edit18;           // fi
inline constexpr Field calibratingLength = Field::Edit19;       // Lk
inline constexpr Field backTaper = Field::Edit20;               // per 100 mm of the calibrating part
inline constexpr Field endDiameter = Field::Edit21;             // dт
inline constexpr Field cuttingEdgeInclination = Field::Edit32;  // Л
inline constexpr Field fluteHelixAngle = Field::Edit33;         // w

// Page "Поперечное сечение".
inline constexpr Field landCount = Field::Edit22;       // z
inline constexpr Field landWidth = Field::Edit23;       // F
inline constexpr Field coreDiameter = Field::Edit26;    // dсер
inline constexpr Field rakeAngle = Field::Edit27;       // gamma
inline constexpr Field clearanceAngle = Field::Edit28;  // alfa
inline constexpr Field baseRadius = Field::Edit30;      // R
inline constexpr Field backRadius = Field::Edit31;      // r, or the straight back's text
inline constexpr Field heelAngle = Field::Edit29;       // ny, of the edge that does not cut
inline constexpr Field staggeredTeeth = Field::CheckBox1;
inline constexpr Field leadRelief = Field::Edit24;               // Kр
inline constexpr Field calibratingRelief = Field::Edit16;        // Кк
inline constexpr Field calibratingReliefExtent = Field::Edit25;  // how far over the tooth

// Page "Хвостовик".
inline constexpr Field shankLength = Field::Edit5;        // Lx
inline constexpr Field shankDiameter = Field::Edit6;      // dx
inline constexpr Field squareLength = Field::Edit10;      // H
inline constexpr Field squareSide = Field::Edit11;        // A
inline constexpr Field neckDiameter = Field::Edit7;       // dш
inline constexpr Field neckRadius = Field::Edit8;         // Rш
inline constexpr Field neckDistance = Field::Edit9;       // Lш
inline constexpr Field undercutLength = Field::Edit12;    // Lв
inline constexpr Field undercutDiameter = Field::Edit13;  // dв

// Page "Диаметры".
inline constexpr Field majorDiameter = Field::Edit34;                // d
inline constexpr Field majorDiameterUpperDeviation = Field::Edit35;  // esd
inline constexpr Field majorDiameterLowerDeviation = Field::Edit36;  // eid
inline constexpr Field pitchDiameter = Field::Edit37;                // d2
inline constexpr Field pitchDiameterUpperDeviation = Field::Edit38;  // esd2
inline constexpr Field pitchDiameterLowerDeviation = Field::Edit39;  // eid2
inline constexpr Field minorDiameter = Field::Edit40;                // d1
inline constexpr Field pitchDeviation = Field::Edit41;               // TP/2
inline constexpr Field halfAngleDeviation = Field::Edit42;           // alfa/2, minutes
inline constexpr Field wearAllowance = Field::Edit43;                // delta2
inline constexpr Field pitchDiameterOversize = Field::Edit44;        // б2, the hole's oversize

// Under the pages.
inline constexpr Field hint = Field::Memo1;

}  // namespace veldrin::fields
