#!/usr/bin/env python3
"""The layer check on small trees: an include climbing the order, one written with "..", one
reached beside the including file, and a folder that no layer lists; and the architecture page
naming every folder of src/ and every layer.

Run: python3 tools/test_check_layers.py (exits 0 when every case holds).
"""
import os
import shutil
import sys
import tempfile
import unittest

# The tree stays as it was: no compiled copy of the check beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

LAYERS = check_layers.read_layers(os.path.join(check_layers.HERE, "layers.txt"))


class LayerCheckTest(unittest.TestCase):
    def tree(self, files):
        """A source tree of the given files (path to text) under a fresh folder."""
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def faults(self, files):
        return check_layers.check(self.tree(files), LAYERS)

    def test_the_interface_folders_stand_in_order(self):
        order = ["infra", "game", "widgets", "view", "hud", "screens/menus", "help", "scenes"]
        ranks = [LAYERS[folder] for folder in order]
        self.assertEqual(ranks, sorted(ranks))
        self.assertEqual(len(set(ranks)), len(ranks))

    def test_an_include_down_or_level_passes(self):
        files = {
            "widgets/UIToolkit.h": "#pragma once\n",
            "hud/HUDManager.h": '#include "widgets/UIToolkit.h"\n',
            "hud/HUDManager.cpp": '#include "hud/HUDManager.h"\n#include <vector>\n',
            "hud/dialogs/Dialog.cpp": '#include "hud/HUDManager.h"\n',
            "main.cpp": '#include "hud/HUDManager.h"\n',
        }
        self.assertEqual(self.faults(files), [])

    def test_an_include_up_is_refused(self):
        cases = [
            ("widgets/Tooltips.cpp", "view/HexCellView.h", "view lies above widgets"),
            ("view/HexCellView.cpp", "hud/HUDManager.h", "hud lies above view"),
            ("hud/HUDManager.cpp", "screens/menus/MainMenu.h", "screens/menus lies above hud"),
            ("screens/menus/MainMenu.cpp", "help/RulePageViewController.h", "help lies above screens/menus"),
            ("game/GameData.cpp", "widgets/UIToolkit.h", "widgets lies above game"),
        ]
        for source, header, reason in cases:
            with self.subTest(source=source):
                faults = self.faults({source: f'#include "{header}"\n', header: "#pragma once\n"})
                self.assertEqual(len(faults), 1)
                self.assertIn(reason, faults[0])
                self.assertTrue(faults[0].startswith(source + ":"))

    def test_an_include_with_dot_dot_is_refused_even_downward(self):
        cases = [
            ("view/HexCellView.cpp", "../hud/HUDManager.h"),
            ("hud/HUDManager.cpp", "../widgets/UIToolkit.h"),
            ("hud/dialogs/Dialog.cpp", "hud/../widgets/UIToolkit.h"),
            ("main.cpp", "../src/hud/HUDManager.h"),
        ]
        for source, header in cases:
            with self.subTest(header=header):
                faults = self.faults({
                    source: f'#include "{header}"\n',
                    "hud/HUDManager.h": "#pragma once\n",
                    "widgets/UIToolkit.h": "#pragma once\n",
                })
                self.assertEqual(len(faults), 1)
                self.assertIn('without ".."', faults[0])

    def test_an_include_beside_the_file_takes_its_folder(self):
        # The SDL back end lies above the engine layer that holds its folder.
        faults = self.faults({
            "engine/Engine.cpp": '#include "sdl/SdlBackend.h"\n',
            "engine/sdl/SdlBackend.h": "#pragma once\n",
            "hud/HUDManager.cpp": '#include "dialogs/Dialog.h"\n',
            "hud/dialogs/Dialog.h": "#pragma once\n",
        })
        self.assertEqual(faults, ['engine/Engine.cpp: includes "sdl/SdlBackend.h" (engine/sdl lies above engine)'])

    def test_a_folder_in_no_layer_is_refused(self):
        faults = self.faults({"gadgets/Gadget.cpp": '#include "widgets/UIToolkit.h"\n'})
        self.assertEqual(faults, ["gadgets/Gadget.cpp: its folder is in no layer of tools/layers.txt"])

    def test_the_source_tree_keeps_the_order(self):
        self.assertEqual(check_layers.check(os.path.join(check_layers.HERE, "..", "src"), LAYERS), [])


class ArchitecturePageTest(unittest.TestCase):
    ROOT = os.path.join(check_layers.HERE, "..")

    def page(self):
        with open(os.path.join(self.ROOT, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
            return f.read()

    def test_the_page_names_every_folder_of_src(self):
        page = self.page()
        src = os.path.join(self.ROOT, "src")
        for directory, _, _ in os.walk(src):
            relative = os.path.relpath(directory, src).replace(os.sep, "/")
            if relative == ".":
                continue
            with self.subTest(folder=relative):
                self.assertIn(f"`{relative}/`", page)

    def test_the_page_names_every_folder_of_the_layers(self):
        page = self.page()
        for folder in LAYERS:
            with self.subTest(folder=folder):
                self.assertIn(f"`{folder}`", page)


if __name__ == "__main__":
    unittest.main()
