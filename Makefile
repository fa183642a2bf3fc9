# Set-up, build, run and test in one go on a fresh Debian machine.
#   make run    installs what is missing, builds, and starts the program on the sample catalogue
#   make test   installs what is missing, builds, and runs every test through ctest
#   make test-sanitize   the same in build-asan, with AddressSanitizer and UndefinedBehaviorSanitizer

BUILD ?= build
JOBS  ?= $(shell nproc)
PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libsqlite3-dev sqlite3 libzip-dev \
            zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev ccache xvfb xauth fonts-liberation \
            fonts-dejavu-core poppler-utils zip qt6-translations-l10n libqt6opengl6-dev adwaita-icon-theme

# ccache keys on paths relative to the source root, so a fresh clone elsewhere hits the same cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR := 1

.PHONY: all deps configure build run test test-sanitize clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    sudo_=""; [ "$$(id -u)" = 0 ] || sudo_=sudo; \
	    $$sudo_ apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $$sudo_ apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./stofwijzer

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-asan -G Ninja -DVD_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
