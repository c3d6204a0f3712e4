#!/usr/bin/env python3
"""Builds the game's resources (pictures, layouts, sounds) into a folder: build.py OUT.

Only what changed is made again. See README.md for how a module registers its outputs.
"""

import fcntl
import hashlib
import importlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit import registry

ASSETS = Path(__file__).resolve().parent


def register_everything():
    for folder in ("pictures", "sounds"):
        for source in sorted((ASSETS / folder).rglob("*.py")):
            parts = source.relative_to(ASSETS).with_suffix("").parts
            importlib.import_module(".".join(parts).removesuffix(".__init__"))
    for source in sorted((ASSETS / "layouts").rglob("*.json")):
        try:
            tree = json.loads(source.read_text(encoding="utf-8"))
        except ValueError as error:
            raise registry.AssetError(f"{source}: {error}") from None
        registry.layout(tree.pop("installAs", source.stem), tree)


def digest(name, recipe):
    return hashlib.sha256(f"{name}\0{recipe!r}".encode()).hexdigest()


def install(source, target):
    """Copies through a rename, so that a running game never reads half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(f"{target.name}.{os.getpid()}.part")
    shutil.copyfile(source, partial)
    partial.replace(target)


def produce(name, key, out, scratch):
    """Makes one output, or takes it from $MJ_ASSET_CACHE. Returns what went wrong, if anything."""
    cache = os.environ.get("MJ_ASSET_CACHE")
    made = Path(cache or scratch, key + Path(name).suffix)
    try:
        if not made.exists():
            fresh = Path(scratch, "new-" + made.name)
            registry.outputs[name].make(fresh)
            install(fresh, made)
        install(made, out / name)
    except subprocess.CalledProcessError as error:
        detail = error.stderr.decode(errors="replace") if isinstance(error.stderr, bytes) else error.stderr
        return f"{name}: {detail or error}"
    except OSError as error:
        return f"{name}: {error}"
    return None


def read_manifest(manifest):
    manifest.seek(0)
    try:
        return json.load(manifest)
    except ValueError:
        return {}


def write_manifest(manifest, keys):
    manifest.truncate(0)
    json.dump(keys, manifest)
    manifest.flush()


def build(out):
    """Brings `out` up to date and returns the failures."""
    wanted = {name: digest(name, entry.recipe) for name, entry in registry.outputs.items()}
    out.mkdir(parents=True, exist_ok=True)
    with open(out.with_name(out.name + ".manifest"), "a+") as manifest:
        fcntl.flock(manifest, fcntl.LOCK_EX)
        built = read_manifest(manifest)
        for stale in built.keys() - wanted.keys():
            (out / stale).unlink(missing_ok=True)
        todo = [name for name, key in wanted.items() if built.get(name) != key or not (out / name).exists()]
        # Listed without a key until made, so that an interrupted build leaves nothing wrongly up to date.
        write_manifest(manifest, wanted | dict.fromkeys(todo))
        with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(os.cpu_count()) as pool:
            results = pool.map(lambda name: produce(name, wanted[name], out, scratch), todo)
            failures = {name: error for name, error in zip(todo, results) if error}
        write_manifest(manifest, wanted | dict.fromkeys(failures))
    if todo:
        print(f"resources: made {len(todo) - len(failures)} of {len(wanted)}")
    return list(failures.values())


def main():
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit("usage: build.py OUT")
    try:
        register_everything()
    except registry.AssetError as error:
        sys.exit(f"resources: {error}")
    failures = build(Path(sys.argv[1]).resolve())
    if failures:
        sys.exit("\n".join(f"resources: {failure.strip()}" for failure in failures))


if __name__ == "__main__":
    main()
