# One-command set-up: installs the Debian packages the program needs, builds, and
# runs the program (make run) or every test (make test).

BUILD_DIR ?= build
DATA_DIR  ?= data
JOBS      ?= $(shell nproc)

PACKAGES := cmake g++ ninja-build pkg-config qt6-base-dev libxcb1-dev libgl-dev libqt6sql6-sqlite \
            qt6-charts-dev libqt6opengl6-dev libjpeg-dev libsqlite3-dev \
            fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk poppler-utils \
            xvfb x11-utils openbox xdotool qt6-translations-l10n

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test bench clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@[ -d $(DATA_DIR) ] || { mkdir -p $(DATA_DIR) && $(BUILD_DIR)/tools/dienvo-init $(DATA_DIR); }
	cd $(DATA_DIR) && $(CURDIR)/$(BUILD_DIR)/src/app/dienvo

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/dienvo-bench

clean:
	rm -rf $(BUILD_DIR)
