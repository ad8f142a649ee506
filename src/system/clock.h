#pragma once

namespace vantrell {

struct CalendarDate {
  int year = 1975;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Where the program learns today's date. main makes the one real clock; a
// test gives a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual CalendarDate Today() const = 0;
};

// Today's date in local time.
class SystemClock final : public Clock {
 public:
  CalendarDate Today() const override;
};

// A clock that always tells the same day: for the commands, which take
// today's date once, and for tests.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(CalendarDate today) : today_(today) {}
  CalendarDate Today() const override { return today_; }

 private:
  CalendarDate today_;
};

}  // namespace vantrell
