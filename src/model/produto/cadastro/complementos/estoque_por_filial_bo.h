#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

// The stock limits of one branch as the product register's "per branch"
// dialog shows and edits them.
struct TLimitesEstoqueFilial {
    QString Filial;
    double EstMaximo = 0;
    double EstMinimo = 0;
    double DiasMaximo = 0;
    double DiasMinimo = 0;
    double Coeficiente = 0;  // safety coefficient, %
};

// The product's stock limits per branch (COMPPROD) without the dialog:
// read one row per branch, checked, and written on every grade of each
// branch, all of them together or not at all. Works on the caller's
// connection (not owned).
class TEstoquePorFilialBO {
public:
    explicit TEstoquePorFilialBO(TSQLConnection* Conexao);

    // One entry per branch where the product has rows, by branch code;
    // false when it has none.
    bool Limites(const QString& CodProd, QList<TLimitesEstoqueFilial>& Limites);
    // The first entry whose safety coefficient is not a percentage from 0
    // to 100; -1 when all are.
    static int CoeficienteInvalido(const QList<TLimitesEstoqueFilial>& Limites);
    // Writes each branch's limits on the product's rows of its stock grades
    // with, when the register keeps one, an audit trace per branch; one
    // transaction. Database errors reach the caller; nothing is kept then.
    void Grava(const QString& CodProd, const QList<TLimitesEstoqueFilial>& Limites);

private:
    TSQLConnection* conexao_;
};
