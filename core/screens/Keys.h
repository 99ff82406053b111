#pragma once
// The keyboard: which keys the game knows, which controls of each screen
// take the focus and in what order, and what Esc, Enter in a text box and
// the main window's shortcuts click. Every key ends as the mouse events a
// click would give, through the same handlers.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "screens/Screen.h"

namespace zxj {

enum class Key {
  Tab,
  BackTab,  // Shift+Tab
  Left,
  Right,
  Up,
  Down,
  Enter,    // Return or Enter
  Space,
  Escape,
  Info,     // I: held on an item, shows its description panel
  Help,     // F1
  Save,     // Ctrl+S
  Load,     // Ctrl+L
  Quit,     // Ctrl+Q
};

// The key a Qt key name stands for (`Tab`, `Shift+Tab`, `Return`, `Ctrl+S`
// …); nullopt for a key the game does not know.
std::optional<Key> keyFromName(std::string_view name);

// What one screen does with the keyboard.
struct KeyTable {
  ScreenId screen;
  std::span<const ControlId> focusable;  // the controls that take the focus
  std::optional<ControlId> opening;      // focus on opening when not the first in reading order
  std::optional<ControlId> escape;       // Esc clicks it
  std::optional<ControlId> confirm;      // Enter in a text box clicks it
  std::span<const std::pair<Key, ControlId>> shortcuts;
};

const KeyTable& keyTable(ScreenId id);

// The visible controls of `s` that take the focus, in reading order: line
// by line from the top, each line from the left.
std::vector<FocusSpot> focusOrder(const Screen& s, const KeyTable& t);
// Where the focus goes when the screen opens; nullopt when nothing takes it.
std::optional<FocusSpot> openingFocus(const Screen& s, const KeyTable& t);
// The nearest control from `from` in the arrow's direction; nullopt when
// there is none that way.
std::optional<FocusSpot> focusToward(const Screen& s, const KeyTable& t, FocusSpot from, Key arrow);

}  // namespace zxj
