// The link cipher: what it encrypts comes back whole, a changed byte is
// caught, and nothing is done without a key.
#include "CSimpleCrypt.h"
#include "CommonTools.h"

#include <gtest/gtest.h>

namespace {

// One fixed key for every test here. Each test encrypts and decrypts with the same cipher object.
const quint64 kKey = 0x0c2ad4a4acb9f023ULL;

TEST(SimpleCrypt, RoundTripInEveryMode)
{
    // 300 repeated 'a's give the compression modes something to shrink, so the compressed path is
    // exercised as well as the plain one.
    const QByteArray plain = QByteArray("https://www.korvane.com/ostrel/guide/?lang=de&x=") + QByteArray(300, 'a');
    // All nine compression and protection pairs are tried. A fresh object for each pair keeps
    // lastError from one run out of the next.
    for (auto compression : {CSimpleCrypt::CompressionAuto, CSimpleCrypt::CompressionAlways,
                             CSimpleCrypt::CompressionNever}) {
        for (auto protection : {CSimpleCrypt::ProtectionNone, CSimpleCrypt::ProtectionChecksum,
                                CSimpleCrypt::ProtectionHash}) {
            CSimpleCrypt crypt(kKey);
            crypt.setCompressionMode(compression);
            crypt.setIntegrityProtectionMode(protection);
            const QByteArray cypher = crypt.encryptToByteArray(plain);
            ASSERT_GE(cypher.size(), 3);
            // Every cypher starts with version byte 3. A 2 in that place is refused further down
            // as an unknown version.
            EXPECT_EQ(cypher.at(0), 3) << "version byte";
            // The host name from the plaintext must not show up in the cypher.
            EXPECT_EQ(cypher.indexOf("korvane"), -1);
            EXPECT_EQ(crypt.decryptToByteArray(cypher), plain) << compression << " " << protection;
            EXPECT_EQ(crypt.lastError(), CSimpleCrypt::ErrorNoError);
        }
    }
    CSimpleCrypt crypt(kKey);
    // Umlauts, a percent sign and CJK characters check that the string overloads carry text beyond
    // ASCII intact.
    const QString text = QStringLiteral("Größe 100% \u4e2d\u6587");
    EXPECT_EQ(crypt.decryptToString(crypt.encryptToString(text)), text);
}

TEST(SimpleCrypt, ChangedCypherFailsItsIntegrityCheck)
{
    for (auto protection : {CSimpleCrypt::ProtectionChecksum, CSimpleCrypt::ProtectionHash}) {
        CSimpleCrypt crypt(kKey);
        crypt.setIntegrityProtectionMode(protection);
        QByteArray cypher = crypt.encryptToByteArray(QByteArray("support@korvane.com"));
        // Flipping one bit of the last byte must make checksum and hash protection reject the
        // cypher, so decryption returns empty and reports an integrity failure.
        cypher[cypher.size() - 1] = static_cast<char>(cypher.at(cypher.size() - 1) ^ 0x10);
        EXPECT_EQ(crypt.decryptToByteArray(cypher), QByteArray());
        EXPECT_EQ(crypt.lastError(), CSimpleCrypt::ErrorIntegrityFailed);
        // Version byte 3 plus a single byte is too short to decrypt, and that too is reported as
        // an integrity failure.
        EXPECT_EQ(crypt.decryptToByteArray(QByteArray("\x03\x02", 2)), QByteArray()) << "too short";
        EXPECT_EQ(crypt.lastError(), CSimpleCrypt::ErrorIntegrityFailed);
    }
    CSimpleCrypt crypt(kKey);
    // The leading 2 does not match version 3, so decryption stops with ErrorUnknownVersion.
    EXPECT_EQ(crypt.decryptToByteArray(QByteArray("\x02\x00xyz", 5)), QByteArray());
    EXPECT_EQ(crypt.lastError(), CSimpleCrypt::ErrorUnknownVersion);
}

TEST(SimpleCrypt, NoKeyNoCypher)
{
    // Without a key, encryption yields an empty array and ErrorNoKeySet until setKey is called.
    CSimpleCrypt crypt;
    EXPECT_FALSE(crypt.hasKey());
    EXPECT_EQ(crypt.encryptToByteArray(QByteArray("x")), QByteArray());
    EXPECT_EQ(crypt.lastError(), CSimpleCrypt::ErrorNoKeySet);
    crypt.setKey(kKey);
    EXPECT_TRUE(crypt.hasKey());
    EXPECT_FALSE(crypt.encryptToByteArray(QByteArray("x")).isEmpty());
}

TEST(SimpleCrypt, CommonToolsKeepsOneCipherFromTheStart)
{
    // The CommonTools singleton already holds the link cipher here. Calling InitCustomLinkCrypt
    // again must still leave a cipher whose key state matches the first one.
    CSimpleCrypt* first = CommonTools::GetCustomLinkCrypt();
    ASSERT_NE(first, nullptr) << "made while the program loads";
    EXPECT_EQ(CommonTools::GetInstence(), CommonTools::GetInstence());
    CommonTools::InitCustomLinkCrypt();
    EXPECT_NE(CommonTools::GetCustomLinkCrypt(), nullptr);
    EXPECT_EQ(first->hasKey(), CommonTools::GetCustomLinkCrypt()->hasKey());
}

}  // namespace
