#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the fuzzers' seed inputs into fuzz/corpus/<target>/: a few small, well-formed and
# nearly well-formed inputs each, from which the fuzzers mutate.
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def seed(target, name, data):
    # The decoding fuzzer starts from the same pictures as the converter's.
    if target == "convert_image":
        seed("image_decode", name, data)
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode("latin-1"))


def palettes():
    ramp = bytes((i * 3 + c) % 64 for i in range(255) for c in range(3))
    seed("palette", "full-765", ramp)
    seed("palette", "table-768", ramp + b"\x3f\x3f\x3f")
    seed("palette", "short-100", ramp[:100])
    seed("palette", "levels-over-63", bytes([64, 127, 255] * 10))
    seed("palette", "empty", b"")


def picture(segment, offset, length, data, marker=0xFD):
    return struct.pack("<BHHH", marker, segment, offset, length) + data


def pictures():
    rows = bytes((x + y) % 256 for y in range(200) for x in range(320))
    seed("picture", "full-screen", picture(0xA000, 0, 64000, rows))
    seed("picture", "two-rows", picture(0xA000, 0, 640, rows[:640], marker=0))
    seed("picture", "before-display", picture(0x9FFF, 0x0008, 32, bytes(range(32))))
    seed("picture", "past-last-pixel", picture(0xA000, 63990, 20, bytes(range(1, 21))))
    seed("picture", "text-memory", picture(0xB800, 0, 16, b"x" * 16))
    seed("picture", "short-data", picture(0xA000, 0, 1000, bytes(100)))
    seed("picture", "short-header", b"\xfd\x00\xa0\x00")
    seed("picture", "top-of-memory", picture(0xFFFF, 0xFFFF, 8, b"12345678"))


def score_input(old, name, moves):
    # The move count, the name after its length byte, then the old file.
    name = name.encode("latin-1")
    return struct.pack("<hB", moves, len(name)) + name + old


def scores():
    line = b"RIREZ         Ann           57 \r\n"
    seed("score_file", "empty-file", score_input(b"", "Bo", 12))
    seed("score_file", "two-lines", score_input(line + line.replace(b"57", b"102"), "Ann", 31))
    seed("score_file", "unended-line", score_input(b"RIREZ    typed by hand", "", 7))
    seed("score_file", "end-mark-with-tail", score_input(line + b"\x1a\r\nhidden 3\r\n", "X", -5))
    seed("score_file", "lone-end-mark", score_input(line + b"\x1a", "Long name of twenty", 32767))
    seed("score_file", "nul-and-lf", score_input(b"a\r\x00\n\x00b\nc\r", "q\"uote, x", 0))


def name_entry():
    left, home, insert, delete = b"\x00K", b"\x00G", b"\x00R", b"\x00S"
    seed("name_entry", "plain", b"Ann\r")
    seed("name_entry", "quoted-comma", b'"Smith, J"\r')
    seed("name_entry", "redo", b"a,b\r" + b"\x1b" + b"  Bo  \r")
    seed("name_entry", "editing", b"abcd" + left + left + insert + b"XY" + home + delete +
         b"\x02\x06\x05\tz\x0e\x08\r")
    seed("name_entry", "long", b"W" * 260 + b"\x00M\x00H\x00P\r")
    seed("name_entry", "break", b"ab\x03")


def commands():
    for name, line in [("run", "run 10"), ("settle", "settle"), ("key", "key Ctrl+Right"),
                       ("type", "type Hello, world"), ("move", "move 639 199"),
                       ("press", "press left"), ("png", "png out dir/a.png"), ("cell", "cell 25 80"),
                       ("crlf", "text 3\r"), ("alt", "key Alt+Q")]:
        seed("command_parser", name, line)


def png(width, height, colour_type, depth, rows, palette=None, interlace=0):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + row for row in rows)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth,
                                                            colour_type, 0, 0, interlace))
    if palette:
        data += chunk(b"PLTE", palette)
    return data + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def jpeg_grey_8x8():
    # A baseline JPEG of one 8 x 8 grey block: every coefficient zero, one-symbol Huffman tables.
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body
    table = lambda kind: bytes([kind]) + bytes([1] + [0] * 15) + b"\x00"
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + bytes([1] * 64)) +
            segment(0xC0, b"\x08\x00\x08\x00\x08\x01\x01\x11\x00") +
            segment(0xC4, table(0x00)) + segment(0xC4, table(0x10)) +
            segment(0xDA, b"\x01\x01\x00\x00\x3f\x00") + b"\x3f" + b"\xff\xd9")


def bmp_2x2():
    pixels = b"\x00\x00\xff\x00\xff\x00\x00\x00" + b"\xff\x00\x00\xff\xff\xff\x00\x00"
    header = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54) + header + pixels


def images():
    rgb_rows = [bytes((x * 60 + y * 20 + c * 90) % 256 for x in range(4) for c in range(3))
                for y in range(3)]
    seed("convert_image", "rgb-4x3.png", png(4, 3, 2, 8, rgb_rows))
    seed("convert_image", "palette-2x2.png", png(2, 2, 3, 8, [b"\x00\x01", b"\x02\x00"],
                                                 palette=b"\xff\x00\x00\x00\xff\x00\x00\x00\xff"))
    seed("convert_image", "grey-alpha-1x2.png", png(1, 2, 4, 8, [b"\x80\xff", b"\x10\x40"]))
    seed("convert_image", "rgb16-2x2.png", png(2, 2, 2, 16, [bytes(range(12)), bytes(range(99, 111))]))
    # Interlaced: a single pixel lies wholly in the first of the seven passes.
    seed("convert_image", "interlaced-1x1.png", png(1, 1, 2, 8, [b"\x10\x80\xf0"], interlace=1))
    seed("convert_image", "grey-8x8.jpg", jpeg_grey_8x8())
    # A BMP file: refused, as every format but PNG and JPEG.
    seed("convert_image", "bgr-2x2.bmp", bmp_2x2())


if __name__ == "__main__":
    palettes()
    pictures()
    scores()
    name_entry()
    commands()
    images()
