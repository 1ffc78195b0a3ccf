// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/designformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "base/refusal.h"
#include "calc/statevalues.h"
#include "designfile/contentchecksum.h"
#include "designfile/stateinvariants.h"
#include "designfile/textescape.h"
#include "designfile/utf8.h"
#include "sheet/choices.h"

namespace veldrin::designfile {
namespace {

using calc::kStateValues;
using calc::StateValue;
using sheet::Field;
using sheet::FieldKind;

// A state value's name in a file: its name in the state's table after this.
constexpr std::string_view kStatePrefix = "state.";

std::string nameInFile(const StateValue& entry) { return std::string(kStatePrefix) + std::string(entry.name); }

// A quoted text is cut to a readable length: a bad value may be a whole megabyte.
std::string quoted(std::string_view text) { return "«" + shortened(text) + "»"; }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kFirstVersion = 1;
// The first version whose end line carries the checksum.
constexpr int kChecksumVersion = 3;

class LineError {
public:
    LineError(std::string_view fileName, std::size_t line) : fileName_(fileName), line_(line) {}
    [[noreturn]] void raise(const std::string& what) const {
        throw base::Refusal(std::string(fileName_) + ", строка " + std::to_string(line_) + ": " + what);
    }

private:
    std::string_view fileName_;
    std::size_t line_;
};

std::string formatDouble(double value) {
    // Without a precision to_chars gives the shortest text that reads back to this double.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
    else result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

struct ParsedDesign {
    std::array<std::string, sheet::kFieldCount> texts;
    bool checked = false;
    std::string drawingNotes;
    sheet::DesignSheet::DrawingRequirements drawingRequirements;
    calc::CalculationState state;
};

// The format's version.
int checkFormatLine(std::string_view line, const LineError& error) {
    const std::string prefix = std::string(kFormatName) + " ";
    if (line.substr(0, prefix.size()) != prefix) error.raise("это не файл проекта Велдрина");
    const std::string_view version = line.substr(prefix.size());
    const std::optional<int> number = parseNumber<int>(version);
    if (!number || *number < kFirstVersion || *number > kFormatVersion)
        error.raise("версия формата " + quoted(version) + " не поддерживается, только от " +
                    std::to_string(kFirstVersion) + " до " + std::to_string(kFormatVersion));
    return *number;
}

[[noreturn]] void raiseForFile(std::string_view fileName, const std::string& what) {
    throw base::Refusal(std::string(fileName) + ": " + what);
}

bool onlyLineBreaks(std::string_view text) { return text.find_first_not_of("\r\n") == std::string_view::npos; }

// Checked before any line is read, so that damage anywhere is reported as damage rather
// than as whatever a changed byte made of its line. A file without an end line is left to
// the reading, which calls it cut off; one with a bare "end" was written by hand.
void verifyChecksum(std::string_view text, std::string_view fileName) {
    std::string_view lines = text;
    while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r')) lines.remove_suffix(1);
    const std::size_t lastBreak = lines.rfind('\n');
    const std::size_t lastStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    const std::string_view lastLine = lines.substr(lastStart);
    const std::optional<EndLine> end = readEndLine(lastLine);
    if (!end && lastLine.starts_with(std::string(kEndLine) + " "))
        throw DamagedFile(std::string(fileName) + ": файл повреждён: в последней строке " + quoted(lastLine) +
                          " нет контрольной суммы вида «end crc32=» и восьми шестнадцатеричных цифр");
    if (!end || !end->checksum) return;
    if (*end->checksum != contentChecksum(text.substr(0, lastStart)))
        throw DamagedFile(std::string(fileName) + ": файл повреждён: контрольная сумма не совпадает с содержимым");
}

bool isEndLine(std::string_view line, int version) {
    if (version >= kChecksumVersion) return readEndLine(line).has_value();
    return version > kFirstVersion && line == kEndLine;
}

std::string unescaped(std::string_view escaped, const LineError& error) {
    std::optional<std::string> text = unescapeText(escaped);
    if (!text) error.raise("неверная escape-последовательность в " + quoted(escaped) + " (допустимы \\n, \\r, \\\\)");
    return std::move(*text);
}

void takeField(ParsedDesign& design, Field field, std::string_view escaped, const LineError& error) {
    const sheet::FieldSpec& spec = sheet::specOf(field);
    const std::string text = unescaped(escaped, error);
    if (spec.kind == FieldKind::Flag) {
        if (text != "0" && text != "1") error.raise(std::string(spec.name) + " бывает только 0 или 1");
        design.checked = text == "1";
        return;
    }
    if (spec.kind == FieldKind::ChoiceList && !text.empty() && !sheet::isItemOf(field, text))
        error.raise(quoted(text) + " нет в списке " + std::string(spec.name));
    design.texts[static_cast<std::size_t>(field)] = text;
}

void takeStateValue(ParsedDesign& design, const StateValue& entry, std::string_view text, const LineError& error) {
    std::visit(
        [&](auto member) {
            using Number = std::remove_reference_t<decltype(design.state.*member)>;
            const std::optional<Number> value = parseNumber<Number>(text);
            if (!value) {
                if constexpr (std::is_floating_point_v<Number>)
                    error.raise("значение " + nameInFile(entry) + " " + quoted(text) + " не конечное число");
                else
                    error.raise("значение " + nameInFile(entry) + " " + quoted(text) + " не целое число от " +
                                std::to_string(+std::numeric_limits<Number>::min()) + " до " +
                                std::to_string(+std::numeric_limits<Number>::max()));
            }
            design.state.*member = *value;
        },
        entry.member);
}

// How the last "Расчет" ended, as a word: the drawing is made only from a complete one, so
// a design opened from a file must bring its outcome along with its values.
constexpr std::string_view kOutcomeName = "state.outcome";
constexpr std::array<std::pair<calc::CalculationOutcome, std::string_view>, 3> kOutcomeWords{{
    {calc::CalculationOutcome::NotRun, "none"},
    {calc::CalculationOutcome::Failed, "failed"},
    {calc::CalculationOutcome::Complete, "complete"},
}};

std::string_view outcomeWord(calc::CalculationOutcome outcome) {
    for (const auto& [value, word] : kOutcomeWords)
        if (value == outcome) return word;
    return kOutcomeWords.front().second;
}

void takeOutcome(ParsedDesign& design, std::string_view text, const LineError& error) {
    for (const auto& [value, word] : kOutcomeWords) {
        if (word == text) {
            design.state.outcome = value;
            return;
        }
    }
    error.raise("значение " + std::string(kOutcomeName) + " " + quoted(text) + " не none, failed или complete");
}

void takeDrawingNotes(ParsedDesign& design, std::string_view escaped, const LineError& error) {
    design.drawingNotes = unescaped(escaped, error);
}

const StateValue* stateValueNamed(std::string_view name) {
    if (!name.starts_with(kStatePrefix)) return nullptr;
    name.remove_prefix(kStatePrefix.size());
    for (const StateValue& entry : kStateValues)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::size_t stateIndex(std::string_view name) {
    return sheet::kFieldCount + static_cast<std::size_t>(stateValueNamed(name) - kStateValues.data());
}

// Files written before the state kept the type and the set that "Расчет" read know only
// the choices as saved: the best record there is of what the calculation took.
template <typename Seen>
void takeChoicesOfOlderFile(ParsedDesign& design, const Seen& seenOnLine) {
    const auto textOf = [&](Field f) -> const std::string& { return design.texts[static_cast<std::size_t>(f)]; };
    if (seenOnLine[stateIndex("state.type")] == 0)
        design.state.tapTypeItem = sheet::choice::itemNumber(sheet::choice::kTapTypes, textOf(Field::ComboBox1));
    if (seenOnLine[stateIndex("state.set")] == 0)
        design.state.setItem = sheet::choice::itemNumber(sheet::choice::kSetTypes, textOf(Field::ComboBox8));
}

// The designer's own lines of the drawing's technical requirements, as one escaped text.
// Written only when there are any, so that a design without them stays readable by a
// program that knows no such name.
constexpr std::string_view kDrawingNotesName = "drawing.notes";

// Index into a list of every name a file may hold: the fields, the state values, the
// outcome, then the drawing's notes.
constexpr std::size_t kOutcomeIndex = sheet::kFieldCount + kStateValues.size();
constexpr std::size_t kDrawingNotesIndex = kOutcomeIndex + 1;
constexpr std::size_t kNameCount = kDrawingNotesIndex + 1;

// The designer's wording of one manufacturing requirement of the drawing: the name is this
// and the requirement's key, lower-case Latin letters. Written only for the requirements
// the designer worded, as the notes are.
constexpr std::string_view kDrawingRequirementPrefix = "drawing.requirement.";

bool isRequirementKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string valueText(const calc::CalculationState& state, const StateValue& entry) {
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_floating_point_v<std::remove_reference_t<decltype(state.*member)>>)
                return formatDouble(state.*member);
            else return std::to_string(+(state.*member));
        },
        entry.member);
}

// The line that named the value, or that of the outcome when the file left it out.
template <typename Seen>
void checkInvariants(const ParsedDesign& design, const Seen& seenOnLine, std::string_view fileName) {
    const std::optional<BrokenInvariant> broken = brokenInvariant(design.state);
    if (!broken) return;
    const std::string name = std::string(kStatePrefix) + std::string(broken->name);
    const StateValue& entry = *stateValueNamed(name);
    std::size_t line = seenOnLine[stateIndex(name)];
    if (line == 0) line = seenOnLine[kOutcomeIndex];
    LineError(fileName, line)
        .raise("значение " + name + " " + quoted(valueText(design.state, entry)) +
               " не оставляет ни один «Расчет»: нужно " + std::string(broken->rule));
}

ParsedDesign parse(std::string_view text, std::string_view fileName, Checksum checksum) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    // Lines ended by CR alone make the whole file one line, which no message should echo.
    const std::size_t firstBreak = text.find_first_of("\r\n");
    if (firstBreak != std::string_view::npos && text[firstBreak] == '\r' &&
        (firstBreak + 1 == text.size() || text[firstBreak + 1] != '\n'))
        raiseForFile(fileName, "строки разделены одним знаком CR; нужны концы строк LF или CR LF");
    ParsedDesign design;
    int version = 0;
    bool ended = false;
    for (const sheet::FieldSpec& spec : sheet::allFields())
        design.texts[static_cast<std::size_t>(spec.field)] = std::string(spec.defaultText);
    std::array<std::size_t, kNameCount> seenOnLine{};
    std::map<std::string, std::size_t, std::less<>> requirementSeenOnLine;

    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size() || lineNumber == 0) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A file edited on Windows ends its lines in CR LF; a CR that belongs to a text is
        // always written escaped, so a raw one at the end is only part of the line break.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const LineError error(fileName, lineNumber);
        if (line.empty() && lineNumber > 1 && onlyLineBreaks(text.substr(std::min(start, text.size())))) break;
        if (ended) error.raise("текст после последней строки «" + std::string(kEndLine) + "»");
        if (!isValidUtf8(line)) error.raise("текст не в кодировке UTF-8");
        if (lineNumber == 1) {
            version = checkFormatLine(line, error);
            if (version >= kChecksumVersion && checksum == Checksum::Verify) verifyChecksum(text, fileName);
            continue;
        }
        if (isEndLine(line, version)) {
            ended = true;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) error.raise("нет знака «=» между именем и текстом");
        const std::string_view name = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);

        if (name.starts_with(kDrawingRequirementPrefix)) {
            const std::string_view key = name.substr(kDrawingRequirementPrefix.size());
            if (!isRequirementKey(key)) error.raise("неизвестное имя " + quoted(name));
            const auto [seen, isNew] = requirementSeenOnLine.try_emplace(std::string(key), lineNumber);
            if (!isNew) error.raise("имя " + quoted(name) + " уже было в строке " + std::to_string(seen->second));
            design.drawingRequirements.insert_or_assign(std::string(key), unescaped(value, error));
            continue;
        }
        std::size_t nameIndex = 0;
        const std::optional<Field> field = sheet::fieldNamed(name);
        const StateValue* stateValue = field ? nullptr : stateValueNamed(name);
        const bool isOutcome = !field && !stateValue && name == kOutcomeName;
        const bool isNotes = name == kDrawingNotesName;
        if (field) nameIndex = static_cast<std::size_t>(*field);
        else if (stateValue)
            nameIndex = sheet::kFieldCount + static_cast<std::size_t>(stateValue - kStateValues.data());
        else if (isOutcome) nameIndex = kOutcomeIndex;
        else if (isNotes) nameIndex = kDrawingNotesIndex;
        else error.raise("неизвестное имя " + quoted(name));
        if (seenOnLine[nameIndex] != 0)
            error.raise("имя " + quoted(name) + " уже было в строке " + std::to_string(seenOnLine[nameIndex]));
        seenOnLine[nameIndex] = lineNumber;

        if (field) takeField(design, *field, value, error);
        else if (stateValue) takeStateValue(design, *stateValue, value, error);
        else if (isOutcome) takeOutcome(design, value, error);
        else takeDrawingNotes(design, value, error);
    }
    if (version > kFirstVersion && !ended)
        raiseForFile(fileName, "файл неполный, в нём нет последней строки «" + std::string(kEndLine) +
                                   "»: вероятно, он обрезан или ещё записывается");
    takeChoicesOfOlderFile(design, seenOnLine);
    checkInvariants(design, seenOnLine, fileName);
    return design;
}

}  // namespace

std::string formatDesign(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    std::string out = std::string(kFormatName) + " " + std::to_string(kFormatVersion) + "\n";
    for (const sheet::FieldSpec& spec : sheet::allFields()) {
        out += spec.name;
        out += '=';
        if (spec.kind == FieldKind::Flag) out += sheet.checked() ? '1' : '0';
        else out += escapeText(sheet.text(spec.field));
        out += '\n';
    }
    for (const StateValue& entry : kStateValues) {
        out += nameInFile(entry);
        out += '=';
        out += valueText(state, entry);
        out += '\n';
    }
    out += kOutcomeName;
    out += '=';
    out += outcomeWord(state.outcome);
    out += '\n';
    if (!sheet.drawingNotes().empty()) {
        out += kDrawingNotesName;
        out += '=';
        out += escapeText(sheet.drawingNotes());
        out += '\n';
    }
    for (const auto& [key, text] : sheet.drawingRequirements()) {
        out += kDrawingRequirementPrefix;
        out += key;
        out += '=';
        out += escapeText(text);
        out += '\n';
    }
    out += endLineFor(out);
    out += '\n';
    return out;
}

void parseDesign(std::string_view text, std::string_view fileName, sheet::DesignSheet& sheet,
                 calc::CalculationState& state, Checksum checksum) {
    const ParsedDesign design = parse(text, fileName, checksum);
    for (const sheet::FieldSpec& spec : sheet::allFields()) {
        if (spec.kind == FieldKind::Flag) sheet.setChecked(design.checked);
        else sheet.write(spec.field, design.texts[static_cast<std::size_t>(spec.field)]);
    }
    sheet.setDrawingNotes(design.drawingNotes);
    const sheet::DesignSheet::DrawingRequirements before = sheet.drawingRequirements();
    for (const auto& [key, text] : before) sheet.setDrawingRequirement(key, {});
    for (const auto& [key, text] : design.drawingRequirements) sheet.setDrawingRequirement(key, text);
    state = design.state;
}

}  // namespace veldrin::designfile
