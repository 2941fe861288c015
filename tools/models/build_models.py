"""Builds every model of the game into assets/models/ as .glb files.

    python3 tools/models/build_models.py [OUTDIR]

Rerunning gives byte-identical files. Prints each file's triangle count."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import people  # noqa: E402
import props  # noqa: E402
import vehicles  # noqa: E402


def models():
    out = {}
    for outfit in people.OUTFITS:
        out["person_" + outfit.name] = people.humanoid(outfit)
    out["dog"] = people.dog()
    for kind in ("sedan", "hatch", "suv", "sport"):
        out["car_" + kind] = vehicles.car(kind)
    out["patrol_car"] = vehicles.patrol_car()
    out["truck"] = vehicles.truck()
    out.update(props.all_models())
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "models")
    os.makedirs(outdir, exist_ok=True)
    total = 0
    for name, doc in sorted(models().items()):
        triangles = doc.write(os.path.join(outdir, name + ".glb"))
        total += triangles
        print("%-22s %6d triangles" % (name + ".glb", triangles))
    print("%-22s %6d triangles" % ("total", total))


if __name__ == "__main__":
    main()
