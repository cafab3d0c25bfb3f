#!/usr/bin/env bash
# Fails when a layer of Source/ includes a layer that it does not stand on.
set -euo pipefail
cd "$(dirname "$0")/.."

# layer: the layers that it may include besides itself
declare -A allowed=(
    [Runtime]=""
    [Tools]="Runtime"
    [Models]="Runtime Tools"
    [Game]="Runtime Tools Models"
    [Messaging]="Runtime Tools Models Game"
    [Match]="Runtime Tools Models Game Messaging"
    [Engine]="Runtime"
    [Services]="Runtime Tools Models Game Messaging Match Engine"
    [UI]="Runtime Tools Models Game Messaging Match Services Engine"
    [Flow]="Runtime Tools Models Game Messaging Match Services UI Engine"
    [Solo]="Runtime Tools Models Game Messaging Match Services UI Flow Engine"
    [Developer]="Runtime Tools Models Game Messaging Match Services UI Flow Engine"
    [Scenes]="Runtime Tools Models Game Messaging Match Services UI Flow Solo Developer Engine"
    [App]="Runtime Tools Models Game Messaging Match Services UI Flow Solo Developer Scenes Engine"
    [Platform]="Runtime Engine"
    [Programs]="Runtime Tools Models Game Messaging Match Services UI Flow Solo Developer Scenes App Engine Platform"
)

status=0
while IFS= read -r file; do
    layer=${file#Source/}
    layer=${layer%%/*}
    if [ -z "${allowed[$layer]+set}" ]; then
        echo "$file: the folder $layer is not a known layer (add it to Scripts/CheckIncludes.sh)"
        status=1
        continue
    fi
    while IFS= read -r included; do
        [ "$included" = "$layer" ] && continue
        case " ${allowed[$layer]} " in
            *" $included "*) ;;
            *)
                if [ -n "${allowed[$included]+set}" ]; then
                    echo "$file: $layer must not include $included"
                    status=1
                fi
                ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z]*\)\/.*/\1/p' "$file")
done < <(git ls-files --cached --others --exclude-standard -- 'Source/*.h' 'Source/*.cpp')
exit $status
