#!/usr/bin/env bash
# Plays three journeys on the real program, headless, with the analytics address set to a small server on
# 127.0.0.1, and pauses the app at the end of each: the tutorial's first steps from an empty data folder, the main
# road and a chest, then an outfit completed and put on. The records of all three reach the server in the release
# table, and leave the buffer; neither the address, nor the write key, nor the buffer's phrase is ever logged.
set -euo pipefail
program=$1
main_road=$2
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

cat >"$work/server.py" <<'PY'
import http.server, json, sys
received, port_file = sys.argv[1], sys.argv[2]
class Collect(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with open(received, "a") as out:
            out.write(json.dumps({"path": self.path, "key": self.headers.get("X-Write-Key"),
                                  "body": json.loads(body)}) + "\n")
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Collect)
with open(port_file, "w") as out:
    out.write(str(server.server_address[1]))
server.timeout = 0.2
for _ in range(600):  # two minutes at most
    server.handle_request()
PY
python3 "$work/server.py" "$work/received" "$work/port" &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "the test server did not start"; exit 1; }

# A first start: Tiko greets the child, who chooses her friend and finds the floor.
cat >"$work/tutorial.play" <<'PLAY'
fixture permission_granted
wait-for "SplashWindow (Trelvix.WindowManager.WindowIDAsset)/Play"
tap Play
wait-for Dialogue/Bubble/Text
wait 3
tap Dialogue/Bubble
wait-gone Dialogue/Bubble/Text
wait 0.6
tap Confirm
wait-for "TrackingWindow (Trelvix.WindowManager.WindowIDAsset)/Hint"
key turn-down 0.4
wait-for "MenuWindow (Trelvix.WindowManager.WindowIDAsset)/Globe" 20
wait-for Dialogue/Bubble/Text
PLAY

# The road, then a chest of the board.
{
  cat "$main_road"
  cat <<'PLAY'

wait-for "HotspotPopupWindow (Trelvix.WindowManager.WindowIDAsset)/Frame/MoreInfo" 10
wait 0.5
back
wait-gone "HotspotPopupWindow (Trelvix.WindowManager.WindowIDAsset)/Frame/MoreInfo"
wait-gone "NextCareerWindow (Trelvix.WindowManager.WindowIDAsset)/Frame/Track" 6
wait 0.5
walk-to SavannaBoard/Chests/ChestBirdBook 0.35
key down 0.6
look-at SavannaBoard/Chests/ChestBirdBook
tap SavannaBoard/Chests/ChestBirdBook
wait-for "ItemUnlockedWindow (Trelvix.WindowManager.WindowIDAsset)/Frame" 5
PLAY
} >"$work/road.play"
# Three finds complete an outfit, which the dress-up then puts on.
cp "$(dirname "$main_road")/dress_up.play" "$work/dressing.play"
# The journeys' fixtures come with them.
cp -r "$(dirname "$main_road")/fixtures" "$work/"

journey() {
  printf '\nwait 3\npause\nwait 1\nresume\n' >>"$work/$1.play"
  mkdir -p "$work/$1" "$work/shots"
  NELVA_ANALYTICS_URL="http://127.0.0.1:$(cat "$work/port")" NELVA_ANALYTICS_WRITE_KEY="0000/test" \
    NELVA_SCREENSHOT_DIR="$work/shots" "$program" --headless --script "$work/$1.play" --data-dir "$work/$1" \
    2>"$work/$1.log" || {
    cat "$work/$1.log"
    echo "the journey $1 failed"
    exit 1
  }
  # With no phrase set, the buffer's is generated and kept in the data folder.
  [ -s "$work/$1/analytics/phrase" ] || { echo "the journey $1 kept no phrase for its buffer"; exit 1; }
  for setting in "127.0.0.1" "0000/test" "$(cat "$work/$1/analytics/phrase")"; do
    if grep -qF -- "$setting" "$work/$1.log"; then
      echo "the journey $1 logged an analytics setting: $setting"
      exit 1
    fi
  done
}
journey tutorial
journey road
journey dressing

python3 - "$work/received" <<'PY'
import json, sys
requests = [json.loads(line) for line in open(sys.argv[1])]
paths = {r["path"] for r in requests}
assert paths == {"/nelva_travel/all_events_live"}, paths
assert all(r["key"] == "0000/test" for r in requests)
records = [record for r in requests for record in r["body"]["records"]]
kinds = {record["event_name"] for record in records}
for kind in ["session_start", "navigation", "onboarding_step", "content_unlock", "objective_completed", "dress_up_updated",
             "picture_taken"]:
    assert kind in kinds, (kind, kinds)
states = [r.get("location_to") for r in records if r["event_name"] == "navigation"]
assert "Menu" in states and "Board" in states and "ItemUnlockedWindow" in states, states
lion = [r for r in records if r["event_name"] == "content_unlock"]
assert lion and lion[0]["content_id"] == "lion" and lion[0]["destination_name"] == "Savanna", lion
book = [r for r in records if r["event_name"] == "objective_completed"]
objectives = {(r["objective_type"], r["content_id"]) for r in book}
assert objectives == {("Item", "item_bird_book"), ("Outfit", "career_explorer")}, book
dressed = [(r["old_outfit"], r["new_outfit"]) for r in records if r["event_name"] == "dress_up_updated"]
assert ("career_startup_nelva", "career_explorer_nelva") in dressed, dressed
steps = {(r.get("onboarding_category"), r["step_id"], r["step_name"]) for r in records
         if r["event_name"] == "onboarding_step"}
for step in [("TutorialDressing", 100, "Choice"), ("TutorialDressing", 1, "CharacterChoice"),
             ("TutorialJourney", 200, "Floor"), ("TutorialJourney", 2, "FloorFound")]:
    assert step in steps, (step, steps)
print(len(records), "records:", ", ".join(sorted(kinds)))
PY
# Only the session's end, recorded as the program quit, waits for the next run.
[ "$(wc -l <"$work/road/analytics/buffer")" -eq 1 ] || { echo "accepted records are still buffered"; exit 1; }
echo "ok"
