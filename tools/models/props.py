"""The checkpoint and the highway: booth, barriers, desk equipment, scanners,
load boxes and their contents, fences, signs, trees, street lights,
buildings, road and highway pieces, gates and ramps."""
import math

from glb import Document
from shapes import Mesh, shade

CONCRETE = (0.74, 0.73, 0.7)
WALL = (0.36, 0.47, 0.62)
ROOF = (0.25, 0.3, 0.38)
RED = (0.86, 0.16, 0.12)
WHITE = (0.95, 0.95, 0.93)
YELLOW = (1.0, 0.8, 0.12)
DARK = (0.14, 0.14, 0.16)
METAL = (0.6, 0.62, 0.65)
WOOD = (0.55, 0.38, 0.22)
GLOW_WHITE = (1.0, 0.95, 0.8)
ASPHALT = (0.24, 0.24, 0.26)
LINE = (0.93, 0.93, 0.86)


def single(name, mesh, **extra):
    doc = Document()
    doc.node(name, mesh=mesh)
    for node_name, node_mesh in extra.items():
        doc.node(node_name, mesh=node_mesh)
    return doc


def sign_text(m, text, center, facing, height, color, board=None, pad=0.15):
    """Text centred on `center`, read from the `facing` side (+x, -x, +z or -z), on a board of `board` colour."""
    width = Mesh.text_width(text, height)
    right = {"-z": (1, 0, 0), "+z": (-1, 0, 0), "+x": (0, 0, 1), "-x": (0, 0, -1)}[facing]
    normal = {"-z": (0, 0, -1), "+z": (0, 0, 1), "+x": (1, 0, 0), "-x": (-1, 0, 0)}[facing]
    if board:
        size = [width + 2 * pad if right[i] else 0.06 if normal[i] else height + 2 * pad for i in range(3)]
        m.box(center, size, board)
    front = [center[i] + normal[i] * (0.031 if board else 0.0) for i in range(3)]
    origin = [front[i] - right[i] * width / 2 for i in range(3)]
    origin[1] -= height / 2
    m.text(text, tuple(origin), right, (0, 1, 0), height, color)


def booth():
    m = Mesh()
    m.box((0, 0.05, 0), (5.0, 0.1, 11.0), CONCRETE)
    m.box((-2.4, 1.55, 0), (0.2, 3.0, 11.0), WALL)
    m.box((-2.28, 1.7, -1.5), (0.02, 1.0, 3.0), (0.55, 0.7, 0.85))  # window on the back wall
    for z in (-5.4, 5.4):
        m.box((-0.3, 0.55, z), (4.2, 1.0, 0.2), WALL)
        m.box((-0.3, 2.75, z), (4.2, 0.5, 0.2), WALL)
        m.box((2.35, 1.55, z), (0.3, 3.0, 0.3), shade(WALL, 0.85))
    m.box((0, 3.1, 0), (5.6, 0.2, 11.6), ROOF, top=shade(ROOF, 1.2))
    m.box((2.3, 2.95, 0), (0.3, 0.1, 10.6), shade(ROOF, 0.8))
    for z in (-2.5, 2.5):
        m.box((0, 2.98, z), (1.6, 0.04, 0.5), GLOW_WHITE, material="Glow")  # ceiling lamps
    sign_text(m, "BORDER CONTROL", (2.72, 3.55, 0), "+x", 0.5, WHITE, board=(0.12, 0.28, 0.6))
    # the desk along the back, a chair and a shelf
    m.box((-1.7, 0.45, 4.0), (1.0, 0.8, 3.2), WOOD, top=(0.62, 0.46, 0.3))
    m.box((-0.9, 0.5, 4.0), (0.5, 0.08, 0.5), DARK)
    m.box((-0.65, 0.85, 4.0), (0.08, 0.6, 0.5), DARK)
    m.cylinder((-0.9, 0.25, 4.0), 0.04, 0.4, METAL, segments=6)
    m.box((-2.1, 1.9, -3.0), (0.4, 0.06, 2.0), WOOD)
    for i, c in enumerate(((0.7, 0.2, 0.2), (0.2, 0.4, 0.7), (0.8, 0.7, 0.2), (0.3, 0.6, 0.3))):
        m.box((-2.1, 2.07, -3.7 + 0.45 * i), (0.3, 0.28, 0.35), c)
    # a flag by the booth
    m.cylinder((2.7, 3.0, 5.9), 0.05, 6.0, METAL, segments=6)
    m.box((2.7, 5.4, 6.45), (0.02, 0.7, 1.1), (0.15, 0.35, 0.7))
    m.box((2.7, 5.4, 6.45), (0.03, 0.2, 1.1), WHITE)
    return single("Booth", m)


def barrier():
    post = Mesh()
    post.box((0, 0, 0), (0.42, 1.2, 0.42), (0.85, 0.84, 0.8))
    post.box((0, 0.45, 0), (0.44, 0.12, 0.44), YELLOW)
    post.box((0, -0.55, 0), (0.7, 0.1, 0.7), CONCRETE)
    post.box((-0.35, -0.1, 0), (0.3, 0.6, 0.6), shade(CONCRETE, 0.9))  # counterweight box
    arm = Mesh()
    length = 8.4
    stripes = 8
    for i in range(stripes):
        arm.box((length / stripes * (i + 0.5), 0, 0), (length / stripes, 0.14, 0.12), RED if i % 2 == 0 else WHITE)
    arm.box((-0.25, 0, 0), (0.5, 0.3, 0.25), DARK)
    arm.cylinder((0, 0, 0), 0.1, 0.3, METAL, segments=8, axis="z")
    arm.box((length - 0.05, -0.08, 0), (0.1, 0.3, 0.16), RED)
    arm.box((length * 0.75, 0.09, 0), (0.12, 0.05, 0.08), (1.0, 0.2, 0.1), material="Glow")
    return single("Post", post, Arm=arm)


def terminal():
    m = Mesh()
    m.box((0, 0, 0), (0.25, 0.5, 0.45), (0.2, 0.22, 0.26))
    m.box((0.128, 0.06, 0), (0.01, 0.28, 0.34), (0.3, 0.85, 0.45), material="Glow")
    m.box((0.13, -0.16, 0), (0.02, 0.1, 0.3), DARK)
    for i in range(3):
        for j in range(3):
            m.box((0.142, -0.19 + 0.035 * j, -0.06 + 0.06 * i), (0.01, 0.025, 0.04), METAL)
    m.box((0, -0.75, 0), (0.15, 1.0, 0.15), METAL)
    m.box((0, -1.23, 0), (0.4, 0.04, 0.4), shade(METAL, 0.8))
    sign_text(m, "CHECK IN", (0.13, 0.14, 0), "+x", 0.04, (0.05, 0.25, 0.1))
    return single("Terminal", m)


def computer():
    """The records computer; its screen shows the records page, or the driver's licence over it when called up."""
    m = Mesh()
    m.box((0, 0, 0), (0.12, 0.45, 0.7), (0.12, 0.12, 0.14))
    m.box((0, -0.27, 0), (0.1, 0.1, 0.1), DARK)
    m.box((0.25, -0.36, 0), (0.25, 0.03, 0.55), (0.2, 0.2, 0.22))  # keyboard
    m.box((0.0, -0.34, 0), (0.3, 0.04, 0.3), DARK)
    return single("Computer", m, RecordsScreen=records_screen(), LicenceScreen=licence_screen())


def records_screen():
    m = Mesh()
    m.box((0.065, 0, 0), (0.01, 0.37, 0.62), (0.35, 0.55, 0.95), material="Glow")
    sign_text(m, "RECORDS", (0.072, 0.12, 0), "+x", 0.05, WHITE)
    for i in range(4):
        m.box((0.072, 0.02 - 0.06 * i, 0.0), (0.005, 0.025, 0.45 - 0.08 * i), (0.75, 0.85, 1.0))
    return m


def licence_screen():
    """The driver's licence called up on the screen in place of the records page: a card with a photo, name and number lines."""
    m = Mesh()
    m.box((0.065, 0, 0), (0.01, 0.37, 0.62), (0.9, 0.93, 0.97), material="Glow")
    m.box((0.077, 0.145, 0), (0.004, 0.07, 0.62), (0.2, 0.45, 0.8), material="Glow")
    sign_text(m, "LICENCE", (0.08, 0.145, 0), "+x", 0.04, WHITE)
    m.box((0.077, -0.04, 0.19), (0.004, 0.2, 0.15), (0.55, 0.62, 0.7), material="Glow")  # photo
    m.box((0.08, -0.01, 0.19), (0.004, 0.07, 0.06), (0.87, 0.66, 0.5), material="Glow")
    m.box((0.08, -0.11, 0.19), (0.004, 0.06, 0.11), (0.25, 0.3, 0.45), material="Glow")
    for i, length in enumerate((0.3, 0.26, 0.3, 0.18)):
        m.box((0.077, 0.04 - 0.055 * i, -0.08 - (0.3 - length) / 2), (0.004, 0.025, length), (0.3, 0.33, 0.4), material="Glow")
    return m


def lever():
    post = Mesh()
    post.box((0, 0, 0), (0.32, 1.0, 0.32), (0.3, 0.32, 0.36))
    post.box((0, 0.45, 0), (0.36, 0.1, 0.36), YELLOW)
    handle = Mesh()
    handle.box((0, 0, 0), (0.12, 0.5, 0.5), RED)
    handle.box((0, 0.1, 0.2), (0.14, 0.3, 0.08), shade(RED, 0.8))
    handle.ball((0, 0.3, 0.2), 0.1, DARK)
    return single("LeverPost", post, Lever=handle)


def book():
    """The document book: blue boards and spine round a block of pages that shows at the edges, a gold crest on the cover."""
    m = Mesh()
    cover = (0.1, 0.25, 0.6)
    for y in (-0.026, 0.026):
        m.box((0, y, 0), (0.25, 0.008, 0.35), cover)
    m.box((-0.12, 0, 0), (0.01, 0.06, 0.35), shade(cover, 0.8))
    m.box((0.004, 0, 0), (0.236, 0.044, 0.336), (0.95, 0.93, 0.85))
    for i in range(3):
        m.box((0.123, -0.012 + 0.012 * i, 0), (0.001, 0.003, 0.33), (0.75, 0.72, 0.65))
    m.box((0.01, 0.031, 0.03), (0.09, 0.003, 0.09), (0.9, 0.75, 0.2))
    m.box((0.01, 0.031, -0.09), (0.14, 0.003, 0.025), (0.9, 0.75, 0.2))
    return single("Book", m)


def hand_scanner():
    m = Mesh()
    m.box((0, -0.05, 0), (0.07, 0.25, 0.07), DARK)
    m.box((0, 0.13, 0), (0.1, 0.12, 0.05), (0.25, 0.25, 0.3))
    m.box((0, 0.13, 0.027), (0.07, 0.08, 0.005), (0.3, 0.9, 0.4), material="Glow")
    m.box((0, -0.17, 0), (0.09, 0.03, 0.09), YELLOW)
    return single("HandScanner", m)


def body_scanner():
    m = Mesh()
    for s in (-1, 1):
        m.box((s * 0.7, 1.1, 0), (0.18, 2.2, 0.45), (0.82, 0.83, 0.86))
        m.box((s * 0.61, 1.1, 0), (0.01, 1.8, 0.3), (0.25, 0.6, 0.9), material="Glow")
    m.box((0, 2.3, 0), (1.6, 0.22, 0.45), (0.82, 0.83, 0.86))
    m.box((0, 0.02, 0), (1.6, 0.04, 0.9), DARK)
    sign_text(m, "SCAN", (0, 2.3, -0.23), "-z", 0.12, DARK)
    return single("BodyScanner", m)


def crate():
    box = Mesh()
    c = (0.62, 0.45, 0.25)
    # Open at the top, so what is inside shows once the lid is up: a floor and four walls.
    box.box((0, -0.2, 0), (0.64, 0.04, 0.64), c, top=shade(c, 0.55))
    for s in (-1, 1):
        box.box((s * 0.335, -0.01, 0), (0.03, 0.58, 0.7), c)
        box.box((0, -0.01, s * 0.335), (0.64, 0.58, 0.03), c)
    for s in (-1, 1):
        box.box((s * 0.36, -0.01, 0), (0.02, 0.5, 0.12), shade(c, 0.75))
        box.box((0, -0.01, s * 0.36), (0.12, 0.5, 0.02), shade(c, 0.75))
    sign_text(box, "FRAGILE", (0, 0.0, -0.351), "-z", 0.05, (0.6, 0.1, 0.05))
    lid = Mesh()
    lid.box((0, 0, 0), (0.74, 0.06, 0.74), (0.5, 0.36, 0.2))
    lid.box((0, 0.035, 0), (0.6, 0.01, 0.08), shade((0.5, 0.36, 0.2), 0.8))
    return single("Crate", box, Lid=lid)


def contents():
    fruit = Mesh()
    colors = [(1.0, 0.55, 0.1), (0.9, 0.15, 0.1), (0.95, 0.8, 0.2), (1.0, 0.55, 0.1), (0.5, 0.8, 0.2)]
    spots = [(-0.08, 0, -0.06), (0.08, 0, -0.05), (0.0, 0, 0.08), (-0.1, 0.1, 0.05), (0.09, 0.1, 0.07)]
    for p, c in zip(spots, colors):
        fruit.ball(p, 0.075, c)
    fruit.box((0.0, 0.1, -0.01), (0.02, 0.05, 0.02), (0.3, 0.5, 0.15))
    gun = Mesh()
    gun.box((0.05, 0.03, 0), (0.32, 0.07, 0.06), DARK)
    gun.box((-0.1, -0.03, 0), (0.07, 0.14, 0.055), (0.2, 0.15, 0.1))
    gun.box((0.0, -0.01, 0), (0.05, 0.04, 0.02), METAL)
    package = Mesh()
    package.box((0, 0, 0), (0.3, 0.12, 0.1), (0.85, 0.82, 0.7))
    package.box((0, 0, 0), (0.31, 0.02, 0.105), (0.6, 0.5, 0.3))
    return single("Fruit", fruit, Weapon=gun, Package=package)


def fence():
    m = Mesh()
    for z in (-2.0, 0.0, 2.0):
        m.cylinder((0, 1.1, z), 0.05, 2.2, METAL, segments=6)
    for y in (0.3, 1.1, 1.9):
        m.box((0, y, 0), (0.03, 0.05, 4.0), METAL)
    for i in range(8):
        m.box((0, 1.1, -1.75 + 0.5 * i), (0.015, 1.6, 0.015), shade(METAL, 0.85))
    m.box((0, 2.25, 0), (0.08, 0.08, 4.0), shade(METAL, 0.7))
    return single("Fence", m)


def signs():
    doc = Document()
    def post_sign(name, text, board, color, height=0.35, up=2.2, posts=1):
        m = Mesh()
        width = Mesh.text_width(text, height) + 0.4
        for x in ([0.0] if posts == 1 else [-width / 2 + 0.15, width / 2 - 0.15]):
            m.cylinder((x, up / 2, 0.04), 0.05, up, METAL, segments=6)
        sign_text(m, text, (0, up + 0.1, 0), "-z", height, color, board=board)
        doc.node(name, mesh=m)
    post_sign("SignStop", "STOP", RED, WHITE, 0.4, 1.8)
    post_sign("SignCheckpoint", "CHECKPOINT AHEAD", (0.1, 0.35, 0.65), WHITE, 0.3, 2.2, posts=2)
    post_sign("SignYard", "YARD", (0.2, 0.2, 0.22), YELLOW, 0.35, 1.8)
    post_sign("SignExit", "EXIT", (0.1, 0.5, 0.25), WHITE, 0.35, 1.8)
    post_sign("SignHighway", "HIGHWAY PATROL", (0.1, 0.45, 0.25), WHITE, 0.4, 3.0, posts=2)
    speed = Mesh()
    speed.cylinder((0, 1.0, 0.04), 0.05, 2.0, METAL, segments=6)
    speed.cylinder((0, 2.2, 0), 0.38, 0.05, RED, segments=12, axis="z")
    speed.cylinder((0, 2.2, -0.01), 0.3, 0.05, WHITE, segments=12, axis="z")
    speed.text("30", (-0.17, 2.05, -0.04), (1, 0, 0), (0, 1, 0), 0.3, DARK)
    doc.node("SignSpeed", mesh=speed)
    return doc


def tree(kind):
    m = Mesh()
    trunk = (0.42, 0.3, 0.2)
    if kind == "pine":
        m.cylinder((0, 0.6, 0), 0.14, 1.2, trunk, segments=6)
        for i, (y, r) in enumerate(((1.6, 1.4), (2.6, 1.1), (3.5, 0.75))):
            g = shade((0.2, 0.45, 0.25), 1.0 + 0.08 * i)
            m.cylinder((0, y, 0), r, 1.2, g, segments=7, cap=shade(g, 0.7))
            m.cylinder((0, y + 0.75, 0), r * 0.45, 0.3, shade(g, 1.1), segments=7)
    else:
        m.cylinder((0, 1.0, 0), 0.16, 2.0, trunk, segments=6)
        g = (0.35, 0.6, 0.28)
        m.ball((0, 2.8, 0), 1.4, g)
        m.ball((0.7, 2.4, 0.4), 0.8, shade(g, 1.1))
        m.ball((-0.6, 2.5, -0.3), 0.9, shade(g, 0.92))
    return single("Tree", m)


def street_light():
    """A pole 6.5 m tall whose arm reaches 2.4 m along +x to the lamp head."""
    m = Mesh()
    pole = (0.32, 0.34, 0.36)
    m.cylinder((0, 3.25, 0), 0.08, 6.5, pole, segments=6)
    m.box((0, 0.15, 0), (0.35, 0.3, 0.35), shade(pole, 0.9))
    m.box((1.2, 6.5, 0), (2.4, 0.1, 0.1), pole)
    m.box((2.4, 6.52, 0), (0.5, 0.16, 0.3), shade(pole, 0.9))
    m.box((2.4, 6.43, 0), (0.42, 0.02, 0.24), GLOW_WHITE, material="Glow")
    return single("StreetLight", m)


def building(kind):
    m = Mesh()
    if kind == "office":
        w, d, h, wall = 10.0, 8.0, 7.0, (0.85, 0.8, 0.7)
    elif kind == "warehouse":
        w, d, h, wall = 16.0, 12.0, 6.0, (0.6, 0.66, 0.7)
    else:
        w, d, h, wall = 7.0, 7.0, 4.5, (0.9, 0.86, 0.78)
    m.box((0, h / 2, 0), (w, h, d), wall)
    if kind == "house":
        m.prism([(-d / 2 - 0.3, h), (d / 2 + 0.3, h), (0, h + 2.2)], -w / 2 - 0.3, w / 2 + 0.3, (0.7, 0.3, 0.22))
        m.box((0, 1.0, -d / 2 - 0.01), (1.0, 2.0, 0.04), WOOD)
    else:
        m.box((0, h + 0.15, 0), (w + 0.3, 0.3, d + 0.3), shade(wall, 0.7))
    floors = int(h // 3) or 1
    for f in range(floors):
        y = 1.6 + 3.0 * f
        count = int(w // 2.2)
        for i in range(count):
            x = -w / 2 + (i + 0.5) * w / count
            if kind == "house" and f == 0 and abs(x) < 0.8:
                continue
            for side in (-1, 1):
                m.box((x, y, side * (d / 2 + 0.005)), (1.1, 1.2, 0.02), (0.35, 0.5, 0.65))
    if kind == "warehouse":
        for x in (-4.0, 4.0):
            m.box((x, 2.0, -d / 2 - 0.01), (3.0, 4.0, 0.04), (0.45, 0.48, 0.5))
        sign_text(m, "CUSTOMS DEPOT", (0, h - 0.8, -d / 2 - 0.03), "-z", 0.6, WHITE, board=(0.15, 0.3, 0.55))
    if kind == "office":
        sign_text(m, "BORDER POLICE", (0, h - 0.7, -d / 2 - 0.03), "-z", 0.55, WHITE, board=(0.1, 0.2, 0.45))
    return single("Building", m)


def road_tile():
    """Ten metres of the checkpoint road: asphalt, edge lines, kerbs."""
    m = Mesh()
    m.box((0, 0.0, 0), (8.5, 0.02, 10.0), ASPHALT, top=ASPHALT)
    for s in (-1, 1):
        m.box((s * 3.95, 0.012, 0), (0.15, 0.01, 10.0), LINE, top=LINE)
        m.box((s * 4.4, 0.06, 0), (0.3, 0.14, 10.0), CONCRETE)
    m.box((0, 0.012, -2.5), (0.15, 0.01, 3.0), LINE, top=LINE)
    lane = Mesh()
    lane.box((0, 0.0, 0), (7.0, 0.02, 10.0), ASPHALT, top=ASPHALT)
    lane.box((-2.8, 0.012, 0), (0.2, 0.01, 3.0), LINE, top=LINE)
    return single("Road", m, Lane=lane)


def highway_tile():
    m = Mesh()
    m.box((0, 0.0, 0), (14.0, 0.02, 10.0), (0.2, 0.2, 0.22), top=(0.2, 0.2, 0.22))
    m.box((0, 0.012, 0), (0.25, 0.01, 4.0), LINE, top=LINE)
    for s in (-1, 1):
        m.box((s * 6.7, 0.012, 0), (0.2, 0.01, 10.0), (0.95, 0.85, 0.3), top=(0.95, 0.85, 0.3))
        m.box((s * 7.4, 0.45, 0), (0.12, 0.3, 10.0), METAL)
        for z in (-4.0, 0.0, 4.0):
            m.box((s * 7.45, 0.25, z), (0.1, 0.5, 0.1), shade(METAL, 0.8))
    return single("Highway", m)


def gate():
    """A checkpoint arch over the highway: two posts 9 m apart and a glowing banner."""
    post = Mesh()
    post.box((0, 0, 0), (0.35, 4.0, 0.35), (0.1, 0.7, 0.9))
    post.box((0, -1.9, 0), (0.6, 0.2, 0.6), DARK)
    for i in range(4):
        post.box((0, -1.5 + i, 0), (0.37, 0.25, 0.37), WHITE)
    banner = Mesh()
    banner.box((0, 0, 0), (9.0, 0.6, 0.2), (0.1, 0.7, 0.95), material="Glow")
    sign_text(banner, "GATE", (0, 0, -0.11), "-z", 0.35, WHITE)
    return single("Post", post, Banner=banner)


def ramp():
    """A unit ramp slab (1 x 1 x 1, scaled by the game) in yellow and black chevrons."""
    m = Mesh()
    m.box((0, 0, 0), (1.0, 1.0, 1.0), (0.3, 0.3, 0.32))
    for i in range(5):
        z = -0.4 + 0.2 * i
        m.box((0, 0.501, z), (1.0, 0.002, 0.1), YELLOW if i % 2 == 0 else DARK, top=YELLOW if i % 2 == 0 else DARK)
    for s in (-1, 1):
        m.box((s * 0.49, 0.502, 0), (0.02, 0.002, 1.0), WHITE, top=WHITE)
    return single("Ramp", m)


def grooming():
    table = Mesh()
    table.box((0, 0.38, 0), (1.8, 0.06, 1.0), (0.8, 0.8, 0.83))
    table.box((0, 0.42, 0), (1.7, 0.02, 0.9), (0.3, 0.55, 0.7))
    for x in (-0.8, 0.8):
        for z in (-0.4, 0.4):
            table.cylinder((x, -0.02, z), 0.04, 0.78, METAL, segments=6)
    return single("GroomingTable", table)


def ring(m, center, inner, outer, height, color, segments=24, material=None):
    """A flat ring lying on the ground: top, outer and inner walls."""
    cx, cy, cz = center
    def at(r, a, y):
        return (cx + r * math.cos(a), cy + y, cz + r * math.sin(a))
    top, bottom = height / 2, -height / 2
    for i in range(segments):
        a, b = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        m.face([at(inner, a, top), at(inner, b, top), at(outer, b, top), at(outer, a, top)], shade(color, 1.08), material)
        m.face([at(outer, a, bottom), at(outer, a, top), at(outer, b, top), at(outer, b, bottom)], color, material)
        m.face([at(inner, b, bottom), at(inner, b, top), at(inner, a, top), at(inner, a, bottom)], shade(color, 0.8), material)


def ground_text(m, text, center, height, color):
    """Text painted flat on the ground, read by someone coming along +z."""
    width = Mesh.text_width(text, height)
    m.text(text, (center[0] - width / 2, center[1], center[2] - height / 2), (1, 0, 0), (0, 0, 1), height, color)


def markers():
    """What shows the player where to go and what to do: the guide arrow that
    hangs over the next task, the ring round the lever, the drop spot for a
    box, the yard's painted ground and the stop line at the station."""
    arrow = Mesh()
    arrow.cylinder((0, 0.12, 0), 0.09, 0.5, YELLOW, segments=8, material="Glow")
    arrow.box((0, -0.33, 0), (0.02, 0.42, 0.02), YELLOW, taper=(24.0, 24.0), top=shade(YELLOW, 0.85), material="Glow")
    lever_ring = Mesh()
    ring(lever_ring, (0, 0, 0), 0.36, 0.46, 0.04, YELLOW, material="Glow")
    spot = Mesh()
    blue = (0.2, 0.62, 0.9)
    spot.box((0, 0, 0), (1.2, 0.04, 1.2), shade(blue, 0.8), top=shade(blue, 0.8))
    for sx, sz, w, d in ((0, -0.55, 1.2, 0.1), (0, 0.55, 1.2, 0.1), (-0.55, 0, 0.1, 1.0), (0.55, 0, 0.1, 1.0)):
        spot.box((sx, 0.025, sz), (w, 0.012, d), WHITE, top=WHITE)
    ground_text(spot, "DROP", (0, 0.035, 0), 0.22, WHITE)
    yard = Mesh()
    yard.box((0, 0, 0), (12.0, 0.03, 18.0), CONCRETE, top=CONCRETE)
    for sx, sz, w, d in ((0, -8.8, 12.0, 0.25), (0, 8.8, 12.0, 0.25), (-5.8, 0, 0.25, 17.4), (5.8, 0, 0.25, 17.4)):
        yard.box((sx, 0.018, sz), (w, 0.006, d), YELLOW, top=YELLOW)
    for i in range(5):
        yard.box((-2.0, 0.018, -6.0 + 3.0 * i), (7.0, 0.006, 0.12), WHITE, top=WHITE)
    ground_text(yard, "HOLD", (2.6, 0.022, -6.5), 1.1, YELLOW)
    station = Mesh()
    station.box((0, 0, 0), (8.0, 0.03, 0.4), LINE, top=LINE)
    ground_text(station, "STOP", (0, 0.017, -1.4), 1.2, LINE)
    return single("GuideArrow", arrow, LeverRing=lever_ring, DropSpot=spot, YardGround=yard, StationMark=station)


def grooming_tools():
    """The four grooming tools, each the size of the hand holding it: brush, conditioner, bucket, cloth."""
    brush = Mesh()
    brush.box((0.05, 0, 0), (0.15, 0.05, 0.1), WOOD)
    brush.box((-0.09, 0, 0), (0.14, 0.035, 0.04), shade(WOOD, 0.8))
    for i in range(4):
        for j in range(2):
            brush.box((0.0 + 0.033 * i, -0.04, -0.022 + 0.044 * j), (0.018, 0.035, 0.018), (0.95, 0.9, 0.75))
    bottle = Mesh()
    bottle.cylinder((0, 0, 0), 0.05, 0.2, (0.3, 0.7, 0.9), segments=8)
    bottle.cylinder((0, 0.11, 0), 0.035, 0.03, (0.25, 0.5, 0.75), segments=8)
    bottle.cylinder((0, 0.14, 0), 0.02, 0.03, WHITE, segments=6)
    bottle.box((0, 0.0, -0.051), (0.07, 0.08, 0.003), WHITE)
    bucket = Mesh()
    blue = (0.2, 0.4, 0.8)
    bucket.box((0, 0, 0), (0.2, 0.22, 0.2), blue, taper=(1.25, 1.25), top=(0.35, 0.65, 0.95))
    bucket.box((0, 0.115, -0.125), (0.02, 0.08, 0.02), METAL)
    bucket.box((0, 0.115, 0.125), (0.02, 0.08, 0.02), METAL)
    bucket.box((0, 0.16, 0), (0.02, 0.02, 0.27), METAL)
    cloth = Mesh()
    white = (0.92, 0.93, 0.97)
    cloth.box((0, 0, 0), (0.25, 0.02, 0.2), white)
    cloth.box((0.02, 0.017, 0.01), (0.2, 0.015, 0.16), shade(white, 0.95))
    cloth.box((0, 0.012, -0.06), (0.25, 0.006, 0.03), (0.4, 0.7, 0.95), top=(0.4, 0.7, 0.95))
    return single("FurBrush", brush, Conditioner=bottle, WaterBucket=bucket, CleaningCloth=cloth)


def all_models():
    return {
        "booth": booth(), "barrier": barrier(), "terminal": terminal(), "computer": computer(), "lever": lever(),
        "book": book(), "hand_scanner": hand_scanner(), "body_scanner": body_scanner(), "crate": crate(),
        "contents": contents(), "fence": fence(), "signs": signs(), "tree_pine": tree("pine"),
        "tree_round": tree("round"), "street_light": street_light(), "building_office": building("office"),
        "building_warehouse": building("warehouse"), "building_house": building("house"), "road": road_tile(),
        "highway": highway_tile(), "gate": gate(), "ramp": ramp(), "grooming_table": grooming(),
        "markers": markers(), "grooming_tools": grooming_tools(),
    }
