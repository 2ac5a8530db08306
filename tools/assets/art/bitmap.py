"""An RGBA image with straight alpha, and the few things that an atlas does to one."""

CHANNELS = 4

_ALL_OR_NOTHING = bytes([0] + [255] * 255)


class Bitmap:
    def __init__(self, width, height, pixels=None):
        self.width = width
        self.height = height
        self.pixels = bytearray(pixels or width * height * CHANNELS)

    def rows(self):
        stride = self.width * CHANNELS
        return [self.pixels[start : start + stride] for start in range(0, len(self.pixels), stride)]

    def paste(self, other, left, top):
        for y, row in enumerate(other.rows(), start=top):
            start = (y * self.width + left) * CHANNELS
            self.pixels[start : start + len(row)] = row

    def extruded(self, margin):
        """A copy whose edge pixels repeat outwards, so that sampling at an edge never picks up a neighbour."""
        rows = [row[:CHANNELS] * margin + row + row[-CHANNELS:] * margin for row in self.rows()]
        rows = rows[:1] * margin + rows + rows[-1:] * margin
        return Bitmap(self.width + 2 * margin, self.height + 2 * margin, b"".join(rows))

    def bled(self):
        """A copy whose clear pixels take the colour of a visible neighbour.

        Clear pixels are black otherwise, and bilinear sampling would draw that as a dark fringe.
        The whole image is handled as one long integer, which is far quicker than a loop over pixels.
        """
        visible = self.pixels[3::CHANNELS].translate(_ALL_OR_NOTHING)
        mask = bytearray(len(self.pixels))
        mask[0::CHANNELS] = mask[1::CHANNELS] = mask[2::CHANNELS] = visible
        coloured = int.from_bytes(mask, "little")
        image = int.from_bytes(self.pixels, "little")
        whole = (1 << 8 * len(mask)) - 1
        pixel_bits = 8 * CHANNELS
        for step in (pixel_bits, -pixel_bits, pixel_bits * self.width, -pixel_bits * self.width):
            reached = _shifted(coloured, step) & (whole ^ coloured)
            image |= _shifted(image, step) & reached
            coloured |= reached
        return Bitmap(self.width, self.height, image.to_bytes(len(mask), "little"))


def _shifted(number, bits):
    return number << bits if bits > 0 else number >> -bits
