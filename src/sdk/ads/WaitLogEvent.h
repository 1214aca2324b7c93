#pragma once

#include "engine/core/Time.h"

namespace Tequora {

enum class RequestType { Inter, Reward, Banner };

/// Keeps a report from being sent again too soon. Its owner ticks it once a frame.
class WaitLogEvent {
public:
    explicit WaitLogEvent(RequestType type) : m_requestType(type) {}

    RequestType CurType() const { return m_requestType; }
    bool IsReadyLogEvent() const { return waitTime <= 0; }
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void RemoveTime() { waitTime = 0; }

    void Update() {
        if (waitTime > 0) waitTime -= engine::Time::Delta();
    }

private:
    static constexpr float DELAY_TIME = 5;

    float waitTime = 0;
    RequestType m_requestType;
};

}  // namespace Tequora
