"""The longest waits for a processor in a scheduler trace (perf script -F cpu,time,event,trace of
sched_switch, sched_wakeup and local_timer_entry), of the benchmark's and the sound server's
threads, each against the longest stretch without any event on the processor it waited on."""
import bisect
import collections
import re
import sys

WATCHED = re.compile(r"^(bench_|threaded-ml|pulseaudio|null-sink)")
LINE = re.compile(r"\s*\[(\d+)\]\s+([\d.]+):\s+(\S+):\s*(.*)")
WAKEUP = re.compile(r"comm=(.+?) pid=(\d+) prio=\d+ target_cpu=(\d+)")
SWITCH = re.compile(
    r"prev_comm=(.+?) prev_pid=(\d+) prev_prio=\d+ prev_state=(\S+) ==> "
    r"next_comm=(.+?) next_pid=(\d+)")
LONG = 0.008


def read(path):
    events = collections.defaultdict(list)  # processor: times of all its events
    ready = {}  # thread: (since, processor) while it waits to run
    names = {}
    waits = []  # (length, thread, since, processor)
    for line in open(path, errors="replace"):
        m = LINE.match(line)
        if not m:
            continue
        cpu, t, event, rest = int(m.group(1)), float(m.group(2)), m.group(3), m.group(4)
        events[cpu].append(t)
        if event == "sched:sched_wakeup":
            w = WAKEUP.search(rest)
            if w and WATCHED.match(w.group(1)):
                ready[int(w.group(2))] = (t, int(w.group(3)))
                names[int(w.group(2))] = w.group(1)
        elif event == "sched:sched_switch":
            s = SWITCH.search(rest)
            if not s:
                continue
            if s.group(3).startswith("R") and WATCHED.match(s.group(1)):  # put aside, still ready
                ready[int(s.group(2))] = (t, cpu)
                names[int(s.group(2))] = s.group(1)
            started = ready.pop(int(s.group(5)), None)
            if started:
                waits.append((t - started[0], int(s.group(5)), started[0], started[1]))
    return events, waits, names


def longest_silence(times, begin, end):
    i = max(bisect.bisect_left(times, begin) - 1, 0)
    longest, previous = 0.0, times[i]
    for t in times[i + 1:]:
        longest = max(longest, t - previous)
        if t > end:
            break
        previous = t
    return longest


def main():
    events, waits, names = read(sys.argv[1])
    long = sorted((w for w in waits if w[0] > LONG), reverse=True)
    stopped = [w for w in long if longest_silence(events[w[3]], w[2], w[2] + w[0]) >= 0.8 * w[0]]
    print("Waits for a processor, the benchmark's and the sound server's threads: %d" % len(waits))
    print("  over %.0f ms: %d, of which %d while the processor showed no event for at least 80 %%"
          " of the wait (a stopped virtual processor)" % (LONG * 1e3, len(long), len(stopped)))
    for length, thread, since, cpu in long[:15]:
        print("  %6.1f ms  %-16s processor %d, no event on it for %.1f ms" % (
            length * 1e3, names.get(thread, "?"), cpu,
            longest_silence(events[cpu], since, since + length) * 1e3))


if __name__ == "__main__":
    main()
