/*
 * Drives a program inside a private tmux server by turning the session's calls into tmux command
 * lines. The constructor starts the server, the session and the program with a single command;
 * later calls go through Tmux, which adds the socket arguments, runs the line with RunCommand and
 * throws when it fails. The Wait methods repeat such queries until a condition holds or a deadline
 * passes, and WaitForExit falls back on ZombieEnding when tmux cannot say how the program ended.
 * The destructor calls RunCommand directly, so a failed kill-server does not throw there.
 */
#include "e2e/tmux_session.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vantrell::e2e {

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

// A command that could not be started also leaves status at -1, with the reason in errors, so Tmux
// needs only one test against 0.
struct CommandResult {
  int status = -1;  // the exit status, -1 when it did not exit normally
  std::string output;
  std::string errors;
};

// Runs a command without a shell, so no argument is ever reinterpreted.
CommandResult RunCommand(const std::vector<std::string>& arguments) {
  std::array<int, 2> out{};
  std::array<int, 2> err{};
  if (pipe(out.data()) != 0 || pipe(err.data()) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With /dev/null as its input, the command cannot take keys from the terminal the tests run in.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The tmux server outlives the command that starts it; a stray copy of a write end in it could
  // keep the read loop below from ever seeing end of file.
  for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Returns the error number instead of setting errno, and looks the command up in PATH. The argv
  // pointers go into the caller's strings, which outlive this call.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent still held the write ends, read would never return 0 and the loop would not
  // end.
  close(out[1]);
  close(err[1]);
  CommandResult result;
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    result.errors = "cannot start " + arguments.front();
    return result;
  }
  // Both pipes are drained together: reading one to its end first could leave the child blocked on
  // the other once that pipe is full.
  std::array<pollfd, 2> streams = {{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  int open = 2;
  while (open > 0) {
    if (poll(streams.data(), streams.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < streams.size(); ++i) {
      // Any event counts, not just POLLIN, because the end of a pipe may be reported as POLLHUP
      // alone.
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      std::array<char, 4096> buffer{};
      const ssize_t count = read(streams[i].fd, buffer.data(), buffer.size());
      if (count > 0) {
        (i == 0 ? result.output : result.errors).append(buffer.data(), static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        close(streams[i].fd);
        // poll skips entries with a negative descriptor, so the other stream can go on alone.
        streams[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The newline at the end adds no empty row: "a\nb\n" gives two lines, and an empty text gives
// none.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// How a child that nobody has waited for yet ended, from Linux's process
// table. tmux 3.3 now and then fails to reap its pane's process, which then
// stays a zombie whose status tmux never learns.
std::optional<TmuxSession::Ending> ZombieEnding(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name in parentheses may itself hold blanks or a ')', so the fields are counted from the
  // last one. If the process is gone the file reads as empty and there is no ending to report.
  const auto nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::vector<std::string> values;
  for (std::string value; fields >> value;) values.push_back(value);
  // values[0] is field 3 (the state); the wait status is field 52.
  constexpr std::size_t kExitCode = 52 - 3;
  // Index 49 needs at least 50 values. In a state other than Z the process has not ended, so its
  // status field says nothing yet.
  if (values.size() <= kExitCode || values[0] != "Z") return std::nullopt;
  // This is a raw wait status, as waitpid would give it: 256 means exit status 1, and 9 means
  // ended by signal 9.
  const int status = std::stoi(values[kExitCode]);
  if (WIFEXITED(status)) return TmuxSession::Ending{WEXITSTATUS(status), std::nullopt};
  if (WIFSIGNALED(status)) return TmuxSession::Ending{std::nullopt, WTERMSIG(status)};
  return std::nullopt;
}

// tmux leaves a format empty when it has no value for it, and std::stoi would throw on that.
std::optional<int> NumberOrNothing(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return std::stoi(text);
}

}  // namespace

// scratch_ is declared before socket_, so it exists when the socket path is taken from it. The
// target must match the session name given to new-session below.
TmuxSession::TmuxSession(Options options) : socket_(scratch_.File("tmux")), target_("vantrell:") {
  // Checked before tmux starts: otherwise the session would open all the same, env would fail
  // inside the pane, and a test would only notice when its wait ran out.
  if (access(options.program.c_str(), X_OK) != 0) {
    throw std::runtime_error("no program to run at \"" + options.program + "\"");
  }
  // The options come before new-session so that the pane has them from its first moment; a program
  // that ended at once would otherwise take its pane and last picture with it. Each ";" is an
  // argument of its own that separates tmux commands.
  std::vector<std::string> start = {"start-server",
                                    ";",
                                    "set-option",
                                    "-g",
                                    "status",
                                    "off",
                                    ";",
                                    "set-option",
                                    "-g",
                                    "remain-on-exit",
                                    "on",
                                    ";",
                                    "new-session",
                                    "-d",
                                    "-s",
                                    "vantrell",
                                    "-x",
                                    std::to_string(options.columns),
                                    "-y",
                                    std::to_string(options.rows)};
  // The program's own directory: whatever it writes stays in a scratch directory.
  start.push_back("-c");
  start.push_back(options.workingDirectory.empty() ? scratch_.path().string() : options.workingDirectory);
  // env puts the program's environment together without a shell. Nothing
  // of the terminal the tests were started from may leak in.
  for (const auto& word :
       {std::string("--"), std::string("env"), std::string("-u"), std::string("TMUX"), std::string("-u"),
        std::string("XTERM_VERSION"), "TERM=" + options.term, "LC_ALL=" + options.locale}) {
    start.push_back(word);
  }
  // env reads NAME=VALUE words up to the first other word, so these must precede the program, and
  // a TERM or LC_ALL among them overrides the one above. env then becomes the program in the same
  // process, which keeps #{pane_pid} the program's own id.
  start.insert(start.end(), options.environment.begin(), options.environment.end());
  start.push_back(options.program);
  start.insert(start.end(), options.arguments.begin(), options.arguments.end());
  Tmux(start);
}

// The scratch directory then takes the socket, which the server leaves.
TmuxSession::~TmuxSession() { RunCommand({"tmux", "-S", socket_, "kill-server"}); }

std::string TmuxSession::Tmux(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-u", "-S", socket_, "-f", "/dev/null"});
  const CommandResult result = RunCommand(arguments);
  if (result.status != 0) {
    std::string command;
    for (const auto& argument : arguments) command += argument + " ";
    throw std::runtime_error("tmux failed: " + command + "\n" + result.errors);
  }
  return result.output;
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> command = {"send-keys", "-t", target_};
  command.insert(command.end(), keys.begin(), keys.end());
  Tmux(command);
}

void TmuxSession::SendText(std::string_view text) {
  // With -l the text is taken literally; without it a text such as "Enter" would be pressed as
  // that key.
  Tmux({"send-keys", "-t", target_, "-l", std::string(text)});
}

std::string TmuxSession::Capture() const { return Tmux({"capture-pane", "-p", "-t", target_}); }

std::vector<std::string> TmuxSession::CaptureRows() const { return SplitLines(Capture()); }

std::string TmuxSession::CaptureWithAttributes() const {
  return Tmux({"capture-pane", "-p", "-e", "-t", target_});
}

bool TmuxSession::WaitForScreen(const std::function<bool(const std::string&)>& holds,
                                std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The screen is tested before the clock, so even a limit of zero looks once, and the last
    // sleep is followed by one more look.
    if (holds(Capture())) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool TmuxSession::WaitForText(std::string_view text, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // From the start of the history: a line may have scrolled off by now.
    if (Tmux({"capture-pane", "-p", "-S", "-", "-t", target_}).find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::optional<TmuxSession::Ending> TmuxSession::WaitForExit(std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const std::string text = Format("#{pane_dead}|#{pane_dead_status}|#{pane_dead_signal}|#{pane_pid}");
    std::vector<std::string> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, '|');) fields.push_back(field);
    // getline yields no field after a final '|', so the empty one is added: "1|0||" gives three
    // fields and needs this fourth to pass the size test below.
    if (!text.empty() && text.back() == '|') fields.emplace_back();
    // tmux may show the pane dead a moment before it knows how it ended.
    if (fields.size() == 4 && fields[0] == "1") {
      if (!fields[1].empty() || !fields[2].empty())
        return Ending{NumberOrNothing(fields[1]), NumberOrNothing(fields[2])};
      if (auto ending = ZombieEnding(std::stoi(fields[3]))) return ending;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::string TmuxSession::Format(std::string_view format) const {
  std::string value = Tmux({"display-message", "-p", "-t", target_, std::string(format)});
  // display-message ends its answer with a newline; exactly that one is cut, so callers can
  // compare the value or parse it.
  if (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

int TmuxSession::ProgramPid() const { return std::stoi(Format("#{pane_pid}")); }

void TmuxSession::Signal(int signalNumber) const {
  if (kill(ProgramPid(), signalNumber) != 0) throw std::runtime_error("cannot signal the program");
}

void TmuxSession::Resize(int columns, int rows) const {
  Tmux({"resize-window", "-t", target_, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

// This is the session's only pane, so the session ends with it. The destructor's kill-server may
// then find no server, which it ignores.
void TmuxSession::CloseTerminal() const { Tmux({"kill-pane", "-t", target_}); }

}  // namespace vantrell::e2e
