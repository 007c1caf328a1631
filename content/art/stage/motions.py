"""How figures move. A track names a bone of puppet.py's figures; those that lack it skip it.

Forward is +x, and a positive turn leans back.
"""


def move(*keys):
    return {"position": [[time, [x, y, 0]] for time, x, y in keys]}


def turn(*keys):
    return {"rotation": [[time, [0, 0, degrees]] for time, degrees in keys]}


def squash(*keys):
    """Above 1 is taller and thinner."""
    return {"scale": [[time, [round(1 / tall, 3), tall, 1]] for time, tall in keys]}


def swing(length, first, second):
    return turn((0, first), (length / 2, second), (length, first))


def state(name, length, loop=False, **tracks):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


WINCE = {"scale": [[0, 0]]}  # uncovers the pained face


def idle(name="Idle", length=1.6, arm=0):
    half = length / 2
    return state(
        name, length, True, trunk=move((0, 0, 0), (half, 0, -0.007), (length, 0, 0)), head=swing(length, 1.5, -1.5),
        tail=swing(length, -3, 3), free_arm=swing(length, 0, -7 - arm), weapon_arm=swing(length, arm, arm + 6),
        stands=squash((0, 1), (half, 1.025), (length, 1)) | swing(length, -1, 1),
        wobbles=squash((0, 1.05), (half, 0.94), (length, 1.05)),
        hovers=move((0, 0, -0.015), (half, 0, 0.025), (length, 0, -0.015)) | swing(length, -2, 2))


def attack(hit, reach):
    """Draws back, and strikes at the time `hit`."""
    back, rest, end = hit * 0.65, hit + 0.15, hit + 0.4
    return state(
        "Attack", end,
        body=move((0, 0, 0), (back, -0.05, 0), (hit, reach, 0.02), (rest, reach, 0), (end, 0, 0))
        | turn((0, 0), (back, 9), (hit, -13), (rest, -9), (end, 0)),
        shadow=move((0, 0, 0), (back, -0.05, 0), (hit, reach, 0), (rest, reach, 0), (end, 0, 0)),
        weapon_arm=turn((0, 0), (back, 95), (hit, -55), (rest, -60), (end, 0)),
        free_arm=turn((0, 0), (back, 25), (hit, -60), (end, 0)), tail=turn((0, 0), (hit, -12), (end, 0)),
        far_leg=turn((0, 0), (hit, 35), (rest, 30), (end, 0)), near_leg=turn((0, 0), (hit, -30), (end, 0)))


def cast(name, hit):
    low, rest, end = hit * 0.5, hit + 0.3, hit + 0.55
    return state(
        name, end,
        body=squash((0, 1), (low, 0.88), (hit, 1.1), (rest, 1.03), (end, 1))
        | move((0, 0, 0), (low, 0, 0), (hit, 0, 0.06), (rest, 0, 0.05), (end, 0, 0)),
        weapon_arm=turn((0, 0), (low, -25), (hit, 55), (rest, 50), (end, 0)),
        free_arm=turn((0, 0), (hit, -80), (rest, -75), (end, 0)), head=turn((0, 0), (low, -6), (hit, 8), (end, 0)))


def jump(name, height, length):
    top = length / 2
    return state(name, length, body=move((0, 0, 0), (top, 0, height), (length, 0, 0)),
                 weapon_arm=swing(length, 0, 55), free_arm=swing(length, 0, -100),
                 far_leg=swing(length, 0, 25), near_leg=swing(length, 0, -35))


def run(name, strides, loop=False):
    beat = 0.15
    beats = range(2 * strides + 1)

    def alternate(degrees, middle=0):
        return turn(*((n * beat, middle + degrees * (-1) ** n) for n in beats))

    bounce = move(*((n * beat / 2, 0, 0.018 * (n % 2)) for n in range(4 * strides + 1)))
    return state(name, 2 * strides * beat, loop, body=bounce | turn((0, -9)), far_leg=alternate(48),
                 near_leg=alternate(-48), free_arm=alternate(35, -15), weapon_arm=alternate(-18), tail=alternate(4, -12))


FLINCH = state("Damage", 0.45, body=move((0, 0, 0), (0.07, -0.07, 0.01), (0.45, 0, 0)) | turn((0, 0), (0.07, 14), (0.45, 0)),
               head=turn((0, 0), (0.1, 12), (0.45, 0)), free_arm=turn((0, 0), (0.1, -50), (0.45, 0)), calm_face=WINCE)


def parameters(triggers, held, numbers):
    return (dict.fromkeys(triggers, "trigger") | dict.fromkeys(held, "bool") | dict.fromkeys(numbers, "float"))


def controller(declared, stances, acts, fallen):
    """`stances` pairs each resting state with its conditions; `acts` pairs triggers with states."""
    resting = [each["name"] for each, _ in stances]
    states = [each for each, _ in stances] + list({each["name"]: each for each in acts.values()}.values())
    living = [each["name"] for each in states]
    transitions = [{"to": "Death", "when": {"Death": True}},
                   {"from": "Death", "to": "Idle", "when": {"Death": False}, "fade": 0.3}]
    transitions += [{"from": living, "to": each["name"], "when": {trigger: True}, "fade": 0.05}
                    for trigger, each in acts.items()]
    transitions += [{"from": living, "to": "Idle", "when": {trigger: True}}
                    for trigger, kind in declared.items() if kind == "trigger" and trigger not in acts]
    transitions += [{"from": [name for name in resting if name != each["name"]], "to": each["name"], "when": when,
                     "fade": 0.2} for each, when in stances]
    transitions.append({"from": [each["name"] for each in acts.values() if not each["loop"]], "to": "Idle"})
    return {"parameters": declared, "states": [*states, fallen], "transitions": transitions}


def party_controller():
    droop = state("Dying", 1.2, True, trunk=swing(1.2, -11, -15) | move((0, 0, -0.015)), head=swing(1.2, -8, -11),
                  weapon_arm=turn((0, -45)), free_arm=turn((0, 22)), near_leg=turn((0, -14)), calm_face=WINCE)
    fallen = state("Death", 0.5, body=turn((0, 0), (0.35, 80), (0.42, 72), (0.5, 76)) | move((0, 0, 0), (0.35, 0.17, 0.03)),
                   weapon_arm=turn((0, 0), (0.4, -100)), far_leg=turn((0, 0), (0.4, 15)), calm_face=WINCE)
    hop, leap, spell = jump("Jump_Low", 0.08, 0.35), jump("Jump_High", 0.3, 0.7), cast("Magic", 0.25)
    acts = {"Damage": FLINCH, "Attack": attack(0.25, 0.22), "Magic": spell, "Charge": spell, "Pose": spell,
            "Training": spell, "Win": jump("Win", 0.16, 0.6), "TakeOver": hop, "Jump_Low": hop, "Up": hop,
            "Jump_High": leap, "Start": run("Start", 2), "Run_On": run("Running", 1, loop=True)}
    stances = [(idle(), {"Dying": False, "Action": False}), (droop, {"Dying": True}),
               (idle("Action", 0.7, arm=22), {"Dying": False, "Action": True})]
    declared = parameters([*acts, "Reset", "Run_Off", "Skip"], ["Auto", "Death", "Dying", "Break", "Action"], ["time"])
    return controller(declared, stances, acts, fallen)


def enemy_controller(is_chest=False):
    """A chest of rewards is opened by its "Death"."""
    opening = dict(lid=turn((0, 0), (0.1, 0), (0.3, 86), (0.5, 72)),
                   hoard=move((0, 0, 0), (0.15, 0, 0), (0.4, 0, 0.13)),
                   body=squash((0, 1), (0.1, 0.86), (0.25, 1.1), (0.5, 1)))
    falling = dict(body=turn((0, 0), (0.15, 12), (0.6, 18)) | squash((0, 1), (0.6, 0.9)),
                   head=turn((0, 0), (0.4, 14)), weapon_arm=turn((0, 0), (0.4, -60)), calm_face=WINCE)
    opened = state("Open", 0.5, **opening)
    fallen = state("Death", 0.6, **(opening if is_chest else falling))
    strike = attack(0.5, 0.4)
    acts = {"Damage": FLINCH, "Attack": strike, "Sp": strike, "Magic": cast("Magic", 0.5)}
    stances = [(idle(), {"Tbox_Open": False}), (opened, {"Tbox_Open": True})]
    return controller(parameters([*acts, "Reset", "Tbox"], ["Death", "Auto", "Tbox_Open"], ["time"]), stances, acts, fallen)
