# A thin front for the CMake presets: release, and the developers' debug, sanitize, tsan and clang, which also fail on
# any compiler warning.
PRESET ?= release
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

.PHONY: run build test format check-format tidy sounds packages configure clean

run: configure
	cmake --build --preset release -j $(JOBS) --target rumbly
	build/bin/rumbly

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target rumbly playthrough clipview

test: configure
	@tools/install-packages tests/packages.txt
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	tools/clang/tidy

sounds:
	@tools/install-packages tools/sounds/packages.txt
	tools/sounds/render

packages:
	@tools/install-packages packages.txt
	@[ "$(PRESET)" != clang ] || tools/install-packages tools/clang/packages.txt

configure: packages
	@cmake --preset $(PRESET) --log-level=WARNING >/dev/null

clean:
	rm -rf build
