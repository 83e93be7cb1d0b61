#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""How the game's memory grows over a long practice session with hints.

Drives the real game on a private Xvfb through its test-event log (OBROTKI_TEST_EVENTS) and
xdotool, board after board: F4 draws a practice board (and starts its par search), H asks for a
hint, Shift+H plays the solution to the solved board, and the practice "Final" is waited
through. It prints the game's VmRSS (from /proc/PID/status) after the first board and every
--every boards, then the ratio of the last to the first and the hint's latency: from the moment
the H key is sent to the game's `hint ...` line, the par search of the board running beside it
(xdotool's own start, a few milliseconds, is included).

    bench/practice-memory.py [--build DIR] [--boards N] [--every K] [--cores LIST]
                             [--env NAME=VALUE]... [--program PATH]

--cores runs the game under `taskset -c LIST` (e.g. 0,1 for two cores); --env adds to the game's
environment (e.g. MALLOC_ARENA_MAX=2). The board file is DIR/Plansze.dat, the game's own set;
the game runs in a temporary directory with its own settings and history, with its timed phases
and the solution's turns twenty times faster (OBROTKI_TIME_SCALE=0.05).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LINE_TIMEOUT_S = 60


def parse_arguments():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(root, "build-bench"))
    parser.add_argument("--program", help="the game to run (default BUILD/obrotki)")
    parser.add_argument("--boards", type=int, default=600)
    parser.add_argument("--every", type=int, default=25)
    parser.add_argument("--cores", help="a CPU list for taskset -c")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE")
    return parser.parse_args()


class EventLog:
    """The game's event lines, read as they come."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""

    def wait_for(self, accept, game):
        deadline = time.monotonic() + LINE_TIMEOUT_S
        while True:
            for line in self._new_lines():
                if accept(line):
                    return line
            if game.poll() is not None:
                sys.exit(f"the game ended (exit {game.returncode})")
            if time.monotonic() > deadline:
                sys.exit("the game did not report what was waited for")
            time.sleep(0.001)

    def _new_lines(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        self.offset += len(data)
        text = self.pending + data.decode("utf-8", "replace")
        lines = text.split("\n")
        self.pending = lines.pop()
        return lines


def start_x_server():
    display = 300 + os.getpid() % 300
    while os.path.exists(f"/tmp/.X11-unix/X{display}"):
        display += 1
    server = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(500):
        if os.path.exists(f"/tmp/.X11-unix/X{display}"):
            return server, f":{display}"
        time.sleep(0.01)
    sys.exit("Xvfb did not start")


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def main():
    args = parse_arguments()
    program = os.path.abspath(args.program or os.path.join(args.build, "obrotki"))  # the game runs in its own directory
    work = tempfile.mkdtemp(prefix="obrotki-memory-")
    server, display = start_x_server()
    game = None
    try:
        game_dir = os.path.join(work, "game")
        os.makedirs(game_dir)
        shutil.copy(os.path.join(args.build, "Plansze.dat"), game_dir)
        events = os.path.join(work, "events.log")
        env = dict(os.environ)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8",
                    "XDG_CONFIG_HOME": os.path.join(work, "config"), "XDG_STATE_HOME": os.path.join(work, "state"),
                    "OBROTKI_TEST_EVENTS": events, "OBROTKI_TIME_SCALE": "0.05"})
        for setting in args.env:
            name, _, value = setting.partition("=")
            env[name] = value
        command = ([program] if not args.cores else ["taskset", "-c", args.cores, program])
        game = subprocess.Popen(command, cwd=game_dir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        log = EventLog(events)
        log.wait_for(lambda line: line == "painted Form1", game)
        xdotool_env = dict(env)
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid), "--name", "Obrotki 1.0"],
                                env=xdotool_env, capture_output=True, text=True).stdout.split()[0]

        def key(keys):
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=xdotool_env, check=True)
            subprocess.run(["xdotool", "key", keys], env=xdotool_env, check=True)

        start_rss = rss_mb(game.pid)
        print(f"cores {os.sched_getaffinity(game.pid).__len__()}, at the start {start_rss:.1f} MB", flush=True)
        first = None
        latencies = []
        for board in range(1, args.boards + 1):
            key("F4")
            started = log.wait_for(lambda line: line.startswith("phase Playing board="), game)
            number = started.split()[2].partition("=")[2]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=xdotool_env, check=True)
            sent = time.monotonic()
            subprocess.run(["xdotool", "key", "h"], env=xdotool_env, check=True)
            log.wait_for(lambda line: line.startswith("hint "), game)
            latencies.append((time.monotonic() - sent) * 1000)
            key("shift+h")
            log.wait_for(lambda line: line.startswith(f"solved board={number} "), game)
            log.wait_for(lambda line: line == f"phase Solved board={number} practice", game)
            if board == 1 or board % args.every == 0 or board == args.boards:
                rss = rss_mb(game.pid)
                first = first or rss
                print(f"{board:5d} boards  {rss:7.1f} MB", flush=True)
        last = rss_mb(game.pid)
        latencies.sort()
        p95 = latencies[min(len(latencies) - 1, int(0.95 * (len(latencies) - 1) + 0.5))]
        print(f"last / first board: {last / first:.2f}")
        print(f"hint latency: median {statistics.median(latencies):.0f} ms, p95 {p95:.0f} ms, "
              f"max {latencies[-1]:.0f} ms over {len(latencies)} hints")
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        server.kill()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
