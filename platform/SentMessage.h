// A message sent to a window of another thread: it waits in the owner's
// queue until the owner calls the window procedure, and carries the result
// back to the sender. Its completion state belongs to the sender's queue and
// is read and written only under that queue's lock (MessageQueue::Reply and
// MessageQueue::WaitForReply).
#pragma once

#include <memory>

#include "platform/WinUserTypes.h"

class MessageQueue;

class SentMessage {
public:
    SentMessage(const MSG& msg, std::shared_ptr<MessageQueue> replyTo) : m_msg(msg), m_replyTo(std::move(replyTo)) {}

    const MSG& Message() const { return m_msg; }
    const std::shared_ptr<MessageQueue>& ReplyQueue() const { return m_replyTo; }

private:
    friend class MessageQueue;

    MSG m_msg;
    std::shared_ptr<MessageQueue> m_replyTo;
    bool m_done = false;
    LRESULT m_result = 0;
};
