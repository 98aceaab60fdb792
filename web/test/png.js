// Reads the PNG screenshots Chromium takes (8-bit RGB or RGBA, not interlaced) into pixels, for comparing.
'use strict';
const zlib = require('zlib');

function decode(buffer) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at), type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) throw new Error('unsupported PNG');
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, out = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = v & 255;
    }
    for (let x = 0; x < width; x++) row.copy(out, (y * width + x) * 3, x * channels, x * channels + 3);
    [prev, row] = [row, prev];
  }
  return {width, height, pixels: out};
}

// The colour at (x, y) and the mean colour difference (0..255) of two pictures of one size, or of one region.
function pixel(img, x, y) {
  const i = (Math.round(y) * img.width + Math.round(x)) * 3;
  return [img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]];
}

function difference(a, b, region) {
  if (a.width !== b.width || a.height !== b.height) return 255;
  const r = region || {x: 0, y: 0, w: a.width, h: a.height};
  let sum = 0, n = 0;
  for (let y = Math.round(r.y); y < Math.round(r.y + r.h); y += 2)
    for (let x = Math.round(r.x); x < Math.round(r.x + r.w); x += 2) {
      const i = (y * a.width + x) * 3;
      sum += Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) +
             Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
      n += 3;
    }
  return n ? sum / n : 0;
}

module.exports = {decode, pixel, difference};
