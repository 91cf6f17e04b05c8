// velmor-headless: runs the program from start-up in a working directory on a key script,
// with no window, then writes what the screen shows and the store. The command-line tests and
// anyone reproducing a run use it; the run ends when the program waits for a key after the
// script is used up, when it ends by itself, or at the timeout.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "app/headless_session.h"
#include "model_store/store_dump.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace velmor;

namespace {

constexpr int exit_failed = 1;
constexpr int exit_usage = 2;
constexpr int exit_timeout = 124;

constexpr const char* usage_text =
    "usage: velmor-headless [--dir WORKDIR] [--keys TEXT | --keys-file FILE]\n"
    "                       [--error-box yes|no] [--png FILE] [--raw FILE] [--text FILE]\n"
    "                       [--dump-store FILE] [--timeout SECONDS]\n"
    "Runs the program from start-up in WORKDIR (default: the current directory) on the keys,\n"
    "then writes the requested outputs. Keys are typed as written; a newline or {enter} is\n"
    "Enter; {esc} {bs} {tab} {up} {down} {left} {right} {home} {end} {pgup} {pgdn} {ins}\n"
    "{del} {f1}..{f10} name the other keys; {{ is a '{'. A keys file must be a regular file of\n"
    "at most 4 MiB. The error box is answered No unless --error-box yes. Exit status: 0 when\n"
    "the run ended, 124 at the timeout (default 60 s), 2 for a usage error, 1 when the program\n"
    "failed or an output could not be written.\n";

struct Options {
  fs::path dir = ".";
  std::string keys;  // the script as given; parsed once into script_keys
  ScriptKeys script_keys;
  bool error_box_yes = false;
  std::optional<fs::path> png, raw, text, dump_store;
  double timeout_seconds = 60;
};

struct UsageError {
  std::string message;
};

// A key script longer than this is no script anyone typed: refused rather than read.
constexpr std::uintmax_t max_keys_file_bytes = 4 << 20;

// Only a regular file (a link to one included) of at most max_keys_file_bytes: a device, a
// FIFO or a folder would be read without end or block the driver.
std::string read_keys_file(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (ec || !fs::exists(status)) throw UsageError{"cannot read the keys file " + file.string()};
  if (!fs::is_regular_file(status)) {
    throw UsageError{"the keys file is not a regular file: " + file.string()};
  }
  const std::string too_large = "the keys file is larger than " +
                                std::to_string(max_keys_file_bytes >> 20) +
                                " MiB: " + file.string();
  if (fs::file_size(file, ec) > max_keys_file_bytes) throw UsageError{too_large};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UsageError{"cannot read the keys file " + file.string()};
  // Read no more than the limit allows, should the file grow meanwhile.
  std::string text(max_keys_file_bytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > max_keys_file_bytes) throw UsageError{too_large};
  return text;
}

double parse_timeout(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(seconds > 0) || seconds > 1e6) {
    throw UsageError{"--timeout needs a positive number of seconds, not '" + text + "'"};
  }
  return seconds;
}

void set_option(Options& o, const std::string& name, const std::string& value, bool& have_keys) {
  if (name == "--keys" || name == "--keys-file") {
    if (have_keys) throw UsageError{"give either --keys or --keys-file, once"};
    have_keys = true;
    o.keys = name == "--keys" ? value : read_keys_file(value);
  } else if (name == "--dir") {
    o.dir = value;
  } else if (name == "--error-box") {
    if (value != "yes" && value != "no") throw UsageError{"--error-box takes yes or no"};
    o.error_box_yes = value == "yes";
  } else if (name == "--png") {
    o.png = value;
  } else if (name == "--raw") {
    o.raw = value;
  } else if (name == "--text") {
    o.text = value;
  } else if (name == "--dump-store") {
    o.dump_store = value;
  } else if (name == "--timeout") {
    o.timeout_seconds = parse_timeout(value);
  } else {
    throw UsageError{"unknown option " + name};
  }
}

Options parse_options(int argc, char** argv) {
  Options o;
  bool have_keys = false;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) throw UsageError{name + " needs a value"};
    set_option(o, name, argv[++i], have_keys);
  }
  if (!fs::is_directory(o.dir)) throw UsageError{"no such directory: " + o.dir.string()};
  std::string error;
  std::optional<ScriptKeys> keys = parse_key_script(o.keys, &error);
  if (!keys) throw UsageError{error};
  o.script_keys = std::move(*keys);
  o.keys = std::string();  // the text is not needed once parsed
  return o;
}

bool report(bool ok, const fs::path& file) {
  if (!ok) std::cerr << "velmor-headless: cannot write " << file.string() << "\n";
  return ok;
}

bool write_store(const HeadlessSession& session, const fs::path& file) {
  std::ofstream out(file);
  dump_store(session.program.store, out);
  out.close();
  return !out.fail();
}

// Only called once the program thread has stopped: the screen and the store belong to it.
bool write_outputs(const HeadlessSession& s, const Options& o) {
  bool ok = true;
  if (o.png) ok = report(s.write_png(*o.png), *o.png) && ok;
  if (o.raw) ok = report(s.write_raw(*o.raw), *o.raw) && ok;
  if (o.text) ok = report(s.write_text(*o.text), *o.text) && ok;
  if (o.dump_store) ok = report(write_store(s, *o.dump_store), *o.dump_store) && ok;
  return ok;
}

bool wants_outputs(const Options& o) {
  return o.png || o.raw || o.text || o.dump_store;
}

// The program's own failures (not a run-time error: an internal one) end the run with a
// message instead of terminating the process, so the outputs are still written.
bool run_to_end(HeadlessSession& session) {
  try {
    session.run();
    return true;
  } catch (const std::exception& e) {
    std::cerr << "velmor-headless: the program failed: " << e.what() << "\n";
    return false;
  }
}

int run(Options o) {
  HeadlessSession session(o.dir, std::move(o.script_keys), o.error_box_yes);
  std::promise<bool> finished;
  std::future<bool> result = finished.get_future();
  std::thread worker([&] { finished.set_value(run_to_end(session)); });
  const std::chrono::duration<double> limit(o.timeout_seconds);
  if (result.wait_for(limit) == std::future_status::ready) {
    worker.join();
    const bool ran = result.get();
    return write_outputs(session, o) && ran ? 0 : exit_failed;
  }
  // The program thread stops at its next frame tick or wait, within milliseconds; the grace
  // is long only so that a slow or busy machine does not lose the outputs.
  session.backend.request_stop();
  const bool stopped = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  std::cerr << "velmor-headless: timed out after " << o.timeout_seconds << " s\n";
  if (stopped) {
    worker.join();
    write_outputs(session, o);
    return exit_timeout;
  }
  // The program thread is stuck where it never looks at the stop request: leave it behind,
  // and with it the screen and the store it may still be writing.
  if (wants_outputs(o)) std::cerr << "velmor-headless: the program did not stop; no output\n";
  std::cerr.flush();
  std::_Exit(exit_timeout);
}

}  // namespace

int main(int argc, char** argv) {
  ignore_file_size_signal();
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << usage_text;
    return 0;
  }
  try {
    return run(parse_options(argc, argv));
  } catch (const UsageError& e) {
    std::cerr << "velmor-headless: " << e.message << "\n" << usage_text;
    return exit_usage;
  }
}
