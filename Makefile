# A thin front to the CMake presets. Options for the game go in ARGS: make run ARGS=--fullscreen

PRESET ?= release
BUILD = build/$(PRESET)
SOURCES = find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0

.PHONY: run build test bench fuzz check format clean configure check-packages
.NOTPARALLEL:

run: configure
	cmake --build --preset $(PRESET) --target quarnel
	$(BUILD)/quarnel $(ARGS)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET) --parallel $$(nproc) --no-tests=error

bench: build
	$(BUILD)/quarnel-bench $(ARGS)
	$(BUILD)/quarnel-playtest bench

fuzz: check-packages
	tools/fuzz/run.sh $(ARGS)

check: check-packages build
	$(SOURCES) | xargs -0 clang-format-19 --dry-run --Werror
	tools/tidy.sh $(BUILD)
	$(BUILD)/quarnel --check-content

format: check-packages
	$(SOURCES) | xargs -0 clang-format-19 -i

clean:
	rm -rf build

configure:
	@tools/install-packages.sh tools/packages/game.txt
	cmake --preset $(PRESET) --log-level=WARNING

check-packages:
	@tools/install-packages.sh tools/packages/game.txt tools/packages/checks.txt
