#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo passes the release's validator with no error and no warning but one:
# AppStream 1.0 asks for a home page (url-homepage-missing), and the project has none to name.
#
# Usage: check_metainfo.sh METAINFO_FILE
set -euo pipefail

accepted=url-homepage-missing
status=0
report=$(appstreamcli validate --no-net --no-color "$1" 2>&1) || status=$?
echo "$report"
# Reports read "W: org.farstride.Farstride:12: tag-name detail"; errors and warnings count.
reported=$(awk '/^[EW]: / { print $3 }' <<<"$report")
refused=$(grep -vx "$accepted" <<<"$reported" || true)
if [ -n "$refused" ]; then
    echo "FAIL: the validator reports $(tr '\n' ' ' <<<"$refused")" >&2
    exit 1
fi
if ((status != 0)) && [ -z "$reported" ]; then
    echo "FAIL: the validator ended with status $status" >&2
    exit 1
fi
echo "valid; accepted: ${accepted} where the validator asks for it"
