// Debug output, assertion alerts and a simple text log file.
//
// A failed assertion never stops the program: it logs the text as an error,
// shows the alert and returns, and the caller goes on.
#pragma once

#include <pthread.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#define DbgPrintA(fmt, ...) ZxLib::DbgPrintAImp(fmt, ##__VA_ARGS__)
#define DbgAssertA(cond) ZxLib::DbgAssertImp(!!(cond), #cond, __FUNCTION__, __LINE__)
#define DbgAssertExA(cond, fmt, ...) \
  ZxLib::DbgAssertExImpA(!!(cond), #cond, __FUNCTION__, __LINE__, fmt, ##__VA_ARGS__)

namespace ZxLib {

// Formats the text and writes each of its non-blank lines to the engine's
// log at debug priority (700); nothing goes to the terminal. A null or empty
// format writes nothing.
void DbgPrintAImp(const char* format, ...) __attribute__((format(printf, 1, 2)));

// When `condition` is false, shows the assertion alert with an empty message.
void DbgAssertImp(bool condition, const char* expression, const char* function, int line);

// When `condition` is false, formats the message and shows the assertion
// alert with it.
void DbgAssertExImpA(bool condition, const char* expression, const char* function, int line, const char* format,
                     ...) __attribute__((format(printf, 5, 6)));

// Internal to the assertions: builds the alert text
// "Assert(<expr>);\n (in function <func>,at line <line>)\n is Debug?\n<message>\n"
// and shows it under the caption "AssertError!".
void DbgShowAssertDlg(const char* expression, const char* function, int line, const char* message);

// Logs the text as an error, then shows an alert whose header is the text and
// whose message line is the caption. The alert does not wait for the user.
// Always -1; the owner window and the style are not used.
int DbgMessageBoxA(void* owner, const char* text, const char* caption, unsigned style);

// Formats the text and shows it with DbgMessageBoxA under the caption "info";
// a null format shows nothing.
void DbgMsgBoxAImp(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes the text to standard output; the count printf returns (0 for null).
int DbgFinalPrintA(const char* text);

// A text log file whose writes are serialised by a mutex, so lines from
// different threads never interleave. Closed until Init succeeds.
class CDbgSimpleLog {
 public:
  CDbgSimpleLog();
  ~CDbgSimpleLog();
  CDbgSimpleLog(const CDbgSimpleLog&) = delete;
  CDbgSimpleLog& operator=(const CDbgSimpleLog&) = delete;

  // Normalises and stores the path, then opens the file for appending
  // ("ab") or creates/truncates it ("w"); a file already open is closed
  // first. Whether the file is open.
  bool Init(std::string path, bool append);

  // Formats the text and writes it (no newline added) while a file is open.
  void LogA(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Writes the text, prefixed with "[hh-mm-ss] " when the time is shown.
  void WriteText(const char* text);

  // Writes and flushes the bytes while a file is open; ignores null data and
  // lengths below 1.
  void Write(const void* data, int length);

  void Close();

  // Off by default.
  void SetShowTime(bool show) { m_bShowTime = show; }

 private:
  struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
  };

  void WriteFormatted(const char* format, va_list args);

  bool m_bShowTime;
  std::unique_ptr<FILE, FileCloser> m_pFile;  // guarded by m_lock
  std::string m_strFile;
  pthread_mutex_t m_lock;
};

}  // namespace ZxLib
