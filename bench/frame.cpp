// What frames cost with the software renderer while a person plays four-player hands against the local server.
// Times are this thread's processor time, so that other work on the machine disturbs them little. The longest frame
// is also shown by the wall clock, which sees this thread wait for another as well; the limits hold processor time.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/platform/Clock.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/Person.h"

namespace {

constexpr int kHands = 3;
constexpr size_t kSeats = 4;
constexpr double kMostOverhead = 1.3;
constexpr double kSlowFrameMs = 16.7;  ///< For the 99th percentile.
/// Two frames at 60 a second: a player sees the table stop.
constexpr double kLongestFrameMs = 33.3;
constexpr double kFrameSeconds = 1.0 / 60;
/// Less than a second, since the countdown's next digit may be a picture that has not been shown yet.
constexpr int kSteadyFrames = 30;

using SdlCall = std::function<int()>;
std::optional<std::vector<SdlCall>> recording;
int uploads = 0;

int record(SdlCall call) {
    if (recording) recording->push_back(call);
    return call();
}

/// Draws a texture again in the state that it has now.
int recordCopy(SDL_Texture* texture, auto copy) {
    if (!recording) return copy();
    SDL_Color tint;
    SDL_BlendMode blend;
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    SDL_GetTextureBlendMode(texture, &blend);
    return record([=] {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, blend);
        return copy();
    });
}

SDL_Renderer* sdlRenderer = nullptr;

}  // namespace

// The linker sends the engine's calls of these functions here (see CMakeLists.txt). Clearing and clipping are not
// recorded: they are the engine's overhead.
#define WRAP(Result, name, ...)              \
    extern "C" decltype(name) __real_##name; \
    extern "C" Result __wrap_##name(__VA_ARGS__)

WRAP(int, SDL_RenderCopy, SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* part, const SDL_Rect* place) {
    sdlRenderer = renderer;
    return recordCopy(texture,
                      [=, from = *part, to = *place] { return __real_SDL_RenderCopy(renderer, texture, &from, &to); });
}

WRAP(int, SDL_RenderCopyEx, SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* part, const SDL_Rect* place,
     double degrees, const SDL_Point*, SDL_RendererFlip flip) {
    return recordCopy(texture, [=, from = *part, to = *place] {
        return __real_SDL_RenderCopyEx(renderer, texture, &from, &to, degrees, nullptr, flip);
    });
}

WRAP(int, SDL_RenderFillRect, SDL_Renderer* renderer, const SDL_Rect* place) {
    SDL_Color color;
    SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
    return record([=, area = *place] {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        return __real_SDL_RenderFillRect(renderer, &area);
    });
}

WRAP(SDL_Texture*, SDL_CreateTextureFromSurface, SDL_Renderer* renderer, SDL_Surface* surface) {
    ++uploads;
    return __real_SDL_CreateTextureFromSurface(renderer, surface);
}

namespace {

double nowMs() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Real time, which goes on while this thread waits.
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double costMs(const std::function<void()>& work) {
    const double start = nowMs();
    work();
    return nowMs() - start;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(share * (values.size() - 1));
}

/// How often this thread has read from a file, by the kernel's count. Asking is itself a read.
long fileReads() {
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    for (long count; counters >> name >> count;) {
        if (name == "syscr:") return count;
    }
    throw std::runtime_error("this kernel does not count reads");
}

/// The table at rest, in the person's turn.
struct SteadyTable {
    size_t quads = 0;
    double frameMs = 0, bareMs = 0;
    long uploads = 0, reads = 0;
};

class FrameBench {
public:
    FrameBench() {
        LocalServerTest::pointGameAt(server_, java_);
        engine::audio::openDevice();  // Sounds are decoded on the engine's thread.
    }
    ~FrameBench() { engine::audio::closeDevice(); }

    bool play() {
        if (!person_.logIn() || !person_.createRoom()) return false;
        if (person_.room()->seats().size() != kSeats) {
            std::printf("the room has %zu seats, not %zu\n", person_.room()->seats().size(), kSeats);
            return false;
        }
        stage_.step(1);
        stage_.draw();
        // Everything between two frames counts, the person's and the server's thinking included.
        stage_.afterFrame = [this] {
            stage_.draw();
            frameMs_.push_back(nowMs() - frameStart_);
            wallFrameMs_.push_back(wallMs() - wallFrameStart_);
            startFrame();
        };
        startFrame();
        for (int hand = 0; hand < kHands; ++hand) {
            if (!person_.playHand([this] { measureTableAtRest(); })) return false;
            stage_.step(2);
        }
        return true;
    }

    bool report() const {
        const double overhead = busiest_.frameMs / busiest_.bareMs, slow = percentile(frameMs_, 0.99),
                     longest = percentile(frameMs_, 1);
        std::printf("busiest table, %zu quads: a frame %.2f ms, bare SDL %.2f ms, %.2f times (limit %.1f)\n",
                    busiest_.quads, busiest_.frameMs, busiest_.bareMs, overhead, kMostOverhead);
        std::printf("%d steady frames of it: %ld file reads, %ld uploads (limit 0)\n", kSteadyFrames, busiest_.reads,
                    busiest_.uploads);
        std::printf(
            "%zu frames of %d hands: median %.2f ms, 99th percentile %.2f ms (limit %.1f), longest %.2f ms (limit "
            "%.1f), longest by the wall clock %.2f ms\n",
            frameMs_.size(), kHands, percentile(frameMs_, 0.5), slow, kSlowFrameMs, longest, kLongestFrameMs,
            percentile(wallFrameMs_, 1));
        return overhead <= kMostOverhead && busiest_.reads == 0 && busiest_.uploads == 0 && slow <= kSlowFrameMs &&
               longest <= kLongestFrameMs;
    }

private:
    void wholeFrame() {
        engine::Director::instance().update(kFrameSeconds);
        stage_.draw();
    }

    /// Draws the scene and returns the SDL calls that did it.
    std::vector<SdlCall> recordQuads() {
        recording.emplace();
        stage_.draw();
        return *std::exchange(recording, std::nullopt);
    }

    void measureTableAtRest() {
        stage_.step(kSteadyFrames * kFrameSeconds);
        SteadyTable table{.quads = recordQuads().size()};
        if (table.quads > busiest_.quads) {
            const long before = fileReads(), readsOfAsking = fileReads() - before;
            table.uploads = -uploads;
            std::vector<double> frames, bare;
            for (int i = 0; i < kSteadyFrames; ++i) {
                frames.push_back(costMs([this] { wholeFrame(); }));
                const std::vector<SdlCall> quads = recordQuads();
                bare.push_back(costMs([&] {
                    for (const SdlCall& quad : quads) quad();
                    SDL_RenderPresent(sdlRenderer);
                }));
            }
            table.uploads += uploads;
            table.reads = fileReads() - before - 2 * readsOfAsking;
            table.frameMs = percentile(frames, 0.5);
            table.bareMs = percentile(bare, 0.5);
            busiest_ = table;
        }
        startFrame();
    }

    void startFrame() {
        frameStart_ = nowMs();
        wallFrameStart_ = wallMs();
    }

    Stage stage_;
    RecordingJava java_;
    InProcessServer server_{InProcessServer::pacedOptions()};
    Person person_{stage_, server_};
    std::vector<double> frameMs_, wallFrameMs_;
    double frameStart_ = 0, wallFrameStart_ = 0;
    SteadyTable busiest_;
};

}  // namespace

int main() {
    FrameBench bench;
    if (bench.play()) return bench.report() ? 0 : 1;
    std::puts("the hands could not be played");
    return 1;
}
