// One download of the file cache: the file at one local path fetched from one
// URL, with the windows to tell once it has arrived.
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"

class HttpClient;

class FileCacheJob {
public:
    enum State { kWaiting = 0, kDownloading = 1, kFailed = 2 };

    // A message to post once the file is there.
    struct Notification {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool operator==(const Notification&) const = default;
    };

    FileCacheJob(std::string url, std::string localPath) : m_url(std::move(url)), m_localPath(std::move(localPath)) {}

    const std::string& Url() const { return m_url; }
    const std::string& LocalPath() const { return m_localPath; }

    // Appends the notification unless an equal one is listed already.
    void AddNotification(const Notification& notification) {
        for (const Notification& listed : m_notifications)
            if (listed == notification) return;
        m_notifications.push_back(notification);
    }
    const std::vector<Notification>& Notifications() const { return m_notifications; }

    State state = kWaiting;
    int attempts = 0;
    // The client of the running download; only under the cache's lock.
    HttpClient* activeClient = nullptr;

private:
    std::string m_url;
    std::string m_localPath;
    std::vector<Notification> m_notifications;
};
