// terminal/recorder.hpp — writes the input a terminal receives as a script that replays it.
//
// Contract: the file starts with the header lines given (each written as a '#' comment line),
// then holds one script line per event the backend delivered, in order: "FRAME N" where the
// event came after the Nth frame and the event before had come earlier, "CHECK DIGEST" where the
// last presented frame differs from the one last checked, and the event itself ("UP", "MOUSE 4 7",
// "CLOSE"). Each line is written as it comes, so a game that stops still leaves its recording.
//
// The constructor throws std::runtime_error "FILE: ..." when the file cannot be made or must
// not be written: a symbolic link (nothing is written through one), a folder, a pipe without a
// reader (which would wait for ever), or a non-empty file whose first line is not the header's
// first (only an earlier recording is replaced), "cannot write: REASON" otherwise. A write that
// fails later (a pipe whose reader has left, a full disk) is reported once on `reports`, with
// the system's reason, and the recording stops while the game plays on. The program ignores
// SIGPIPE (see quota/shell/main.cpp), so a reader that leaves ends no game.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "terminal/backend.hpp"

namespace terminal_core {

class recorder {
 public:
  recorder(const std::string& file, const std::vector<std::string>& header,
           std::ostream& reports = std::cerr);
  ~recorder();
  recorder(const recorder&) = delete;
  recorder& operator=(const recorder&) = delete;

  // One event, delivered after `frame_number` frames were presented, the last of which had the
  // digest given.
  void record(const input_event& event, int frame_number, std::uint64_t shown_digest);
  // The state the recording starts from, as an event line before any "FRAME" or "CHECK" (e.g.
  // where the mouse stands); only before the first record().
  void record_start(const input_event& state);
  // Forces what was written so far to the disk, so that it outlives a crash of the system.
  void sync();

 private:
  void write(const std::string& line);

  std::string mFile;
  std::ostream& mReports;
  int mDescriptor = -1;  // -1 once writing has failed
  int mFrameNumber = 0;
  bool mChecked = false;
  std::uint64_t mCheckedDigest = 0;
};

}  // namespace terminal_core
