#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game as a screen reader sees it, read through AT-SPI as Orca reads it.

Run inside its own session bus (dbus-run-session): the script starts the accessibility bus, a
private Xvfb and the game with its accessibility bridge on, in a temporary directory with the
board set whose boards have one active junction each. On a practice board (F4) it reads the
round panel's values by their captions, presses the one shown junction through its AT-SPI
action, and checks on the screen that exactly that junction turned once; the round clock that
the turn starts must be announced. Then a new game (F2, a name, Return) shows the player's
panel, read the same way.

  dbus-run-session -- ScreenReaderE2ETest.py --game obrotki --boards Plansze.dat \\
      --board-source test-one-junction.txt
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE_S = 20
CELL_PITCH = 40
CELL_OFFSET = 4  # a cell's picture, its frame included, is a square of 39 pixels at 40 c + 4
CELL_SIZE = 39


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(condition, what, timeout=DEADLINE_S):
    """Polls `condition` until it gives something true, and returns that; the listeners' events
    are delivered meanwhile."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("no " + what + " within %d s" % timeout)
        time.sleep(0.02)


def junctions_of_boards(source):
    """The active junctions of each board, read from the board set's source form."""
    junctions = {}
    board = None
    row = 0
    for line in open(source, encoding="utf-8"):
        heading = re.match(r"board (\d+):", line)
        if heading:
            board, row = int(heading.group(1)), -1
            junctions[board] = set()
            continue
        if board is None or line.startswith(("#", ";")) or not line.strip():
            continue
        row += 1
        parts = line.split()
        if 1 <= row <= 8 and len(parts) == 2:
            junctions[board] |= {8 * (row - 1) + col + 1 for col, flag in enumerate(parts[1]) if flag == "+"}
    return junctions


class Screen:
    """Reads the X server's screen back as exact colours."""

    def __init__(self, display):
        self.display = display

    def shot(self):
        data = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        check(header is not None, "a screenshot in the expected PPM form")
        width = int(header.group(1))
        pixels = data[header.end():]
        return lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]

    def settled(self, area):
        """The screen once the area shows the same in two shots in a row."""
        previous = [None]

        def same_twice():
            shot = self.shot()
            picture = [shot(x, y) for y in range(area[1], area[1] + area[3]) for x in range(area[0], area[0] + area[2])]
            stable = picture == previous[0]
            previous[0] = picture
            return shot if stable else None

        return wait_for(same_twice, "settled picture of the board")


def extents(accessible):
    import pyatspi

    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def descendants(root):
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(accessible):
    import pyatspi

    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def action_names(accessible):
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def labelled_value(frame, caption):
    """The accessible that the shown label `caption` labels, as a reader finds it."""
    import pyatspi

    for label in descendants(frame):
        if label.getRoleName() == "label" and label.name == caption and showing(label):
            for relation in label.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                    return relation.getTarget(0)
    return None


def read_value(frame, caption):
    value = wait_for(lambda: labelled_value(frame, caption), 'value labelled "%s"' % caption)
    return value, value.name


class Session:
    """The accessibility bus, an X server and the game, stopped in reverse order."""

    def __init__(self, arguments):
        self.processes = []
        self.work = tempfile.mkdtemp(prefix="obrotki-a11y-")
        # The accessibility bus puts its socket in the runtime directory: one of the test's own,
        # so that sessions running side by side never share a bus.
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)
        # Its bus and registry outlive it for a moment: they must not hold the test's output open.
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True, text=True).stdout.strip().endswith("true"), "accessibility bus")
        self.display = self.start_x_server()
        self.game = None

    def start_game(self, arguments):
        """Starts the game; a reader's listeners are registered before, as Orca's are before any
        program starts, so the game's bridge knows of them from its first event."""
        shutil.copy(arguments.boards, os.path.join(self.work, "Plansze.dat"))
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=os.path.join(self.work, "config"), XDG_STATE_HOME=os.path.join(self.work, "state"))
        self.game = self.start([arguments.game], cwd=self.work, env=env)

    def start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def start_x_server(self):
        # The server picks a free display and writes its number once it accepts clients, so
        # tests running side by side never race for a number.
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                             "-noreset"], stdout=subprocess.PIPE, text=True)
        announced = server.stdout.readline().strip()
        if not announced.isdigit():
            raise RuntimeError("Xvfb did not start")
        return ":" + announced

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, text=True).stdout.strip()

    def key(self, window, *keys):
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", "--window", window, *keys)

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


def game_frame(desktop, pid):
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.get_process_id() == pid:
            for frame in (application.getChildAtIndex(j) for j in range(application.childCount)):
                if frame is not None and frame.getRoleName() == "frame" and showing(frame):
                    return frame
    return None


def block_turned_once(before, after, view, junction, button):
    """Whether the screen shows the board of `before` with the block of `junction` turned a
    quarter clockwise: its four cells' pictures moved one place on, nothing else changed. Pixels
    under the junction's button, which covers the cells' inner corners, are left out."""
    row, col = (junction - 1) // 8 + 1, (junction - 1) % 8 + 1
    block = [(row, col), (row, col + 1), (row + 1, col + 1), (row + 1, col)]  # clockwise
    source_of = {block[(i + 1) % 4]: block[i] for i in range(4)}

    def tile_origin(cell):
        return (view[0] + CELL_PITCH * cell[1] + CELL_OFFSET, view[1] + CELL_PITCH * cell[0] + CELL_OFFSET)

    def covered(x, y):
        return button[0] <= x < button[0] + button[2] and button[1] <= y < button[1] + button[3]

    moved = set()
    for target, source in source_of.items():
        tx, ty = tile_origin(target)
        sx, sy = tile_origin(source)
        for dy in range(CELL_SIZE):
            for dx in range(CELL_SIZE):
                moved.add((tx + dx, ty + dy))
                if covered(tx + dx, ty + dy) or covered(sx + dx, sy + dy):
                    continue
                if after(tx + dx, ty + dy) != before(sx + dx, sy + dy):
                    return False
    for y in range(view[1], view[1] + view[3]):
        for x in range(view[0], view[0] + view[2]):
            if (x, y) not in moved and not covered(x, y) and after(x, y) != before(x, y):
                return False
    return True


def run(arguments):
    session = Session(arguments)
    try:
        import pyatspi

        board_junctions = junctions_of_boards(arguments.board_source)
        events = []

        def record(event):
            # A name change carries the object, not its new name: a reader asks for the name.
            changed_name = event.type == "object:property-change:accessible-name"
            events.append((event.type, event.source, event.source.name if changed_name else event.any_data))

        pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-name",
                                               "object:children-changed")
        session.start_game(arguments)
        desktop = pyatspi.Registry.getDesktop(0)
        frame = wait_for(lambda: game_frame(desktop, session.game.pid), "game window in the accessibility tree")
        window = wait_for(lambda: session.xdotool("search", "--onlyvisible", "--pid", str(session.game.pid)),
                          "game window on the screen").split()[0]

        # A practice board: its number and round time, each read by its caption.
        session.key(window, "F4")
        number_value, number = read_value(frame, "Plansza nr:")
        time_value, seconds = read_value(frame, "Czas gry:")
        print("Plansza nr: %s, Czas gry: %s" % (number, seconds))
        check(number.isdigit() and 1 <= int(number) <= 100, "a board number, not %r" % number)
        check(seconds == "0", "the round time 0 before the first turn, not %r" % seconds)
        round_panel = number_value.parent
        wait_for(lambda: any(kind == "object:children-changed:add" and source == round_panel.parent
                             and child == round_panel for kind, source, child in events),
                 "announcement of the new round panel to its parent")

        junctions = [j for j in descendants(frame) if j.name.startswith("Obrót ")]
        check(len(junctions) == 64, "64 junction buttons in the tree, not %d" % len(junctions))
        shown = [j for j in junctions if showing(j)]
        check(all("Press" not in action_names(j) for j in junctions if not showing(j)),
              "no press action on the junctions the board does not turn")
        check(len(shown) == 1, "one shown junction on a board of the one-junction set, not %d" % len(shown))
        junction = shown[0]
        junction_no = int(re.match(r"Obrót (\d+),", junction.name).group(1))
        print("%s: role %s, actions %s" % (junction.name, junction.getRoleName(), action_names(junction)))
        check(junction.getRoleName() == "push button", "the junction is a push button, not a %s" % junction.getRoleName())
        check("Press" in action_names(junction), "the junction has a press action")
        check(board_junctions[int(number)] == {junction_no},
              "board %s has junction %s, the one shown" % (number, board_junctions[int(number)]))

        # Pressed through its action, the junction turns its block once, and the clock starts.
        board = next(j for j in descendants(frame) if j.name == "Plansza")
        view, button = extents(board), extents(junction)
        screen = Screen(session.display)
        before = screen.settled(view)
        events.clear()
        junction.queryAction().doAction(action_names(junction).index("Press"))
        wait_for(lambda: block_turned_once(before, screen.shot(), view, junction_no, button),
                 "quarter turn of junction %d on the screen" % junction_no)
        check(block_turned_once(before, screen.settled(view), view, junction_no, button),
              "the board stays one quarter turn on")
        wait_for(lambda: any(kind == "object:property-change:accessible-name" and source == time_value
                             for kind, source, _ in events), "announced round time")
        announced = [value for kind, source, value in events
                     if kind == "object:property-change:accessible-name" and source == time_value]
        print("Czas gry announced: %s" % announced)
        # What a reader hears is the name when it asks, which a busy machine may delay past the
        # next tick: every value heard is a second of the clock that the turn started.
        check(all(value.isdigit() and int(value) >= 1 for value in announced),
              "the round time announced in whole seconds from 1, not %r" % announced)

        # A new game shows the player's panel.
        session.key(window, "F2")
        wait_for(lambda: any(e.getRoleName() == "text" and showing(e) for e in descendants(frame)), "name field")
        session.xdotool("windowfocus", "--sync", window)
        session.xdotool("type", "Ola")
        session.key(window, "Return")
        _, player = read_value(frame, "Gracz:")
        _, total = read_value(frame, "Czas ogółem:")
        _, number = read_value(frame, "Plansza nr:")
        print("Gracz: %s, Czas ogółem: %s, Plansza nr: %s" % (player, total, number))
        check((player, total, number) == ("Ola", "0", "1"), "the new game's player, total and board")
    finally:
        session.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--boards", required=True, help="the one-junction board file")
    parser.add_argument("--board-source", required=True, help="its source form, which tells each board's junction")
    try:
        run(parser.parse_args())
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
