// terminal/sdl/x11_errors.hpp — what an error the X server reports does to the program.
//
// Contract: `handle_x11_errors`, called before SDL's video starts, sets the handler Xlib calls
// for the X server's errors in the whole process (SDL's x11 driver hands the errors it does not
// handle itself on to it, and puts it back when it stops, before it closes its connections;
// other drivers never call it). An event sent to a window that no longer exists (BadWindow on
// SendEvent) is ignored: SDL wakes its own wait by sending its window an event over a second
// connection, and the program may destroy that window over the first one before the server
// has taken the event, which Xlib's default handler turns into status 1 at exit. Any other
// error ends the program with status 1, as the default does, with one line naming the refused
// request and the error.
#pragma once

namespace terminal_core {

void handle_x11_errors();

}  // namespace terminal_core
