#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TCustomConnection;

// A goal of a seller's commission table with the goal's maximum value.
struct TComissaoDaMeta {
    int CodMeta = 0;
    double Comissao = 0;
    double ValorMax = 0;
};

// A commission table of a seller as the search lists it.
struct TTabelaComissaoMeta {
    int CodigoComissao = 0;
    QString CodVendedor;
    QDate DataValidade;
    int Padrao = 0;
};

// What the goals and the commission-per-goal registers read across their
// tables. Every value is bound.
class TConsultasMetas {
public:
    explicit TConsultasMetas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The goals of the seller's table joined with the goals, by goal code.
    QList<TComissaoDaMeta> ComissoesDaTabela(const QString& CodVendedor, int CodigoComissao);
    // The seller's tables by validity month (the default, without one, first).
    QList<TTabelaComissaoMeta> TabelasDoVendedor(const QString& CodVendedor);
    // Whether some seller's commission table gives a commission for the goal.
    bool MetaUsada(int CodMeta);

private:
    TCustomConnection* conexao_;
};
