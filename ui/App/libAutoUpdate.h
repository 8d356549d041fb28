#pragma once

#include <QObject>
#include <QString>

#include <platform/RootEnvironment.h>

class HttpGet;

// The update service's information types, indexed by the type number that
// callers pass and that replies carry.
inline constexpr const char* UPDATE_INFO_TYPES[] = {"ver", "info", "link", "exinfo", "plink"};
enum EUpdateInfoType : int {
    UPDATE_INFO_VER = 0,     // the latest version
    UPDATE_INFO_INFO = 1,    // the address of the update text
    UPDATE_INFO_LINK = 2,    // asked for by nothing
    UPDATE_INFO_EXINFO = 3,  // the address of an extended update text
    UPDATE_INFO_PLINK = 4,   // the download link
    UPDATE_INFO_TYPE_COUNT = 5,
    UPDATE_INFO_PLAIN_URL = 100,  // the reply to a plain address
    UPDATE_INFO_UNMATCHED = -1,   // a reply whose address names no type
};

// The product identifier passed as "pid" in every query.
inline constexpr const char* kUpdateProductId = "z124";
// Environment variable holding the service's address up to and including
// its path (default: the maker's site followed by "/verinfo/").
using platform::kEnvUpdateUrl;

// The client of the update-information service: builds the query for a
// product and an information type and turns each reply into signalGetInfo
// with the type it answers. An answer to a query is taken up to 4 KiB, the
// text at a plain address (the update text) up to 1 MiB; a longer one, or a
// transfer still running 15 s after it began, fails. Only HTTPS leaves the
// machine; on the machine itself only the service's own address is reached
// (BREVOX_UPDATE_URL on a loopback host, which may be plain HTTP), never
// another address an answer names. Interface thread only.
class libAutoUpdate : public QObject
{
    Q_OBJECT

public:
    explicit libAutoUpdate(QObject* parent = nullptr);

    // The service's address: BREVOX_UPDATE_URL when set (as root only an
    // address of this machine's loopback on a port root alone listens on or
    // may take), else the default.
    static QString ServiceAddress();
    // <service address>?pid=<productId>&type=<type text>; type 0 to 4.
    static QString QueryAddress(const QString& productId, int type);
    // The type a reply's address answers: the text after its first "type="
    // compared with the table; -1 when it names none.
    static int TypeOfAddress(const QString& url);
    // Whether the service's version reply names a newer version than this
    // program's: the reply, trimmed, must be a dotted number ("3.1.10") and
    // newer by CommonTools::CompareVersion. Anything else (an HTML page, an
    // empty text) is not.
    static bool IsNewerVersion(const QString& reply);
    // The same rule against another current version.
    static bool IsNewerVersion(const QString& reply, const QString& current);
    // The reply, trimmed, is a dotted number.
    static bool IsVersionText(const QString& reply);

    // The longest answer to a query, and the longest update text, in bytes.
    static constexpr qint64 kAnswerMaxBytes = 4 * 1024;
    static constexpr qint64 kTextMaxBytes = 1024 * 1024;

public slots:
    // Queries `type` (0 to 4; others are refused) for the product; 0 when
    // asked.
    virtual int getInfo(const QString& productId, const int& type);
    // Fetches a plain address; 0 when asked.
    virtual int getInfo(const QString& url);

signals:
    // A reply: its body and the type it answers, 100 for a plain address
    // (then -1 follows), -1 for an address that names no type.
    void signalGetInfo(int type, QString info);
    // A query that brought no reply (network or HTTP error, refused address,
    // time-out); type as in signalGetInfo, 100 for a plain address; error
    // and failure as HttpGet::signalGetFailed gives them.
    void signalGetInfoFailed(int type, QString error, int failure);

private slots:
    void slotGetInfo(QString url, QString body);
    void slotGetFailed(QString url, QString error, int failure);

private:
    HttpGet* m_pHttpGet;  // child
};
