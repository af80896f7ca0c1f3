/*
 * Derives a salted key from a password and packs it into one text, and checks a typed password
 * against such a text. The writer joins prefix, iteration count, salt and hash with "$"; the
 * reader splits them, derives again with the stored salt and count, and compares the two hashes
 * without stopping early. Since the count travels in the text, forms written with another count
 * stay checkable after the constant changes.
 */
#include "core/seguranca/hash_senha.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace senha {

namespace {

const QString kPrefixo = QStringLiteral("pbkdf2-sha256");
constexpr int kIteracoes = 100000;
constexpr int kTamanhoSal = 16;
constexpr int kTamanhoHash = 32;  // one block of SHA-256: no more is needed

// PBKDF2 (RFC 8018) with HMAC-SHA-256, for a key of one hash block.
QByteArray pbkdf2(const QByteArray& senha, const QByteArray& sal, int iteracoes)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, senha);
    hmac.addData(sal);
    // The block number 1 as four big-endian bytes. The length is given explicitly because the
    // literal starts with a NUL.
    hmac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = hmac.result();
    QByteArray resultado = u;
    // The first round ran above, so 100000 iterations mean 99999 turns here.
    for (int i = 1; i < iteracoes; ++i) {
        // Drops the message but keeps the key, so one object serves every round.
        hmac.reset();
        hmac.addData(u);
        u = hmac.result();
        for (int j = 0; j < u.size(); ++j)
            resultado[j] = static_cast<char>(resultado[j] ^ u[j]);
    }
    return resultado;
}

}  // namespace

bool iguaisTempoConstante(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char dif = 0;
    for (int i = 0; i < a.size(); ++i)
        dif |= static_cast<unsigned char>(a[i] ^ b[i]);
    return dif == 0;
}

QString gerarHashSenha(const QString& senha)
{
    QByteArray sal(kTamanhoSal, Qt::Uninitialized);
    // The range is counted in 32-bit words: 16 bytes are 4 words. A salt size that is not a
    // multiple of 4 would leave its last bytes unfilled.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()), kTamanhoSal / 4);
    const QByteArray hash = pbkdf2(senha.toUtf8(), sal, kIteracoes);
    return QStringLiteral("$%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(kIteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool conferirSenha(const QString& senha, const QString& hash)
{
    const QStringList partes = hash.split(QLatin1Char('$'));
    // The leading "$" makes the first piece empty, so a whole form splits into five: empty,
    // prefix, count, salt, hash. Base64 has no "$" to disturb the split.
    if (partes.size() != 5 || !partes[0].isEmpty() || partes[1] != kPrefixo)
        return false;
    bool ok = false;
    const int iteracoes = partes[2].toInt(&ok);
    // A bound on the count keeps a tampered row from stalling the login.
    if (!ok || iteracoes < 1 || iteracoes > 10000000)
        return false;
    const auto sal = QByteArray::fromBase64Encoding(partes[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto esperado = QByteArray::fromBase64Encoding(partes[4].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || !esperado || sal.decoded.isEmpty() || esperado.decoded.size() != kTamanhoHash)
        return false;
    return iguaisTempoConstante(pbkdf2(senha.toUtf8(), sal.decoded, iteracoes), esperado.decoded);
}

}  // namespace senha
