#!/usr/bin/env python3
"""Finds, after each mark, the first sign heard in a recording of the sound server's output and
prints how long after the mark it began, per kind of mark, against a click on Start.

Arguments: the recording (float32 stereo, 44100 Hz), when it started (seconds since the epoch),
the marks file ("<kind> <time>" per line), the program's Sounds folder and the name of the sound
that the first sign plays."""
import array
import statistics
import sys

from onsets import RATE, lead_in_ms, tones


def main():
    recording, started, marks, sounds, sound = sys.argv[1:6]
    data = array.array('f')
    with open(recording, 'rb') as f:
        data.frombytes(f.read())
    marks = [line.split() for line in open(marks) if line.strip()]
    lead = lead_in_ms(sounds, sound)
    delays = {}
    for k, (kind, at) in enumerate(marks):
        first = int((float(at) - float(started)) * RATE)
        end = (int((float(marks[k + 1][1]) - float(started)) * RATE)
               if k + 1 < len(marks) else len(data) // 2)
        part = data[2 * first:2 * end]
        peak = max((abs(s) for s in part), default=0)
        heard = tones(part, peak * 0.06, 3) if peak else []
        if not heard:
            print(f'FAIL  {kind} at {at}: nothing heard')
            continue
        delays.setdefault(kind, []).append(heard[0][0] / RATE * 1000 - lead)
    for kind, found in delays.items():
        print(f'{kind}: first sign {statistics.median(found):.1f} ms after it (median of '
              f'{len(found)}; ' + ' '.join(f'{d:.1f}' for d in found) + ')')
    if 'click' not in delays:
        sys.exit(1)
    click = statistics.median(delays['click'])
    failed = 0
    for kind, found in delays.items():
        if kind == 'click':
            continue
        later = statistics.median(found) - click
        good = later <= 10
        failed += not good
        print(f'{"ok  " if good else "FAIL"}  {kind} sounds {later:+.1f} ms after a click on Start '
              f'would (at most 10 ms later)')
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
