#!/usr/bin/env python3
"""The bot plays the route from an empty data folder to the end of its last stage, through drive.

    route.py DRIVE                  every stage; then the map at the end of the route, a replay of the last
                                    stage and a restart
    route.py DRIVE --last N         stops after the clear of stage N, and checks a restart there
    route.py DRIVE --log FILE       keeps the game's warnings and errors in FILE; any of them is a failure

Each stage is played as a player would: the goal preview is closed, tutorial pages are turned (or skipped where a
page waits for its move), the bot plays, a free continue is taken, a paid one only when three quarters of the goals
are met and the gold covers it (two at most), the stage is tried again after a game over, and the level-end screen's
video is watched. No cheat is used; the game eases a stage that keeps being lost by itself, and that is checked.

It prints a line of JSON per cleared stage, {"stage","attempts","continues","gold","stars","coins"}, and a summary.
"""

import argparse
import json
import os
import sys
import tempfile
import time

from journey import Failure, Game, check, leave_welcome_screens

LAST_STAGE = 500
CONTINUE_OFFER, GOAL_PREVIEW, GAME_OVER, CELEBRATION, RESULT = 4, 6, 14, 16, 18
STAGE_POPUPS = (CONTINUE_OFFER, GOAL_PREVIEW, GAME_OVER, CELEBRATION, RESULT)
# Continues taken in one attempt at most, and the share of the goals that must be met before one is paid for.
MOST_CONTINUES = 2
PAID_CONTINUE_PROGRESS = 0.75
# What the continue offer's button says, followed by its price when it asks for gold.
PLAY_ON = "Play on"
# The close buttons of the screens that the game opens by itself on the way, such as the request for a rating.
CLOSE_BUTTONS = ("RateAppController.closeBox",)
# After this many fails in a row a stage starts with at least this many more moves.
EASED_AFTER_FAILS, EASED_MOVES = 3, 3
# Half-second waits in a row after which a screen counts as stuck.
MOST_IDLE_WAITS = 60
# Attempts at one stage after which it counts as unwinnable.
MOST_ATTEMPTS = 100
# The sign over the last stage.
END_SIGN = "Journey's End"
SAVED_KEYS = ("gold", "stars", "levelCleared", "frontier", "boosters")


def goals_left(state):
    return sum(max(goal["count"], 0) for goal in state["goals"])


class Player:
    """Plays on from whatever the screen shows, and keeps count of what the route took."""

    def __init__(self, game, shot):
        self.game = game
        self.shot = shot
        self.attempts = {}  # stage -> attempts so far
        self.continues = {}  # stage -> continues taken
        self.fails = {}  # stage -> times lost since its last clear, continued or not
        self.first_moves = {}  # stage -> the moves of its first attempt
        self.eased_attempts = 0
        self.tutorial_pages = 0
        self.gold_on_continues = 0
        self.closed = {}  # popup number or close button -> times closed
        self.stage = None
        self.goals_at_start = 0
        self.continues_this_attempt = 0
        self.declined = False  # Whether this attempt's last continue offer was turned down.
        self.idle = 0

    def tap(self, button, seconds=0.5):
        self.game.tap(button, seconds)

    def until(self, done):
        """Plays on until `done(state)` holds, and returns that state."""
        while True:
            state = self.game.state()
            if done(state):
                return state
            if self.step(state):
                self.idle = 0
                continue
            self.idle += 1
            if self.idle > MOST_IDLE_WAITS:
                self.game(f"shot {self.shot}")
                raise Failure(f"nothing to do for {MOST_IDLE_WAITS / 2:g} s (screen in {self.shot})\n"
                              f"  buttons: {self.game.buttons()}\n  state: {json.dumps(state)}")
            self.game("wait 0.5")

    def step(self, state):
        """Does the next thing a player would. Returns False when there is nothing to do but wait."""
        game = self.game
        buttons = game.buttons()
        popups = state["popups"]
        top = popups[-1] if popups else None
        closing = [button for button in CLOSE_BUTTONS if button in buttons]
        if "ScratchManager.closeDailyReward" in buttons:
            self.tap("ScratchManager.closeDailyReward")
        elif closing:
            self.closed[closing[0]] = self.closed.get(closing[0], 0) + 1
            self.tap(closing[0], 1)
        elif top == GOAL_PREVIEW and "MissionPop.Click_MissionPop" in buttons:
            self.begin_attempt(state)
            self.tap("MissionPop.Click_MissionPop", 2)
        elif "TutorialManager.OnClick_Next" in buttons:
            self.tutorial_pages += 1
            self.tap("TutorialManager.OnClick_Next")
        elif "TutorialManager.OnClick_Skip" in buttons:
            # The page waits for the move it shows; the bot makes a move of its own choosing.
            self.tutorial_pages += 1
            self.tap("TutorialManager.OnClick_Skip")
        elif top == CONTINUE_OFFER and "GameContinuePop.Click_EndGame" in buttons:
            self.answer_continue_offer(state)
        elif top == GAME_OVER and "GameOverPop.replayclick" in buttons:
            if not self.declined:  # No move was left to make, and there was no offer.
                self.fails[self.stage] = self.fails.get(self.stage, 0) + 1
            self.tap("GameOverPop.replayclick", 2)
        elif top == RESULT and "EndController.contVid" in buttons:
            self.fails[self.stage] = 0
            self.tap("EndController.contVid", 4)
        elif state["gameState"] == "ThreeMatch" and state["matchState"] == "Playing" and not popups:
            if self.goals_at_start == 0:
                self.goals_at_start = goals_left(state)
            game("play")
            game("wait 3")
        elif top is not None and top not in STAGE_POPUPS:
            # A popup of the map or of a reward: the player closes it.
            self.closed[top] = self.closed.get(top, 0) + 1
            game("back")
            game("wait 1")
        else:
            return False
        return True

    def begin_attempt(self, state):
        stage = self.stage = state["stage"]
        check(1 <= stage <= LAST_STAGE, "only stages of the route are offered", state)
        self.attempts[stage] = self.attempts.get(stage, 0) + 1
        check(self.attempts[stage] <= MOST_ATTEMPTS, f"stage {stage} is won in the end", state)
        # The game eases a stage that has been lost often in a row, first of all with more moves.
        fails = self.fails.get(stage, 0)
        first_moves = self.first_moves.setdefault(stage, state["moves"])
        if fails >= EASED_AFTER_FAILS:
            self.eased_attempts += 1
            check(state["moves"] >= first_moves + EASED_MOVES,
                  f"stage {stage}, lost {fails} times in a row, starts with more moves", state)
        self.continues_this_attempt = 0
        self.goals_at_start = 0
        self.declined = False

    def answer_continue_offer(self, state):
        price = continue_price(self.game.texts())
        met = 1 - goals_left(state) / max(self.goals_at_start, 1)
        take = self.continues_this_attempt < MOST_CONTINUES and (
            price == 0 or (met >= PAID_CONTINUE_PROGRESS and state["gold"] >= price))
        self.fails[self.stage] = self.fails.get(self.stage, 0) + 1
        if not take:
            self.declined = True
            self.tap("GameContinuePop.Click_EndGame", 2)
            return
        self.tap("GameContinuePop.Click_Continue", 2)
        after = self.game.state()
        check(after["popups"] == [] and after["matchState"] == "Playing" and after["gold"] == state["gold"] - price,
              f"a continue of {price} gold on stage {self.stage} plays on", after)
        self.continues_this_attempt += 1
        self.continues[self.stage] = self.continues.get(self.stage, 0) + 1
        self.gold_on_continues += price


def continue_price(texts):
    """The gold that the continue offer asks for: the number under its button, if there is one."""
    if PLAY_ON not in texts:
        raise Failure(f"the continue offer has no {PLAY_ON!r} button: {texts}")
    after = texts[texts.index(PLAY_ON) + 1:]
    return int(after[0]) if after and after[0].isdigit() else 0


def play_route(player, last):
    """Plays from the first stage to the result of `last`. Prints a line per stage."""
    for stage in range(1, last + 1):
        state = player.until(lambda state: state["popups"][-1:] == [RESULT] and state["matchState"] == "GameClear")
        check(state["stage"] == stage, f"stage {stage} is played after stage {stage - 1}", state)
        check(state["levelCleared"] == stage and state["frontier"] == stage - 1,
              f"the result counts stage {stage}, and the frontier moves on after it", state)
        print(json.dumps({"stage": stage, "attempts": player.attempts.get(stage, 0),
                          "continues": player.continues.get(stage, 0), "gold": state["gold"],
                          "stars": state["stars"], "coins": state["coins"]}), flush=True)
        if stage < last:
            player.until(lambda state: state["popups"][-1:] != [RESULT])


def check_end_of_route(player):
    """After the last clear: the map, and the last stage once more."""
    game = player.game
    player.until(lambda state: state["popups"][-1:] != [RESULT])
    state = player.until(lambda state: state["gameState"] == "WorldMap" and not state["popups"]
                         and f"StageItem.StageSelect#{LAST_STAGE}" in game.buttons())
    check(state["frontier"] == LAST_STAGE - 1, "the frontier stays on the last stage", state)
    buttons = game.buttons()
    check(f"StageItem.StageSelect#{LAST_STAGE + 1}" not in buttons, "the map has no stage after the last", state)
    check(END_SIGN in game.texts(), "the map shows the end of the route", state)
    game(f"shot {player.shot}")

    before = state
    attempts, spent = player.attempts[LAST_STAGE], player.gold_on_continues
    game.tap(f"StageItem.StageSelect#{LAST_STAGE}", 2)
    state = player.until(lambda state: state["popups"][-1:] == [RESULT] and state["matchState"] == "GameClear")
    check(state["stage"] == LAST_STAGE and state["frontier"] == LAST_STAGE - 1, "the last stage can be replayed", state)
    check(state["stars"] >= before["stars"] and state["gold"] + player.gold_on_continues - spent >= before["gold"],
          "a replay takes nothing but the continues it used", state)
    replays = player.attempts[LAST_STAGE] - attempts
    player.tap("EndController.contVid", 4)
    state = player.until(lambda state: state["gameState"] == "WorldMap" and not state["popups"])
    check(state["frontier"] == LAST_STAGE - 1 and state["levelCleared"] == before["levelCleared"],
          "a replay of the last stage moves nothing on", state)
    return state, replays


def check_restart(drive, folder, log, seed, before):
    """A new launch finds the save as it was, and starts the stage after the frontier."""
    game = Game(drive, folder, seed=seed + 1, log=log)
    leave_welcome_screens(game)
    state = game.state()
    for key in SAVED_KEYS:
        check(state[key] == before[key], f"{key} outlasts a restart", state)
    check(state["stage"] == min(before["frontier"] + 1, LAST_STAGE) and state["popups"] == [GOAL_PREVIEW],
          "the launch starts the stage after the frontier", state)
    game.quit()


def check_log(path):
    with open(path) as log:
        lines = [line.rstrip() for line in log if line.strip()]
    check(not lines, "the game logs no warning or error:\n  " + "\n  ".join(lines[:20]))


def run(arguments, folder):
    log_path = arguments.log or os.path.join(folder, "route.log")
    shot = arguments.shot or os.path.join(folder, "route.png")
    started = time.monotonic()
    with open(log_path, "w") as log:
        game = Game(arguments.drive, folder, seed=arguments.seed, log=log)
        player = Player(game, shot)
        play_route(player, arguments.last)
        if arguments.last == LAST_STAGE:
            before_restart, replays = check_end_of_route(player)
        else:
            player.until(lambda state: state["popups"][-1:] != [RESULT])
            before_restart, replays = player.until(lambda state: state["popups"] == [GOAL_PREVIEW]), 0
        game.quit()
        check_restart(arguments.drive, folder, log, arguments.seed, before_restart)
    check_log(log_path)

    retried = {stage: count - 1 for stage, count in player.attempts.items() if count > 1}
    most = max(retried.items(), key=lambda item: item[1], default=(None, 0))
    print(json.dumps({"stages": arguments.last, "wallSeconds": round(time.monotonic() - started, 1),
                      "stagesRetried": len(retried), "mostRetries": {"stage": most[0], "retries": most[1]},
                      "retries": sum(retried.values()), "easedAttempts": player.eased_attempts,
                      "continues": sum(player.continues.values()), "goldOnContinues": player.gold_on_continues,
                      "tutorialPages": player.tutorial_pages, "gold": before_restart["gold"],
                      "stars": before_restart["stars"], "replayAttempts": replays,
                      "closed": {str(what): count for what, count in player.closed.items()}}),
          flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive")
    parser.add_argument("--last", type=int, default=LAST_STAGE)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--log", help="where the game's warnings and errors go")
    parser.add_argument("--shot", help="where the screen goes when something is stuck, and the map at the end")
    arguments = parser.parse_args()
    if not 1 <= arguments.last <= LAST_STAGE:
        parser.error(f"--last must be from 1 to {LAST_STAGE}")
    try:
        with tempfile.TemporaryDirectory(prefix="route-") as folder:
            run(arguments, folder)
    except Failure as failure:
        print(f"route: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
