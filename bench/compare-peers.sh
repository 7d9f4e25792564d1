#!/bin/bash
# Times the add-on's whole process against `assimp export` of the same model file to binary PLY,
# binary STL, FBX, GLB and OBJ, and against assimp's own import of it (kubro-assimp-import, with the
# host's import steps). The tools take turns in every round, so that the machine's load falls on all
# of them alike; each one's median wall time and peak resident memory are printed with the add-on's
# as a multiple of it.
#
#     bench/compare-peers.sh [--rounds N] [--keep] BUILD_FOLDER WORK_FOLDER [MODEL...]
#
# Without models it makes a grid and a soup of 1M triangles each (OBJ files) in WORK_FOLDER and
# takes the IFC house of assimp-testmodels. The add-on runs in kubro-host (`save-as`) when the build
# has it, else in kubro-export-bench, whose time then holds its raw write of the stream as well.
set -euo pipefail

rounds=5
keep=false
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --keep) keep=true; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[[ $# -ge 2 ]] || { sed -n '2,12p' "$0" >&2; exit 2; }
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
kubro_run() { # model output
    if [[ -n $host ]]; then
        "$host" --scene "$1" --accept save-as "$2"
    else
        "$exporter" --scene "$1" --output "$2" --repeat 1
    fi
}

tools=(kubro import plyb stlb fbx glb2 obj)
[[ -x $importer ]] || tools=(kubro plyb stlb fbx glb2 obj)
extension() { case $1 in kubro) echo kubro ;; plyb) echo ply ;; stlb) echo stl ;; glb2) echo glb ;; *) echo "$1" ;; esac; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "add-on run: ${host:-$exporter (with its raw write)}; $rounds rounds"
for model in "${models[@]}"; do
    declare -A seconds=() memory=()
    for ((round = 1; round <= rounds; ++round)); do
        for tool in "${tools[@]}"; do
            output=$work/out.$(extension "$tool")
            rm -f "$output"
            measured=$work/time.txt
            if [[ $tool == kubro ]]; then
                /usr/bin/time -f "%e %M" -o "$measured" bash -c "$(declare -f kubro_run); host='$host' exporter='$exporter' kubro_run '$model' '$output'" >/dev/null 2>&1
            elif [[ $tool == import ]]; then
                /usr/bin/time -f "%e %M" -o "$measured" "$importer" "$model" >/dev/null 2>&1
            else
                /usr/bin/time -f "%e %M" -o "$measured" assimp export "$model" "$output" "-f$tool" >/dev/null 2>&1
            fi
            read -r wall peak <"$measured"
            seconds[$tool]+="$wall "
            memory[$tool]+="$peak "
        done
    done
    kubro_seconds=$(tr ' ' '\n' <<<"${seconds[kubro]}" | grep . | median)
    kubro_memory=$(tr ' ' '\n' <<<"${memory[kubro]}" | grep . | median)
    echo
    echo "$(basename "$model")"
    printf '| %-14s | %9s | %12s | %9s | %12s |\n' tool seconds "kubro / this" "peak MiB" "kubro / this"
    printf '|%s|%s|%s|%s|%s|\n' "----------------" "-----------" "--------------" "-----------" "--------------"
    for tool in "${tools[@]}"; do
        s=$(tr ' ' '\n' <<<"${seconds[$tool]}" | grep . | median)
        m=$(tr ' ' '\n' <<<"${memory[$tool]}" | grep . | median)
        case $tool in
        kubro) name=kubro ;;
        import) name="assimp import" ;;
        *) name="assimp -f$tool" ;;
        esac
        awk -v n="$name" -v s="$s" -v m="$m" -v ks="$kubro_seconds" -v km="$kubro_memory" \
            'BEGIN { printf "| %-14s | %9.2f | %12.2f | %9.0f | %12.2f |\n", n, s, ks / s, m / 1024, km / m }'
    done
    unset seconds memory
done
$keep || rm -f "$work"/out.* "$work/time.txt"
