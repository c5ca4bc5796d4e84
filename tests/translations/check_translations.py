#!/usr/bin/env python3
"""Every text the game shows has its English: each translations/*.ts is complete, holds nothing
obsolete, and still matches the sources it is collected from."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def faults_in(ts_path):
    faults = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                faults.append(f"{name}: {source!r} is {kind}")
            elif not (translation.text or "").strip() and not translation.findall("numerusform"):
                faults.append(f"{name}: {source!r} has an empty translation")
    return faults


def lrelease_faults(lrelease, ts_path, work):
    done = subprocess.run([lrelease, ts_path, "-qm", os.path.join(work, "check.qm")],
                          capture_output=True, text=True)
    report = done.stdout + done.stderr
    faults = [] if done.returncode == 0 else [f"lrelease failed: {report}"]
    unfinished = re.search(r"(\d+) unfinished", report)
    if not unfinished or unfinished.group(1) != "0":
        faults.append(f"lrelease reports unfinished entries: {report.strip()}")
    if "Ignored" in report or "obsolete" in report.lower():
        faults.append(f"lrelease reports ignored or obsolete entries: {report.strip()}")
    return faults


def lupdate_faults(lupdate, ts_path, source_list, include_dir, work):
    # Collected afresh from today's sources into a copy: a new or changed text shows as new.
    copy = os.path.join(work, os.path.basename(ts_path))
    shutil.copy(ts_path, copy)
    done = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", "-target-language", "en",
                           "-I", include_dir, "@" + source_list, "-ts", copy],
                          capture_output=True, text=True)
    if done.returncode != 0:
        return [f"lupdate failed: {done.stderr}"]
    found = re.search(r"\((\d+) new and (\d+) already existing\)", done.stdout)
    faults = faults_in(copy)
    if found and found.group(1) != "0":
        faults.append(f"{found.group(1)} text(s) in the sources are not in {os.path.basename(ts_path)} yet")
    return faults


def main():
    lupdate, lrelease, ts_dir, include_dir, *pairs = sys.argv[1:]
    lists = dict(pair.split("=", 1) for pair in pairs)  # ts file name = source list
    ts_files = sorted(f for f in os.listdir(ts_dir) if f.endswith(".ts"))
    if not ts_files:
        print("no .ts files found")
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for name in ts_files:
            path = os.path.join(ts_dir, name)
            faults = faults_in(path) + lrelease_faults(lrelease, path, work)
            if name in lists:
                faults += lupdate_faults(lupdate, path, lists[name], include_dir, work)
            for fault in faults:
                print(f"{name}: {fault}")
            failed |= bool(faults)
            print(f"{name}: {'FAILED' if faults else 'complete'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
