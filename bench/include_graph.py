#!/usr/bin/env python3
"""Counts the include arrows between the platform's core and its Qt back end.

    bench/include_graph.py [SOURCE_ROOT]

A unit is a header with its source (TButton.h and TButton.cpp are the unit TButton); a unit
includes another when one of its files has #include "..." of one of the other's files. The
core is src/platform/, the back end src/platform_qt/. Printed:
- arrows: includes from a core file of one unit to a back-end header;
- circles: groups of units that reach each other through includes (strongly connected
  components) and hold units of both the core and the back end, with the units in them.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def units(roots):
    found = {}
    for side, root in roots.items():
        for path in sorted(root.rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            found.setdefault((side, path.parent, path.stem), []).append(path)
    return found


def resolve(include, including, include_roots):
    for base in (including.parent, *include_roots):
        candidate = (base / include).resolve()
        if candidate.exists():
            return candidate
    return None


def strongly_connected(nodes, edges):
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            result.append(component)

    sys.setrecursionlimit(10000)
    for node in nodes:
        if node not in index:
            visit(node)
    return result


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    roots = {"core": (root / "src" / "platform").resolve(),
             "back end": (root / "src" / "platform_qt").resolve()}
    include_roots = [*roots.values(), roots["back end"] / "registration"]
    all_units = units(roots)
    unit_of = {path.resolve(): key for key, paths in all_units.items() for path in paths}
    edges, arrows = {}, []
    for key, paths in all_units.items():
        for path in paths:
            for include in INCLUDE.findall(path.read_text()):
                target = resolve(include, path, include_roots)
                if target is None or target not in unit_of:
                    continue
                target_unit = unit_of[target]
                if target_unit != key:
                    edges.setdefault(key, set()).add(target_unit)
                if key[0] == "core" and target_unit[0] == "back end":
                    arrows.append(f"{path.relative_to(root)} -> {include}")
    circles = [
        sorted(unit[2] for unit in component)
        for component in strongly_connected(list(all_units), edges)
        if {unit[0] for unit in component} == {"core", "back end"}
    ]
    print(f"arrows core -> back end: {len(arrows)}")
    for arrow in arrows:
        print(f"  {arrow}")
    print(f"circles between core and back end: {len(circles)}")
    for circle in circles:
        print(f"  {len(circle)} units: {' '.join(circle)}")


if __name__ == "__main__":
    main()
