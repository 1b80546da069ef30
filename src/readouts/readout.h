// One row of a readout table: a named dosimetric quantity, its value stored
// as a double or nothing where it cannot be formed, its unit, and short
// notes saying why the value is unavailable or what to keep in mind about
// it (an integration interval clipped to the measured range, an edge taken
// at the end of the profile). Computing a readout never raises: every fault
// becomes a note. Notes are messages of the catalogue, said in the chosen
// language; `note` is their as-always (English) text, joined by "; ".
//
//   {key "ctdi100", value 24.1, unit "value", note ""}
//   {key "ctdi100", value -, unit "value", note "nominal beam width unavailable"}
//   {key "action", value -, unit "", note "", text "CalMS"}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/message.h"
#include "language/language.h"

namespace quorvane {

// Notes in the order they were made; an equal note is kept once.
using NoteList = std::vector<Message>;

void AppendNote(NoteList& notes, const Message& note);
void AppendNotes(NoteList& notes, const NoteList& more);

// The notes joined by "; ", a note whose text the joined text already holds
// left out: {clipped, starts above} -> "interval clipped to the measured
// range; starts above half maximum".
std::string NotesText(const NoteList& notes, Language language);

struct Readout {
  std::string key;
  std::optional<double> value;
  // One of "value", "mm", "value·mm", "1", "%", "samples"; empty for a row
  // without a number (action). "value" is the unit of the profile's dose
  // rates, whatever the instrument gave.
  std::string unit;
  // Empty, or notes joined by "; ", as the tool has always written them.
  std::string note;
  // The text of a row that is no number: only "action", which holds "CalMS"
  // or "CalHS" here and never a value.
  std::string text;
  // The notes themselves, to say in a language; `note` is their text as always.
  NoteList notes = {};
};

// The row's notes in a language: `note` as it stands in English and as
// always, the notes said in Japanese.
std::string NoteText(const Readout& row, Language language);

// Sets both the notes and their as-always text.
void SetNotes(Readout& row, NoteList notes);

struct ReadoutTable {
  // In the order the readouts are defined in (measured_readouts.h,
  // accumulated_readouts.h).
  std::vector<Readout> rows;

  // The row with this key, or null.
  const Readout* Find(std::string_view key) const;

  // "key: note" for every row with a note, in row order:
  // {"ctdi100: interval clipped to the measured range", ...}.
  std::vector<std::string> Notes(Language language = Language::kAsAlways) const;
};

}  // namespace quorvane
