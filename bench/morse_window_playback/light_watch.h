#pragma once
// What the view shows of the indicator panel, and when: each time one of the four lights is
// painted in another colour than it was last painted in, the moment on the benchmark's clock.
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "../paint_watch.h"

namespace bench {

class LightWatch {
 public:
  using Clock = PaintWatch::Clock;
  using Change = PaintWatch::Change;
  // The four lights in the order of their signs: '.', '-', ',' (a letter gap, and the drum's tone
  // in it), 'w' (a word gap).
  static constexpr std::array<char, 4> kSigns = {'.', '-', ',', 'w'};
  static constexpr const char* kOn = "on";

  explicit LightWatch(std::array<QWidget*, 4> lights) {
    for (QWidget* light : lights) watch_.watch(light, colour);
    markClear();
  }

  // Each change, its `widget` the light's place in kSigns.
  const std::vector<Change>& changes() const { return watch_.changes(); }

  // The lights that were on at `t`, by their signs.
  std::string onAt(Clock::time_point t, std::array<bool, 4> before) const {
    for (const Change& c : changes())
      if (c.at <= t) before[c.widget] = c.state == kOn;
    std::string on;
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i]) on += kSigns[i];
    return on;
  }
  // Which lights were painted on when the watch began or was last cleared.
  std::array<bool, 4> paintedAtClear() const { return atClear_; }
  void markClear() {
    watch_.clear();
    for (size_t i = 0; i < atClear_.size(); ++i) atClear_[i] = watch_.painted(i) == kOn;
  }

  // The moment between `from` and `to` nearest to `near` that the light of `sign` was painted on.
  bool onsetNear(char sign, Clock::time_point near, Clock::time_point from, Clock::time_point to,
                 Clock::time_point& at) const {
    const size_t light =
        static_cast<size_t>(std::find(kSigns.begin(), kSigns.end(), sign) - kSigns.begin());
    return watch_.changeNear(
        {light}, [](const std::string& state) { return state == kOn; }, near, from, to, at);
  }

 private:
  static std::string colour(QWidget& light) {
    return light.palette().color(QPalette::Window) == Qt::white ? kOn : "off";
  }

  PaintWatch watch_;
  std::array<bool, 4> atClear_{};
};

}  // namespace bench
