#include "platform/linux/audio/inheriting_mutex.h"

namespace qkv {

// Where priority inheritance is not to be had, the mutex is a plain one.
InheritingMutex::InheritingMutex() {
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_setprotocol(&attr, PTHREAD_PRIO_INHERIT);
  if (pthread_mutex_init(&mutex_, &attr) != 0) pthread_mutex_init(&mutex_, nullptr);
  pthread_mutexattr_destroy(&attr);
}

InheritingMutex::~InheritingMutex() {
  pthread_mutex_destroy(&mutex_);
}

void InheritingMutex::lock() {
  pthread_mutex_lock(&mutex_);
}

void InheritingMutex::unlock() {
  pthread_mutex_unlock(&mutex_);
}

}  // namespace qkv
