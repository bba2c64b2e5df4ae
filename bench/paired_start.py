#!/usr/bin/env python3
"""Times whole processes from outside, in pairs.

    paired_start.py [--runs N] [--warm-up K] [--max-ratio R] BASELINE PROGRAM [ARGS...]

Runs BASELINE and PROGRAM alternately N times each (the order within a pair
alternates too). Each program writes the line "painted" to its standard
output after its first paint and then quits (src/app/first_paint.h). Prints,
for each, the median wall time from its start to that line and to its exit,
its processor time and peak resident memory, and the medians of the pairwise
time ratios. Every run must paint and end with exit code 0 within a
minute; a run that fails or hangs fails this script. With --max-ratio the
script also fails when the median first-paint ratio exceeds R.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TIME_LIMIT_S = 60


def run_once(argv, env):
    """(ms to the "painted" line, ms to the exit, peak RSS MiB, processor ms)."""
    with tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=err)
        watchdog = threading.Timer(TIME_LIMIT_S, proc.kill)
        watchdog.start()
        try:
            line = proc.stdout.readline()
            painted = time.perf_counter() - start
            proc.stdout.read()
            _, status, usage = os.wait4(proc.pid, 0)
        finally:
            watchdog.cancel()
        ended = time.perf_counter() - start
        proc.stdout.close()
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0 or line.strip() != b"painted":
            err.seek(0)
            sys.exit(f"{argv[0]} ended with {proc.returncode} after {ended:.1f} s"
                     f" ({'painted' if line.strip() == b'painted' else 'no first paint'}):\n"
                     + err.read().decode(errors="replace")[-4000:])
    cpu = usage.ru_utime + usage.ru_stime
    return painted * 1000.0, ended * 1000.0, usage.ru_maxrss / 1024.0, cpu * 1000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warm-up", type=int, default=2, help="untimed pairs first (page cache, font cache)")
    parser.add_argument("--max-ratio", type=float, default=None)
    parser.add_argument("baseline")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not args.program:
        parser.error("give the program to time after the baseline")

    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    baseline = [args.baseline]
    program = args.program

    for _ in range(args.warm_up):
        run_once(baseline, env)
        run_once(program, env)

    base, prog, ratios, exit_ratios = [], [], [], []
    for i in range(args.runs):
        if i % 2 == 0:
            b = run_once(baseline, env)
            p = run_once(program, env)
        else:
            p = run_once(program, env)
            b = run_once(baseline, env)
        base.append(b)
        prog.append(p)
        ratios.append(p[0] / b[0])
        exit_ratios.append(p[1] / b[1])

    def line(name, runs):
        painted = [r[0] for r in runs]
        med = statistics.median
        return (f"{name:<30} first paint {med(painted):6.1f} ms (min {min(painted):5.1f}, max {max(painted):5.1f})"
                f"  exit {med([r[1] for r in runs]):6.1f} ms  CPU {med([r[3] for r in runs]):5.1f} ms"
                f"  peak RSS {med([r[2] for r in runs]):5.1f} MiB")

    ratio = statistics.median(ratios)
    print(f"whole process, start to first paint and to exit, {args.runs} paired runs (medians)")
    print(line(os.path.basename(baseline[0]), base))
    print(line(os.path.basename(program[0]), prog))
    print(f"{'ratio of pairs':<30} first paint {ratio:.2f}x  exit {statistics.median(exit_ratios):.2f}x")
    if args.max_ratio is not None and ratio > args.max_ratio:
        sys.exit(f"the start takes {ratio:.2f}x the baseline's, more than {args.max_ratio}x")


if __name__ == "__main__":
    main()
