"""Builds every model of the game into assets/models/ as .glb files.

    python3 tools/models/build_models.py [OUTDIR]
    python3 tools/models/build_models.py --check

Rerunning gives byte-identical files. Prints each file's triangle count.
--check builds into a temporary folder instead and fails, naming them, when
the committed files differ from what the scripts make (or are missing or extra)."""
import os
import sys
import tempfile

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


def build(outdir, report):
    os.makedirs(outdir, exist_ok=True)
    total = 0
    for name, doc in sorted(models().items()):
        triangles = doc.write(os.path.join(outdir, name + ".glb"))
        total += triangles
        report("%-22s %6d triangles" % (name + ".glb", triangles))
    report("%-22s %6d triangles" % ("total", total))


def check(committed):
    with tempfile.TemporaryDirectory() as made:
        build(made, lambda line: None)
        names = sorted(set(os.listdir(made)) | set(os.listdir(committed)))
        stale = []
        for name in names:
            a, b = os.path.join(made, name), os.path.join(committed, name)
            if not (os.path.exists(a) and os.path.exists(b)):
                stale.append(name)
                continue
            with open(a, "rb") as fa, open(b, "rb") as fb:
                if fa.read() != fb.read():
                    stale.append(name)
    for name in stale:
        print("differs from what tools/models makes:", name)
    return 1 if stale else 0


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    committed = os.path.join(root, "assets", "models")
    if sys.argv[1:] == ["--check"]:
        sys.exit(check(committed))
    build(sys.argv[1] if len(sys.argv) > 1 else committed, print)


if __name__ == "__main__":
    main()
