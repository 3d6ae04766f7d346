#!/usr/bin/env python3
"""Gives a finished WebAssembly module's relaxed multiply-adds their final numbers.

Debian 12's emscripten (LLVM 14) writes f64x2.relaxed_madd by the number it
had while the proposal was young (0xfd 0xcf), which browsers no longer take;
the instruction is the same, now numbered 0xfd 0x107. Both take three bytes,
so the module keeps every offset. The instructions are found by LLVM's own
disassembler, never by searching bytes, and the module is refused unless
every relaxed instruction in it is such a multiply-add and all of them lie
in one function: the kernel whose first question tells whether the engine
fuses them (model/fast/BasisChainsRelaxed.cpp).

With --baseline, it also writes a copy for browsers without relaxed SIMD,
which refuse the instruction in the whole module: there each multiply-add is
v128.bitselect instead (0xfd 0x52, its number written in two bytes, which
LEB128 allows, to keep the three), an instruction of plain SIMD that takes
and gives the same three and one vectors. The kernel's first question then
never has the fused answer, so the kernel never runs there and the program
takes the build of the step without it.

Usage: RelaxedSimdOpcodes.py LLVM_OBJDUMP MODULE.wasm [--baseline COPY.wasm]
"""
import re
import subprocess
import sys

OLD = bytes([0xFD, 0xCF, 0x01])  # f64x2.fma, as LLVM 14 writes it
NEW = bytes([0xFD, 0x87, 0x02])  # f64x2.relaxed_madd
BASELINE = bytes([0xFD, 0xD2, 0x00])  # v128.bitselect, 0x52 in two bytes
# The other instructions of the proposal, by LLVM 14's names: none may appear.
RELAXED = re.compile(r'\b(f32x4\.fm[as]|f64x2\.fms|relaxed_\w+|laneselect|i\w+\.relaxed\w*|\w+\.dot_i8x16_i7x16\w*)\b')
CODE_SECTION = 10


def leb128(data, at):
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def code_payload(data):
    if data[:4] != b'\0asm':
        sys.exit('not a WebAssembly module')
    at = 8
    while at < len(data):
        section = data[at]
        size, start = leb128(data, at + 1)
        if section == CODE_SECTION:
            return start, start + size
        at = start + size
    sys.exit('a module without code')


def main():
    if len(sys.argv) not in (3, 5) or (len(sys.argv) == 5 and sys.argv[3] != '--baseline'):
        sys.exit(__doc__)
    objdump, path = sys.argv[1:3]
    baseline_path = sys.argv[4] if len(sys.argv) == 5 else None
    data = bytearray(open(path, 'rb').read())
    start, end = code_payload(data)
    listing = subprocess.run([objdump, '-d', path], check=True, capture_output=True, text=True).stdout
    function = None
    found = []  # (function, offset)
    for line in listing.splitlines():
        header = re.match(r'^([0-9a-f]+) <(.*)>:$', line)
        if header:
            # A stripped module's functions have no names: their offsets tell them apart.
            function = f'{header.group(2) or "the function"} at code offset {int(header.group(1), 16):#x}'
            continue
        instruction = re.match(r'^\s*([0-9a-f]+):\s+((?:[0-9a-f]{2} )+)\s*(\S+)', line)
        if not instruction:
            continue
        mnemonic = instruction.group(3)
        if mnemonic == 'f64x2.fma':
            found.append((function, int(instruction.group(1), 16)))
        elif RELAXED.search(mnemonic):
            sys.exit(f'{path}: {mnemonic} in {function}: only the multiply-add is renumbered')
    if not found:
        if baseline_path:
            sys.exit(f'{path}: no relaxed multiply-add to make a baseline copy without')
        return  # none, or renumbered already (the disassembler knows only the old number)
    functions = {f for f, _ in found}
    if len(functions) != 1:
        sys.exit(f'{path}: relaxed multiply-adds in {len(functions)} functions ({", ".join(sorted(functions))}); '
                 'the question whether they are fused covers only its own function')
    baseline = bytearray(data)
    for _, offset in found:
        at = start + offset
        if not start <= at < end or data[at:at + 3] != OLD:
            sys.exit(f'{path}: no multiply-add at code offset {offset:#x}')
        data[at:at + 3] = NEW
        baseline[at:at + 3] = BASELINE
    open(path, 'wb').write(data)
    if baseline_path:
        open(baseline_path, 'wb').write(baseline)
    print(f'{path}: {len(found)} relaxed multiply-adds renumbered in {functions.pop()}')


if __name__ == '__main__':
    main()
