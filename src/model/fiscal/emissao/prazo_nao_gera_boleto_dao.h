#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The payment terms for which billing generates no bank slips
// (PRAZONAOGERABOLETO, one row per term code), and the terms a user picks
// them from. No call starts or ends a transaction; failures reach the
// caller unchanged.
class TPrazoNaoGeraBoletoDao {
public:
    explicit TPrazoNaoGeraBoletoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every payment term (CONDPAG) as code and description, in the order
    // the server gives them.
    QList<QPair<QString, QString>> ListaPrazos();
    bool Existe(const QString& CodPrazo);
    // Marks the term; a term already marked is left as it is. True when a
    // row was written.
    bool Marca(const QString& CodPrazo);
    // Unmarks the term. True when a row was deleted.
    bool Desmarca(const QString& CodPrazo);

private:
    TCustomConnection* conexao_;
};
