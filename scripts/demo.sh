#!/usr/bin/env bash
# The main job: load the module into the reference host, list its elements,
# run its start-up call, then take a newcomer's first look at the sample
# lobby (build/resources/lobby.xml) through the module's lobby elements,
# and the main window of the sample skin with the module's window handlers.
set -euo pipefail
BUILD=${1:-build}
HOST="$BUILD/bin/tetrad-host"
# The client's registry values (saved choices, marks) go to a scratch hive,
# not the user's own.
export TETRAD_REGISTRY
TETRAD_REGISTRY=$(mktemp -t tetrad-demo-registry.XXXXXX)
# The click statistics go to a loopback server of the demo's own (see below).
UPLOAD=$(mktemp -d -t tetrad-demo-upload.XXXXXX)
SERVER=""
cleanup() {
    if [ -n "$SERVER" ]; then kill "$SERVER" 2>/dev/null || true; wait "$SERVER" 2>/dev/null || true; fi
    rm -rf "$UPLOAD"
    rm -f "$TETRAD_REGISTRY" "$TETRAD_REGISTRY.lock"
}
trap cleanup EXIT

step() { printf '\n== %s\n$ %s\n' "$1" "${*:2}"; "${@:2}"; }

step "The module's elements, as the host enters them" "$HOST" elements
step "The module's start-up call" "$HOST" call ContainerAction Initialize
step "A call to an element no module offers (E_NOTIMPL)" "$HOST" call ContainerNowhere Anything

step "The room list as it opens: the last room on top, rooms to join (states 0 and 1) before the rest, higher entry-money limits first" \
    "$HOST" rooms
step "The same channel sorted by players, fuller rooms first" "$HOST" rooms --sort 6 --toggle 1
step "The beginners' channel sorted by title" "$HOST" rooms --channel 2 --sort 5 --toggle 0
step "The room information panel of the room last played in" "$HOST" room 107
step "A friend's profile card (fields open to friends are shown)" "$HOST" profile haneul
step "A stranger's profile card (the same fields stay closed)" "$HOST" profile minsu
step "The own game card (money, record, all-ins, best hands, play time)" "$HOST" game tetrad
step "A money text read back into its amount" "$HOST" money 1억5천만원

step "The host's main window, built from the sample skin" "$HOST" windows
step "The host tells the module to hide the chat panel, then shows the windows" \
    "$HOST" call ContainerGame_MsgShowChatWindow OnCommand --in '{"children":{"dwSize":{"value":0}}}' then windows
step "The skin turns three-dimensional: the module gives the help button its 3D picture" \
    "$HOST" call ContainerGame_MsgSkinChangeNtf OnCommand --in '{"children":{"dwSize":{"value":1}}}' then windows
step "A click on the chat panel's close button runs the command the skin binds to it" \
    "$HOST" send MainWindow.wndGameTalkView.btnClose 0x00F5 then windows   # 0x00F5: BM_CLICK

step "The module's masters channel alert: the host's UI system builds it on a new instance of the module's element, centred on the main window" \
    "$HOST" call ContainerMastersChannelAlert Create then windows
step "Esc closes the alert (a key press, posted through the message loop and seen by the alert's PreTranslateMessage)" \
    "$HOST" call ContainerMastersChannelAlert Create then post MastersChannelAlert.btnOk WM_KEYDOWN 27 then windows
step "A click on the alert's link: the module closes it, leaves the channel and the host moves the user to the masters channel" \
    "$HOST" call ContainerMastersChannelAlert Create \
    then send MastersChannelAlert.lnkMasters WM_LBUTTONDOWN 1 0x00050005 \
    then send MastersChannelAlert.lnkMasters WM_LBUTTONUP 0 0x00050005 \
    then windows then call ContainerNetworkInfo GetCHSInfo

step "The make-room dialog runs modally over the main window: the commands after the call run inside its loop; OK hands title, seats and options to the host and ends it, and the call that opened it answers 1 (IDOK)" \
    "$HOST" call ContainerXmlUISystem CreateWnd --in '{"children":{"name":{"value":"MakeRoom"}}}' \
    then windows \
    then send MakeRoom.btnOK 0x00F5 \
    then windows \
    then call ContainerNetworkInfo GetGLSInfo
step "Esc in the make-room dialog (posted through the message loop, as a key press is) cancels it: the call answers 2 (IDCANCEL)" \
    "$HOST" call ContainerXmlUISystem CreateWnd --in '{"children":{"name":{"value":"MakeRoom"}}}' \
    then post MakeRoom.cboUserCount WM_KEYDOWN 27 \
    then windows

# Click statistics: the sample skin posts them to the portal's page; here a
# copy of the resource set names a server on 127.0.0.1 that logs what it
# receives. The signed-in sample user is sampled, so SendStat uploads one
# form per channel with clicks and marks the user; the next SendStat finds
# the mark and sends nothing.
python3 "$(dirname "$0")/upload-server.py" "$UPLOAD/port" "$UPLOAD/requests" &
SERVER=$!
for _ in $(seq 100); do [ -s "$UPLOAD/port" ] && break; sleep 0.1; done
if [ ! -s "$UPLOAD/port" ]; then
    echo "demo: the loopback upload server did not start" >&2
    exit 1
fi
STAT_URL="http://127.0.0.1:$(cat "$UPLOAD/port")/veldt/ClickStat.aspx"
cp -r "$BUILD/resources" "$UPLOAD/resources"
"$BUILD/bin/xmlres" decrypt "$UPLOAD/resources/main.xml" "$UPLOAD/main.xml"
sed "s|\(<CONFIG name=\"CLICK_STAT_URL\" value=\"\)[^\"]*\"|\1$STAT_URL\"|" "$UPLOAD/main.xml" >"$UPLOAD/main.local.xml"
grep -qF "$STAT_URL" "$UPLOAD/main.local.xml" || { echo "demo: CLICK_STAT_URL not found in main.xml" >&2; exit 1; }
"$BUILD/bin/xmlres" encrypt "$UPLOAD/main.local.xml" "$UPLOAD/resources/main.xml"
: >"$UPLOAD/requests"
step "Clicks counted by the module's click statistics (make room once, sort by players twice), then the upload to $STAT_URL" \
    "$HOST" --resources "$UPLOAD/resources" call ContainerClickStat OnClickMakeRoom \
    then call ContainerClickStat OnClickSortUserCount then call ContainerClickStat OnClickSortUserCount \
    then call ContainerClickStat SendStat
printf '\nThe loopback server received (strinfo=server|user|membership|channel|level, then the counts of codes 1-80):\n'
cat "$UPLOAD/requests"
step "A later upload finds the user's mark in the registry and sends nothing" \
    "$HOST" --resources "$UPLOAD/resources" call ContainerClickStat OnClickMakeRoom then call ContainerClickStat SendStat
printf '\nRequests the loopback server received in all: %s\n' "$(grep -c '^POST ' "$UPLOAD/requests")"

# Pictures: the windows as a screen shows them, written as PNG files.
PICTURES="$BUILD/demo"
mkdir -p "$PICTURES"
step "A click on the watch button of the first row (the last room): the host's room list enters the room" \
    "$HOST" send MainWindow.lstRoom WM_LBUTTONDOWN 1 0x002801F0 then send MainWindow.lstRoom WM_LBUTTONUP 0 0x002801F0
step "The lobby: the room list filled from the module's rows (icons, titles, stakes, players, join and watch buttons) and the room panel of the selected room beside it" \
    "$HOST" render MainWindow --out "$PICTURES/main_window.png"
step "The players' column header sorts the list, fuller rooms first (the last room stays on top)" \
    "$HOST" send MainWindow.lstRoom WM_LBUTTONDOWN 1 0x000A018F then send MainWindow.lstRoom WM_LBUTTONUP 0 0x000A018F \
    then render MainWindow --out "$PICTURES/main_window_by_players.png"
step "The make-room dialog" \
    "$HOST" call ContainerXmlUISystem CreateWnd --in '{"children":{"name":{"value":"MakeRoom"}}}' \
    then render MakeRoom --out "$PICTURES/make_room.png"
step "The masters channel alert" \
    "$HOST" call ContainerMastersChannelAlert Create then render MastersChannelAlert --out "$PICTURES/masters_alert.png"
step "A friend's profile card" "$HOST" profile haneul then render ProfileCard --out "$PICTURES/profile_card.png"
step "The whole screen: the lobby with the alert over it" \
    "$HOST" call ContainerMastersChannelAlert Create then render --all --out "$PICTURES/screen.png"
printf '\nThe pictures are in %s:\n' "$PICTURES"
ls -1 "$PICTURES"/*.png
