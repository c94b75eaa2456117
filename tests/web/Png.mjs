// Just enough PNG for comparing screenshots: 8-bit greyscale, RGB or RGBA, not interlaced, read
// into RGBA; and a comparison of two pictures by the mean colours of a coarse grid of blocks, so
// a moving cloud or a text's edge does not count but a missing panel or a black screen does.
import fs from "node:fs";
import zlib from "node:zlib";

export function readPng(file) {
  const data = fs.readFileSync(file);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error(`${file}: not a PNG`);
  let offset = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const idat = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const kind = data.toString("latin1", offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      interlace = body[12];
    } else if (kind === "IDAT") {
      idat.push(body);
    } else if (kind === "IEND") {
      break;
    }
    offset += 12 + length;
  }
  const channels = {0: 1, 2: 3, 6: 4}[type];
  if (depth !== 8 || !channels || interlace !== 0)
    throw new Error(`${file}: PNG of depth ${depth}, type ${type}, interlace ${interlace} unread`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * channels);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = up[x];
      const c = x >= channels ? up[x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[x] = value & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const s = i * channels;
    rgba[i * 4] = pixels[s];
    rgba[i * 4 + 1] = pixels[s + (channels >= 3 ? 1 : 0)];
    rgba[i * 4 + 2] = pixels[s + (channels >= 3 ? 2 : 0)];
    rgba[i * 4 + 3] = channels === 4 ? pixels[s + 3] : 255;
  }
  return {width, height, rgba};
}

// Mean RGB of the rectangle (clipped to the picture).
export function meanColour(image, {x, y, width, height}) {
  const x0 = Math.max(0, Math.floor(x)), y0 = Math.max(0, Math.floor(y));
  const x1 = Math.min(image.width, Math.ceil(x + width)), y1 = Math.min(image.height, Math.ceil(y + height));
  const sum = [0, 0, 0];
  let count = 0;
  for (let py = y0; py < y1; py++)
    for (let px = x0; px < x1; px++) {
      const i = (py * image.width + px) * 4;
      sum[0] += image.rgba[i];
      sum[1] += image.rgba[i + 1];
      sum[2] += image.rgba[i + 2];
      count++;
    }
  return count ? sum.map((s) => s / count) : [0, 0, 0];
}

export function colourDistance(a, b) {
  return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The largest and the mean distance between the blocks' mean colours, over a grid of
// `columns` x `rows` blocks; both pictures must have the same size.
export function compareBlocks(a, b, columns = 16, rows = 9) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`pictures of ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const w = a.width / columns, h = a.height / rows;
  let worst = 0, total = 0;
  for (let r = 0; r < rows; r++)
    for (let c = 0; c < columns; c++) {
      const block = {x: c * w, y: r * h, width: w, height: h};
      const d = colourDistance(meanColour(a, block), meanColour(b, block));
      worst = Math.max(worst, d);
      total += d;
    }
  return {worst, mean: total / (columns * rows)};
}
