#pragma once
// Save fixtures: a player described in a few lines of text, written as a
// real save file through the game's own store and codec, so that scripts
// and benchmarks start from the state they need.
//
// One operation a line; blank lines and lines starting with '#' are
// skipped. The operations (README, "Save fixtures"):
//   name TEXT                      character name (the rest of the line)
//   identity verified adult|verified minor|none
//   protocol yes|no                the user agreement
//   guide MARKER                   a shown-guide marker (OpenAnim: the comic)
//   step N                         tutorial step
//   level N [exp N]                player level and experience within it
//   coins N | diamonds N | dye N
//   item ID N                      count of an item
//   material NAME N                building material (Wood, Stone, ...)
//   fans N | popularity N          fan count and popularity level, stored raw
//   power N [window SECONDS]       stamina, its regeneration window begun
//                                  SECONDS ago (0 when not given)
//   own-clothes all|ID ...         owns these clothes (all: the whole
//                                  table) through the game's own grant
//   started MINUTES                first start that many minutes ago
//   music on|off | sound on|off
// Later operations override earlier ones; times are taken from the clock
// of the world the fixture is applied in.
#include <string>

class SaveFixture {
 public:
  // Applies the text to the store, which must hold a loaded or new player,
  // and saves. False with the line and the reason in *error on the first
  // line that cannot be applied; the file then holds no more than what the
  // game's own operations of the lines before it saved.
  static bool Apply(const std::string& text, std::string* error);

  // Start-up for the tool: loads the content tables, writes a new player
  // into the data directory (replacing any save there), applies the text
  // and saves. False with the reason in *error.
  static bool Write(const std::string& text, std::string* error);
  // Reads the save in the data directory and checks that it already is
  // what the text describes (an identity line accepts any stored token;
  // a guide line, a marker already stored). False with the first line that
  // does not hold in *error.
  static bool Check(const std::string& text, std::string* error);
};
