#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A light byte cipher over the eight bytes of a 64-bit key, for texts that
// should not stand in plain sight (it is no protection against a determined
// reader). Encryption optionally compresses (zlib level 9), adds integrity
// protection (a CRC-16 checksum or an SHA-1 hash), puts one random byte in
// front, XORs every byte with a key byte and the previous cipher byte, and
// prefixes a version byte (3) and a flags byte. One object per thread.
class CSimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto, CompressionAlways, CompressionNever };
    enum IntegrityProtectionMode { ProtectionNone, ProtectionChecksum, ProtectionHash };
    enum Error { ErrorNoError, ErrorNoKeySet, ErrorUnknownVersion, ErrorIntegrityFailed };

    CSimpleCrypt();
    explicit CSimpleCrypt(quint64 key);

    void setKey(quint64 key);
    // False for the key 0, which means no key.
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    // Cipher bytes; an empty array (and lastError) without a key.
    QByteArray encryptToByteArray(const QString& plaintext);
    QByteArray encryptToByteArray(const QByteArray& plaintext);
    // The cipher bytes in base64.
    QString encryptToString(const QString& plaintext);
    QString encryptToString(const QByteArray& plaintext);
    // The plain bytes; empty, with lastError set, when the cipher text is of
    // another version, fails its integrity check or there is no key.
    QByteArray decryptToByteArray(const QString& cyphertext);
    QByteArray decryptToByteArray(const QByteArray& cypher);
    QString decryptToString(const QString& cyphertext);
    QString decryptToString(const QByteArray& cypher);

private:
    enum CryptoFlag { CryptoFlagNone = 0, CryptoFlagCompression = 0x01, CryptoFlagChecksum = 0x02, CryptoFlagHash = 0x04 };

    void splitKey();

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
