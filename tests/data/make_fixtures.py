#!/usr/bin/env python3
"""Writes the byte-exact fixtures of the file, table and slot tests. Run once from this folder."""
import struct

def put(name, data):
    with open(name, "wb") as f:
        f.write(data)

def be(value, width):
    return value.to_bytes(width, "big")

# Tables.
lines = [b"41=A", b"42=B", b"*0D", b"/00", b"80=th"]
put("table_crlf.tbl", b"\r\n".join(lines) + b"\r\n")
put("table_cr.tbl", b"\r".join(lines) + b"\r")
put("table_lf.tbl", b"\n".join(lines) + b"\n")
put("table_blank.tbl", b"41=A \r\n42=B\r\n")
put("table_codes.tbl", b"41=A\r\n1=B\r\n0041=C\r\n")
def char_line(i):
    return b"%02X=" % (i % 256) + bytes([0x41 + i % 26])
put("table_300.tbl", b"".join(char_line(i) + b"\r\n" for i in range(300)))
put("table_255.tbl", b"\r\n".join(char_line(i) for i in range(255)))
put("table_255_end.tbl", b"".join(char_line(i) + b"\r\n" for i in range(255)))

# Text files: CR LF, lone LF, and a byte of the code page (0xE9, e acute in windows-1252).
put("text_crlf.txt", b"prima riga\r\nseconda riga \xe9\r\n")
put("text_lf.txt", b"first\nsecond\n")

# Slot files.
def slot(text1=b"", text2=b"", name1=b"", name2=b"", note1=b"", note2=b"", caret=0,
         max1=0, max2=0, flags=(0, 0, 1, 0, 0, 0), table=b""):
    header = (be(len(text1), 3) + be(len(text2), 3) + be(len(note1), 2) + be(len(note2), 2) +
              be(caret, 3) + be(len(name1), 1) + be(len(name2), 1) + be(max1, 2) + be(max2, 2) +
              bytes(flags))
    assert len(header) == 25
    return b"TLVSSF1.0" + header + text1 + text2 + name1 + name2 + note1 + note2 + table

put("slot_empty.tsf", slot())
thousand = bytes(0x61 + i % 26 for i in range(1000))
put("slot_text1000.tsf", slot(text1=thousand))
put("slot_max65535.tsf", slot(max1=65535))
with open("table_crlf.tbl", "rb") as f:
    table = f.read()
put("slot_table_unloaded.tsf", slot(table=table))
put("slot_lower_magic.tsf", b"tlvssf1.0" + slot(text1=b"abc", name1=b"a.txt")[9:])
# Announces 16,777,215 characters of text 1 but holds ten.
put("slot_truncated.tsf", b"TLVSSF1.0" + be(0xFFFFFF, 3) + be(0xFFFFFF, 3) + be(0xFFFF, 2) +
    be(0xFFFF, 2) + be(0xFFFFFF, 3) + be(255, 1) + be(255, 1) + be(0xFFFF, 2) + be(0xFFFF, 2) +
    bytes([1, 1, 1, 1, 1, 1]) + b"0123456789")
