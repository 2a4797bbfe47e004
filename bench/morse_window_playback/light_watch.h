#pragma once
// What the view shows of the indicator panel, and when: each time one of the four lights is
// painted in another colour than it was last painted in, the moment on the benchmark's clock.
// The paint is where the window system gets the new picture, as late as a user could see it.
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class LightWatch : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  // The four lights in the order of their signs: '.', '-', ',' (a letter gap, and the drum's tone
  // in it), 'w' (a word gap).
  static constexpr std::array<char, 4> kSigns = {'.', '-', ',', 'w'};

  struct Change {
    Clock::time_point at;
    size_t light;
    bool on;
  };

  explicit LightWatch(std::array<QWidget*, 4> lights) : lights_(lights) {
    for (size_t i = 0; i < lights_.size(); ++i) {
      painted_[i] = isOn(*lights_[i]);
      lights_[i]->installEventFilter(this);
    }
  }
  ~LightWatch() override {
    for (QWidget* light : lights_) light->removeEventFilter(this);
  }

  const std::vector<Change>& changes() const { return changes_; }
  void clear() { changes_.clear(); }

  // The lights that were on at `t`, by their signs.
  std::string onAt(Clock::time_point t, std::array<bool, 4> before) const {
    for (const Change& c : changes_)
      if (c.at <= t) before[c.light] = c.on;
    std::string on;
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i]) on += kSigns[i];
    return on;
  }
  // Which lights were painted on when the watch began or was last cleared.
  std::array<bool, 4> paintedAtClear() const { return atClear_; }
  void markClear() {
    clear();
    atClear_ = painted_;
  }

  // The moment between `from` and `to` nearest to `near` that the light of `sign` was painted on.
  bool onsetNear(char sign, Clock::time_point near, Clock::time_point from, Clock::time_point to,
                 Clock::time_point& at) const {
    bool found = false;
    for (const Change& c : changes_) {
      if (!c.on || kSigns[c.light] != sign || c.at < from || c.at > to) continue;
      if (!found || std::chrono::abs(c.at - near) < std::chrono::abs(at - near)) at = c.at;
      found = true;
    }
    return found;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    for (size_t i = 0; i < lights_.size(); ++i) {
      if (watched != lights_[i]) continue;
      const bool on = isOn(*lights_[i]);
      if (on != painted_[i]) changes_.push_back({Clock::now(), i, on});
      painted_[i] = on;
    }
    return false;
  }

 private:
  static bool isOn(const QWidget& light) {
    return light.palette().color(QPalette::Window) == Qt::white;
  }

  std::array<QWidget*, 4> lights_;
  std::array<bool, 4> painted_{};
  std::array<bool, 4> atClear_{};
  std::vector<Change> changes_;
};

}  // namespace bench
