#!/usr/bin/env bash
# Fails when an awaited expression makes a lambda. GCC 12 destroys such a temporary twice when the
# coroutine resumes, which releases what the lambda captured one time too many. Bind the lambda to a
# named local first and await with that.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard -- 'Source/*.h' 'Source/*.cpp' 'Tests/*.h' 'Tests/*.cpp' |
    xargs perl -0777 -ne '
        my $file = $ARGV;
        s{//[^\n]*}{}g;
        while (/\bco_(?:await|return\s+co_await)\b([^;]*);/g) {
            my ($expression, $at) = ($1, $-[0]);
            if ($expression =~ /\[[^\[\]]*\]\s*(?:\([^()]*\)\s*)?(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{/) {
                my $line = 1 + (substr($_, 0, $at) =~ tr/\n//);
                print "$file:$line: a lambda inside an awaited expression; bind it to a named local first\n";
                $found = 1;
            }
        }
        END { exit($found ? 1 : 0) }
    '
