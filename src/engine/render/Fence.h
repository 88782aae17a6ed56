#pragma once

namespace hexfief {

/// A mark after the drawing commands sent so far, which the graphics side passes once it has done all of them.
class Fence {
public:
    Fence() = default;
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;
    ~Fence();

    /// Marks what has been sent until now, in place of the mark before.
    void Set();
    bool IsSet() const { return sync != nullptr; }
    /// Whether all before the mark is done, after waiting for it if `wait`. False when there is no mark.
    bool IsPassed(bool wait = false) const;
    void Clear();

private:
    /// A GLsync: no header but Gpu.h includes OpenGL.
    void* sync = nullptr;
};

}  // namespace hexfief
