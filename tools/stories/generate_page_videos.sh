#!/usr/bin/env bash
# Writes the placeholder art of the packaged books (run generate_books.py for the book assets):
#   assets/Stories/<title>/<page>.mp4   the page's clip: its phrase over the book's colour with a
#                                       hand that waves across, 240 x 240, 12 fps, 2 s, H.264
#   assets/BookObjects/Art/<book>/cover.png    the cover: the title on the book's colour
#   assets/BookObjects/Art/<book>/page_<i>.png the illustration: the page number on a lighter tint
# Pages are numbered from 0, as the reader looks them up. The encoder runs single-threaded with
# bit-exact flags so that the same inputs give the same files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed" >&2; exit 1; }
[[ -f "$font" ]] || { echo "missing font $font" >&2; exit 1; }

hand="255*gt(between(X,5,64)*between(Y,40,89)+between(X,5,15)*between(Y,10,45)"
hand+="+between(X,19,29)*between(Y,0,45)+between(X,33,43)*between(Y,2,45)"
hand+="+between(X,47,57)*between(Y,8,45)+between(X,60,69)*between(Y,50,68),0)"

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

# still OUT SIZE COLOUR TEXTFILE FONTSIZE
still() {
    ff -f lavfi -i "color=c=$3:s=$2:d=1" -frames:v 1 \
        -vf "drawtext=fontfile=$font:textfile=$4:fontsize=$5:fontcolor=white:borderw=2:bordercolor=black:x=(w-text_w)/2:y=(h-text_h)/2" \
        -fflags +bitexact -flags:v +bitexact "$1"
}

clips=0
while IFS=$'\t' read -r title book index phrase colour; do
    videos="$root/assets/Stories/$title"
    art="$root/assets/BookObjects/Art/$book"
    mkdir -p "$videos" "$art"
    text="$(mktemp)"
    # Two lines of at most about 14 characters keep the phrase inside the frame.
    printf '%s' "$phrase" | fold -s -w 14 >"$text"
    ff -f lavfi -i "color=c=$colour:s=240x240:r=12:d=2" \
        -f lavfi -i "color=c=black:s=70x90:r=12:d=2,format=rgba,geq=r=242:g=194:b=155:a='$hand'" \
        -filter_complex "[0][1]overlay=x='85+55*sin(PI*t)':y='140-20*abs(sin(PI*t))':eval=frame,drawtext=fontfile=$font:textfile=$text:fontsize=24:line_spacing=4:fontcolor=white:borderw=2:bordercolor=black:x=(w-text_w)/2:y=16,format=yuv420p" \
        -c:v libx264 -preset veryslow -crf 32 -tune animation -threads 1 \
        -fflags +bitexact -flags:v +bitexact -map_metadata -1 -an "$videos/$index.mp4"
    printf 'Page %d' "$((index + 1))" >"$text"
    still "$art/page_$index.png" 240x160 "${colour}@0.6" "$text" 30
    if [[ "$index" == 0 ]]; then
        printf '%s' "$title" | fold -s -w 10 >"$text"
        still "$art/cover.png" 200x260 "$colour" "$text" 30
    fi
    rm -f "$text"
    clips=$((clips + 1))
done < <(python3 "$here/generate_books.py" --pages)

echo "page clips in assets/Stories: $clips ($(du -sh "$root/assets/Stories" | cut -f1))"
