#include "backends/sim/SceneCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>

#include "UserFolders.h"
#include "platform/AtomicFile.h"

namespace zorizided {
namespace {

// Changed whenever what is stored changes meaning, so that nothing older is read back.
constexpr char kMagic[8] = {'H', 'V', 'C', 'S', 'I', 'M', '0', '1'};

struct Header {
    char magic[8];
    std::int32_t rows;
    std::int32_t cols;
    std::int32_t type;
    std::int32_t padding;  // keeps the samples that follow 8-byte aligned
};

Header HeaderOf(cv::Size size, int type) {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.rows = size.height;
    header.cols = size.width;
    header.type = type;
    return header;
}

std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::path(CacheFolder()) / "sim" / (name + ".mat");
}

MadeScene MakeScene(cv::Size size, bool colour, std::uint32_t seed) {
    MadeScene made;
    if (ReadCached(SceneName(size, colour, seed), size, CV_16UC1, made.scene.radiance)) {
        made.scene.meanRadiance = cv::mean(made.scene.radiance)[0];
    } else {
        made.scene = RenderScene(size.width, size.height, colour, seed);
        made.rendered = true;
    }
    return made;
}

// Cached matrices are mapped, not read: their pages come straight from the page cache, neither copied nor
// zeroed first, which is most of what a first frame would wait for. The files are only ever replaced
// whole (written beside and renamed), so a mapping never sees one change. The mapping goes with the
// matrix's last copy.
class MappedFileAllocator : public cv::MatAllocator {
public:
    cv::UMatData* allocate(int, const int*, int, void*, size_t*, cv::AccessFlag,
                           cv::UMatUsageFlags) const override {
        return nullptr;  // only ReadCached makes these matrices
    }
    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override { return false; }
    void deallocate(cv::UMatData* data) const override {
        ::munmap(data->origdata, data->size);
        delete data;
    }
};

// Never destroyed: a matrix released while the program ends still finds it.
const MappedFileAllocator& MappedFiles() {
    static const MappedFileAllocator* const allocator = new MappedFileAllocator;
    return *allocator;
}

using SceneKey = std::tuple<int, int, bool, std::uint32_t>;

// Scenes being prepared, until a camera takes them. Waited for when the program ends.
struct PreparedScenes {
    std::mutex lock;
    std::map<SceneKey, std::shared_future<MadeScene>> scenes;
};

// A loop body that does nothing, for starting OpenCV's parallel back end. Static, so that no worker still
// finishing its empty share reads memory the caller has since reused.
class NoWork : public cv::ParallelLoopBody {
public:
    void operator()(const cv::Range&) const override {}
};
const NoWork kNoWork;

PreparedScenes& Prepared() {
    // OpenCV makes statics of its own the first time a call needs them (the parallel loops' back end, blur
    // kernels). Making them here, before the scenes' own static, has them destroyed after it, so a scene
    // still being rendered when the program ends finishes on live ones: an empty parallel loop makes the
    // back end (small pictures never start one), two small scenes the rest of the rendering.
    static const bool renderingReady = [] {
        cv::parallel_for_(cv::Range(0, 64), kNoWork);
        RenderScene(64, 48, true, 1);
        RenderScene(64, 48, false, 1);
        return true;
    }();
    (void)renderingReady;
    static PreparedScenes prepared;
    return prepared;
}

}  // namespace

bool ReadCached(const std::string& name, cv::Size size, int type, cv::Mat& into) {
    const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const size_t length = sizeof(Header) + size_t(size.area()) * CV_ELEM_SIZE(type);
    struct stat info {};
    void* base = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && std::uint64_t(info.st_size) == length) {
        base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    }
    ::close(fd);
    if (base == MAP_FAILED) {
        return false;
    }
    const Header expected = HeaderOf(size, type);
    if (std::memcmp(base, &expected, sizeof expected) != 0) {
        ::munmap(base, length);
        return false;
    }
    cv::Mat mapped(size, type, static_cast<char*>(base) + sizeof(Header));
    auto* owner = new cv::UMatData(&MappedFiles());
    owner->data = owner->origdata = static_cast<uchar*>(base);
    owner->size = length;
    owner->refcount = 1;
    mapped.u = owner;
    into = mapped;
    return true;
}

std::future<void> StoreCached(const std::string& name, const cv::Mat& mat) {
    return std::async(std::launch::async, [path = PathOf(name), mat] {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        const Header header = HeaderOf(mat.size(), mat.type());
        const cv::Mat whole = mat.isContinuous() ? mat : mat.clone();
        platform::AtomicFile file;
        if (file.Open(path) && file.Write(&header, sizeof header) &&
            file.Write(whole.data, whole.total() * whole.elemSize())) {
            file.Commit();
        }
    });
}

std::string SceneName(cv::Size size, bool colour, std::uint32_t seed) {
    return std::string("scene-") + (colour ? "colour-" : "mono-") + std::to_string(size.width) + "x" +
           std::to_string(size.height) + "-" + std::to_string(seed);
}

void PrepareScene(cv::Size size, bool colour, std::uint32_t seed) {
    PreparedScenes& prepared = Prepared();
    const std::lock_guard guard(prepared.lock);
    const SceneKey key(size.width, size.height, colour, seed);
    if (!prepared.scenes.contains(key)) {
        prepared.scenes.emplace(key, std::async(std::launch::async, MakeScene, size, colour, seed).share());
    }
}

MadeScene TakeScene(cv::Size size, bool colour, std::uint32_t seed) {
    std::shared_future<MadeScene> pending;
    {
        PreparedScenes& prepared = Prepared();
        const std::lock_guard guard(prepared.lock);
        const auto found = prepared.scenes.find(SceneKey(size.width, size.height, colour, seed));
        if (found != prepared.scenes.end()) {
            pending = found->second;
            prepared.scenes.erase(found);
        }
    }
    return pending.valid() ? pending.get() : MakeScene(size, colour, seed);
}

}  // namespace zorizided
