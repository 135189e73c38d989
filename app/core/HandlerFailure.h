#pragma once
// A bus or timer handler that threw, named by its message or timer: the
// frame loop catches it at the frame's boundary, logs it and goes on, the
// rest of that frame's handlers running in the next frame.
#include <stdexcept>
#include <string>

class HandlerFailure : public std::runtime_error {
 public:
  HandlerFailure(const std::string& source, const std::string& what)
      : std::runtime_error(source + " failed: " + what), source_(source) {}
  // "message \"UpLevel\"" or "timer \"SeasonTimer\"".
  const std::string& source() const { return source_; }

 private:
  std::string source_;
};

// Calls fn; a failure leaves as a HandlerFailure naming source() (built
// only then; one that already names an inner handler is passed on).
template <class Source, class F>
void CallNamed(Source&& source, F&& fn) {
  try {
    fn();
  } catch (const HandlerFailure&) {
    throw;
  } catch (const std::exception& e) {
    throw HandlerFailure(source(), e.what());
  } catch (...) {
    throw HandlerFailure(source(), "an unknown error");
  }
}
