/*
 * Encrypts and decrypts bytes under a 64-bit key. Encryption optionally compresses, puts a CRC-16
 * checksum or SHA-1 hash in front, adds one random byte, chains every byte through XOR with a key
 * byte and the previous cipher byte, then prefixes a version byte and a flags byte. Decryption
 * undoes these steps in reverse order: it checks the version, unchains, checks integrity, then
 * uncompresses. The string overloads go through UTF-8 and base64. Every call sets m_lastError for
 * lastError to report.
 */
#include "CSimpleCrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QRandomGenerator>

namespace {

constexpr char kVersion = 3;
constexpr int kHashLength = 20;  // SHA-1

}  // namespace

CSimpleCrypt::CSimpleCrypt()
    : CSimpleCrypt(0)
{
}

CSimpleCrypt::CSimpleCrypt(quint64 key)
    : m_key(key)
{
    splitKey();
}

void CSimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void CSimpleCrypt::splitKey()
{
    m_keyParts.clear();
    // Key 0 leaves the parts empty, so hasKey is false and both directions stop with
    // ErrorNoKeySet.
    if (m_key == 0) {
        return;
    }
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i) {
        // Least significant byte first: key 0x0102 gives parts 0x02, 0x01, then six zeros.
        m_keyParts[i] = static_cast<char>((m_key >> (8 * i)) & 0xff);
    }
}

QByteArray CSimpleCrypt::encryptToByteArray(const QString& plaintext)
{
    return encryptToByteArray(plaintext.toUtf8());
}

QByteArray CSimpleCrypt::encryptToByteArray(const QByteArray& plaintext)
{
    if (!hasKey()) {
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    QByteArray data = plaintext;
    int flags = CryptoFlagNone;
    if (m_compressionMode == CompressionAlways) {
        data = qCompress(data, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(data, 9);
        // Auto keeps the compressed form only when it is strictly shorter; qCompress adds a
        // four-byte length header, so short texts usually stay as they are.
        if (compressed.size() < data.size()) {
            data = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray protection;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        QDataStream stream(&protection, QIODevice::WriteOnly);
        // qChecksum yields a quint16, which QDataStream writes as two bytes; decryption reads
        // exactly those two back with left(2).
        stream << qChecksum(data.constData(), static_cast<uint>(data.size()));
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        protection = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    }

    const char random = static_cast<char>(QRandomGenerator::global()->generate() & 0xff);
    // Because of the chaining, the random first byte changes every later cipher byte, so equal
    // plaintexts encrypt differently.
    data = random + protection + data;

    // Each byte depends on its key byte and on the cipher byte before it.
    char last = 0;
    for (int pos = 0; pos < data.size(); ++pos) {
        data[pos] = static_cast<char>(data[pos] ^ m_keyParts.at(pos % 8) ^ last);
        last = data[pos];
    }

    QByteArray result;
    result.append(kVersion);
    result.append(static_cast<char>(flags));
    result.append(data);
    m_lastError = ErrorNoError;
    return result;
}

QString CSimpleCrypt::encryptToString(const QString& plaintext)
{
    return encryptToString(plaintext.toUtf8());
}

QString CSimpleCrypt::encryptToString(const QByteArray& plaintext)
{
    // Base64 output is pure ASCII, so Latin-1 holds it unchanged.
    return QString::fromLatin1(encryptToByteArray(plaintext).toBase64());
}

QByteArray CSimpleCrypt::decryptToByteArray(const QString& cyphertext)
{
    return decryptToByteArray(QByteArray::fromBase64(cyphertext.toLatin1()));
}

QByteArray CSimpleCrypt::decryptToByteArray(const QByteArray& cypher)
{
    if (!hasKey()) {
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    // Empty input is not an error; a single byte fails below as ErrorUnknownVersion.
    if (cypher.isEmpty()) {
        m_lastError = ErrorNoError;
        return QByteArray();
    }
    if (cypher.size() < 2 || cypher.at(0) != kVersion) {
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }
    const int flags = static_cast<unsigned char>(cypher.at(1));
    QByteArray data = cypher.mid(2);
    char last = 0;
    for (int pos = 0; pos < data.size(); ++pos) {
        // The original cipher byte is saved before overwriting, since the chain runs on cipher
        // bytes, not plain ones.
        const char current = data[pos];
        data[pos] = static_cast<char>(data[pos] ^ last ^ m_keyParts.at(pos % 8));
        last = current;
    }
    data = data.mid(1);  // the random byte

    if (flags & CryptoFlagChecksum) {
        if (data.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        quint16 stored = 0;
        QDataStream stream(data.left(2));
        stream >> stored;
        data = data.mid(2);
        if (stored != qChecksum(data.constData(), static_cast<uint>(data.size()))) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & CryptoFlagHash) {
        if (data.size() < kHashLength) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = data.left(kHashLength);
        data = data.mid(kHashLength);
        if (stored != QCryptographicHash::hash(data, QCryptographicHash::Sha1)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }
    // Uncompressing comes after the integrity check, because the checksum or hash was taken over
    // the compressed bytes.
    if (flags & CryptoFlagCompression) {
        data = qUncompress(data);
    }
    m_lastError = ErrorNoError;
    return data;
}

QString CSimpleCrypt::decryptToString(const QString& cyphertext)
{
    return QString::fromUtf8(decryptToByteArray(cyphertext));
}

QString CSimpleCrypt::decryptToString(const QByteArray& cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}
