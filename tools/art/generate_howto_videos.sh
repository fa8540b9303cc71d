#!/usr/bin/env bash
# Writes the placeholder clips of the in-game how-to-play pager, one per page, to
#   assets/HowToPlay/Regular/<page>.mp4   the pages of regular levels
#   assets/HowToPlay/Signing/<page>.mp4   the pages of signing levels (one page more)
# Each clip shows the page's word over a coloured background with a hand that moves the way the
# page asks (a sweep to aim, a push up to shoot, a wave to sign). 240 x 240, 12 fps, 2 s, H.264
# (yuv420p). Pages are numbered from 0, in the order the pager shows them. The encoder runs
# single-threaded with bit-exact flags so that the same inputs give the same files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed" >&2; exit 1; }
[[ -f "$font" ]] || { echo "missing font $font" >&2; exit 1; }

# The hand: a palm with four fingers and a thumb, drawn as an alpha mask on a 70 x 90 tile.
hand="255*gt(between(X,5,64)*between(Y,40,89)+between(X,5,15)*between(Y,10,45)"
hand+="+between(X,19,29)*between(Y,0,45)+between(X,33,43)*between(Y,2,45)"
hand+="+between(X,47,57)*between(Y,8,45)+between(X,60,69)*between(Y,50,68),0)"

# The hand's path over the 2 s clip, as overlay x and y expressions.
declare -A path_x path_y
path_x[sweep]='85+60*sin(PI*t)'
path_y[sweep]='130'
path_x[push]='85'
path_y[push]='140-60*mod(t,1)'
path_x[wave]='85+30*sin(4*PI*t)'
path_y[wave]='120-10*abs(sin(4*PI*t))'

# make_clip OUT WORD COLOUR MOTION
make_clip() {
    local out="$1" word="$2" colour="$3" motion="$4"
    local text
    text="$(mktemp)"
    printf '%s' "$word" >"$text"
    mkdir -p "$(dirname "$out")"
    ffmpeg -hide_banner -loglevel error -nostdin -y \
        -f lavfi -i "color=c=$colour:s=240x240:r=12:d=2" \
        -f lavfi -i "color=c=black:s=70x90:r=12:d=2,format=rgba,geq=r=242:g=194:b=155:a='$hand'" \
        -filter_complex "[0][1]overlay=x='${path_x[$motion]}':y='${path_y[$motion]}':eval=frame,drawtext=fontfile=$font:textfile=$text:fontsize=36:fontcolor=white:borderw=2:bordercolor=black:x=(w-text_w)/2:y=44-text_h/2,format=yuv420p" \
        -c:v libx264 -preset veryslow -crf 32 -tune animation -threads 1 \
        -fflags +bitexact -flags:v +bitexact -map_metadata -1 -an "$out"
    rm -f "$text"
}

out="$root/assets/HowToPlay"
#          file                 word       colour     motion
make_clip "$out/Regular/0.mp4" "Aim"      "#3a7bd5"  sweep
make_clip "$out/Regular/1.mp4" "Match 3"  "#e0603a"  push
make_clip "$out/Regular/2.mp4" "Win!"     "#3aa55a"  wave
make_clip "$out/Signing/0.mp4" "Aim"      "#3a7bd5"  sweep
make_clip "$out/Signing/1.mp4" "Sign"     "#8a4fd0"  wave
make_clip "$out/Signing/2.mp4" "Shoot"    "#e0603a"  push
make_clip "$out/Signing/3.mp4" "Win!"     "#3aa55a"  wave

echo "how-to-play clips in ${out#"$root"/}: $(find "$out" -name '*.mp4' | wc -l) ($(du -sh "$out" | cut -f1))"
