#!/usr/bin/env python3
"""A new player's first sessions, played through drive from an empty data folder.

    journey.py DRIVE               the whole loop: tutorial, three stages, a loss with a continue, giving up,
                                   pausing, quitting to the map, replaying stage 1, and a restart
    journey.py DRIVE --kills N     the first five stages again, with the game killed at random moments, and
                                   new players after them until it has been killed N times; each launch must
                                   show every finished result, paid once, and the gold box of stage 5 paid once

Only real input reaches the game: taps on buttons that a pointer can reach, swaps, the back key and waiting.
The one shortcut is the cheat panel's "Lose" button, which fails a stage as running out of moves would.
"""

import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

# What the first, second and third star of a stage pay (rows 7 to 9 of the price table).
STAR_GOLD = (30, 30, 40)
# The gold box on stage 5 (the first row of the gold-box table).
BOX_GOLD = {5: 100}
# How far the journey with kills goes.
KILL_STAGES = 5
PAUSE = "UI_ThreeMatch.ButtonClick#3"
LOSE = "UI_ThreeMatch.ButtonClick#5"
# The swap that the first page of stage 1's tutorial teaches.
TAUGHT_SWAP = "swap 4 3 4 4"


class Failure(Exception):
    pass


class Game:
    """One run of drive on a data folder."""

    def __init__(self, drive, folder, seed=1, log=subprocess.DEVNULL):
        self.process = subprocess.Popen(
            [drive, "--seed", str(seed), "--data-dir", folder],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def answer(self, command):
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"drive ended at {command!r}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Failure(f"{command!r}: {answer['error']}")
        return answer

    def __call__(self, command):
        self.send(command)
        return self.answer(command)

    def state(self):
        state = self("state")
        del state["cells"]
        return state

    def buttons(self):
        return self("buttons")["buttons"]

    def tap(self, button, settle_seconds=1.5):
        self(f"tap {button}")
        self(f"wait {settle_seconds}")

    def texts(self):
        return self("texts")["texts"]

    def quit(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=60)


def check(condition, what, state=None):
    if not condition:
        raise Failure(what + (f"\n  state: {json.dumps(state)}" if state else ""))


def star_gold(stars):
    return sum(STAR_GOLD[:stars])


def leave_welcome_screens(game):
    # A new day opens with the scratch card of the reward layer.
    game("wait 1")
    if "ScratchManager.closeDailyReward" in game.buttons():
        game.tap("ScratchManager.closeDailyReward")


def close_goal_preview(game, stage):
    state = game.state()
    check(state["stage"] == stage and state["popups"] == [6], f"stage {stage} opens with its goals", state)
    game.tap("MissionPop.Click_MissionPop", 2)


def skip_tutorial(game):
    if "TutorialManager.OnClick_Skip" in game.buttons():
        game.tap("TutorialManager.OnClick_Skip")


def play_to_result(game, stage):
    game("play")
    game("wait 5")
    state = game.state()
    check(state["matchState"] == "GameClear" and state["popups"] == [18], f"stage {stage} is won", state)
    return state


def whole_journey(drive, folder):
    with open(os.path.join(folder, "settings.json"), "w") as settings:
        json.dump({"cheats": {"panel": True}}, settings)

    game = Game(drive, folder)
    leave_welcome_screens(game)

    # Stage 1 starts at once, and its tutorial shows the first swap, then the goal.
    close_goal_preview(game, 1)
    check(game.buttons() == ["TutorialManager.OnClick_Skip"], "the first page waits for its swap")
    game(TAUGHT_SWAP)
    game("settle")
    game("wait 1")
    check("TutorialManager.OnClick_Next" in game.buttons(), "the taught swap turns the page")
    while "TutorialManager.OnClick_Next" in game.buttons():
        game.tap("TutorialManager.OnClick_Next")
    state = play_to_result(game, 1)
    check(state["levelCleared"] == 1 and state["stars"] >= 1, "the result counts stage 1", state)
    check(state["gold"] == star_gold(state["stars"]), "its stars pay their gold", state)
    check("Level 1" in game.texts(), "the result names stage 1")

    # The level-end screen leads straight on to stages 2 and 3.
    for stage in (2, 3):
        game.tap("EndController.contVid", 4)
        close_goal_preview(game, stage)
        skip_tutorial(game)
        state = play_to_result(game, stage)
        check(state["levelCleared"] == stage, f"the result counts stage {stage}", state)
    game.tap("EndController.loose", 4)
    after_three = game.state()
    check(after_three["frontier"] == 3 and after_three["stage"] == 4, "declining still goes on", after_three)

    # Stage 4 is lost, continued for free, lost again and given up.
    close_goal_preview(game, 4)
    skip_tutorial(game)
    game.tap(LOSE, 2)
    state = game.state()
    check(state["popups"] == [4], "a lost stage offers to continue", state)
    moves = state["moves"]
    game.tap("GameContinuePop.Click_Continue", 2)
    state = game.state()
    check(state["matchState"] == "Playing" and state["moves"] > moves, "the continue adds moves", state)
    game.tap(LOSE, 2)
    game.tap("GameContinuePop.Click_EndGame")
    check(game.state()["popups"] == [14] and "Level 4" in game.texts(), "game over names stage 4")
    game.tap("GameOverPop.GameoverExit", 3)
    state = game.state()
    check(state["gameState"] == "WorldMap", "giving up shows the map", state)
    check((state["frontier"], state["gold"]) == (3, after_three["gold"]), "giving up moves nothing", state)

    # Stage 1 again: paused and quit, then replayed and won.
    game.tap("StageItem.StageSelect#1", 2)
    close_goal_preview(game, 1)
    skip_tutorial(game)
    game.tap(PAUSE)
    check(game.state()["popups"] == [17], "the pause button pauses")
    game.tap("PausePop.QuitClick", 3)
    state = game.state()
    check(state["gameState"] == "WorldMap" and state["frontier"] == 3, "quitting shows the map", state)
    buttons = game.buttons()
    check("StageItem.StageSelect#4" in buttons and "StageItem.StageSelect#5" not in buttons,
          "the frontier's button can be pressed, the locked one after it can't", state)

    game.tap("StageItem.StageSelect#1", 2)
    close_goal_preview(game, 1)
    state = play_to_result(game, 1)
    check(state["levelCleared"] == 3, "a replay is no new level", state)
    game.tap("EndController.contVid", 4)
    before_restart = game.state()
    check(before_restart["gameState"] == "WorldMap" and before_restart["frontier"] == 3,
          "a replayed stage leads to the map and moves nothing", before_restart)
    game.quit()

    # Everything is as it was, and the next stage starts.
    game = Game(drive, folder)
    leave_welcome_screens(game)
    state = game.state()
    for key in ("gold", "stars", "levelCleared", "frontier", "boosters"):
        check(state[key] == before_restart[key], f"{key} outlasts a restart", state)
    check(state["stage"] == 4 and state["popups"] == [6], "the launch starts the next stage", state)
    game.quit()


def golds_for(stages, stars):
    """Every gold total that first clears of `stages` stages with `stars` stars in all can pay."""
    totals = {(0, 0)}
    for _ in range(stages):
        totals = {(s + k, g + star_gold(k)) for s, g in totals for k in (1, 2, 3)}
    boxes = sum(gold for stage, gold in BOX_GOLD.items() if stage <= stages)
    return {g + boxes for s, g in totals if s == stars}


def advance(game):
    """The next thing a player does on the way through the first stages."""
    buttons = game.buttons()
    state = game.state()
    if "ScratchManager.closeDailyReward" in buttons:
        return "tap ScratchManager.closeDailyReward"
    if "MissionPop.Click_MissionPop" in buttons:
        return "tap MissionPop.Click_MissionPop"
    if "TutorialManager.OnClick_Skip" in buttons:
        return "tap TutorialManager.OnClick_Skip"
    if "EndController.contVid" in buttons:
        return "tap EndController.contVid"
    if state["matchState"] == "Playing" and not state["popups"]:
        return "play"
    return "wait 0.5"


def journey_with_kills(drive, kills, seed):
    """New players, one after another, until the game has been killed `kills` times."""
    rng = random.Random(seed)
    killed = players = 0
    while killed < kills or players == 0:
        with tempfile.TemporaryDirectory(prefix="journey-") as folder:
            killed += first_stages_with_kills(drive, folder, kills - killed, rng)
        players += 1
    print(f"journey: {killed} kills over {players} new players", file=sys.stderr)


def first_stages_with_kills(drive, folder, kills, rng):
    """Plays the first stages from an empty folder, killing the game up to `kills` times. Returns the kills."""
    saved = 0  # Stages whose result has been seen on screen.
    killed = 0
    while True:
        game = Game(drive, folder, seed=rng.randrange(1, 1000))
        state = game.state()
        frontier = state["frontier"]
        check(frontier >= saved, f"a result seen before kill {killed} is kept", state)
        check(state["levelCleared"] == frontier and state["stage"] == frontier + 1,
              "the launch starts the stage after the frontier", state)
        check(state["gold"] in golds_for(frontier, state["stars"]), "each result and gold box is paid exactly once", state)
        if frontier >= KILL_STAGES:
            game.quit()
            return killed
        # Play on, and die after a random number of steps, between commands or in the middle of one.
        steps = rng.randrange(3, 14) if killed < kills else 10_000
        for step in range(steps):
            commands = advance(game).split("\n")
            if "wait" not in commands[-1] and "play" not in commands[-1]:
                commands.append("wait 0.5")
            for command in commands[:-1]:
                game(command)
            if step == steps - 1 and rng.random() < 0.5:
                game.send(commands[-1])
                time.sleep(rng.random() * 0.2)
                break
            game(commands[-1])
            state = game.state()
            if state["popups"] == [18]:
                saved = max(saved, state["stage"])
            if state["frontier"] >= KILL_STAGES:
                break
        game.kill()
        killed += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive")
    parser.add_argument("--kills", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    try:
        if arguments.kills:
            journey_with_kills(arguments.drive, arguments.kills, arguments.seed)
        else:
            with tempfile.TemporaryDirectory(prefix="journey-") as folder:
                whole_journey(arguments.drive, folder)
    except Failure as failure:
        print(f"journey: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
