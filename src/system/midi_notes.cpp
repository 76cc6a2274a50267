// Notes: played with their instrument and named by an identifier (play_note, stop_note), or sent as
// plain channel messages (change_channel_instrument, play_note2, stop_note2).
#include "core/bridge.hpp"
#include "system/midi_messages.hpp"
#include "system/midi_module.hpp"

namespace orven::system::methods {

using namespace midi;

namespace {
constexpr std::uint8_t kFullVelocity = 127;
}  // namespace

// play_note(instrument, note [, channel [, velocity]]): the program change, then the note on; the note's
// identifier, or nil when a message fails.
VALUE play_note(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 4);
  Note n{};
  n.channel = argc > 2 ? text_or_number_channel(argv[2]) : 0;
  const std::uint8_t velocity = argc > 3 ? text_or_number_data(argv[3]) : kFullVelocity;
  n.instrument = text_or_number_data(argv[0]);
  n.note = text_or_number_data(argv[1]);
  if (!sent(short_message(kProgramChange | n.channel, n.instrument))) return Qnil;
  if (!sent(short_message(kNoteOn | n.channel, n.note, velocity))) return Qnil;
  return from_u32(note_id(n));
}

// stop_note(id): the identifier's instrument again, then the note off.
VALUE stop_note(VALUE, VALUE id) {
  const Note n = note_from_id(to_u32(id));
  return from_bool(sent(short_message(kProgramChange | n.channel, n.instrument)) &&
                   sent(short_message(kNoteOff | n.channel, n.note, 0)));
}

VALUE change_channel_instrument(VALUE, VALUE channel, VALUE instrument) {
  const std::uint8_t c = plain_channel(channel);
  return from_bool(sent(short_message(kProgramChange | c, plain_data(instrument))));
}

VALUE play_note2(VALUE, VALUE channel, VALUE note, VALUE velocity) {
  const std::uint8_t c = plain_channel(channel);
  const std::uint8_t n = plain_data(note);
  return from_bool(sent(short_message(kNoteOn | c, n, plain_data(velocity))));
}

VALUE stop_note2(VALUE, VALUE channel, VALUE note, VALUE velocity) {
  const std::uint8_t c = plain_channel(channel);
  const std::uint8_t n = plain_data(note);
  return from_bool(sent(short_message(kNoteOff | c, n, plain_data(velocity))));
}

}  // namespace orven::system::methods
