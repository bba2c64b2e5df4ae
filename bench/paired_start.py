#!/usr/bin/env python3
"""Times whole processes from outside, in pairs.

    paired_start.py [--runs N] [--warm-up K] [--max-ratio R] BASELINE PROGRAM [ARGS...]

Runs BASELINE and PROGRAM alternately N times each (the order within a pair
alternates too), each from its start to its exit, and prints the median wall
time, processor time and peak resident memory of each, and the median of the
pairwise wall-time ratios. Both programs are expected to quit by themselves after their first
paint. Every run must end with exit code 0 within a minute; a run that fails or
hangs fails this script. With --max-ratio the script also fails when
the median ratio exceeds R.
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
    with tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=err)
        watchdog = threading.Timer(TIME_LIMIT_S, proc.kill)
        watchdog.start()
        try:
            _, status, usage = os.wait4(proc.pid, 0)
        finally:
            watchdog.cancel()
        elapsed = time.perf_counter() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            err.seek(0)
            sys.exit(f"{argv[0]} ended with {proc.returncode} after {elapsed:.1f} s:\n"
                     + err.read().decode(errors="replace")[-4000:])
    cpu = usage.ru_utime + usage.ru_stime
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0, cpu * 1000.0  # ms, MiB, ms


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

    base_ms, base_mib, base_cpu, prog_ms, prog_mib, prog_cpu, ratios = [], [], [], [], [], [], []
    for i in range(args.runs):
        if i % 2 == 0:
            b = run_once(baseline, env)
            p = run_once(program, env)
        else:
            p = run_once(program, env)
            b = run_once(baseline, env)
        base_ms.append(b[0]); base_mib.append(b[1]); base_cpu.append(b[2])
        prog_ms.append(p[0]); prog_mib.append(p[1]); prog_cpu.append(p[2])
        ratios.append(p[0] / b[0])

    def line(name, ms, mib, cpu):
        return (f"{name:<30} median {statistics.median(ms):6.1f} ms  (min {min(ms):5.1f}, max {max(ms):5.1f})"
                f"  CPU {statistics.median(cpu):5.1f} ms  peak RSS {statistics.median(mib):5.1f} MiB")

    ratio = statistics.median(ratios)
    print(f"whole-process start to first paint, {args.runs} paired runs")
    print(line(os.path.basename(baseline[0]), base_ms, base_mib, base_cpu))
    print(line(os.path.basename(program[0]), prog_ms, prog_mib, prog_cpu))
    print(f"{'median ratio of pairs':<30} {ratio:.2f}x")
    if args.max_ratio is not None and ratio > args.max_ratio:
        sys.exit(f"the start takes {ratio:.2f}x the baseline's, more than {args.max_ratio}x")


if __name__ == "__main__":
    main()
