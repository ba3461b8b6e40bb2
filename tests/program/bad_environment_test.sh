#!/usr/bin/env bash
# The real program on a machine that lets it down: a data folder it cannot write, no sound card, the game's font
# missing, a picture of the content missing and a content file damaged. Each time a first start is played through
# the camera question (so the game plays on), and the trouble is told once, in one clear line.
# The script is run with --language en, so that the damaged file is the one the game reads.
#   bad_environment_test.sh PROGRAM CONTENT_FOLDER
set -euo pipefail
program=$(realpath "$1")
content=$(realpath "$2")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

# The script: shows the camera question, answers it, and draws what follows.
play() {
  local script=$work/play.play
  {
    [ -n "$allowed" ] && echo "allow-error \"$allowed\""
    cat <<'EOF'
wait-for "PermissionWindow (Trelvix.WindowManager.WindowIDAsset)/Frame/Ok"
wait 0.5
screenshot permission.png
tap "PermissionWindow (Trelvix.WindowManager.WindowIDAsset)/Frame/Ok"
wait-for SystemDialog/Panel/Allow
answer-dialog allow
wait 1
screenshot allowed.png
EOF
  } >"$script"
  chmod 644 "$script"
  "$@" "$program" --headless --script "$script" --data-dir "$data" --content "$game_content" --language en 2>"$work/$name.log" || {
    grep -v '^ALSA' "$work/$name.log"
    echo "$name: the game did not play on"
    exit 1
  }
}

# Exactly one line of the log holds `message`.
told_once() {
  local count
  count=$(grep -cF -- "$1" "$work/$name.log" || true)
  [ "$count" -eq 1 ] || {
    grep -v '^ALSA' "$work/$name.log"
    echo "$name: '$1' was told $count times, not once"
    exit 1
  }
}

fresh() {
  name=$1
  data=$work/$name-data
  mkdir -p "$data"
  chmod 777 "$data"
  game_content=$content
  allowed=
}

# A data folder that cannot be written: owned by another user, or, for root, who may write anywhere, run as nobody.
fresh read_only
chmod 555 "$data"
allowed="could not save"
export NELVA_SCREENSHOT_DIR=$work/shots
mkdir -m 777 "$NELVA_SCREENSHOT_DIR"
if [ "$(id -u)" -eq 0 ]; then
  mkdir -m 777 "$work/home"
  HOME=$work/home XDG_CACHE_HOME=$work/home play setpriv --reuid=65534 --regid=65534 --clear-groups env
else
  play env
fi
told_once "error: could not save"
! grep -q 'error: ' <(grep -v -e 'error: could not save' -e '^ALSA' "$work/read_only.log") || {
  grep 'error: ' "$work/read_only.log"
  echo "read_only: more errors than the one about saving"
  exit 1
}

# No sound card: OpenAL offers no device at all.
fresh no_sound
ALSOFT_DRIVERS=none play env
told_once "no sound card"

# The game's font is not installed: fontconfig is told to reject it.
fresh no_font
cat >"$work/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="family"><string>Comfortaa</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
EOF
FONTCONFIG_FILE=$work/fonts.conf play env
told_once "the font Comfortaa is not installed"

# A picture of the content is missing: it is drawn as a plain placeholder.
fresh missing_picture
game_content=$work/missing-content
cp -r "$content" "$game_content"
rm "$game_content/art/ui/icons/camera.svg"
allowed="cannot be decoded"
play env
told_once "camera.svg cannot be decoded"

# A content file is damaged: the texts of the language are, and the game plays on without them.
fresh damaged_file
game_content=$work/damaged-content
cp -r "$content" "$game_content"
printf '{"menu.play": ' >"$game_content/strings/en.json"
allowed="en.json"
play env
told_once "en.json is not valid JSON"
echo "ok: a read-only data folder, no sound card, a missing font, a missing picture and a damaged file each told once"
