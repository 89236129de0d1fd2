/*
 * Turns script words into touches, keys and gamepad presses on the driver. Places are given in UI
 * units and converted to screen positions before the driver gets them, while names are looked up
 * in fixed tables of pairs.
 */
#include "tools/drive/Commands.h"

namespace quillrun {
namespace {

// Takes two numbers, X and then Y. The braces matter: a braced list is evaluated from left to
// right, whereas the arguments of a plain function call have no fixed order and could swap the
// two.
Vec2 TakePoint(Driver& driver, Arguments& arguments) {
    return driver.ToScreen({static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())});
}

void TouchPoint(Driver& driver, Arguments& arguments) {
    driver.Tap(TakePoint(driver, arguments));
}

void Drag(Driver& driver, Arguments& arguments) {
    // Separate statements keep the reading order: start, end, then seconds.
    const Vec2 from = TakePoint(driver, arguments);
    const Vec2 to = TakePoint(driver, arguments);
    driver.Drag(from, to, arguments.Seconds());
}

void Swipe(Driver& driver, Arguments& arguments) {
    // Y grows upwards, so up is {0, 1}.
    static constexpr std::pair<std::string_view, Vec2> Directions[] = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    driver.Swipe(arguments.OneOf(Directions));
}

void DoubleTap(Driver& driver, Arguments&) {
    driver.DoubleTap();
}

void PressKey(Driver& driver, Arguments& arguments) {
    using enum Key;
    // Several names may stand for one key: Back gives Escape, and Return gives Enter.
    static constexpr std::pair<std::string_view, Key> Keys[] = {
        {"Escape", Escape}, {"Back", Escape}, {"Enter", Enter}, {"Return", Enter}, {"Space", Space},
        {"Up", Up},         {"Down", Down},   {"Left", Left},   {"Right", Right},  {"W", W},
        {"A", A},           {"S", S},         {"D", D},         {"B", B},          {"C", C},
        {"F", F},           {"M", M},         {"P", P}};
    driver.Press(arguments.OneOf(Keys));
}

void PressPad(Driver& driver, Arguments& arguments) {
    using enum PadButton;
    static constexpr std::pair<std::string_view, PadButton> Buttons[] = {
        {"Pause", Pause}, {"Up", Up}, {"Right", Right}, {"Down", Down}, {"Left", Left}, {"A", A},  {"B", B},
        {"X", X},         {"Y", Y},   {"L1", L1},       {"R1", R1},     {"L2", L2},     {"R2", R2}};
    driver.Press(arguments.OneOf(Buttons));
}

constexpr Command Table[] = {
    {"touch", "X Y", "Taps a place, in UI units from the lower left corner", TouchPoint},
    {"drag", "X Y X Y SECONDS", "Drags a finger from one place to another", Drag},
    {"swipe", "up|down|left|right", "Flicks from the middle of the screen", Swipe},
    {"double-tap", "", "Taps the middle of the screen twice", DoubleTap},
    {"key", "NAME", "Presses a key: Escape, Enter, Space, Up, W, P, ...", PressKey},
    {"pad", "NAME", "Presses a gamepad button: A, B, Up, L1, Pause, ...", PressPad},
};

} // namespace

// The table is static, so the returned span stays valid.
std::span<const Command> InputCommands() {
    return Table;
}

} // namespace quillrun
