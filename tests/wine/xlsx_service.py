#!/usr/bin/env python3
"""Runs the workbook reader (tests/support/read_xlsx.py) for the window tests
built for Windows, which cannot start a Linux program under Wine.

  xlsx_service.py FOLDER

Watches FOLDER for requests NAME.request, each holding the path of a
workbook (UTF-8, this machine's path), runs the reader on it and writes
NAME.answer: the reader's exit code on the first line, then what it printed.
Runs until it is ended.
"""
import concurrent.futures
import os
import subprocess
import sys
import time

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "read_xlsx.py")


def answer(folder, name):
    request = os.path.join(folder, name + ".request")
    with open(request, encoding="utf-8") as f:
        path = f.read()
    os.remove(request)
    read = subprocess.run([sys.executable, READER, path], capture_output=True)
    code, out = read.returncode, read.stdout.decode("utf-8")
    if code != 0:
        sys.stderr.write(f"{path}: {read.stderr.decode('utf-8', 'replace')}")
    part = os.path.join(folder, name + ".answer-part")
    with open(part, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"{code}\n{out}")
    os.replace(part, os.path.join(folder, name + ".answer"))


def main():
    folder = sys.argv[1]
    taken = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        while True:
            names = [n[: -len(".request")] for n in os.listdir(folder)
                     if n.endswith(".request") and n not in taken]
            for name in names:
                taken.add(name + ".request")
                pool.submit(answer, folder, name)
            time.sleep(0.02)


if __name__ == "__main__":
    main()
