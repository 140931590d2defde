# One-command set-up: installs the Debian packages the program needs, builds, and
# runs the program (make run) or every test (make test); make sanitize builds
# and runs every test with AddressSanitizer and UndefinedBehaviorSanitizer.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
DATA_DIR  ?= data
JOBS      ?= $(shell nproc)

PACKAGES := cmake g++ ninja-build pkg-config qt6-base-dev libxcb1-dev libgl-dev libqt6sql6-sqlite \
            qt6-charts-dev libqt6opengl6-dev libjpeg-dev libsqlite3-dev \
            fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk poppler-utils \
            xvfb x11-utils openbox xdotool qt6-translations-l10n

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test sanitize bench clean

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

# Every report of either sanitizer (leaks at the end of a process included,
# but for those of system libraries in tests/lsan-suppressions.txt) ends its
# process with status 23, which none of the program's own ends uses, and so
# fails its test. The tests run several times slower there: their time
# limits, ctest's and Qt's for one test function, are four times the usual.
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:exitcode=23:strict_init_order=1:check_initialization_order=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt:print_suppressions=0 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=23 \
                QTEST_FUNCTION_TIMEOUT=1200000

$(SANITIZE_DIR)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DTEST_TIME_FACTOR=4

sanitize: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/dienvo-bench

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
