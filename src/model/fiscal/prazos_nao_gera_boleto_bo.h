#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The payment terms for which billing generates no bank slips, as their
// dialog reads and writes them, on the caller's connection (not owned).
// Database errors reach the caller.
class TPrazosNaoGeraBoletoBO {
public:
    explicit TPrazosNaoGeraBoletoBO(TSQLConnection* Conexao);

    // Every payment term as code and description, in the server's order.
    QList<QPair<QString, QString>> Prazos();
    bool Marcado(const QString& CodPrazo);
    // Marks (true) or unmarks each term given, all of them in one
    // transaction (the caller's when one is open).
    void Grava(const QList<QPair<QString, bool>>& Marcas);

private:
    TSQLConnection* conexao_;
};
