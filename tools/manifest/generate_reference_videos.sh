#!/usr/bin/env bash
# Writes one placeholder reference clip per manifest row to assets/Reference/<class>.mp4: the
# sign's display name in large letters over a coloured background, with a hand shape that waves
# across the frame so that playback is visible. 240 x 240, 12 fps, 1.5 s, H.264 (yuv420p).
#
#   generate_reference_videos.sh            every clip of the manifest
#   generate_reference_videos.sh SIGN...    only the clips of these sign keys
#
# The clips are made with the ffmpeg command-line tool and the DejaVu Sans Bold font; the
# encoder runs single-threaded with bit-exact flags so that the same inputs give the same files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/assets/Reference"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
jobs="$(nproc 2>/dev/null || echo 2)"

command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed" >&2; exit 1; }
[[ -f "$font" ]] || { echo "missing font $font" >&2; exit 1; }
mkdir -p "$out"

# The hand: a palm with four fingers and a thumb, drawn as an alpha mask on a 70 x 90 tile.
hand="255*gt(between(X,5,64)*between(Y,40,89)+between(X,5,15)*between(Y,10,45)"
hand+="+between(X,19,29)*between(Y,0,45)+between(X,33,43)*between(Y,2,45)"
hand+="+between(X,47,57)*between(Y,8,45)+between(X,60,69)*between(Y,50,68),0)"

# make_clip STEM DISPLAY COLOUR
make_clip() {
    local stem="$1" display="$2" colour="$3"
    local size=$((216 * 10 / (7 * ${#display})))
    ((size > 40)) && size=40
    local text
    text="$(mktemp)"
    printf '%s' "$display" >"$text"
    ffmpeg -hide_banner -loglevel error -nostdin -y \
        -f lavfi -i "color=c=$colour:s=240x240:r=12:d=1.5" \
        -f lavfi -i "color=c=black:s=70x90:r=12:d=1.5,format=rgba,geq=r=242:g=194:b=155:a='$hand'" \
        -filter_complex "[0][1]overlay=x='85+55*sin(2*PI*t/1.5)':y='130-20*abs(sin(2*PI*t/1.5))':eval=frame,drawtext=fontfile=$font:textfile=$text:fontsize=$size:fontcolor=white:borderw=2:bordercolor=black:x=(w-text_w)/2:y=40-text_h/2,format=yuv420p" \
        -c:v libx264 -preset veryslow -crf 30 -tune animation -threads 1 \
        -fflags +bitexact -flags:v +bitexact -map_metadata -1 -an "$out/$stem.mp4"
    rm -f "$text"
}
export -f make_clip
export out font hand

python3 "$here/generate_manifest.py" --clips | {
    if (($# > 0)); then
        wanted=" $* "
        while IFS=$'\t' read -r stem display colour; do
            key="$(printf '%s' "$display" | tr '[:upper:]' '[:lower:]')"
            if [[ "$wanted" == *" $key "* || "$wanted" == *" $stem "* ]]; then
                printf '%s\t%s\t%s\n' "$stem" "$display" "$colour"
            fi
        done
    else
        cat
    fi
} | tr '\t\n' '\0\0' | xargs -0 -n 3 -P "$jobs" bash -c 'make_clip "$0" "$1" "$2"'

echo "reference clips in ${out#"$root"/}: $(find "$out" -name '*.mp4' | wc -l)"
