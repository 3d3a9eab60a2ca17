#!/usr/bin/env python3
"""Whole-process start-up CPU of `brisora --headless`, fresh and returning.

Each run starts the program on a data folder, reaches the first scene and quits; the figure is
the process's user + system CPU (from wait4), so loading the libraries, static set-up and every
worker thread count. Fresh: an empty data folder, the guest sign-in, until the first-run scene.
Returning: a copy of a folder where a player has been through the first-run road, until the lobby.
Several programs are measured alternately, run by run, so a load change hits them alike.

  bench/startup_process.py [--runs N] [--keep DIR] PROGRAM [PROGRAM...]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST_RUN_ROAD = os.path.join(HERE, "..", "tests", "play", "first-run-tutorial.txt")

# Each script ends with a tap that waits for an object of the first scene, so the run stops in
# the frame that scene is up.
FRESH_SCRIPT = "tap btnAnony\ntap categoryButtonSKIN\n"
RETURNING_SCRIPT = "tap lobbyCharacterTouch\n"

ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def run(program, data_dir, script, cwd):
    """User + system seconds and peak RSS (MB) of one run; raises on a failed run."""
    proc = subprocess.Popen([program, "--headless", "--data-dir", data_dir, "--script", script], cwd=cwd,
                            env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = proc.stderr.read()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f"{program} failed ({proc.returncode}): {err.decode(errors='replace')[-400:]}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def load():
    return os.getloadavg()[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep", help="a folder for the scripts and data folders (kept)")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="startup-process-")
    os.makedirs(work, exist_ok=True)
    fresh_script = os.path.join(work, "fresh.txt")
    returning_script = os.path.join(work, "returning.txt")
    with open(fresh_script, "w") as f:
        f.write(FRESH_SCRIPT)
    with open(returning_script, "w") as f:
        f.write(RETURNING_SCRIPT)

    # The returning player's folder comes from the first program's own first-run road.
    base = os.path.join(work, "returning-base")
    shutil.rmtree(base, ignore_errors=True)
    os.makedirs(base)
    run(args.programs[0], base, os.path.abspath(FIRST_RUN_ROAD), work)

    figures = {(p, road): [] for p in args.programs for road in ("fresh", "returning")}
    loads = []
    for i in range(args.runs):
        for p in args.programs:
            for road, script in (("fresh", fresh_script), ("returning", returning_script)):
                folder = os.path.join(work, "data")
                shutil.rmtree(folder, ignore_errors=True)
                if road == "returning":
                    shutil.copytree(base, folder)
                else:
                    os.makedirs(folder)
                cpu, rss = run(p, folder, script, work)
                loads.append(load())
                figures[(p, road)].append((cpu, rss))
                print(f"run {i + 1} {road:9} {p}: {cpu:.3f} s CPU, {rss:.0f} MB (load {loads[-1]:.1f})",
                      flush=True)
    print()
    print(f"load {min(loads):.1f}-{max(loads):.1f}")
    for (p, road), runs in figures.items():
        cpus = sorted(c for c, _ in runs)
        print(f"{road:9} {p}: {cpus[0]:.3f}-{cpus[-1]:.3f} s CPU (median {cpus[len(cpus) // 2]:.3f}), "
              f"peak {max(r for _, r in runs):.0f} MB")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
