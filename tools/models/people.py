"""The shared humanoid rig and its outfits, and the sniffer dog: skinned,
rigidly bound low-poly bodies with the clips the game's animators play."""
from glb import Clip, Document, Skin
from shapes import Mesh, shade

# name, parent, position relative to the parent (the rig rests with identity rotations, arms down)
HUMAN_JOINTS = [
    ("Hips", None, (0.0, 0.95, 0.0)),
    ("Spine", "Hips", (0.0, 0.1, 0.0)),
    ("Chest", "Spine", (0.0, 0.23, 0.0)),
    ("Neck", "Chest", (0.0, 0.24, 0.0)),
    ("Head", "Neck", (0.0, 0.06, 0.0)),
    ("UpperArm_L", "Chest", (-0.25, 0.2, 0.0)),
    ("LowerArm_L", "UpperArm_L", (0.0, -0.3, 0.0)),
    ("Hand_L", "LowerArm_L", (0.0, -0.27, 0.0)),
    ("UpperArm_R", "Chest", (0.25, 0.2, 0.0)),
    ("LowerArm_R", "UpperArm_R", (0.0, -0.3, 0.0)),
    ("Hand_R", "LowerArm_R", (0.0, -0.27, 0.0)),
    ("UpperLeg_L", "Hips", (-0.1, -0.05, 0.0)),
    ("LowerLeg_L", "UpperLeg_L", (0.0, -0.42, 0.0)),
    ("Foot_L", "LowerLeg_L", (0.0, -0.4, 0.0)),
    ("UpperLeg_R", "Hips", (0.1, -0.05, 0.0)),
    ("LowerLeg_R", "UpperLeg_R", (0.0, -0.42, 0.0)),
    ("Foot_R", "LowerLeg_R", (0.0, -0.4, 0.0)),
]

SKIN = [(0.96, 0.8, 0.66), (0.87, 0.66, 0.5), (0.66, 0.46, 0.32), (0.42, 0.28, 0.2)]
HAIR = [(0.12, 0.09, 0.07), (0.45, 0.3, 0.15), (0.8, 0.65, 0.35), (0.55, 0.55, 0.55), (0.2, 0.12, 0.08)]


class Outfit:
    def __init__(self, name, skin, shirt, trousers, shoes=(0.12, 0.12, 0.13), hair=0, hair_style="short",
                 build=1.0, sleeves="long", hat=None, hat_color=(0.1, 0.12, 0.25), badge=False, tie=None, beard=False,
                 vest=None):
        self.__dict__.update(locals())
        del self.__dict__["self"]


OUTFITS = [
    Outfit("officer", SKIN[1], (0.16, 0.22, 0.42), (0.1, 0.12, 0.2), hair=0, hat="cap", badge=True,
           vest=(0.95, 0.8, 0.15)),
    Outfit("chief", SKIN[0], (0.12, 0.14, 0.26), (0.08, 0.09, 0.16), hair=3, hat="peaked", badge=True,
           tie=(0.6, 0.1, 0.1), build=1.2, beard=True, hat_color=(0.06, 0.07, 0.14)),
    Outfit("civilian0", SKIN[1], (0.75, 0.25, 0.2), (0.2, 0.28, 0.45), hair=1),
    Outfit("civilian1", SKIN[2], (0.92, 0.92, 0.88), (0.25, 0.22, 0.2), hair=0, build=1.15, sleeves="short"),
    Outfit("civilian2", SKIN[0], (0.3, 0.6, 0.45), (0.15, 0.15, 0.18), hair=2, hair_style="long", build=0.9),
    Outfit("civilian3", SKIN[3], (0.95, 0.7, 0.2), (0.3, 0.3, 0.35), hair=0, hair_style="bald", beard=True),
    Outfit("civilian4", SKIN[1], (0.55, 0.3, 0.6), (0.12, 0.2, 0.35), hair=4, hair_style="long", build=0.9,
           sleeves="short"),
    Outfit("civilian5", SKIN[2], (0.25, 0.45, 0.75), (0.4, 0.32, 0.22), hair=1, hat="beanie",
           hat_color=(0.8, 0.3, 0.15)),
]


def humanoid_mesh(o):
    m = Mesh(skinned=True)
    index = {name: i for i, (name, _, _) in enumerate(HUMAN_JOINTS)}
    w = o.build
    def part(joint):
        m.joint = index[joint]
    arm_skin = o.sleeves == "short"
    hair = HAIR[o.hair]
    # legs and feet
    for side, s in (("L", -1), ("R", 1)):
        part("UpperLeg_" + side)
        m.box((s * 0.1 * w, 0.69, 0), (0.16 * w, 0.42, 0.17), o.trousers, taper=(1.1, 1.05))
        part("LowerLeg_" + side)
        m.box((s * 0.1 * w, 0.29, 0), (0.13, 0.4, 0.14), shade(o.trousers, 0.95), taper=(1.15, 1.1))
        part("Foot_" + side)
        m.box((s * 0.1 * w, 0.045, 0.04), (0.13, 0.09, 0.26), o.shoes)
    # pelvis, belly and chest
    part("Hips")
    m.box((0, 0.95, 0), (0.34 * w, 0.2, 0.2 * w), o.trousers)
    m.box((0, 1.03, 0), (0.35 * w, 0.05, 0.21 * w), (0.1, 0.08, 0.06))  # belt
    if o.badge:
        m.box((0, 1.03, 0.108 * w), (0.06, 0.04, 0.01), (0.85, 0.7, 0.2))
    part("Spine")
    m.box((0, 1.17, 0), (0.36 * w, 0.24, 0.21 * w), o.shirt, taper=(1.05, 1.0))
    if w > 1.1:
        m.box((0, 1.15, 0.06 * w), (0.32 * w, 0.2, 0.16 * w), shade(o.shirt, 1.02))
    part("Chest")
    m.box((0, 1.4, 0), (0.38 * w, 0.26, 0.23 * w), o.shirt, taper=(1.12, 0.95))
    if o.vest:
        m.box((0, 1.32, 0), (0.39 * w, 0.12, 0.24 * w), o.vest)
    if o.tie:
        m.box((0, 1.4, 0.116 * w), (0.05, 0.22, 0.01), o.tie)
    if o.badge:
        m.box((-0.1 * w, 1.46, 0.118 * w), (0.06, 0.07, 0.01), (0.9, 0.75, 0.25), material="Flat")
    part("Neck")
    m.box((0, 1.56, 0), (0.1, 0.08, 0.1), o.skin)
    # head with a face
    part("Head")
    m.box((0, 1.72, 0), (0.24, 0.27, 0.25), o.skin)
    for s in (-1, 1):
        m.box((s * 0.055, 1.74, 0.126), (0.04, 0.04, 0.01), (0.08, 0.08, 0.1))
        m.box((s * 0.055, 1.775, 0.126), (0.06, 0.015, 0.01), shade(hair, 0.9))
        m.box((s * 0.125, 1.72, 0.0), (0.02, 0.06, 0.05), shade(o.skin, 0.9))  # ears
    m.box((0, 1.7, 0.135), (0.04, 0.06, 0.03), shade(o.skin, 0.92))
    m.box((0, 1.64, 0.126), (0.08, 0.015, 0.01), (0.55, 0.25, 0.22))
    if o.beard:
        m.box((0, 1.63, 0.11), (0.2, 0.08, 0.05), shade(hair, 1.0))
    if o.hair_style != "bald" and o.hat not in ("cap", "peaked"):
        m.box((0, 1.86, -0.01), (0.26, 0.05, 0.27), hair)
        m.box((0, 1.77, -0.115), (0.26, 0.2, 0.04), hair)
        if o.hair_style == "long":
            m.box((0, 1.62, -0.12), (0.24, 0.3, 0.05), hair)
            for s in (-1, 1):
                m.box((s * 0.128, 1.72, -0.04), (0.03, 0.26, 0.17), hair)
    elif o.hat in ("cap", "peaked"):
        m.box((0, 1.77, -0.115), (0.25, 0.12, 0.03), hair)
    if o.hat == "cap":
        m.box((0, 1.88, 0), (0.27, 0.08, 0.28), o.hat_color)
        m.box((0, 1.845, 0.17), (0.22, 0.02, 0.1), shade(o.hat_color, 0.8))
        m.box((0, 1.89, 0.141), (0.05, 0.04, 0.01), (0.9, 0.75, 0.25))
    elif o.hat == "peaked":
        m.box((0, 1.875, 0), (0.27, 0.06, 0.28), o.hat_color)
        m.box((0, 1.93, 0.01), (0.31, 0.06, 0.32), o.hat_color)
        m.box((0, 1.87, 0.145), (0.272, 0.03, 0.01), (0.9, 0.75, 0.25))
        m.box((0, 1.85, 0.18), (0.22, 0.02, 0.09), (0.05, 0.05, 0.05))
    elif o.hat == "beanie":
        m.box((0, 1.88, 0), (0.27, 0.1, 0.27), o.hat_color, taper=(0.85, 0.85))
    # arms and hands
    for side, s in (("L", -1), ("R", 1)):
        part("UpperArm_" + side)
        m.box((s * 0.25 * (1 + (w - 1) * 0.8), 1.47, 0), (0.11, 0.12, 0.12), o.shirt)
        m.box((s * 0.25 * (1 + (w - 1) * 0.8), 1.33, 0), (0.1, 0.28, 0.1),
              o.skin if arm_skin else o.shirt)
        if arm_skin:
            m.box((s * 0.25 * (1 + (w - 1) * 0.8), 1.42, 0), (0.105, 0.1, 0.105), o.shirt)
        part("LowerArm_" + side)
        m.box((s * 0.25 * (1 + (w - 1) * 0.8), 1.05, 0), (0.09, 0.26, 0.09), o.skin if arm_skin else o.shirt)
        part("Hand_" + side)
        m.box((s * 0.25 * (1 + (w - 1) * 0.8), 0.86, 0.0), (0.07, 0.11, 0.09), o.skin)
    return m


def _cycle(length, a, b, steps=4):
    """Keys swinging between a and b and back over `length`."""
    keys = []
    for i in range(steps + 1):
        t = length * i / steps
        f = [0.0, 1.0, 0.0, 1.0, 0.0][i] if steps == 4 else (i % 2)
        keys.append((t, tuple(a[k] + (b[k] - a[k]) * f for k in range(3))))
    return keys


def _hold(length, value):
    return [(0.0, value), (length, value)]


SEAT_HIPS = (0.0, 0.0, 0.0)


def human_clips():
    clips = []
    idle = Clip("Idle", 2.0)
    idle.rotate("Chest", _cycle(2.0, (0, 0, 0), (-2, 0, 0)))
    idle.rotate("Head", _cycle(2.0, (0, -4, 0), (2, 4, 0)))
    idle.rotate("UpperArm_L", _cycle(2.0, (0, 0, -4), (0, 0, -6)))
    idle.rotate("UpperArm_R", _cycle(2.0, (0, 0, 4), (0, 0, 6)))
    idle.move("Hips", _cycle(2.0, (0, 0.95, 0), (0, 0.955, 0)))
    clips.append(idle)

    walk = Clip("Walk", 0.8)
    def swing(length, amp):
        return [(0.0, (-amp, 0, 0)), (length * 0.5, (amp, 0, 0)), (length, (-amp, 0, 0))]
    def anti(length, amp):
        return [(0.0, (amp, 0, 0)), (length * 0.5, (-amp, 0, 0)), (length, (amp, 0, 0))]
    walk.rotate("UpperLeg_L", swing(0.8, 28))
    walk.rotate("UpperLeg_R", anti(0.8, 28))
    walk.rotate("LowerLeg_L", [(0.0, (5, 0, 0)), (0.2, (45, 0, 0)), (0.4, (5, 0, 0)), (0.8, (5, 0, 0))])
    walk.rotate("LowerLeg_R", [(0.0, (5, 0, 0)), (0.4, (5, 0, 0)), (0.6, (45, 0, 0)), (0.8, (5, 0, 0))])
    walk.rotate("UpperArm_L", [(0.0, (22, 0, -4)), (0.4, (-22, 0, -4)), (0.8, (22, 0, -4))])
    walk.rotate("UpperArm_R", [(0.0, (-22, 0, 4)), (0.4, (22, 0, 4)), (0.8, (-22, 0, 4))])
    walk.rotate("LowerArm_L", _hold(0.8, (-15, 0, 0)))
    walk.rotate("LowerArm_R", _hold(0.8, (-15, 0, 0)))
    walk.rotate("Chest", [(0.0, (3, 4, 0)), (0.4, (3, -4, 0)), (0.8, (3, 4, 0))])
    walk.move("Hips", [(0.0, (0, 0.93, 0)), (0.2, (0, 0.975, 0)), (0.4, (0, 0.93, 0)), (0.6, (0, 0.975, 0)),
                       (0.8, (0, 0.93, 0))])
    clips.append(walk)

    talk = Clip("Talk", 1.0)
    talk.rotate("Head", [(0.0, (0, -8, 0)), (0.5, (4, 8, 0)), (1.0, (0, -8, 0))])
    talk.rotate("UpperArm_R", [(0.0, (-35, 0, 10)), (0.5, (-50, 0, 14)), (1.0, (-35, 0, 10))])
    talk.rotate("LowerArm_R", [(0.0, (-55, 0, 0)), (0.5, (-75, 0, 0)), (1.0, (-55, 0, 0))])
    talk.rotate("UpperArm_L", _hold(1.0, (0, 0, -5)))
    talk.move("Hips", _hold(1.0, (0, 0.95, 0)))
    clips.append(talk)

    gesture = Clip("Gesture", 1.2)
    gesture.rotate("UpperArm_R", [(0.0, (0, 0, 5)), (0.4, (-80, 0, 30)), (0.8, (-80, 0, 45)), (1.2, (0, 0, 5))])
    gesture.rotate("LowerArm_R", [(0.0, (0, 0, 0)), (0.4, (-30, 0, 0)), (0.8, (-10, 0, 0)), (1.2, (0, 0, 0))])
    gesture.rotate("Head", [(0.0, (0, 0, 0)), (0.6, (0, 20, 0)), (1.2, (0, 0, 0))])
    gesture.move("Hips", _hold(1.2, (0, 0.95, 0)))
    clips.append(gesture)

    up = Clip("HandsUp", 1.0)
    up.rotate("UpperArm_L", [(0.0, (0, 0, -160)), (0.5, (0, 0, -165)), (1.0, (0, 0, -160))])
    up.rotate("UpperArm_R", [(0.0, (0, 0, 160)), (0.5, (0, 0, 165)), (1.0, (0, 0, 160))])
    up.rotate("LowerArm_L", _hold(1.0, (0, 0, -15)))
    up.rotate("LowerArm_R", _hold(1.0, (0, 0, 15)))
    up.rotate("Head", _cycle(1.0, (0, 0, 0), (-6, 0, 0)))
    up.move("Hips", _hold(1.0, (0, 0.95, 0)))
    clips.append(up)

    def seated(name, arms):
        c = Clip(name, 1.0)
        c.move("Hips", _hold(1.0, SEAT_HIPS))
        for side in ("L", "R"):
            c.rotate("UpperLeg_" + side, _hold(1.0, (-85, 0, 0)))
            c.rotate("LowerLeg_" + side, _hold(1.0, (85, 0, 0)))
        arms(c)
        return c

    def rest_arms(c):
        for side, s in (("L", -1), ("R", 1)):
            c.rotate("UpperArm_" + side, _hold(1.0, (-20, 0, s * 5)))
            c.rotate("LowerArm_" + side, _hold(1.0, (-50, 0, 0)))
        c.rotate("Head", _cycle(1.0, (0, -5, 0), (0, 5, 0)))

    def wheel_arms(c):
        for side, s in (("L", -1), ("R", 1)):
            c.rotate("UpperArm_" + side, [(0.0, (-55, 0, s * 8)), (0.5, (-55, 0, s * 8 + 4)), (1.0, (-55, 0, s * 8))])
            c.rotate("LowerArm_" + side, _hold(1.0, (-35, 0, 0)))
    def talk_arms(c):
        for side, s in (("L", -1), ("R", 1)):
            c.rotate("UpperArm_" + side, _hold(1.0, (-20, 0, s * 5)))
            c.rotate("LowerArm_" + side, _hold(1.0, (-50, 0, 0)))
        c.rotate("LowerArm_R", [(0.0, (-50, 0, 0)), (0.5, (-75, 0, 0)), (1.0, (-50, 0, 0))])
        c.rotate("Head", [(0.0, (0, -8, 0)), (0.25, (-8, -4, 2)), (0.5, (4, 8, 0)), (0.75, (-6, 4, -2)), (1.0, (0, -8, 0))])

    def gesture_arms(c):
        c.rotate("UpperArm_L", _hold(1.0, (-20, 0, -5)))
        c.rotate("LowerArm_L", _hold(1.0, (-50, 0, 0)))
        c.rotate("UpperArm_R", [(0.0, (-20, 0, 5)), (0.4, (-70, 0, 25)), (0.7, (-70, 0, 40)), (1.0, (-20, 0, 5))])
        c.rotate("LowerArm_R", [(0.0, (-50, 0, 0)), (0.4, (-30, 0, 0)), (0.7, (-15, 0, 0)), (1.0, (-50, 0, 0))])
        c.rotate("Chest", [(0.0, (0, 0, 0)), (0.4, (4, -10, 0)), (0.7, (4, 10, 0)), (1.0, (0, 0, 0))])
        c.rotate("Head", [(0.0, (0, 0, 0)), (0.5, (-6, 12, 6)), (1.0, (0, 0, 0))])
    clips.append(seated("Sit", rest_arms))
    clips.append(seated("Drive", wheel_arms))
    clips.append(seated("SitTalk", talk_arms))
    clips.append(seated("SitGesture", gesture_arms))

    use = Clip("Use", 0.8, loop=False)
    use.rotate("UpperArm_R", [(0.0, (0, 0, 5)), (0.3, (-80, 0, 5)), (0.8, (0, 0, 5))])
    use.move("Hips", _hold(0.8, (0, 0.95, 0)))
    clips.append(use)
    pain = Clip("Pain", 0.6, loop=False)
    pain.rotate("Spine", [(0.0, (0, 0, 0)), (0.2, (-20, 0, 0)), (0.6, (0, 0, 0))])
    pain.move("Hips", _hold(0.6, (0, 0.95, 0)))
    clips.append(pain)
    for name, fall in (("Death Forward", (80, 0, 0)), ("Death Back", (-80, 0, 0)), ("Death Side", (0, 0, 85))):
        d = Clip(name, 1.0, loop=False)
        d.rotate("Hips", [(0.0, (0, 0, 0)), (1.0, fall)])
        d.move("Hips", [(0.0, (0, 0.95, 0)), (1.0, (0, 0.2, 0))])
        clips.append(d)
    return clips


def build_rig(doc, joints):
    nodes = {}
    for name, parent, pos in joints:
        nodes[name] = doc.node(name, pos, parent=nodes.get(parent))
    return [nodes[name] for name, _, _ in joints]


def humanoid(outfit):
    doc = Document()
    mesh = humanoid_mesh(outfit)
    body = doc.node("Body", mesh=mesh)
    joints = build_rig(doc, HUMAN_JOINTS)
    doc.skins.append(Skin(joints))
    body.skin = 0
    doc.clips = human_clips()
    return doc


# ---- the dog ------------------------------------------------------------------

DOG_JOINTS = [
    ("Spine", None, (0.0, 0.5, -0.05)),
    ("Neck", "Spine", (0.0, 0.08, 0.33)),
    ("Head", "Neck", (0.0, 0.12, 0.08)),
    ("Jaw", "Head", (0.0, -0.06, 0.08)),
    ("Tail", "Spine", (0.0, 0.06, -0.33)),
    ("Tail2", "Tail", (0.0, 0.06, -0.13)),
    ("LegFL", "Spine", (-0.09, -0.06, 0.28)),
    ("PawFL", "LegFL", (0.0, -0.22, 0.0)),
    ("LegFR", "Spine", (0.09, -0.06, 0.28)),
    ("PawFR", "LegFR", (0.0, -0.22, 0.0)),
    ("LegBL", "Spine", (-0.09, -0.06, -0.26)),
    ("PawBL", "LegBL", (0.0, -0.22, 0.0)),
    ("LegBR", "Spine", (0.09, -0.06, -0.26)),
    ("PawBR", "LegBR", (0.0, -0.22, 0.0)),
]

COAT = (0.72, 0.5, 0.28)
SADDLE = (0.16, 0.12, 0.1)


def dog_mesh():
    m = Mesh(skinned=True)
    index = {name: i for i, (name, _, _) in enumerate(DOG_JOINTS)}
    def part(j):
        m.joint = index[j]
    part("Spine")
    m.box((0, 0.5, -0.02), (0.26, 0.24, 0.72), COAT, taper=(0.95, 1.0))
    m.box((0, 0.61, -0.05), (0.24, 0.04, 0.5), SADDLE)
    m.box((0, 0.5, 0.24), (0.28, 0.27, 0.22), shade(COAT, 1.03))
    m.box((0, 0.42, 0.3), (0.18, 0.12, 0.1), (0.9, 0.8, 0.65))  # chest blaze
    part("Neck")
    m.box((0, 0.62, 0.36), (0.18, 0.2, 0.16), COAT, taper=(0.9, 0.9))
    m.box((0, 0.6, 0.36), (0.2, 0.05, 0.18), (0.8, 0.1, 0.1))  # collar
    m.box((0, 0.56, 0.46), (0.05, 0.05, 0.02), (0.95, 0.8, 0.2))  # tag
    part("Head")
    m.box((0, 0.72, 0.42), (0.2, 0.18, 0.2), COAT)
    m.box((0, 0.69, 0.56), (0.12, 0.09, 0.14), shade(COAT, 0.85), taper=(0.9, 1.0))
    m.box((0, 0.715, 0.63), (0.05, 0.04, 0.02), (0.06, 0.05, 0.05))  # nose
    for s in (-1, 1):
        m.box((s * 0.055, 0.76, 0.521), (0.035, 0.035, 0.01), (0.06, 0.05, 0.05))
        m.face([(s * 0.09 + 0.035, 0.8, 0.4), (s * 0.09, 0.9, 0.39), (s * 0.09 - 0.035, 0.8, 0.4)], SADDLE)
        m.face([(s * 0.09 - 0.035, 0.8, 0.38), (s * 0.09, 0.9, 0.39), (s * 0.09 + 0.035, 0.8, 0.38)], shade(SADDLE, 0.8))
    part("Jaw")
    m.box((0, 0.635, 0.545), (0.1, 0.035, 0.12), shade(COAT, 0.8))
    m.box((0, 0.655, 0.55), (0.07, 0.01, 0.09), (0.8, 0.3, 0.35))  # tongue
    part("Tail")
    m.box((0, 0.58, -0.44), (0.07, 0.07, 0.16), COAT)
    part("Tail2")
    m.box((0, 0.64, -0.58), (0.06, 0.06, 0.16), SADDLE, taper=(0.6, 1.0))
    for leg, paw, x, z in (("LegFL", "PawFL", -0.09, 0.28), ("LegFR", "PawFR", 0.09, 0.28),
                           ("LegBL", "PawBL", -0.09, -0.26), ("LegBR", "PawBR", 0.09, -0.26)):
        part(leg)
        m.box((x, 0.33, z), (0.08, 0.2, 0.09), COAT)
        part(paw)
        m.box((x, 0.12, z), (0.065, 0.2, 0.07), shade(COAT, 0.95))
        m.box((x, 0.025, z + 0.02), (0.075, 0.05, 0.1), (0.9, 0.82, 0.7))
    return m


def dog_clips():
    clips = []
    wag = lambda length, amp: [(0.0, (0, -amp, 0)), (length / 2, (0, amp, 0)), (length, (0, -amp, 0))]
    idle = Clip("Idle", 1.5)
    idle.rotate("Tail", [(t, (-20, y, 0)) for t, (_, y, _) in wag(1.5, 25)])
    idle.rotate("Tail2", wag(1.5, 20))
    idle.rotate("Head", [(0.0, (0, -10, 0)), (0.75, (-5, 10, 0)), (1.5, (0, -10, 0))])
    idle.move("Spine", [(0.0, (0, 0.5, -0.05)), (0.75, (0, 0.505, -0.05)), (1.5, (0, 0.5, -0.05))])
    clips.append(idle)

    walk = Clip("Walk", 0.5)
    a, b = [(0.0, (-25, 0, 0)), (0.25, (25, 0, 0)), (0.5, (-25, 0, 0))], [(0.0, (25, 0, 0)), (0.25, (-25, 0, 0)), (0.5, (25, 0, 0))]
    walk.rotate("LegFL", a)
    walk.rotate("LegBR", a)
    walk.rotate("LegFR", b)
    walk.rotate("LegBL", b)
    walk.rotate("PawFL", [(0.0, (0, 0, 0)), (0.125, (-30, 0, 0)), (0.25, (0, 0, 0)), (0.5, (0, 0, 0))])
    walk.rotate("PawFR", [(0.0, (0, 0, 0)), (0.25, (0, 0, 0)), (0.375, (-30, 0, 0)), (0.5, (0, 0, 0))])
    walk.rotate("Tail", [(t, (-30, y, 0)) for t, (_, y, _) in wag(0.5, 15)])
    walk.move("Spine", [(0.0, (0, 0.5, -0.05)), (0.125, (0, 0.525, -0.05)), (0.25, (0, 0.5, -0.05)),
                        (0.375, (0, 0.525, -0.05)), (0.5, (0, 0.5, -0.05))])
    walk.rotate("Head", _cycle(0.5, (0, 0, 0), (4, 0, 0)))
    clips.append(walk)

    sniff = Clip("Sniff", 1.0)
    sniff.rotate("Neck", [(0.0, (40, 0, 0)), (0.5, (48, 8, 0)), (1.0, (40, 0, 0))])
    sniff.rotate("Head", [(0.0, (15, -10, 0)), (0.25, (20, 0, 0)), (0.5, (15, 10, 0)), (0.75, (20, 0, 0)),
                          (1.0, (15, -10, 0))])
    sniff.rotate("Tail", [(t, (-10, y, 0)) for t, (_, y, _) in wag(1.0, 30)])
    sniff.move("Spine", _hold(1.0, (0, 0.5, -0.05)))
    clips.append(sniff)

    def sitting(c, length):
        c.rotate("Spine", _hold(length, (-28, 0, 0)))
        c.move("Spine", _hold(length, (0, 0.42, -0.02)))
        for side in ("L", "R"):
            c.rotate("LegF" + side, _hold(length, (28, 0, 0)))
            c.rotate("LegB" + side, _hold(length, (-60, 0, 0)))
            c.rotate("PawB" + side, _hold(length, (100 - 12, 0, 0)))
        c.rotate("Neck", _hold(length, (-15, 0, 0)))

    bark = Clip("Bark", 0.4)
    sitting(bark, 0.4)
    bark.rotate("Head", [(0.0, (-10, 0, 0)), (0.2, (-25, 0, 0)), (0.4, (-10, 0, 0))])
    bark.rotate("Jaw", [(0.0, (0, 0, 0)), (0.1, (30, 0, 0)), (0.2, (0, 0, 0)), (0.3, (25, 0, 0)), (0.4, (0, 0, 0))])
    bark.rotate("Tail", [(t, (20, y, 0)) for t, (_, y, _) in wag(0.4, 30)])
    clips.append(bark)

    sit = Clip("Sit", 1.5)
    sitting(sit, 1.5)
    sit.rotate("Tail", [(t, (20, y, 0)) for t, (_, y, _) in wag(1.5, 30)])
    sit.rotate("Head", [(0.0, (0, -12, 0)), (0.75, (0, 12, 0)), (1.5, (0, -12, 0))])
    clips.append(sit)

    return clips


def dog():
    doc = Document()
    body = doc.node("Body", mesh=dog_mesh())
    doc.skins.append(Skin(build_rig(doc, DOG_JOINTS)))
    body.skin = 0
    doc.clips = dog_clips()
    return doc
