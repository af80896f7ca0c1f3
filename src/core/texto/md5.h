#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// MD5 digests (RFC 1321) that fingerprint product tables, orders, fiscal
// device registers and log lines. Texts are digested as their Windows-1252
// bytes, one byte per character, as the database stores them.

using TMD5Digest = QByteArray;  // 16 bytes

TMD5Digest MD5DeTexto(const QString& Texto);
// The file's bytes; raises Exception when the file cannot be opened for reading.
TMD5Digest MD5DeArquivo(const QString& NomeArquivo);
// The device's bytes from position 0; its position is put back afterwards.
TMD5Digest MD5DeStream(QIODevice& Stream);
TMD5Digest MD5DeBuffer(const void* Buffer, qsizetype Tamanho);
// 32 upper-case hexadecimal digits, two per byte in byte order.
QString MD5ParaTexto(const TMD5Digest& Digest);

class TManipulaMD5 {
public:
    TManipulaMD5() = delete;
    // The digest text of the list's lines, each ended by "\r\n". Failures
    // come as "Erro ao gerar MD5.\r" and the reason.
    static void PGeraMD5DaLista(const QStringList& Lista, QString& Resultado);
};
