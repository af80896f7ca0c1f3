#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// What the financing page of the closing reads that no DAO gives: the
// finance companies for its lookup and the two monthly rates of a plan. It
// writes nothing.
class TConsultasFinanciamentoPDVEnc {
public:
    explicit TConsultasFinanciamentoPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Every finance company (code, description), by description.
    QList<QPair<QString, QString>> Financeiras();

    // The store's rate (TAXAAM) and the rate the company charges
    // (TAXACOBRADA), both in percent a month.
    struct TTaxas {
        double TaxaAm = 0, TaxaCobrada = 0;
    };
    std::optional<TTaxas> Taxas(const QString& CodFinanceira, const QString& CodFormaPgto, int CodPlano);

private:
    TSQLConnection* conexao_;
};
