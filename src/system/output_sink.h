#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace vantrell {

// Where a command's text goes: standard output or standard error, or a
// string in a test. The command path uses this rather than the C++ streams:
// their start-up (locales, facets, eight standard streams) costs a command
// about as much as all of its own work.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void Write(std::string_view text) = 0;
  // Hands over everything written so far; false once any of it could not
  // be written.
  virtual bool Flush() = 0;
};

inline OutputSink& operator<<(OutputSink& sink, std::string_view text) {
  sink.Write(text);
  return sink;
}

// A stdio stream, such as standard output or standard error, buffered as
// stdio buffers it: in blocks for a file or a pipe, not at all for standard
// error. A write that fails leaves the stream's error set, so Flush tells of
// it however much was written after.
class StreamSink final : public OutputSink {
 public:
  explicit StreamSink(std::FILE* stream) : stream_(stream) {}
  ~StreamSink() override { std::fflush(stream_); }
  StreamSink(const StreamSink&) = delete;
  StreamSink& operator=(const StreamSink&) = delete;

  void Write(std::string_view text) override;
  bool Flush() override;

 private:
  std::FILE* stream_;
};

// Keeps everything written, for tests.
class StringSink final : public OutputSink {
 public:
  void Write(std::string_view text) override { text_.append(text); }
  bool Flush() override { return true; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vantrell
