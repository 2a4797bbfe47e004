#pragma once
// What the view shows of a few widgets, and when: each time a watched widget is painted showing
// something else than it was last painted showing (its state, as a function of the widget reads
// it), and each time it is hidden, the moment on the benchmark's clock. The paint is where the
// window system gets the new picture, as late as a user could see it.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

class PaintWatch : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr const char* kHidden = "(hidden)";

  struct Change {
    Clock::time_point at;
    size_t widget;
    std::string state;
  };

  ~PaintWatch() override {
    for (const Watched& w : watched_) w.widget->removeEventFilter(this);
  }

  // Watches `widget`, whose painted state `state` reads; returns its number in the changes.
  size_t watch(QWidget* widget, std::function<std::string(QWidget&)> state) {
    watched_.push_back({widget, std::move(state), {}});
    Watched& w = watched_.back();
    w.painted = w.widget->isVisible() ? w.state(*w.widget) : kHidden;
    widget->installEventFilter(this);
    return watched_.size() - 1;
  }

  const std::vector<Change>& changes() const { return changes_; }
  // What `widget` was last painted showing.
  const std::string& painted(size_t widget) const { return watched_[widget].painted; }
  void clear() { changes_.clear(); }

  // The moment between `from` and `to` nearest to `near` that one of `widgets` came to show a
  // state that `shows` accepts.
  bool changeNear(const std::vector<size_t>& widgets,
                  const std::function<bool(const std::string&)>& shows, Clock::time_point near,
                  Clock::time_point from, Clock::time_point to, Clock::time_point& at) const {
    bool found = false;
    for (const Change& c : changes_) {
      if (std::find(widgets.begin(), widgets.end(), c.widget) == widgets.end() || !shows(c.state) ||
          c.at < from || c.at > to)
        continue;
      if (!found || std::chrono::abs(c.at - near) < std::chrono::abs(at - near)) at = c.at;
      found = true;
    }
    return found;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint && event->type() != QEvent::Hide) return false;
    for (size_t i = 0; i < watched_.size(); ++i) {
      Watched& w = watched_[i];
      if (object != w.widget) continue;
      const std::string now = event->type() == QEvent::Hide ? kHidden : w.state(*w.widget);
      if (now != w.painted) changes_.push_back({Clock::now(), i, now});
      w.painted = now;
    }
    return false;
  }

 private:
  struct Watched {
    QWidget* widget;
    std::function<std::string(QWidget&)> state;
    std::string painted;
  };
  std::vector<Watched> watched_;
  std::vector<Change> changes_;
};

}  // namespace bench
