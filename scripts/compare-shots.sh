#!/usr/bin/env bash
# Compares two folders of screenshot-test output, file by file: pictures by
# their bytes (with a count of the pixels that differ), sheets by their text
# and by their pages rendered at 72 dpi, structure files line by line.
# Prints every difference and exits 1 when there is any, 0 when none.
set -uo pipefail

usage() {
    cat <<'EOF'
usage: scripts/compare-shots.sh BEFORE AFTER

Take each folder from one tree, in its build folder:
  SB_SHOT_DIR=/tmp/before ./sbtests --gtest_filter='*Shots*:StructureDump.*:Levels/EveryScreen.*'
then compare:
  scripts/compare-shots.sh /tmp/before /tmp/after
EOF
}

if [[ $# -ne 2 || ! -d $1 || ! -d $2 ]]; then
    usage >&2
    exit 2
fi
for tool in pdftotext pdftoppm cmp diff python3; do
    command -v "$tool" >/dev/null || { echo "compare-shots: $tool is missing" >&2; exit 2; }
done

before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Pixels that differ between two PNG files: ImageMagick's count where it is
# installed, else plain Python (zlib only) that also gives the box around
# them; Qt writes 8-bit non-interlaced grey, RGB and RGBA, pdftoppm RGB.
pixel_diff() {
    if command -v compare >/dev/null; then
        local n rc
        n=$(compare -metric AE "$1" "$2" null: 2>&1)
        rc=$?
        if ((rc < 2)); then
            echo "$n pixels differ"
            return
        fi
    fi
    python3 - "$1" "$2" <<'EOF'
import struct, sys, zlib

def rows(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, idat, head = 8, b'', None
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b'IHDR':
            head = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    w, h, depth, colour, _, _, interlace = head
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError('unsupported PNG kind')
    raw, stride, bpp = zlib.decompress(idat), w * channels, channels
    out, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append(bytes(line))
        prev = line
    return w, h, channels, out

try:
    (w1, h1, c1, a), (w2, h2, c2, b) = rows(sys.argv[1]), rows(sys.argv[2])
except Exception as e:
    print('cannot read: %s' % e)
    sys.exit(0)
if (w1, h1) != (w2, h2):
    print('size %dx%d, now %dx%d' % (w1, h1, w2, h2))
    sys.exit(0)
if c1 != c2:
    print('colour kind differs (%d, now %d channels)' % (c1, c2))
    sys.exit(0)
count, box = 0, [w1, h1, -1, -1]
for y in range(h1):
    if a[y] == b[y]:
        continue
    for x in range(w1):
        if a[y][x * c1:(x + 1) * c1] != b[y][x * c1:(x + 1) * c1]:
            count += 1
            box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
if count:
    print('%d pixels differ, within x %d..%d, y %d..%d' % (count, box[0], box[2], box[1], box[3]))
else:
    print('same pixels, different bytes')
EOF
}

# Compares one file present in both folders; prints its differences.
compare_one() {
    local rel=${1#./} a b text pages_a pages_b page name
    a="$before/$rel" b="$after/$rel"
    [[ -f $b ]] || return 0
    case $rel in
        *.png)
            cmp -s "$a" "$b" || echo "picture $rel: $(pixel_diff "$a" "$b")"
            ;;
        *.pdf)
            # The bytes always differ (a PDF carries its creation time).
            if ! text=$(diff -u --label "before/$rel" --label "after/$rel" <(pdftotext -layout "$a" - 2>&1) \
                <(pdftotext -layout "$b" - 2>&1)); then
                echo "sheet text $rel:"
                sed 's/^/    /' <<<"$text"
            fi
            local pages
            pages=$(mktemp -d "$work/pages.XXXXXX")
            mkdir "$pages/a" "$pages/b"
            pdftoppm -r 72 -png "$a" "$pages/a/p"
            pdftoppm -r 72 -png "$b" "$pages/b/p"
            pages_a=$(ls "$pages/a" | wc -l) pages_b=$(ls "$pages/b" | wc -l)
            if [[ $pages_a != "$pages_b" ]]; then
                echo "sheet pages $rel: $pages_a pages, now $pages_b"
            else
                for page in "$pages"/a/*.png; do
                    [[ -f $page ]] || continue
                    name=$(basename "$page")
                    cmp -s "$page" "$pages/b/$name" ||
                        echo "sheet page $rel ${name#p-}: $(pixel_diff "$page" "$pages/b/$name")"
                done
            fi
            rm -rf "$pages"
            ;;
        *)
            if ! text=$(diff -u --label "before/$rel" --label "after/$rel" "$a" "$b"); then
                echo "file $rel:"
                sed 's/^/    /' <<<"$text"
            fi
            ;;
    esac
}

# Files present on one side only.
diff <(cd "$before" && find . -type f | sort) <(cd "$after" && find . -type f | sort) |
    sed -n 's/^< \.\//only in before: /p; s/^> \.\//only in after: /p' >"$work/only"

# Four files at a time (the machine is shared); each writes its own report,
# read back in the order of the names.
export before after work
export -f compare_one pixel_diff
mkdir "$work/out"
(cd "$before" && find . -type f -print0 | sort -z) |
    xargs -0 -P4 -n1 bash -c 'compare_one "$1" >"$work/out/$(printf %s "$1" | tr / _)"' _
(cd "$before" && find . -type f | sort) | while IFS= read -r f; do
    cat "$work/out/$(printf %s "$f" | tr / _)" 2>/dev/null
done >"$work/changed"

cat "$work/only" "$work/changed"
differences=$(cat "$work/only" "$work/changed" | grep -c -v '^    ')
if ((differences)); then
    echo "$differences differences"
    exit 1
fi
echo "no differences ($(cd "$before" && find . -type f | wc -l) files)"
