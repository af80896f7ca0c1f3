#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The credit totals of a customer: generated ("C" rows) and used ("M").
struct TTotaisCredito {
    double Gerado = 0;
    double Aproveitado = 0;
    double Disponivel() const { return Gerado - Aproveitado; }
};

// The reads of the customer history's "Crédito" page (CREDITOS).
class TConsultasHistoricoCreditos {
public:
    explicit TConsultasHistoricoCreditos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The branches of FILIAIS: code and name, by code.
    QList<QPair<QString, QString>> Filiais();
    // The customer's totals of one branch; every branch for an empty one.
    TTotaisCredito Totais(const QString& CodCliente, const QString& Filial);
    // The grid, every branch: credits generated (value in VALORGERADO) and
    // their uses (value in VALORAPROVEITADO), rows of value 0 left out, by
    // date.
    static TCondicaoSQL ConsultaCreditos(const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};

// The item of the branch combo for "every branch".
QString TodasAsFiliais();
// The combo's item of a branch, and the branch of an item (its first two
// characters; empty for "Todas as filiais").
QString ItemFilialCredito(const QString& CodEmpresa, const QString& Nome);
QString FilialDoItemCredito(const QString& Item);
// An amount of the credit totals as the page shows it.
QString TextoValorCredito(double Valor);
