"""Runs the resource build on a small tree of sources of its own."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class ResourceBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.out = self.root / "res"
        shutil.copy(ASSETS / "build.py", self.root)
        shutil.copytree(ASSETS / "kit", self.root / "kit")

    def build(self, pictures="", layout="{}"):
        for name, content in (("pictures/a.py", "from kit import *\n" + pictures), ("layouts/hall/page.json", layout)):
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(content)
        return subprocess.run([sys.executable, "-B", self.root / "build.py", self.out], capture_output=True, text=True,
                              env=os.environ | {"MJ_ASSET_CACHE": ""})

    def pixels(self, name):
        return struct.unpack(">II", (self.out / name).read_bytes()[16:24])

    def test_follows_its_sources(self):
        self.build("picture('x/a.png', 3, 4, ''); picture('gone.png', 1, 1, ''); picture('lost.png', 1, 1, '')")
        self.assertEqual(self.pixels("x/a.png"), (6, 8))
        (self.out / "lost.png").unlink()

        changed = "picture('x/a.png', 5, 4, ''); picture('lost.png', 1, 1, '')"
        self.assertIn("made 2 of 3", self.build(changed).stdout)
        self.assertEqual(self.pixels("x/a.png"), (10, 8))
        self.assertEqual({path.name for path in self.out.iterdir()}, {"x", "lost.png", "page.csb"})
        self.assertEqual(self.build(changed).stdout, "")

    def test_a_mistake_is_named_and_fails_every_run(self):
        for culprit, sources in (("twice.png", dict(pictures="picture('twice.png', 1, 1, '')\n" * 2)),
                                 ("bad.png", dict(pictures="picture('bad.png', 1, 1, '<g')")),
                                 ("page.json", dict(layout="{,}"))):
            for attempt in range(2):
                with self.subTest(culprit, attempt=attempt):
                    result = self.build(**sources)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(culprit, result.stderr)


if __name__ == "__main__":
    unittest.main()
