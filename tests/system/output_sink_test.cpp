// What a command writes reaches its stream whole and in order, at once
// when the stream is unbuffered and by Flush at the latest when buffered; a
// stream that takes nothing makes Flush say so, and keeps saying so.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "system/output_sink.h"

namespace vantrell {
namespace {

// A scratch file open for writing as a stdio stream, and what it holds so far.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vtl-sink-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("no scratch file");
    path_ = pattern;
    stream_ = ::fdopen(fd, "w");
    if (stream_ == nullptr) throw std::runtime_error("no stream on the scratch file");
  }
  ~ScratchFile() {
    std::fclose(stream_);
    std::filesystem::remove(path_);
  }
  std::FILE* Stream() const { return stream_; }
  std::string Held() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::FILE* stream_ = nullptr;
  std::string path_;
};

TEST(OutputSinkTest, TextArrivesWholeAndInOrder) {
  // Pieces below and above stdio's buffer, a small one before a large one.
  const std::string small = "Month,Odometer\n";
  const std::string block(65536, 'b');
  const std::string large(65537, 'l');
  struct Case {
    const char* name;
    int buffering;     // as for setvbuf: _IOFBF for a file or pipe, _IONBF for standard error
    bool beforeFlush;  // whether the text is out before Flush
  };
  const Case cases[] = {
      {"buffered", _IOFBF, false},
      {"unbuffered", _IONBF, true},
  };
  for (const Case& c : cases) {
    ScratchFile file;
    ASSERT_EQ(std::setvbuf(file.Stream(), nullptr, c.buffering, BUFSIZ), 0) << c.name;
    const std::string all = small + "a" + large + block;
    {
      StreamSink sink(file.Stream());
      sink << small << "a";
      EXPECT_EQ(file.Held(), c.beforeFlush ? small + "a" : "") << c.name;
      sink.Write(large);
      sink.Write(block);
      EXPECT_TRUE(sink.Flush()) << c.name;
      EXPECT_TRUE(file.Held() == all) << c.name;
      sink << "end";
    }
    // Ending the sink hands over what it still held.
    EXPECT_TRUE(file.Held() == all + "end") << c.name;
  }
}

TEST(OutputSinkTest, AStreamThatTakesNothingFailsTheFlush) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  for (const int buffering : {_IOFBF, _IONBF}) {
    std::FILE* stream = std::fopen("/dev/full", "w");
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(std::setvbuf(stream, nullptr, buffering, BUFSIZ), 0);
    {
      StreamSink sink(stream);
      sink << "a line\n";
      EXPECT_FALSE(sink.Flush());
      sink << "more";
      EXPECT_FALSE(sink.Flush()) << "a failure is kept";
    }
    std::fclose(stream);
  }
}

}  // namespace
}  // namespace vantrell
