"""Writes glTF 2.0 binary files from meshes built in the game's own axes.

The game's world is left-handed (x right, y up, z forward); glTF's is
right-handed with the same up and forward, so x is mirrored on the way out and
every triangle's order is reversed to keep it facing outwards. Output is
byte-identical for identical input: no time stamps, fixed key order, float32
packing of numbers computed the same way each run.
"""
import json
import math
import struct

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125
ARRAY, ELEMENTS = 34962, 34963
MATERIALS = ("Flat", "Paint", "Glow")


def euler_quat(x_deg, y_deg, z_deg):
    """The game's Euler convention (z, then x, then y) as a quaternion (x, y, z, w)."""
    def half(d):
        h = math.radians(d) * 0.5
        return math.sin(h), math.cos(h)
    sx, cx = half(x_deg)
    sy, cy = half(y_deg)
    sz, cz = half(z_deg)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def mirror_quat(q):
    return (q[0], -q[1], -q[2], q[3])


class Node:
    def __init__(self, name, position=(0, 0, 0), euler=(0, 0, 0), mesh=None, parent=None):
        self.name = name
        self.position = position
        self.euler = euler
        self.mesh = mesh
        self.parent = parent
        self.skin = None


class Clip:
    """An animation: per node, rotation keys as game Euler degrees, optional position keys."""
    def __init__(self, name, length, loop=True):
        self.name = name
        self.length = length
        self.loop = loop
        self.rotations = {}   # node name -> [(t, (x, y, z))]
        self.positions = {}   # node name -> [(t, (x, y, z))]

    def rotate(self, node, keys):
        self.rotations[node] = keys
        return self

    def move(self, node, keys):
        self.positions[node] = keys
        return self


class Skin:
    def __init__(self, joints):
        self.joints = joints  # Node objects, parents before children


class Document:
    def __init__(self):
        self.nodes = []
        self.clips = []
        self.skins = []
        self.bin = bytearray()
        self.views = []
        self.accessors = []

    def node(self, name, position=(0, 0, 0), euler=(0, 0, 0), mesh=None, parent=None):
        n = Node(name, position, euler, mesh, parent)
        self.nodes.append(n)
        return n

    def find(self, name):
        return next(n for n in self.nodes if n.name == name)

    # ---- binary ------------------------------------------------------------
    def _view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.bin.extend(data)
        self.views.append(view)
        return len(self.views) - 1

    def _accessor(self, fmt, comps, ctype, values, kind, target=None, normalized=False, bounds=False):
        flat = [v for row in values for v in row] if comps > 1 else list(values)
        data = struct.pack("<%d%s" % (len(flat), fmt), *flat)
        acc = {"bufferView": self._view(data, target), "componentType": ctype, "count": len(values), "type": kind}
        if normalized:
            acc["normalized"] = True
        if bounds:
            cols = list(zip(*values)) if comps > 1 else [values]
            acc["min"] = [float(struct.unpack("<f", struct.pack("<f", min(c)))[0]) for c in cols]
            acc["max"] = [float(struct.unpack("<f", struct.pack("<f", max(c)))[0]) for c in cols]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    def _primitive(self, mesh, material):
        tris = [t for t in mesh.triangles if t[3] == material]
        if not tris:
            return None
        pos, nor, col, jnt, wgt = [], [], [], [], []
        for a, b, c, _ in tris:
            for vi in (a, c, b):  # reversed: see the module's note
                v = mesh.vertices[vi]
                pos.append((-v[0][0], v[0][1], v[0][2]))
                nor.append((-v[1][0], v[1][1], v[1][2]))
                col.append(tuple(max(0, min(255, int(round(ch * 255)))) for ch in v[2]))
                jnt.append((v[3], 0, 0, 0))
                wgt.append((1.0, 0.0, 0.0, 0.0))
        attrs = {
            "POSITION": self._accessor("f", 3, FLOAT, pos, "VEC3", ARRAY, bounds=True),
            "NORMAL": self._accessor("f", 3, FLOAT, nor, "VEC3", ARRAY),
            "COLOR_0": self._accessor("B", 4, UBYTE, col, "VEC4", ARRAY, normalized=True),
        }
        if mesh.skinned:
            attrs["JOINTS_0"] = self._accessor("B", 4, UBYTE, jnt, "VEC4", ARRAY)
            attrs["WEIGHTS_0"] = self._accessor("f", 4, FLOAT, wgt, "VEC4", ARRAY)
        return {"attributes": attrs, "material": MATERIALS.index(material), "mode": 4}

    def write(self, path):
        gl_meshes, mesh_index = [], {}
        for n in self.nodes:
            if n.mesh is not None and id(n.mesh) not in mesh_index:
                prims = [p for p in (self._primitive(n.mesh, m) for m in MATERIALS) if p]
                mesh_index[id(n.mesh)] = len(gl_meshes)
                gl_meshes.append({"name": n.name, "primitives": prims})
        index = {id(n): i for i, n in enumerate(self.nodes)}
        gl_nodes = []
        for n in self.nodes:
            entry = {"name": n.name}
            if any(abs(c) > 0 for c in n.position):
                entry["translation"] = [-n.position[0], n.position[1], n.position[2]]
            if any(abs(c) > 0 for c in n.euler):
                entry["rotation"] = list(mirror_quat(euler_quat(*n.euler)))
            if n.mesh is not None:
                entry["mesh"] = mesh_index[id(n.mesh)]
            if n.skin is not None:
                entry["skin"] = n.skin
            kids = [index[id(c)] for c in self.nodes if c.parent is n]
            if kids:
                entry["children"] = kids
            gl_nodes.append(entry)
        gl_skins = []
        for skin in self.skins:
            inverse = []
            for j in skin.joints:
                x, y, z = world_position(j)
                inverse.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1))
            gl_skins.append({"joints": [index[id(j)] for j in skin.joints],
                             "skeleton": index[id(skin.joints[0])],
                             "inverseBindMatrices": self._accessor("f", 16, FLOAT, inverse, "MAT4")})
        gl_anims = []
        for clip in self.clips:
            samplers, channels = [], []
            for kind, table in (("rotation", clip.rotations), ("translation", clip.positions)):
                for name, keys in table.items():
                    times = [float(t) for t, _ in keys]
                    if kind == "rotation":
                        values = [mirror_quat(euler_quat(*v)) for _, v in keys]
                        out = self._accessor("f", 4, FLOAT, values, "VEC4")
                    else:
                        out = self._accessor("f", 3, FLOAT, [(-v[0], v[1], v[2]) for _, v in keys], "VEC3")
                    inp = self._accessor("f", 1, FLOAT, times, "SCALAR", bounds=True)
                    samplers.append({"input": inp, "output": out, "interpolation": "LINEAR"})
                    channels.append({"sampler": len(samplers) - 1,
                                     "target": {"node": index[id(self.find(name))], "path": kind}})
            gl_anims.append({"name": clip.name, "samplers": samplers, "channels": channels,
                             "extras": {"length": clip.length, "loop": clip.loop}})
        doc = {
            "asset": {"version": "2.0", "generator": "checkpoint tools/models"},
            "scene": 0,
            "scenes": [{"nodes": [index[id(n)] for n in self.nodes if n.parent is None]}],
            "nodes": gl_nodes,
            "materials": [{"name": m, "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0,
                                                              "roughnessFactor": 0.9},
                           **({"emissiveFactor": [1, 1, 1]} if m == "Glow" else {})} for m in MATERIALS],
            "meshes": gl_meshes,
        }
        if gl_skins:
            doc["skins"] = gl_skins
        if gl_anims:
            doc["animations"] = gl_anims
        while len(self.bin) % 4:
            self.bin.append(0)
        doc["buffers"] = [{"byteLength": len(self.bin)}]
        doc["bufferViews"] = self.views
        doc["accessors"] = self.accessors
        text = json.dumps(doc, separators=(",", ":")).encode("utf-8")
        while len(text) % 4:
            text += b" "
        total = 12 + 8 + len(text) + 8 + len(self.bin)
        with open(path, "wb") as f:
            f.write(struct.pack("<III", 0x46546C67, 2, total))
            f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
            f.write(struct.pack("<II", len(self.bin), 0x004E4942) + bytes(self.bin))
        return sum(len(m.triangles) for m in {id(n.mesh): n.mesh for n in self.nodes if n.mesh}.values())


def world_position(node):
    x = y = z = 0.0
    while node is not None:
        x, y, z = x + node.position[0], y + node.position[1], z + node.position[2]
        node = node.parent
    return x, y, z
