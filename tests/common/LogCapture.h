// Collects the engine's log lines (message and newline each, every priority
// down to debug) for the life of the object, through an appender of the
// log4cpp root category. The root owns the appender while it is attached.
// For one thread's test at a time: the root is process-wide.
#pragma once

#include <log4cpp/Category.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/PatternLayout.hh>

#include <sstream>
#include <string>

namespace testenv {

class LogCapture {
 public:
  LogCapture() {
    auto* appender = new log4cpp::OstreamAppender("test-log-capture", &m_stream);
    auto* layout = new log4cpp::PatternLayout();
    layout->setConversionPattern("%m%n");
    appender->setLayout(layout);
    m_appender = appender;
    log4cpp::Category& root = log4cpp::Category::getRoot();
    root.setPriority(700);
    root.addAppender(m_appender);
  }
  ~LogCapture() { log4cpp::Category::getRoot().removeAppender(m_appender); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string text() const { return m_stream.str(); }
  // How often needle occurs in the text so far.
  int count(const std::string& needle) const {
    const std::string all = text();
    int n = 0;
    for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
    return n;
  }

 private:
  std::ostringstream m_stream;
  log4cpp::Appender* m_appender;
};

}  // namespace testenv
