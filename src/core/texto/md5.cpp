/*
 * Digests texts, files, devices and memory blocks with MD5 and writes digests as hexadecimal text.
 * Texts are first encoded to Windows-1252, and a file is opened and handed to the device routine.
 * The list routine joins its lines into one text, digests it and formats the result, wrapping
 * failures in one message.
 */
#include "core/texto/md5.h"

#include "core/funcoes/excecao.h"
#include "platform/win1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

TMD5Digest MD5DeTexto(const QString& Texto)
{
    return QCryptographicHash::hash(plataforma::win1252::codificarComPerda(Texto),
                                    QCryptographicHash::Md5);
}

TMD5Digest MD5DeArquivo(const QString& NomeArquivo)
{
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                            .arg(NomeArquivo, arquivo.errorString()));
    return MD5DeStream(arquivo);
}

TMD5Digest MD5DeStream(QIODevice& Stream)
{
    // Taken before the rewind, so a caller halfway through the device can go on where it was.
    const qint64 posicao = Stream.pos();
    Stream.seek(0);
    QCryptographicHash hash(QCryptographicHash::Md5);
    char bloco[4096];
    for (;;) {
        const qint64 lidos = Stream.read(bloco, sizeof bloco);
        if (lidos <= 0)
            break;
        // Only the bytes just read count; the rest of the buffer may still hold the previous
        // block.
        hash.addData(QByteArrayView(bloco, lidos));
    }
    Stream.seek(posicao);
    return hash.result();
}

TMD5Digest MD5DeBuffer(const void* Buffer, qsizetype Tamanho)
{
    return QCryptographicHash::hash(
        QByteArrayView(static_cast<const char*>(Buffer), Tamanho), QCryptographicHash::Md5);
}

QString MD5ParaTexto(const TMD5Digest& Digest)
{
    return QString::fromLatin1(Digest.toHex()).toUpper();
}

void TManipulaMD5::PGeraMD5DaLista(const QStringList& Lista, QString& Resultado)
{
    try {
        QString texto;
        for (const QString& linha : Lista)
            texto += linha + QStringLiteral("\r\n");
        // Assigned only after success: when an exception leaves the method, Resultado keeps its
        // former value.
        Resultado = MD5ParaTexto(MD5DeTexto(texto));
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Erro ao gerar MD5.\r") + e.Message());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao gerar MD5.\r") + QString::fromLocal8Bit(e.what()));
    }
}
