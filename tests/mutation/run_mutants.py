#!/usr/bin/env python3
"""Mutation run over the setup control kit and the program's own code.

Puts one plausible one-line fault at a time into a scratch copy of the sources (a comparison
flipped or loosened, a string comparison made case-blind, two statements swapped, an else,
continue or early return dropped, a call dropped or made twice, a constant changed, an index off
by one), builds incrementally and runs the tests: first the mutated file's own tests, then the
rest of the unit suite, each stopping at the first failure; the end-to-end tests run only for
the unit suite's survivors. A mutant that a test fails on (or that hangs past the time limit) is
killed; one that every test passes has survived; one that does not build is stillborn and is
not counted.

The sites are every place in the files where an operator applies; the mutants are drawn from
them with a fixed seed (first one site of each file, then the rest at random), so the sample is
not chosen by hand. Mutants are drawn in batches until --count of them have built.

    python3 tests/mutation/run_mutants.py [--seed 24] [--count 150] [--work DIR] [--no-e2e]
    python3 tests/mutation/run_mutants.py --list          # the sites per file and operator
    python3 tests/mutation/run_mutants.py --ids 3,17,40-60   # these mutants of the draw

It needs the packages of scripts/packages.txt (run scripts/test.sh once). The scratch copy and
its build stay in --work (default /tmp/settings-mutants) for the next run; a report in Markdown
is written there as report-SEED.md.
"""

import argparse
import dataclasses
import os
import random
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TARGET_DIRS = ["src/SetupCtrls", "src/app"]

# ---- Reading the sources: which characters are code ---------------------------------------


def code_mask(lines):
    """For each line, a copy in which comments and the insides of string and character
    literals are blanked, so that operators are looked for only in code."""
    masked = []
    in_block = False
    for line in lines:
        out = []
        i = 0
        n = len(line)
        while i < n:
            c = line[i]
            if in_block:
                if line.startswith("*/", i):
                    in_block = False
                    out.append("  ")
                    i += 2
                else:
                    out.append(" ")
                    i += 1
                continue
            if line.startswith("//", i):
                out.append(" " * (n - i))
                break
            if line.startswith("/*", i):
                in_block = True
                out.append("  ")
                i += 2
                continue
            raw = re.match(r'R"([^(\s]*)\(', line[i:])
            if raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                end = line.find(")" + raw.group(1) + '"', i)
                end = n if end < 0 else end + len(raw.group(1)) + 2
                out.append('"' + " " * (end - i - 2) + '"')
                i = end
                continue
            if c in "\"'":
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                j = min(j, n - 1)
                out.append(c + " " * (j - i - 1) + c if j > i else c)
                i = j + 1
                continue
            out.append(c)
            i += 1
        masked.append("".join(out)[: len(line)].ljust(len(line)))
    return masked


# ---- The operators --------------------------------------------------------------------------


@dataclasses.dataclass
class Mutant:
    file: str  # relative to the root
    line: int  # 1-based; the first line changed
    op: str
    before: str  # the lines replaced, joined with "\n"
    after: str
    count: int = 1  # how many lines are replaced
    old: str = ""  # the code changed within the line, for the report
    new: str = ""

    def describe(self):
        if self.op == "swap":
            return "swap with the next statement"
        if self.op in ("drop", "drop-call"):
            return "drop `%s`" % self.before.strip()
        if self.op == "call-twice":
            return "twice: `%s`" % self.before.strip()
        return "`%s` -> `%s` in `%s`" % (self.old, self.new, self.before.strip())


INDEX_NAMES = r"[ijkn]|index|card|row|col|pos|step|x|y|position|item|Index"
BATCH = 8  # mutants drawn at a time
RELATIONAL = {"==": "!=", "!=": "==", "<": "<=", "<=": "<", ">": ">=", ">=": ">"}
STRINGISH = re.compile(r"Title|Caption|Name|Text|QString|String|typeCaption|caption|title")
CALL_STATEMENT = re.compile(r"^\s*(?:[A-Za-z_][\w:]*(?:\(\))?(?:->|\.|::))*[A-Za-z_]\w*\(.*\);\s*$")
SIMPLE_STATEMENT = re.compile(r"^\s*[^\s{}#].*;\s*$")
DECLARATION = re.compile(
    r"^\s*(?:const\s+|static\s+|constexpr\s+)*(?:auto|int|bool|double|float|unsigned|QString|"
    r"std::\w+|T[A-Z]\w*\*?|Q\w+)\b[\s*&]+\w+\s*(?:=|\(|\{|;)")


def operand_span(code, start, direction):
    """The operand next to a binary operator at code[start]: identifiers, member access,
    calls with balanced parentheses, scope and the unary !; returns the index bound."""
    i = start
    if direction < 0:
        depth = 0
        while i > 0:
            c = code[i - 1]
            if c == ")":
                depth += 1
            elif c == "(":
                if depth == 0:
                    break
                depth -= 1
            elif depth == 0 and not (c.isalnum() or c in "_.:>-*!"):
                break
            if depth == 0 and c == ">" and not code[max(0, i - 2) : i] == "->":
                break
            i -= 1
        return i
    depth = 0
    n = len(code)
    while i < n:
        c = code[i]
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and not (c.isalnum() or c in "_.:->*"):
            break
        if depth == 0 and c == "-" and code[i : i + 2] != "->":
            break
        if depth == 0 and c == ">" and code[i - 1 : i + 1] != "->":
            break
        i += 1
    return i


def sites_in_line(rel, number, line, code, next_line, next_code, prev_code):
    found = []
    # Whole statements only: one that starts on this line.
    starts = prev_code.strip() == "" or prev_code.rstrip()[-1] in ";{}:"

    def replace(span_start, span_end, text, op):
        found.append(Mutant(rel, number, op, line, line[:span_start] + text + line[span_end:],
                            old=line[span_start:span_end], new=text))

    stripped = code.strip()
    if not stripped or stripped.startswith("#") or "static_assert" in code:
        return found
    # Comparisons: each flipped to its negation or moved across its boundary.
    for m in re.finditer(r"(?<=\s)(==|!=|<=|>=|<|>)(?=\s)", code):
        replace(m.start(), m.end(), RELATIONAL[m.group(1)], "relational")
        # The same comparison of strings made blind to case.
        if m.group(1) in ("==", "!=") and STRINGISH.search(code):
            a = operand_span(code, m.start() - 1, -1)
            b = operand_span(code, m.end() + 1, 1)
            left = line[a : m.start() - 1]
            right = line[m.end() + 1 : b]
            if left.strip() and right.strip() and not re.fullmatch(r"[\d.]+|nullptr", right):
                text = "%s.compare(%s, Qt::CaseInsensitive) %s 0" % (left, right, m.group(1))
                found.append(Mutant(rel, number, "case", line, line[:a] + text + line[b:],
                                    old=line[a:b], new=text))
    for m in re.finditer(r"qstrcmp\(", code):
        replace(m.start(), m.end(), "qstricmp(", "case")
    # Logical operators.
    for m in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", code):
        replace(m.start(), m.end(), "||" if m.group(1) == "&&" else "&&", "logical")
    for m in re.finditer(r"(?<![\w)\]!=<>])!(?!=)", code):
        replace(m.start(), m.end(), "", "logical")
    # An else dropped: its block runs whatever the condition.
    for m in re.finditer(r"\}\s*else\s*(?=\{|if\b)", code):
        replace(m.start(), m.end(), "} ", "drop-else")
    # An early return or a continue dropped.
    if starts and re.fullmatch(r"\s*(return|continue);\s*", code):
        found.append(Mutant(rel, number, "drop", line, ""))
    # A call dropped, or made once more.
    if starts and CALL_STATEMENT.match(code) and not stripped.startswith("return"):
        found.append(Mutant(rel, number, "drop-call", line, ""))
        found.append(Mutant(rel, number, "call-twice", line, line + "\n" + line))
    # Constants: integers one more, floats an eighth more.
    for m in re.finditer(r"(?<![\w.])(\d+\.\d*|\d+)([FfUu]?)(?![\w.])", code):
        value = m.group(1)
        if "." in value:
            text = repr(float(value) + 0.125) + m.group(2)
        else:
            text = str(int(value) + 1) + m.group(2)
        replace(m.start(), m.end(), text, "constant")
    # An index off by one: a lone index in a call or subscript, or a loop that starts at 1.
    for m in re.finditer(r"(?<=[\w\]\)])[(\[](%s)[)\]]" % INDEX_NAMES, code):
        replace(m.start(1), m.end(1), m.group(1) + " + 1", "index")
    m = re.search(r"for \((?:int|qsizetype|std::int32_t|auto) \w+ = (0);", code)
    if m:
        replace(m.start(1), m.end(1), "1", "index")
    # Two neighbouring statements swapped.
    if (starts and next_line is not None and SIMPLE_STATEMENT.match(code) and SIMPLE_STATEMENT.match(next_code)
            and not stripped.startswith("return") and not DECLARATION.match(code)
            and not DECLARATION.match(next_code)
            and len(line) - len(line.lstrip()) == len(next_line) - len(next_line.lstrip())
            and code.count("(") == code.count(")") and next_code.count("(") == next_code.count(")")):
        found.append(Mutant(rel, number, "swap", line + "\n" + next_line,
                            next_line + "\n" + line, count=2))
    return found


def all_sites(tree):
    sites = []
    for folder in TARGET_DIRS:
        for path in sorted((tree / folder).glob("*.cpp")):
            rel = str(path.relative_to(tree))
            lines = path.read_text().split("\n")
            codes = code_mask(lines)
            for i, (line, code) in enumerate(zip(lines, codes)):
                nxt = lines[i + 1] if i + 1 < len(lines) else None
                nxt_code = codes[i + 1] if i + 1 < len(lines) else None
                prev_code = codes[i - 1] if i > 0 else ""
                sites.extend(sites_in_line(rel, i + 1, line, code, nxt, nxt_code, prev_code))
    return sites


def draw(sites, seed):
    """Every site in a seeded order: first one of each file, then the operators in turn, each
    time a site of that operator at random, so that the rarer kinds of fault are drawn as often
    as the common ones while they last."""
    rng = random.Random(seed)
    by_file = {}
    for index, site in enumerate(sites):
        by_file.setdefault(site.file, []).append(index)
    first = [rng.choice(by_file[f]) for f in sorted(by_file)]
    rng.shuffle(first)
    taken = set(first)
    by_op = {}
    for index, site in enumerate(sites):
        if index not in taken:
            by_op.setdefault(site.op, []).append(index)
    for indices in by_op.values():
        rng.shuffle(indices)
    rest = []
    while any(by_op.values()):
        for op in sorted(by_op):
            if by_op[op]:
                rest.append(by_op[op].pop())
    return [sites[i] for i in first + rest]


# ---- Building and running ----------------------------------------------------------------------


def sync(source, target):
    """Makes target a copy of source, writing only the files whose bytes differ, so that an
    unchanged tree rebuilds nothing."""
    if source.is_file():
        if not target.is_file() or target.read_bytes() != source.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
        return
    wanted = set()
    for path in source.rglob("*"):
        if "corpus" in path.relative_to(source).parts or not path.is_file():
            continue
        relative = path.relative_to(source)
        wanted.add(relative)
        sync(path, target / relative)
    if target.is_dir():
        for path in target.rglob("*"):
            if path.is_file() and path.relative_to(target) not in wanted:
                path.unlink()


class Scratch:
    def __init__(self, work, e2e, rev):
        self.work = Path(work)
        self.rev = rev
        self.src = self.work / "src-tree"
        self.build = self.work / "build"
        self.e2e = e2e

    def export(self):
        """The committed tree, not the work tree: a test half written there breaks no run, and
        the sites are those of the commit that is built."""
        self.work.mkdir(parents=True, exist_ok=True)
        self.exported = self.work / "export"
        shutil.rmtree(self.exported, ignore_errors=True)
        self.exported.mkdir()
        archive = subprocess.run(["git", "-C", str(ROOT), "archive", self.rev], check=True,
                                 stdout=subprocess.PIPE).stdout
        subprocess.run(["tar", "-x", "-C", str(self.exported)], input=archive, check=True)
        return self.exported

    def prepare(self):
        sync(self.exported, self.src)
        (self.work / "logs").mkdir(exist_ok=True)
        options = ["-DSETTINGS_BUILD_BENCH=OFF", "-DSETTINGS_E2E_TESTS=%s" % ("ON" if self.e2e else "OFF")]
        subprocess.run(["cmake", "-S", str(self.src), "-B", str(self.build), "-G", "Ninja"] + options,
                       check=True, stdout=subprocess.DEVNULL)
        print("building the unmutated tree in %s ..." % self.build, flush=True)
        self.build_targets(["all"] if self.e2e else ["unit_tests"], check=True)

    def build_targets(self, targets, check=False):
        result = subprocess.run(["cmake", "--build", str(self.build), "-j2", "--target"] + targets,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if check and result.returncode != 0:
            sys.exit("the unmutated tree does not build:\n" + result.stdout[-3000:])
        return result.returncode == 0

    def unit_tests(self):
        return self.build / "tests" / "unit_tests"


def own_suites(tree, rel):
    """The test suites that belong to a source file: those of the test files that include
    its header, the file named after it first."""
    base = Path(rel).stem
    header = '#include "%s.h"' % base
    files = []
    for test in sorted((tree / "tests").rglob("*Test.cpp")):
        text = test.read_text()
        if header in text:
            files.append((0 if test.stem == base + "Test" else 1, test))
    suites = []
    for _, test in sorted(files):
        for m in re.finditer(r"^(?:TEST|TEST_F|TEST_P)\((\w+),", test.read_text(), re.M):
            if m.group(1) not in suites:
                suites.append(m.group(1))
    return suites


def keep(log, text):
    with log.open("a") as out:
        out.write(text if isinstance(text, str) else (text or b"").decode(errors="replace"))


def run_gtest(exe, gtest_filter, limit, log, env_extra=None):
    """Runs the unit tests; returns None when all passed, else what failed. What they print
    is kept in log."""
    env = dict(os.environ)
    env.update(env_extra or {})
    try:
        result = subprocess.run([str(exe), "--gtest_fail_fast", "--gtest_brief=1",
                                 "--gtest_filter=" + gtest_filter],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                timeout=limit, env=env, cwd=exe.parent, errors="replace")
    except subprocess.TimeoutExpired as e:
        keep(log, e.stdout)
        running = re.findall(r"\[ RUN      \] (\S+)", (e.stdout or b"").decode(errors="replace")
                             if isinstance(e.stdout, bytes) else (e.stdout or ""))
        return "timeout" + (" in " + running[-1] if running else "")
    if result.returncode == 0:
        return None
    failed = re.findall(r"\[  FAILED  \] (\S+?)(?:,|\s|$)", result.stdout)
    if failed:
        return failed[0]
    running = re.findall(r"\[ RUN      \] (\S+)", result.stdout)
    return "exit %d%s" % (result.returncode, " in " + running[-1] if running else "")


def run_e2e(build, limit, log):
    try:
        result = subprocess.run(["ctest", "-L", "e2e", "-LE", "sanitizer", "--stop-on-failure",
                                 "--output-on-failure"], cwd=build, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, timeout=limit, errors="replace")
    except subprocess.TimeoutExpired as e:
        keep(log, e.stdout)
        return "e2e timeout"
    keep(log, result.stdout)
    if result.returncode == 0:
        return None
    failed = re.findall(r"\d+ - (\S+) \(", result.stdout)
    return failed[0] if failed else "e2e exit %d" % result.returncode


def apply(scratch, mutant, original):
    lines = original.split("\n")
    index = mutant.line - 1
    if "\n".join(lines[index : index + mutant.count]) != mutant.before:
        raise RuntimeError("the source changed since the sites were listed: %s:%d"
                           % (mutant.file, mutant.line))
    replacement = mutant.after.split("\n") if mutant.after else []
    lines[index : index + mutant.count] = replacement
    (scratch.src / mutant.file).write_text("\n".join(lines))


def evaluate(scratch, number, mutant, args):
    path = scratch.src / mutant.file
    log = scratch.work / "logs" / ("%d.log" % number)
    log.write_text("#%d %s:%d %s\n" % (number, mutant.file, mutant.line, mutant.describe()))
    original = path.read_text()
    start = time.monotonic()
    try:
        apply(scratch, mutant, original)
        if not scratch.build_targets(["unit_tests"]):
            return "stillborn", "", time.monotonic() - start
        suites = own_suites(scratch.exported, mutant.file)
        exe = scratch.unit_tests()
        own = ":".join(s + ".*" for s in suites)
        if own:
            failed = run_gtest(exe, own, args.limit, log)
            if failed:
                return "killed", failed, time.monotonic() - start
        failed = run_gtest(exe, "*" + ("-" + own if own else ""), args.limit, log)
        if failed:
            return "killed", failed, time.monotonic() - start
        failed = run_gtest(exe, "HiDpi.*", args.limit, log, {"QT_SCALE_FACTOR": "2"})
        if failed:
            return "killed", failed + " (scale 2)", time.monotonic() - start
        if args.e2e:
            if not scratch.build_targets(["all"]):
                return "stillborn", "", time.monotonic() - start
            failed = run_e2e(scratch.build, args.limit * 4, log)
            if failed:
                return "killed", failed, time.monotonic() - start
        return "survived", "", time.monotonic() - start
    finally:
        path.write_text(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=24)
    parser.add_argument("--count", type=int, default=150, help="mutants that build")
    parser.add_argument("--work", default="/tmp/settings-mutants")
    parser.add_argument("--limit", type=int, default=300, help="seconds per test run")
    parser.add_argument("--no-e2e", dest="e2e", action="store_false")
    parser.add_argument("--rev", default="HEAD", help="the commit whose tree is mutated")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--ids", help="draw numbers to run (1-based), as 3,17,40-60")
    args = parser.parse_args()

    scratch = Scratch(args.work, args.e2e, args.rev)
    sites = all_sites(scratch.export())
    order = draw(sites, args.seed)
    if args.list:
        table = {}
        for s in sites:
            table.setdefault(s.file, {}).setdefault(s.op, 0)
            table[s.file][s.op] += 1
        for f in sorted(table):
            print(f, " ".join("%s=%d" % kv for kv in sorted(table[f].items())))
        print("%d sites in %d files" % (len(sites), len(table)))
        return 0

    scratch.prepare()
    wanted = None
    if args.ids:
        wanted = []
        for part in args.ids.split(","):
            first, _, last = part.partition("-")
            wanted.extend(range(int(first), int(last or first) + 1))
    started = time.monotonic()
    results = []
    built = 0
    # In draw order, a few at a time, so that a run stopped early is still a fair sample;
    # within a few, by file, so that each build compiles one changed file.
    if wanted is not None:
        queue = [(i, order[i - 1]) for i in wanted]
    else:
        queue = list(enumerate(order, start=1))
    position = 0
    while position < len(queue) and (wanted is not None or built < args.count):
        batch = queue[position : position + BATCH]
        position += len(batch)
        for number, mutant in sorted(batch, key=lambda b: (b[1].file, b[0])):
            outcome, by, seconds = evaluate(scratch, number, mutant, args)
            results.append((number, mutant, outcome, by, seconds))
            if outcome != "stillborn":
                built += 1
            print("#%-4d %-8s %-34s %-10s %-36s %5.0f s  %s" % (
                number, outcome, "%s:%d" % (mutant.file, mutant.line), mutant.op, by, seconds,
                mutant.describe()), flush=True)
            write_report(args, results, time.monotonic() - started, quiet=True)
    # The scratch file is restored after each mutant; one last build leaves it as the sources.
    scratch.build_targets(["all"] if args.e2e else ["unit_tests"])
    wall = time.monotonic() - started
    write_report(args, results, wall)
    return 0


def write_report(args, results, wall, quiet=False):
    counted = [r for r in results if r[2] != "stillborn"]
    killed = [r for r in counted if r[2] == "killed"]
    survived = [r for r in counted if r[2] == "survived"]
    summary = ("seed %d: %d mutants built (%d stillborn), %d killed, %d survived; %.0f s in all"
               % (args.seed, len(counted), len(results) - len(counted), len(killed), len(survived),
                  wall))
    if not quiet:
        print(summary)
    report = Path(args.work) / ("report-%d%s.md" % (args.seed, "-ids" if args.ids else ""))
    with report.open("w") as out:
        out.write("# Mutation run\n\n%s\n\n" % summary)
        out.write("| # | file:line | operator | change | outcome | by | s |\n|---|---|---|---|---|---|---|\n")
        for number, mutant, outcome, by, seconds in sorted(results, key=lambda r: r[0]):
            out.write("| %d | %s:%d | %s | %s | %s | %s | %.0f |\n" % (
                number, mutant.file, mutant.line, mutant.op,
                mutant.describe().replace("|", "\\|"), outcome, by, seconds))
    if not quiet:
        print("report: %s" % report)


if __name__ == "__main__":
    sys.exit(main())
