/*
 * Starts the running binary again as a child with its standard output on a pipe, and reads launch
 * time and peak memory out of what it writes. RunChild is the parent's side, SayReady and SayPeak
 * the child's, so the text they print is a protocol both ends must keep.
 */
#include "child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "figures.h"

extern char** environ;

namespace bench {

ChildRun RunChild(const std::vector<std::string>& arguments) {
  ChildRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<std::string> words{"/proc/self/exe"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end still open, the read loop would never see end of file and would
  // hang.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return run;
  }
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    if (run.output.empty()) run.readySeconds = Seconds(start);
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return run;
  // The last match wins: "peak 1048576" gives 1048576, and output without one leaves zero.
  if (const std::size_t at = run.output.rfind("peak "); at != std::string::npos) {
    run.peakBytes = std::strtod(run.output.c_str() + at + 5, nullptr);
  }
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void SayPeak() {
  std::printf("peak %zu\n", PeakResidentBytes());
  std::fflush(stdout);
}

void SayReady() {
  std::fputs("ready\n", stdout);
  // Output to a pipe is held back until flushed, which would delay the parent's first read and
  // lengthen readySeconds.
  std::fflush(stdout);
}

}  // namespace bench
