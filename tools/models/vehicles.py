"""Cars of several body types, the patrol car and the cargo truck. Painted
panels use the "Paint" material (their vertex colour is a shade the game's
paint colour is multiplied by); lamps glow. Nodes: Body at the vehicle's
origin, Wheel at its axle (axle along x), Door at its hinge (the panel runs
back along -z), and per model its extras (LoadDoor, LightBarRed/Blue, Seat)."""
from glb import Document
from shapes import Mesh, shade

WHITE = (1.0, 1.0, 1.0)
TYRE = (0.1, 0.1, 0.11)
RIM = (0.72, 0.72, 0.75)
GLASS = (0.3, 0.42, 0.52)
TRIM = (0.15, 0.15, 0.16)
HEAD = (1.0, 0.95, 0.75)
TAIL = (0.9, 0.1, 0.08)


def slab(m, quad, x0, x1, color, material=None):
    m.prism(quad, x0, x1, color, material=material)


def wheel(radius=0.38, width=0.26, hub=0.2):
    m = Mesh()
    m.cylinder((0, 0, 0), radius, width, TYRE, segments=10, axis="x")
    for s in (-1, 1):
        m.cylinder((s * (width / 2 + 0.005), 0, 0), hub, 0.02, RIM, segments=6, axis="x")
        m.box((s * (width / 2 + 0.012), 0, 0), (0.012, hub * 1.7, 0.06), shade(RIM, 0.7))
    return m


def greenhouse(m, width, z_front, z_rear, base, roof, slope_front=0.45, slope_rear=0.3, glass_back=True):
    """Pillars, roof, windscreen and rear glass; the side windows stay open."""
    half = width / 2
    rf, rr = z_front - slope_front, z_rear + slope_rear
    slab(m, [(rr, roof - 0.06), (rf, roof - 0.06), (rf, roof), (rr, roof)], -half + 0.05, half - 0.05, WHITE, "Paint")
    for x0, x1 in ((-half + 0.02, -half + 0.1), (half - 0.1, half - 0.02)):
        slab(m, [(z_front - 0.12, base), (z_front, base), (rf, roof - 0.05), (rf - 0.08, roof - 0.05)], x0, x1, WHITE, "Paint")
        slab(m, [(z_rear, base), (z_rear + 0.16, base), (rr + 0.1, roof - 0.05), (rr, roof - 0.05)], x0, x1, WHITE, "Paint")
        mid = (z_front + z_rear) / 2 - 0.1
        slab(m, [(mid - 0.05, base), (mid + 0.05, base), (mid + 0.05, roof - 0.05), (mid - 0.05, roof - 0.05)], x0, x1,
             TRIM)
    m.face([(-half + 0.1, base + 0.02, z_front - 0.04), (-half + 0.1, roof - 0.06, rf - 0.02),
            (half - 0.1, roof - 0.06, rf - 0.02), (half - 0.1, base + 0.02, z_front - 0.04)][::-1], GLASS)
    if glass_back:
        m.face([(-half + 0.1, base + 0.02, z_rear + 0.06), (-half + 0.1, roof - 0.06, rr + 0.02),
                (half - 0.1, roof - 0.06, rr + 0.02), (half - 0.1, base + 0.02, z_rear + 0.06)], GLASS)


def lamps(m, width, z_front, z_rear, y):
    half = width / 2
    for s in (-1, 1):
        m.box((s * (half - 0.28), y, z_front + 0.005), (0.34, 0.12, 0.02), HEAD, material="Glow")
        m.box((s * (half - 0.22), y + 0.05, z_rear - 0.005), (0.3, 0.1, 0.02), TAIL, material="Glow")
    m.box((0, y - 0.2, z_front + 0.03), (width - 0.1, 0.14, 0.08), TRIM)
    m.box((0, y - 0.2, z_rear - 0.03), (width - 0.1, 0.14, 0.08), TRIM)
    m.box((0, y - 0.05, z_front + 0.01), (0.5, 0.1, 0.02), (0.2, 0.2, 0.22))


def arches(m, width, wheel_zs, radius):
    half = width / 2
    for z in wheel_zs:
        for s in (-1, 1):
            m.box((s * (half + 0.003), radius + 0.02, z), (0.01, radius * 1.2, radius * 2.3), (0.05, 0.05, 0.05))


def door(height, length=1.1, window=0.0):
    m = Mesh()
    m.box((0, height / 2, -length / 2), (0.06, height, length), WHITE, material="Paint")
    m.box((-0.04, height - 0.2, -length + 0.2), (0.03, 0.05, 0.2), TRIM)
    if window > 0:
        for z in (-0.04, -length + 0.04):
            m.box((0, height + window / 2, z), (0.05, window, 0.06), TRIM)
        m.box((0, height + window - 0.03, -length / 2), (0.05, 0.06, length), TRIM)
    return m


def wheel_mounts(doc, x, y, front, rear):
    """Empty nodes where the wheels' centres sit, for the game to hang its wheels on."""
    for name, side, z in (("WheelFL", -1, front), ("WheelFR", 1, front), ("WheelRL", -1, rear), ("WheelRR", 1, rear)):
        doc.node(name, (side * x, y, z))


def car(kind):
    """A checkpoint car: 1.9 wide, 4.4 long, body to 1.0, open side windows."""
    w, half = 1.9, 2.2
    m = Mesh()
    if kind == "sedan":
        profile = [(-half, 0.3), (half, 0.3), (half, 0.72), (half - 0.25, 0.95), (0.9, 1.0), (-1.5, 1.0), (-half, 0.92)]
        cab = (0.95, -1.45, 1.7)
    elif kind == "hatch":
        profile = [(-half, 0.3), (half, 0.3), (half, 0.72), (half - 0.25, 0.95), (0.9, 1.0), (-half, 1.0)]
        cab = (0.95, -2.1, 1.72)
    elif kind == "suv":
        profile = [(-half, 0.35), (half, 0.35), (half, 0.82), (half - 0.2, 1.02), (1.0, 1.05), (-half, 1.05)]
        cab = (1.0, -2.15, 1.85)
    else:  # sport
        profile = [(-half, 0.28), (half, 0.28), (half, 0.6), (half - 0.5, 0.85), (0.6, 0.92), (-1.6, 0.95), (-half, 0.88)]
        cab = (0.6, -1.4, 1.55)
    slab(m, profile, -w / 2, w / 2, WHITE, "Paint")
    top = max(p[1] for p in profile)
    greenhouse(m, w - 0.08, cab[0], cab[1], top, cab[2], slope_front=0.55 if kind != "suv" else 0.35,
               slope_rear=0.25 if kind != "sedan" else 0.45)
    lamps(m, w, half, -half, 0.72 if kind != "sport" else 0.55)
    arches(m, w, (1.3, -1.3), 0.38)
    m.box((0, 0.25, 0), (w - 0.2, 0.12, 4.0), (0.12, 0.12, 0.13))
    # seats and a wheel inside, seen through the open windows
    for x in (-0.475, 0.45):
        m.box((x, 0.62, 0.0), (0.5, 0.12, 0.5), (0.25, 0.22, 0.2))
        m.box((x, 0.95, -0.25), (0.5, 0.6, 0.12), (0.25, 0.22, 0.2))
    m.cylinder((-0.475, 1.08, 0.62), 0.18, 0.04, TRIM, segments=8, axis="z")
    if kind == "sport":
        m.box((0, 1.02, -half + 0.12), (w - 0.2, 0.05, 0.3), TRIM)
    doc = Document()
    doc.node("Body", mesh=m)
    doc.node("Wheel", mesh=wheel())
    doc.node("Door", mesh=door(0.7))
    doc.node("Seat", (-0.475, 0.7, 0.3))
    doc.node("SpareWheel", mesh=wheel(0.35, 0.25))
    wheel_mounts(doc, 0.8, 0.38, 1.3, -1.3)
    return doc


def patrol_car():
    """The patrol car at the driveable car's size: 1.8 wide, 4.2 long, body 0.3-1.0, roof 1.5, light bar."""
    w, half = 1.8, 2.1
    m = Mesh()
    slab(m, [(-half, 0.3), (half, 0.3), (half, 0.7), (half - 0.25, 0.95), (0.8, 1.0), (-1.5, 1.0), (-half, 0.92)],
         -w / 2, w / 2, WHITE, "Paint")
    # white doors over the paint, the classic two-tone
    for s in (-1, 1):
        m.box((s * (w / 2 + 0.004), 0.68, -0.2), (0.01, 0.5, 2.2), (0.95, 0.95, 0.95))
    m.text("POLICE", (w / 2 + 0.012, 0.55, 0.45), (0, 0, -1), (0, 1, 0), 0.22, (0.08, 0.12, 0.35))
    m.text("POLICE", (-w / 2 - 0.012, 0.55, -0.85 - 0.01), (0, 0, 1), (0, 1, 0), 0.22, (0.08, 0.12, 0.35))
    greenhouse(m, w - 0.08, 0.7, -1.3, 1.0, 1.5, slope_front=0.5, slope_rear=0.4)
    lamps(m, w, half, -half, 0.7)
    arches(m, w, (1.35, -1.35), 0.4)
    m.box((0, 0.35, half + 0.12), (1.2, 0.3, 0.1), TRIM)  # push bar
    m.box((0, 1.52, -0.3), (1.3, 0.05, 0.3), TRIM)
    for x in (-0.475, 0.45):
        m.box((x, 0.55, -0.1), (0.5, 0.12, 0.5), (0.2, 0.2, 0.22))
        m.box((x, 0.85, -0.35), (0.5, 0.55, 0.12), (0.2, 0.2, 0.22))
    red, blue = Mesh(), Mesh()
    red.box((0, 0, 0), (0.5, 0.15, 0.3), (1.0, 0.12, 0.1), material="Glow")
    blue.box((0, 0, 0), (0.5, 0.15, 0.3), (0.15, 0.3, 1.0), material="Glow")
    doc = Document()
    doc.node("Body", mesh=m)
    doc.node("Wheel", mesh=wheel(0.4, 0.28))
    doc.node("LightBarRed", (-0.35, 1.57, -0.3), mesh=red)
    doc.node("LightBarBlue", (0.35, 1.57, -0.3), mesh=blue)
    doc.node("Door", mesh=door(0.6, 1.2, 0.45))
    doc.node("Seat", (-0.45, 0.55, -0.1))
    doc.node("SpareWheel", mesh=wheel(0.35, 0.25))
    wheel_mounts(doc, 0.9, 0.4, 1.35, -1.35)
    return doc


def truck():
    """The cargo truck: 2.4 wide, 7.5 long, chassis to 1.3; cab at the front, a low-sided bed and a tailgate."""
    w, half = 2.4, 3.75
    m = Mesh()
    m.box((0, 0.75, 0), (1.2, 0.35, 7.3), TRIM)  # frame
    # cab
    slab(m, [(1.75, 0.55), (half, 0.55), (half, 1.9), (half - 0.15, 2.05), (1.75, 2.05)], -w / 2, w / 2, WHITE, "Paint")
    slab(m, [(1.75, 2.6), (half - 0.45, 2.6), (half - 0.45, 2.85), (1.75, 2.85)], -w / 2, w / 2, WHITE, "Paint")
    for x0, x1 in ((-w / 2, -w / 2 + 0.1), (w / 2 - 0.1, w / 2)):
        slab(m, [(1.75, 2.05), (1.95, 2.05), (1.95, 2.6), (1.75, 2.6)], x0, x1, WHITE, "Paint")
        slab(m, [(half - 0.25, 2.05), (half - 0.15, 2.05), (half - 0.45, 2.6), (half - 0.55, 2.6)], x0, x1, WHITE, "Paint")
    m.face([(-w / 2 + 0.1, 2.07, half - 0.2), (-w / 2 + 0.1, 2.6, half - 0.5), (w / 2 - 0.1, 2.6, half - 0.5),
            (w / 2 - 0.1, 2.07, half - 0.2)][::-1], GLASS)
    m.face([(-w / 2 + 0.1, 2.05, 1.8), (-w / 2 + 0.1, 2.6, 1.8), (w / 2 - 0.1, 2.6, 1.8), (w / 2 - 0.1, 2.05, 1.8)], GLASS)
    m.box((0, 0.7, half + 0.05), (w - 0.2, 0.3, 0.12), TRIM)
    m.box((0, 1.3, half + 0.01), (1.2, 0.5, 0.03), (0.25, 0.25, 0.27))  # grille
    for s in (-1, 1):
        m.box((s * (w / 2 - 0.3), 1.0, half + 0.01), (0.3, 0.18, 0.03), HEAD, material="Glow")
        m.box((s * (w / 2 - 0.25), 1.1, -half - 0.01), (0.25, 0.12, 0.03), TAIL, material="Glow")
        m.box((s * (w / 2 + 0.08), 2.25, half - 0.3), (0.05, 0.25, 0.15), TRIM)  # mirrors
    m.box((-0.6, 1.35, 2.75), (0.55, 0.15, 0.55), (0.25, 0.22, 0.2))
    m.box((-0.6, 1.75, 2.45), (0.55, 0.7, 0.12), (0.25, 0.22, 0.2))
    m.cylinder((-0.6, 1.75, 3.3), 0.2, 0.05, TRIM, segments=8, axis="z")
    # bed: floor, low sides, front board, canopy hoops
    m.box((0, 1.3, -1.15), (w, 0.2, 5.2), (0.45, 0.33, 0.22))
    for s in (-1, 1):
        m.box((s * (w / 2 - 0.04), 1.55, -1.15), (0.08, 0.3, 5.2), WHITE, material="Paint")
    m.box((0, 1.85, 1.42), (w, 0.9, 0.1), WHITE, material="Paint")
    for z in (-3.6, -1.15, 1.3):
        for s in (-1, 1):
            m.box((s * (w / 2 - 0.04), 2.35, z), (0.06, 1.3, 0.06), TRIM)
        m.box((0, 3.0, z), (w, 0.06, 0.06), TRIM)
    arches(m, w, (2.85, -2.85), 0.38)
    tailgate = Mesh()
    tailgate.box((0, 0.15, 0.04), (w - 0.1, 0.3, 0.08), WHITE, material="Paint")
    tailgate.box((0, 0.15, -0.005), (0.5, 0.08, 0.01), (0.9, 0.75, 0.2))
    doc = Document()
    doc.node("Body", mesh=m)
    doc.node("Wheel", mesh=wheel(0.38, 0.34))
    doc.node("Door", mesh=door(1.7, 1.1, 0.5))
    doc.node("LoadDoor", (0, 1.4, -3.75), mesh=tailgate)
    doc.node("Seat", (-0.6, 1.0, 2.75))
    wheel_mounts(doc, 1.05, 0.38, 2.85, -2.85)
    return doc
