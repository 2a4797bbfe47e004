#include "platform/linux/audio/server_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/timing_debug.h"

namespace qkv {
namespace {

double seconds(AudioClock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// How much the rate known of the stream weighs in the line, as the sum of the squared distances
// of reports from their mean moment (in seconds squared): about what reports spread over one second
// weigh, so that the first reports of a run, spanning little time, hardly tilt the line.
constexpr double kKnownRateWeight = 1.0;
// No device is that far off: a line steeper or flatter is taken as this.
constexpr double kMostOff = 0.01;

}  // namespace

double ClockLine::frameAt(AudioClock::time_point t) const {
  return frame + seconds(t - at) * rate;
}

ServerClock::ServerClock(AudioClock::duration mostStep, AudioClock::duration horizon)
    : mostStep_(seconds(mostStep)), horizon_(seconds(horizon)) {}

ClockLine ServerClock::startRun(AudioClock::time_point at, int64_t frame) {
  reports_.clear();
  offLine_.reset();
  clock_ = {at, static_cast<double>(frame), knownRate_};
  return clock_;
}

void ServerClock::forgetRate() {
  knownRate_ = kMixRate;
  measured_ = false;
}

std::optional<ClockLine> ServerClock::report(AudioClock::time_point at, double frame,
                                             AudioClock::time_point now) {
  if (!reports_.empty() && at <= reports_.back().at) return std::nullopt;
  const ClockLine line = fit();
  const double off = frame - line.frameAt(at);
  const Report current{at, frame};
  if (std::abs(off) > seconds(kOffLine) * line.rate) {
    if (offLine_ && at - offLine_->at >= kConfirmAfter) {
      const double before = offLine_->frame - line.frameAt(offLine_->at);
      if (std::abs(off - before) <= seconds(kAgree) * line.rate)
        return jump(*offLine_, current, now);
    }
    if (!offLine_ || at - offLine_->at >= kConfirmAfter) offLine_ = current;
    return std::nullopt;
  }
  offLine_.reset();
  reports_.push_back(current);
  while (at - reports_.front().at > kWindow) reports_.pop_front();
  const ClockLine fitted = fit();
  if (at - reports_.front().at >= kRateSpan) {
    if (!measured_)
      timingDebug("the sound server reads " + std::to_string(fitted.rate) + " frames a second, " +
                  std::to_string((fitted.rate / kMixRate - 1) * 1e6) +
                  " ppm against the system's clock: the stream clock keeps its pace");
    knownRate_ = fitted.rate;
    measured_ = true;
  }
  clock_ = steer(fitted, now);
  return clock_;
}

// Least squares, the known rate counted in as a slope of its own weight; moments and frames
// counted from the latest report, so that no precision is lost on large numbers.
ClockLine ServerClock::fit() const {
  if (reports_.empty()) return clock_;
  const Report& latest = reports_.back();
  double meanT = 0, meanF = 0;
  for (const Report& r : reports_) {
    meanT += seconds(r.at - latest.at);
    meanF += r.frame - latest.frame;
  }
  const auto n = static_cast<double>(reports_.size());
  meanT /= n;
  meanF /= n;
  double tt = 0, tf = 0;
  for (const Report& r : reports_) {
    const double t = seconds(r.at - latest.at) - meanT;
    tt += t * t;
    tf += t * (r.frame - latest.frame - meanF);
  }
  const double slope = std::clamp((tf + kKnownRateWeight * knownRate_) / (tt + kKnownRateWeight),
                                  kMixRate * (1 - kMostOff), kMixRate * (1 + kMostOff));
  return {latest.at, latest.frame + meanF - slope * meanT, slope};
}

// The correction changes the clock by a straight line over the moments cues can be placed for
// (from now to the horizon): it is bounded at both ends, so it is bounded between them.
ClockLine ServerClock::steer(const ClockLine& fitted, AudioClock::time_point now) const {
  const double most = mostStep_ * clock_.rate;
  const double here = clock_.frameAt(now);
  const double step = std::clamp(fitted.frameAt(now) - here, -most, most);
  const double far = std::clamp(step + (fitted.rate - clock_.rate) * horizon_, -most, most);
  return {now, here + step, clock_.rate + (far - step) / horizon_};
}

ClockLine ServerClock::jump(const Report& first, const Report& second, AudioClock::time_point now) {
  reports_ = {first, second};
  offLine_.reset();
  const ClockLine fitted = fit();
  const double moved = (fitted.frameAt(now) - clock_.frameAt(now)) / fitted.rate * 1000;
  timingDebug("the sound server's position moved " + std::to_string(moved) +
              " ms against the stream clock: the clock follows it at once");
  clock_ = {now, fitted.frameAt(now), fitted.rate};
  return clock_;
}

}  // namespace qkv
