#!/usr/bin/env python3
"""Finds the "sos" of each style in a recording of the sound server's output and compares the
onsets of its signs with the waits of the style, as the playback benchmark does: every sign
heard, each onset-to-onset interval within 3 ms of its wait, the whole within 1 % of its length.

Arguments: the recording (float32 stereo, 44100 Hz), when it started (seconds since the epoch),
the marks file ("<style> <time of the style's click> <time of F5>" per line) and the program's
Sounds folder. A style's signs are looked for from its F5 to the next style's click."""
import array
import sys
import wave

RATE = 44100
TOLERANCE_MS = 3.0

# Per style: dot sound, dot wait, dash sound, dash wait, letter gap (seconds), a drum tone at the
# gaps between letters, the pause the style puts before every sign.
STYLES = {
    'S1.': ('punkt25s', .4, 'strich25s', .7, .7, False, 0),
    'S2': ('punkt50s', .16, 'strich50s', .4, .6, False, 0),
    '100.': ('punkt100s', .058, 'strich100s', .171, .01, False, 0),
    '150.': ('punkt150m', .035, 'strich150m', .18, .01, False, 0),
    'Trommel': ('TrommelPunktL', .104, 'TrommelStrichR', .158, .1, True, 0),
    'Extra-L+R.': ('punkt100m', .06, 'strich100m', .18, .01, False, .2),
    'Extra': ('extra-punkt', .12, 'extra-strich', .4, .01, False, 0),
    'Normal.': ('punkt', .15, 'strich', .4, .01, False, 0),
}
DRUM_TONE, DRUM_WAIT = 'pipOk', .158


def lead_in_ms(sounds, name):
    """Where a sound file first reaches 6 % of its peak."""
    with wave.open(f'{sounds}/{name}.wav') as w:
        channels, frames = w.getnchannels(), w.getnframes()
        samples = array.array('h', w.readframes(frames))
    peak = max(abs(s) for s in samples)
    first = next(i for i, s in enumerate(samples) if abs(s) >= peak * 0.06)
    return first // channels / RATE * 1000


def tones(samples, threshold, merge_ms):
    """(first, last) frames of each stretch above the threshold; gaps up to merge_ms join."""
    found, last, inside = [], None, False
    merge = RATE * merge_ms // 1000
    for frame in range(len(samples) // 2):
        if abs(samples[2 * frame]) >= threshold or abs(samples[2 * frame + 1]) >= threshold:
            if not inside:
                found.append([frame, frame + 1])
                inside = True
            found[-1][1], last = frame + 1, frame
        elif inside and frame - last > merge:
            inside = False
    return found


def schedule(style):
    dot, dot_wait, dash, dash_wait, letter_gap, drum, before = STYLES[style]
    cues = []
    for number, letter in enumerate(('...', '---', '...')):
        cues += [(dot, dot_wait + before) if sign == '.' else (dash, dash_wait + before)
                 for sign in letter]
        if drum and number < 2:  # at the gaps between letters
            cues.append((DRUM_TONE, DRUM_WAIT))
        cues[-1] = (cues[-1][0], cues[-1][1] + letter_gap)
    return cues


def main():
    recording, started, marks, sounds = sys.argv[1:5]
    data = array.array('f')
    with open(recording, 'rb') as f:
        data.frombytes(f.read())
    marks = [line.split() for line in open(marks) if line.strip()]
    failed = 0
    for k, (style, _, pressed) in enumerate(marks):
        first = int((float(pressed) - float(started)) * RATE)
        end = (int((float(marks[k + 1][1]) - float(started)) * RATE)
               if k + 1 < len(marks) else len(data) // 2)
        part = data[2 * first:2 * end]
        peak = max((abs(s) for s in part), default=0)
        cues = schedule(style)
        heard = tones(part, peak * 0.06, 8 if STYLES[style][5] else 3) if peak else []
        if len(heard) != len(cues):
            print(f'FAIL  {style}: {len(heard)} sounds heard for {len(cues)} signs, at (ms) '
                  + ' '.join(f'{t[0] / RATE * 1000:.0f}' for t in heard))
            failed += 1
            continue
        onsets = [t[0] / RATE * 1000 - lead_in_ms(sounds, cue[0]) for t, cue in zip(heard, cues)]
        due = [0.0]
        for _, wait in cues[:-1]:
            due.append(due[-1] + wait * 1000)
        errors = [(onsets[i + 1] - onsets[i]) - (due[i + 1] - due[i]) for i in range(len(cues) - 1)]
        worst = max(abs(e) for e in errors)
        ratio = (onsets[-1] - onsets[0]) / (due[-1] - due[0])
        good = worst <= TOLERANCE_MS and abs(ratio - 1) <= 0.01
        failed += not good
        print(f'{"ok  " if good else "FAIL"}  {style}: {len(cues)} signs heard, worst interval '
              f'{worst:.1f} ms off (within {TOLERANCE_MS:.0f}), length ratio {ratio:.4f}; '
              f'errors {" ".join(f"{e:+.1f}" for e in errors)}')
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
