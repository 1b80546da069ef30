/*
 * Keeps a row's notes two ways: as a list of catalogue messages, where an equal message is kept
 * once, and as their English text joined by "; ". SetNotes writes both together, so NoteText can
 * rebuild Japanese from the list while other languages read the stored text.
 */
#include "readouts/readout.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

// The joined notes as they have always been joined: a note whose text is
// already there adds nothing.
void AppendText(std::string& notes, std::string_view note) {
  // The test is a substring search of the joined text, so a note contained in an earlier one is
  // dropped too: "clipped" after "interval clipped to the measured range" adds nothing.
  if (note.empty() || notes.find(note) != std::string::npos) return;
  if (!notes.empty()) notes += "; ";
  notes += note;
}

}  // namespace

void AppendNote(NoteList& notes, const Message& note) {
  if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

void AppendNotes(NoteList& notes, const NoteList& more) {
  for (const Message& note : more) AppendNote(notes, note);
}

std::string NotesText(const NoteList& notes, Language language) {
  std::string text;
  for (const Message& note : notes) AppendText(text, MessageText(note, language));
  return text;
}

std::string NoteText(const Readout& row, Language language) {
  // Only Japanese with a non-empty list is rebuilt; otherwise the stored string is returned as
  // set.
  if (language == Language::kJapanese && !row.notes.empty()) {
    return NotesText(row.notes, language);
  }
  return row.note;
}

void SetNotes(Readout& row, NoteList notes) {
  row.notes = std::move(notes);
  row.note = NotesText(row.notes, Language::kAsAlways);
}

const Readout* ReadoutTable::Find(std::string_view key) const {
  for (const Readout& row : rows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

std::vector<std::string> ReadoutTable::Notes(Language language) const {
  std::vector<std::string> notes;
  for (const Readout& row : rows) {
    const std::string note = NoteText(row, language);
    if (!note.empty()) notes.push_back(row.key + ": " + note);
  }
  return notes;
}

}  // namespace quorvane
