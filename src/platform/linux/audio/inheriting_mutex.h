#pragma once
// A mutex whose holder takes on the priority of a thread waiting for it. The output thread runs
// at real-time priority where the system allows it and takes the mixer's lock every few
// milliseconds; with a plain mutex, a holder of ordinary priority that the scheduler puts aside
// on a busy machine would hold the output up for a whole time slice, and the stream runs dry.

#include <pthread.h>

namespace qkv {

class InheritingMutex {
 public:
  InheritingMutex();
  ~InheritingMutex();
  InheritingMutex(const InheritingMutex&) = delete;
  InheritingMutex& operator=(const InheritingMutex&) = delete;

  void lock();
  void unlock();

 private:
  pthread_mutex_t mutex_;
};

}  // namespace qkv
