#!/bin/bash
# Times the add-on's whole process against `assimp export` of the same model file to binary PLY,
# binary STL, FBX, GLB and OBJ, and against assimp's own import of it (kubro-assimp-import, with the
# host's import steps). Every tool runs twice in each round: into a new file, then once more onto
# the file it has just written, as a user saves over the last export. The tools take turns in
# every round, so that the machine's load falls on all of them alike; each one's median wall times
# and peak resident memory are printed with the add-on's as a multiple of them.
#
#     bench/compare-peers.sh [--rounds N] [--tools LIST] [--keep] BUILD_FOLDER WORK_FOLDER [MODEL...]
#
# Without models it makes a grid and a soup of 1M triangles each (OBJ files) in WORK_FOLDER and
# takes the IFC house of assimp-testmodels. The add-on runs in kubro-host (`save-as`, with its
# preferences in WORK_FOLDER) when the build has it, else in kubro-export-bench, whose time then
# holds its raw write of the stream as well. `--tools` names the tools to run, comma-separated, of
# kubro, import, plyb, stlb, fbx, glb2 and obj (all by default; kubro always runs).
set -euo pipefail

rounds=5
keep=false
chosen=
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --tools) chosen=$2; shift 2 ;;
    --keep) keep=true; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[[ $# -ge 2 ]] || { sed -n '2,16p' "$0" >&2; exit 2; }
build=$1 work=$2
shift 2
mkdir -p "$work"

# A grid of quads, two triangles each, whose vertices the neighbouring triangles share.
make_grid() {
    awk -v side=708 'BEGIN {
        for (j = 0; j <= side; ++j) for (i = 0; i <= side; ++i) printf "v %d %d 0\n", i, j
        for (j = 0; j < side; ++j) for (i = 0; i < side; ++i) {
            a = j * (side + 1) + i + 1; b = a + 1; c = a + side + 1; d = c + 1
            printf "f %d %d %d\nf %d %d %d\n", a, b, d, a, d, c
        }
    }' >"$1"
}

# Triangles with vertices of their own.
make_soup() {
    awk -v count=1000000 'BEGIN {
        srand(15)
        for (t = 0; t < count; ++t) {
            x = int(rand() * 1000); y = int(rand() * 1000); z = int(rand() * 1000)
            printf "v %d %d %d\nv %d %d %d\nv %d %d %d\n", x, y, z, x + 1, y, z, x, y + 1, z
        }
        for (t = 0; t < count; ++t) printf "f %d %d %d\n", 3 * t + 1, 3 * t + 2, 3 * t + 3
    }' >"$1"
}

models=("$@")
if [[ ${#models[@]} -eq 0 ]]; then
    [[ -f $work/grid-1m.obj ]] || make_grid "$work/grid-1m.obj"
    [[ -f $work/soup-1m.obj ]] || make_soup "$work/soup-1m.obj"
    models=("$work/grid-1m.obj" "$work/soup-1m.obj" /usr/share/assimp/models/IFC/AC14-FZK-Haus.ifc)
fi

host=$(find "$build" -name kubro-host -type f -perm -u+x 2>/dev/null | head -n 1)
exporter=$build/bench/kubro-export-bench
importer=$build/bench/kubro-assimp-import

tools=(kubro import plyb stlb fbx glb2 obj)
[[ -x $importer ]] || tools=(kubro plyb stlb fbx glb2 obj)
if [[ -n $chosen ]]; then
    wanted=(kubro)
    for tool in "${tools[@]}"; do
        [[ $tool != kubro && ,$chosen, == *,$tool,* ]] && wanted+=("$tool")
    done
    tools=("${wanted[@]}")
fi
extension() { case $1 in kubro) echo kubro ;; plyb) echo ply ;; stlb) echo stl ;; glb2) echo glb ;; *) echo "$1" ;; esac; }

# The command line of one tool's run of a model into an output file, into the array `command`.
tool_command() { # tool model output
    case $1 in
    kubro)
        if [[ -n $host ]]; then
            command=("$host" --prefs "$work/preferences.json" --scene "$2" --accept save-as "$3")
        else
            command=("$exporter" --scene "$2" --output "$3" --repeat 1)
        fi
        ;;
    import) command=("$importer" "$2") ;;
    *) command=(assimp export "$2" "$3" "-f$1") ;;
    esac
}

# Runs a command under /usr/bin/time into `wall` (seconds) and `peak` (KiB); a failed run ends the
# script, as its figures would mean nothing.
timed() {
    local measured=$work/time.txt
    if ! /usr/bin/time -f "%e %M" -o "$measured" "$@" >/dev/null 2>"$work/errors.txt"; then
        echo "failed: $*" >&2
        cat "$measured" "$work/errors.txt" >&2
        exit 1
    fi
    read -r wall peak <"$measured"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
median_of() { tr ' ' '\n' <<<"$1" | grep . | median; }

echo "add-on run: ${host:-$exporter (with its raw write)}; $rounds rounds"
for model in "${models[@]}"; do
    declare -A fresh=() there=() memory=()
    for ((round = 1; round <= rounds; ++round)); do
        for tool in "${tools[@]}"; do
            output=$work/out.$(extension "$tool")
            rm -f "$output"
            tool_command "$tool" "$model" "$output"
            timed "${command[@]}"
            fresh[$tool]+="$wall "
            memory[$tool]+="$peak "
            # Once more onto what this run wrote; the import writes nothing, so its time stands for both.
            [[ $tool == import ]] || timed "${command[@]}"
            there[$tool]+="$wall "
        done
    done
    kubro_fresh=$(median_of "${fresh[kubro]}")
    kubro_there=$(median_of "${there[kubro]}")
    kubro_memory=$(median_of "${memory[kubro]}")
    echo
    echo "$(basename "$model")"
    printf '| %-14s | %9s | %12s | %12s | %12s | %9s | %12s |\n' tool "new file" "kubro / this" "file there" \
        "kubro / this" "peak MiB" "kubro / this"
    printf '|%s|%s|%s|%s|%s|%s|%s|\n' "----------------" "-----------" "--------------" "--------------" \
        "--------------" "-----------" "--------------"
    for tool in "${tools[@]}"; do
        case $tool in
        kubro) name=kubro ;;
        import) name="assimp import" ;;
        *) name="assimp -f$tool" ;;
        esac
        awk -v n="$name" -v f="$(median_of "${fresh[$tool]}")" -v t="$(median_of "${there[$tool]}")" \
            -v m="$(median_of "${memory[$tool]}")" -v kf="$kubro_fresh" -v kt="$kubro_there" -v km="$kubro_memory" \
            'BEGIN { printf "| %-14s | %9.2f | %12.2f | %12.2f | %12.2f | %9.0f | %12.2f |\n", n, f, kf / f, t, kt / t, m / 1024, km / m }'
    done
    unset fresh there memory
done
$keep || rm -f "$work"/out.* "$work/time.txt" "$work/errors.txt" "$work/preferences.json"
