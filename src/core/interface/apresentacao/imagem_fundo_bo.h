#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class TSQLConnection;

// The main window's background picture in IMAGEMFUNDO, kept per user (and
// per branch where the table has the column CODEMPRESA); the user "ALL"
// holds the picture of users who have none. Works on the caller's
// connection (not owned); database errors reach the caller as EMovanta.
class TImagemFundoBO {
public:
    explicit TImagemFundoBO(TSQLConnection* Conexao);

    // The bytes of the user's picture: the branch's, else any of the
    // user's, else the one of "ALL"; empty when there is none.
    QByteArray Imagem(const QString& Usuario, const QString& Filial);
    // Deletes the user's picture of the branch, else the user's first.
    void Apaga(const QString& Usuario, const QString& Filial);
    // Stores the picture's bytes for the user (and branch), replacing the
    // one there.
    void Grava(const QString& Usuario, const QString& Filial, const QByteArray& Imagem);

private:
    bool porFilial();
    // The picture of the user (and branch), or an invalid value when there
    // is no row.
    QVariant ler(const QString& Usuario, const QString* Filial);

    TSQLConnection* conexao_;
};
