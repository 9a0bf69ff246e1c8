#!/usr/bin/env bash
# Links and class kinds from a project file become compiling C++: `--generate`
# writes bases, members, includes and the kinds' forms, the compiler takes
# every header (twice, all together) and every source, and the generation
# window writes the same files byte for byte.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Kinds: class 0, abstract 1, interface 2, enumeration 3, struct 4. Links:
# generalization 1, realization 2, association 3, aggregation 4, composition 5,
# dependency 6.
PROJECT="$WORK/vehicles.qhv"
python3 "$E2E_DIR/qhv_write.py" "$PROJECT" <<'LINES'
class Class|Vehicle|100|100|-speed:int|+Vehicle()\n+{abstract} drive():void|1
class Class(1)|Car|100|400|#doors:int|+Car(int d) : doors(d) {}\n+drive():void override\n+self():auto&|0
class Class(2)|Wheel|500|400|size:int||4
class Class(3)|Driver|500|100||+name():int {query}|0
class Class(4)|Colour|900|100|Red\nGreen = 2\nBlue||3
class Class(5)|Drivable|900|400||steer(by:int):void|2
class Class(6)|Part|100|700|||0
link Class(1)|Class|RL|1
link Class(1)|Class(5)|RD|2
link Class(1)|Class(2)|RL|5|1|car|4|- wheels|rolls on
link Class(1)|Class(3)|RL|3|||0..1|+driver|
link Class(3)|Class(1)|LR|4|||*||
link Class(1)|Class(4)|DL|5|||||
link Class(3)|Class(4)|RD|6|||||
link Class(6)|Class(6)|RL|3|||0..1|parent|
link Class(1)|Class(6)|DL|5|||1..*||
link Class|Class(3)|RL|0|||*||
LINES

mkdir -p "$WORK/cli"
status=0
(cd "$WORK/cli" && env -u DISPLAY "$APP" --generate "$PROJECT" >"$WORK/cli.out" 2>"$WORK/cli.err") || status=$?
[ "$status" = 0 ] || fail "--generate exited with $status: $(cat "$WORK/cli.err")"
[ ! -s "$WORK/cli.err" ] || fail "--generate reported: $(cat "$WORK/cli.err")"
[ "$(ls "$WORK/cli/DataCa" | wc -l)" = 14 ] || fail "DataCa holds: $(ls "$WORK/cli/DataCa")"
CAR_H=$(tr -d '\r' <"$WORK/cli/DataCa/Car.h")
for line in '#include <vector>' '#include <array>' '#include "Vehicle.h"' '#include "Drivable.h"' \
    '#include "Wheel.h"' '#include "Colour.h"' '#include "Part.h"' 'class Driver;' \
    'class Car : public Vehicle, public Drivable' 'std::array<Wheel, 4> wheels;' 'Driver* driver;' \
    'Colour colour;' 'std::vector<Part> parts;'; do
    grep -qxF "$line" <<<"$CAR_H" || fail "Car.h has no line \"$line\": $CAR_H"
done
grep -qxF 'enum class Colour { Red, Green = 2, Blue };' <(tr -d '\r' <"$WORK/cli/DataCa/Colour.h") ||
    fail "Colour.h: $(cat "$WORK/cli/DataCa/Colour.h")"
grep -qxF 'virtual void steer(int by) = 0;' <(tr -d '\r' <"$WORK/cli/DataCa/Drivable.h") ||
    fail "Drivable.h: $(cat "$WORK/cli/DataCa/Drivable.h")"
grep -qxF 'std::vector<Car*> cars;' <(tr -d '\r' <"$WORK/cli/DataCa/Driver.h") ||
    fail "Driver.h: $(cat "$WORK/cli/DataCa/Driver.h")"
grep -qxF '#include "Colour.h"' <(tr -d '\r' <"$WORK/cli/DataCa/Driver.cpp") ||
    fail "Driver.cpp: $(cat "$WORK/cli/DataCa/Driver.cpp")"
grep -qxF 'Part* parent;' <(tr -d '\r' <"$WORK/cli/DataCa/Part.h") || fail "Part.h: $(cat "$WORK/cli/DataCa/Part.h")"
! grep -q Driver "$WORK/cli/DataCa/Vehicle.h" "$WORK/cli/DataCa/Vehicle.cpp" ||
    fail "the plain link from Vehicle to Driver generated code: $(cat "$WORK/cli/DataCa/Vehicle.h")"
pass "--generate turns the links and kinds of a project file into bases, members and includes"

: >"$WORK/cli/all.cpp"
for name in Vehicle Car Wheel Driver Colour Drivable Part; do
    printf '#include "%s.h"\n#include "%s.h"\n' "$name" "$name" >>"$WORK/cli/all.cpp"
done
(cd "$WORK/cli" && g++ -std=c++17 -Wall -Wextra -Werror=return-type -fsyntax-only -I DataCa all.cpp DataCa/*.cpp \
    >"$WORK/gcc.txt" 2>&1) || fail "the generated sources do not compile: $(head -30 "$WORK/gcc.txt")"
pass "every header, twice and all together, and every source compile"

mkdir -p "$WORK/gui"
APP_CWD="$WORK/gui" app_start_settled "$PROJECT"
wait_trace "UserName:Part"
move 60 62; settle; press; settle; release
wait_window '^Enter Name$' 30 >/dev/null || fail "the generation window did not open"
wait_trace "file13:" 30
diff -r "$WORK/cli/DataCa" "$WORK/gui/DataCa" >"$WORK/diff.txt" ||
    fail "the window's files differ from --generate's: $(head -20 "$WORK/diff.txt")"
pass "the generation window writes the same fourteen files, byte for byte"
