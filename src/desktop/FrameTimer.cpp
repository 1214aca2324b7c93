/*
 * Keeps a ring of queries, where mAsked and mAnswered count up and their difference is the number
 * still awaited; a frame that finds no free slot goes untimed.
 */
#include "desktop/FrameTimer.h"

#include <GLES2/gl2ext.h>

namespace desktop {

FrameTimer::FrameTimer() : mSupported(gl::HasExtension("GL_EXT_disjoint_timer_query")) {}

void FrameTimer::Begin() {
    Collect();
    mRunning = mSupported && mAsked - mAnswered < mSlots.size();
    if (mRunning) glBeginQuery(GL_TIME_ELAPSED_EXT, mSlots[mAsked % mSlots.size()].query);
}

void FrameTimer::End(std::chrono::duration<double, std::milli> cpu) {
    if (!mRunning) return;
    glEndQuery(GL_TIME_ELAPSED_EXT);
    mSlots[mAsked++ % mSlots.size()].cpu = cpu.count();
}

void FrameTimer::Collect() {
    for (; mAnswered < mAsked; ++mAnswered) {
        const Slot& slot = mSlots[mAnswered % mSlots.size()];
        GLuint ready = GL_FALSE, nanoseconds = 0;
        glGetQueryObjectuiv(slot.query, GL_QUERY_RESULT_AVAILABLE, &ready);
        // Answers are taken oldest first, so the rest can wait for a later Begin.
        if (!ready) return;
        glGetQueryObjectuiv(slot.query, GL_QUERY_RESULT, &nanoseconds);
        // A disjoint event makes the measured time meaningless, so that answer is dropped.
        if (!gl::Integer(GL_GPU_DISJOINT_EXT)) mLatest = {nanoseconds / 1e6, slot.cpu};
    }
}

}  // namespace desktop
