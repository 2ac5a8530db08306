"""Converts between PNG files and bitmaps."""

import ctypes
import struct
import zlib

from art.bitmap import CHANNELS, Bitmap
from support import AssetError

# Undoing PNG's row filters byte by byte in Python would take longer than the rest of the build together,
# so reading goes through libpng, which rsvg-convert has already brought along.
_LIBPNG = ctypes.CDLL("libpng16.so.16")
_PNG_IMAGE_VERSION = 1
_PNG_FORMAT_RGBA = 3

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_EIGHT_BIT_RGBA = bytes([8, 6, 0, 0, 0])
_UNFILTERED = b"\0"


class _PngImage(ctypes.Structure):
    _fields_ = [
        ("opaque", ctypes.c_void_p),
        *((name, ctypes.c_uint32) for name in ("version", "width", "height", "format", "flags", "colours", "status")),
        ("message", ctypes.c_char * 64),
    ]


def decode(data):
    image = _PngImage(version=_PNG_IMAGE_VERSION)
    if _LIBPNG.png_image_begin_read_from_memory(ctypes.byref(image), data, ctypes.c_size_t(len(data))):
        image.format = _PNG_FORMAT_RGBA
        pixels = ctypes.create_string_buffer(image.width * image.height * CHANNELS)
        if _LIBPNG.png_image_finish_read(ctypes.byref(image), None, pixels, 0, None):
            return Bitmap(image.width, image.height, pixels.raw)
    raise AssetError(f"bad PNG: {image.message.decode()}")


def encode(bitmap):
    """Rows are left unfiltered, which is also the quickest form for the game to load."""
    header = struct.pack(">II", bitmap.width, bitmap.height) + _EIGHT_BIT_RGBA
    pixels = zlib.compress(b"".join(_UNFILTERED + row for row in bitmap.rows()), 5)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", pixels) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
