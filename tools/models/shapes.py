"""Low-poly, flat-shaded mesh building in the game's axes (x right, y up, z forward).

Every face gets its own vertices and its face normal, so faces read as flat
facets under the light. Triangles keep (b - a) x (c - a) pointing out of the
shape. Each vertex carries a colour and the one joint it follows (rigid
skinning: a body part moves with its bone).
"""
import math

from font import GLYPHS


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(a):
    length = math.sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) or 1.0
    return (a[0] / length, a[1] / length, a[2] / length)


def rotate(p, euler):
    """Rotates p by game Euler degrees (z, then x, then y)."""
    x, y, z = p
    ax, ay, az = (math.radians(e) for e in euler)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return (x, y, z)


def shade(color, f):
    return (min(1.0, color[0] * f), min(1.0, color[1] * f), min(1.0, color[2] * f), color[3] if len(color) > 3 else 1.0)


def rgba(color):
    return tuple(color) if len(color) == 4 else (color[0], color[1], color[2], 1.0)


class Mesh:
    def __init__(self, skinned=False):
        self.vertices = []   # (position, normal, colour, joint)
        self.triangles = []  # (a, b, c, material)
        self.skinned = skinned
        self.joint = 0
        self.material = "Flat"
        self.origin = (0.0, 0.0, 0.0)
        self.euler = (0.0, 0.0, 0.0)

    def _place(self, p):
        return add(rotate(p, self.euler), self.origin)

    def face(self, points, color, material=None):
        """A flat convex polygon, points in order with (p1 - p0) x (p2 - p0) outwards."""
        pts = [self._place(p) for p in points]
        n = normalize(cross(sub(pts[1], pts[0]), sub(pts[2], pts[0])))
        base = len(self.vertices)
        for p in pts:
            self.vertices.append((p, n, rgba(color), self.joint))
        for i in range(1, len(pts) - 1):
            self.triangles.append((base, base + i, base + i + 1, material or self.material))

    def box(self, center, size, color, taper=(1.0, 1.0), top=None, bottom=None, material=None):
        """A box; `taper` scales the top face's x and z (a frustum). Top and bottom may take their own colours."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        tx, tz = hx * taper[0], hz * taper[1]
        b = [(cx - hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz + hz), (cx - hx, cy - hy, cz + hz)]
        t = [(cx - tx, cy + hy, cz - tz), (cx + tx, cy + hy, cz - tz), (cx + tx, cy + hy, cz + tz), (cx - tx, cy + hy, cz + tz)]
        m = material
        self.face([t[0], t[3], t[2], t[1]], top or shade(color, 1.08), m)
        self.face([b[0], b[1], b[2], b[3]], bottom or shade(color, 0.7), m)
        self.face([b[0], t[0], t[1], b[1]], color, m)                  # -z
        self.face([b[2], t[2], t[3], b[3]], color, m)                  # +z
        self.face([b[1], t[1], t[2], b[2]], shade(color, 0.94), m)     # +x
        self.face([b[3], t[3], t[0], b[0]], shade(color, 0.94), m)     # -x

    def prism(self, profile, x0, x1, color, inset=0.0, side=None, material=None):
        """A convex profile in the (z, y) plane, listed anticlockwise seen from +x, extruded from x0 to x1.
        `inset` narrows the top-most points (a cabin's sloping sides)."""
        top = max(p[1] for p in profile)
        def at(p, x, sign):
            k = inset if abs(p[1] - top) < 1e-6 else 0.0
            return (x + sign * k, p[1], p[0])
        left = [at(p, x0, 1) for p in profile]
        right = [at(p, x1, -1) for p in profile]
        self.face(list(reversed(right)), side or shade(color, 0.94), material)
        self.face(left, side or shade(color, 0.94), material)
        n = len(profile)
        for i in range(n):
            j = (i + 1) % n
            dz, dy = profile[j][0] - profile[i][0], profile[j][1] - profile[i][1]
            self.face([left[i], right[i], right[j], left[j]], shade(color, 1.06 if dz < 0 else 0.85), material)

    def cylinder(self, center, radius, height, color, segments=8, axis="y", cap=None, material=None):
        """A prism of `segments` sides along an axis; caps take `cap` or a lighter shade."""
        cx, cy, cz = center
        def point(angle, h):
            u, v = math.cos(angle) * radius, math.sin(angle) * radius
            if axis == "y":
                return (cx + u, cy + h, cz + v)
            if axis == "x":
                return (cx + h, cy + u, cz + v)
            return (cx + u, cy + v, cz + h)
        angles = [2 * math.pi * (i + 0.5) / segments for i in range(segments)]
        lo = [point(a, -height / 2) for a in angles]
        hi = [point(a, height / 2) for a in angles]
        # Seen down +y the angles run the other way round than down +x or +z.
        ring_sign = 1 if axis == "y" else -1
        for i in range(segments):
            j = (i + 1) % segments
            quad = [lo[i], hi[i], hi[j], lo[j]] if ring_sign > 0 else [lo[j], hi[j], hi[i], lo[i]]
            self.face(quad, shade(color, 0.8 + 0.25 * abs(math.sin(angles[i] + 0.6))), material)
        ends = (list(reversed(hi)), lo) if ring_sign > 0 else (hi, list(reversed(lo)))
        self.face(ends[0], cap or shade(color, 1.08), material)
        self.face(ends[1], cap or shade(color, 0.75), material)

    def ball(self, center, radius, color, material=None):
        """An octahedron-based low-poly ball (32 faces)."""
        cx, cy, cz = center
        verts = []
        for lat in range(5):
            ring = []
            phi = math.pi * lat / 4
            for lon in range(8):
                theta = 2 * math.pi * lon / 8
                ring.append((cx + radius * math.sin(phi) * math.cos(theta), cy + radius * math.cos(phi),
                             cz + radius * math.sin(phi) * math.sin(theta)))
            verts.append(ring)
        for lat in range(4):
            for lon in range(8):
                n = (lon + 1) % 8
                a, b, c, d = verts[lat][lon], verts[lat][n], verts[lat + 1][n], verts[lat + 1][lon]
                f = shade(color, 0.85 + 0.2 * (1 - lat / 4))
                if lat == 0:
                    self.face([a, c, d], f, material)
                elif lat == 3:
                    self.face([a, b, d], f, material)
                else:
                    self.face([a, b, c, d], f, material)

    def text(self, message, origin, right, up, height, color, material=None):
        """Block letters of a 5x7 pixel font on a plane facing right x up (towards the reader);
        each row's runs of lit pixels become one quad."""
        px = height / 7.0
        normal_off = normalize(cross(up, right))
        lift = scale(normal_off, 0.005)
        x = 0
        for ch in message:
            glyph = GLYPHS.get(ch, GLYPHS[" "])
            for row, bits in enumerate(glyph):
                col = 0
                while col < 5:
                    if bits[col] != "#":
                        col += 1
                        continue
                    start = col
                    while col < 5 and bits[col] == "#":
                        col += 1
                    x0, x1 = (x + start) * px, (x + col) * px
                    y1, y0 = (7 - row) * px, (6 - row) * px
                    corner = lambda u, v: add(add(add(origin, scale(right, u)), scale(up, v)), lift)
                    self.face([corner(x0, y0), corner(x0, y1), corner(x1, y1), corner(x1, y0)], color, material)
            x += 6

    @staticmethod
    def text_width(message, height):
        return (len(message) * 6 - 1) * height / 7.0

    def merge(self, other):
        base = len(self.vertices)
        self.vertices.extend(other.vertices)
        self.triangles.extend((a + base, b + base, c + base, m) for a, b, c, m in other.triangles)
