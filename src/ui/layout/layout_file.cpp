/*
 * Turns the text of the layout asset into a LayoutData and refuses what it cannot place. The
 * scanner first collects the sections and settings by name, without knowing which records exist.
 * The filler then walks the record tree through VisitFields and takes out of those maps each entry
 * that it uses. Whatever is left belongs to no known record or field, so ParseLayout reports it. A
 * new record or field therefore needs no change here unless its type needs its own Store or Flaw.
 */
#include "ui/layout/layout_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace cathedrion {
namespace {

// Nothing can be shown without these. The altar's record is among them so that the places of its
// effects are always checked.
constexpr std::array kRequiredRecords = {"titleMenuData.topMenuData", "tabData", "m_itemButton",
                                         "dungeonSaidanMenuData"};

// The build puts this line ahead of each file that it joins into the asset.
constexpr std::string_view kFileMarker = "#file ";

// The words are views into `text`, which must outlive them. A run of separators counts as one, so
// "1, 2" and "1 2" both give two words, and blank text gives none. For the last word `end` is
// npos: substr cuts the length to what remains, and the next search ends the loop.
std::vector<std::string_view> SplitWords(std::string_view text) {
  constexpr std::string_view kSeparators = " \t\r,";
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(kSeparators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return words;
}

[[noreturn]] void Refuse(const std::string& place, const std::string& record,
                         const std::string& reason) {
  throw LayoutError(place + ": layout record " + record + ": " + reason);
}

// One "field = numbers" line.
struct Setting {
  std::string place;
  std::string record;
  std::vector<int> numbers;
};

// What the text says, before it is matched with the records.
struct LayoutText {
  std::map<std::string, Setting> settings;     // by the field's whole path
  // A section may be opened more than once; the place kept is that of its first header.
  std::map<std::string, std::string> records;  // where each section starts
};

class LayoutScanner {
 public:
  LayoutText Scan(std::string_view text) {
    while (!text.empty()) {
      // A last line without a line break ends at the end of the text, and the second min keeps
      // remove_prefix within it.
      const size_t end = std::min(text.find('\n'), text.size());
      ScanLine(text.substr(0, end));
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    // A member is not moved out by a plain return. The move leaves the scanner spent, so each text
    // needs a new one.
    return std::move(result_);
  }

 private:
  void ScanLine(std::string_view line) {
    ++line_number_;
    // This test must come before comments are cut, as the marker itself begins with '#'.
    if (line.starts_with(kFileMarker)) {
      file_ = line.substr(kFileMarker.size());
      line_number_ = 0;
      section_.clear();
      return;
    }
    line = line.substr(0, line.find('#'));
    if (SplitWords(line).empty()) return;
    // Only a bracket in the first column opens a section; an indented one is read as a setting.
    if (line.starts_with('[')) {
      StartSection(line);
    } else {
      AddSetting(line);
    }
  }

  // One header may name several records, as in "[a, b]", and the settings below it then go to each
  // of them. With "[]" no record is open, so a value that follows is refused.
  void StartSection(std::string_view line) {
    const size_t close = line.find(']');
    if (close == std::string_view::npos) Refuse(Place(), std::string(line), "\"]\" is missing");
    section_.clear();
    for (const std::string_view name : SplitWords(line.substr(1, close - 1))) {
      section_.emplace_back(name);
      result_.records.emplace(name, Place());
    }
  }

  void AddSetting(std::string_view line) {
    if (section_.empty()) Refuse(Place(), "(none)", "a value stands before the first record");
    const size_t equals = line.find('=');
    const auto name = SplitWords(line.substr(0, equals));
    // Without '=' the whole line went into `name`, so this check must come before the text behind
    // the sign is taken.
    if (equals == std::string_view::npos || name.size() != 1) {
      Refuse(Place(), section_.front(), "expected \"field = numbers\"");
    }
    const std::vector<int> numbers = Numbers(line.substr(equals + 1));
    for (const std::string& record : section_) {
      const std::string field(name.front());
      // In section "[a, b]" the field win is stored as "a.win" and "b.win". emplace never
      // overwrites, so on a repeat `entry` still holds the first setting and its place can be
      // named.
      const auto [entry, added] =
          result_.settings.emplace(record + "." + field, Setting{Place(), record, numbers});
      if (!added) Refuse(Place(), record, field + " is already set at " + entry->second.place);
    }
  }

  std::vector<int> Numbers(std::string_view text) const {
    std::vector<int> numbers;
    for (const std::string_view word : SplitWords(text)) {
      const char* end = word.data() + word.size();
      const auto parsed = std::from_chars(word.data(), end, numbers.emplace_back());
      // Stopping short of `end` refuses "12px" and "1.5", which from_chars would read as 12 and 1.
      // The error code catches words without a number and values too large for an int.
      if (parsed.ec != std::errc() || parsed.ptr != end) {
        Refuse(Place(), section_.front(), "\"" + std::string(word) + "\" is not a number");
      }
    }
    return numbers;
  }

  std::string Place() const { return file_ + ":" + std::to_string(line_number_); }

  LayoutText result_;
  std::string file_ = "LayoutData";
  int line_number_ = 0;
  std::vector<std::string> section_;
};

// The field's type picks the overload. False means a wrong count of numbers, and the field is then
// left as it was.
bool Store(const std::vector<int>& numbers, int& field) {
  if (numbers.size() != 1) return false;
  field = numbers[0];
  return true;
}

bool Store(const std::vector<int>& numbers, LayoutPoint& field) {
  if (numbers.size() != 2) return false;
  field = {numbers[0], numbers[1]};
  return true;
}

bool Store(const std::vector<int>& numbers, LayoutRect& field) {
  if (numbers.size() != 4) return false;
  field = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

bool Store(const std::vector<int>& numbers, std::vector<int>& field) {
  field = numbers;
  return true;
}

// Points are appended to whatever the field already holds: "10, 20, 30, 40" adds {10, 20} and {30,
// 40}. An empty list is accepted.
bool Store(const std::vector<int>& numbers, std::vector<LayoutPoint>& field) {
  if (numbers.size() % 2 != 0) return false;
  for (size_t i = 0; i < numbers.size(); i += 2) field.push_back({numbers[i], numbers[i + 1]});
  return true;
}

bool Store(const std::vector<int>& numbers, std::vector<WarpPointData>& field) {
  if (numbers.size() % 3 != 0) return false;
  for (size_t i = 0; i < numbers.size(); i += 3) {
    field.push_back({numbers[i], {numbers[i + 1], numbers[i + 2]}});
  }
  return true;
}

// What a record must satisfy once it is given at all; empty when it does.
template <typename Record>
std::string Flaw(const Record& record) {
  // Both values start at 0, so a section for a scroll list must set them.
  if constexpr (std::is_same_v<Record, ScrollLayoutData>) {
    if (record.X_MAX < 1 || record.margin.y < 1) return "X_MAX and margin's y must be 1 or more";
  } else if constexpr (std::is_same_v<Record, SatanMenuLayoutData>) {
    if (record.stone_pos.size() < 6) return "stone_pos needs six points";
  } else if constexpr (std::is_same_v<Record, DungeonSaidanMenuLayoutData>) {
    if (record.efe_pos.size() < 3) return "efe_pos needs three points";
  }
  return "";
}

// Walks the records, taking out of the text whatever belongs to them.
class LayoutFiller {
 public:
  explicit LayoutFiller(LayoutText& text) : text_(text) {}

  template <typename Record>
  void Fill(const std::string& name, Record& record) {
    // The root adds no prefix, so its children are called "tabData", while its own plain fields
    // are looked up under "LayoutData". The outer names are put back below because the walk goes
    // on with the outer record's remaining fields.
    const std::string outer = std::exchange(prefix_, name == kRoot ? "" : name + ".");
    const std::string outer_name = std::exchange(record_, name);
    record.VisitFields(*this);
    prefix_ = outer;
    record_ = outer_name;

    const auto section = text_.records.extract(name);
    // A record without a section keeps its defaults and is not checked.
    if (!section) return;
    const std::string flaw = Flaw(record);
    if (!flaw.empty()) Refuse(section.mapped(), name, flaw);
  }

  template <typename... Fields>
  void Visit(std::string_view names, Fields&... fields) {
    if constexpr (sizeof...(Fields) > 0) {
      // The macro makes `names` from the same list as `fields`, and the fold runs from left to
      // right, so the nth word names the nth field.
      const auto words = SplitWords(names);
      size_t next = 0;
      (Take(std::string(words[next++]), fields), ...);
    }
  }

  static constexpr const char* kRoot = "LayoutData";

 private:
  template <typename Field>
  void Take(const std::string& name, Field& field) {
    // A field that has VisitFields is a nested record with a section of its own; others are looked
    // up as settings.
    if constexpr (requires { field.VisitFields(*this); }) {
      Fill(prefix_ + name, field);
    } else if (const auto entry = text_.settings.extract(record_ + "." + name)) {
      const Setting& setting = entry.mapped();
      if (!Store(setting.numbers, field)) {
        Refuse(setting.place, record_, name + " has the wrong count of numbers");
      }
    }
  }

  LayoutText& text_;
  std::string prefix_;
  std::string record_;
};

}  // namespace

LayoutData ParseLayout(std::string_view text) {
  LayoutText scanned = LayoutScanner().Scan(text);
  // This must run before the fill, which takes the sections it meets out of the map.
  for (const char* record : kRequiredRecords) {
    if (!scanned.records.contains(record)) Refuse(LayoutFiller::kRoot, record, "it is missing");
  }

  LayoutData layout;
  LayoutFiller(scanned).Fill(LayoutFiller::kRoot, layout);
  // Records come first, since an unknown record leaves its settings behind as well and would
  // otherwise be reported as an unknown field.
  for (const auto& [record, place] : scanned.records) Refuse(place, record, "no such record");
  for (const auto& [path, setting] : scanned.settings) {
    Refuse(setting.place, setting.record, "no such field: " + path.substr(path.rfind('.') + 1));
  }
  return layout;
}

}  // namespace cathedrion
