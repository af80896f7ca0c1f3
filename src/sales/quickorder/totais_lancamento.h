#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;

// What the day's totals listing ("Lista Totais do Lançamento") is asked
// for: the period ("dd/mm/yyyy"; empty: from 01/01/1950 to 31/12/2999),
// the seller and user filters, the numbering check and the billing-date
// basis.
struct TFiltrosTotaisLancamento {
    QString DataIni, DataFim, CodVendedor, Usuario;
    bool ChecaAusentes = false;
    bool FiltraDtFatur = false;
};

// The body of the day's totals listing as text lines (each piece at its
// column, as the text print engine places them): the counter orders
// closed in the period with their payment forms, the codes missing, not
// billed or out of order in the numbering, the totals, the summary lines,
// the freight and the totals per payment term. The page header (titles,
// column captions) is the printing's; ColunasCabecalho gives its caption
// line. Reads only.
class TListagemTotaisLancamento {
public:
    TListagemTotaisLancamento(TSQLConnection* Conexao, const QString& CodEmpresa);

    QStringList Gerar(const TFiltrosTotaisLancamento& Filtros);
    // The column captions, with the financing columns when PLANOSFINANC
    // has rows.
    QString ColunasCabecalho();

private:
    void checarNumeracao(double& Anterior, double Atual, const QString& CodEmpresa, bool FiltraUsuario,
                         QStringList& Saida);
    bool temFinanciamento();

    TSQLConnection* conexao_;
    QString filial_;
    TFiltrosTotaisLancamento filtros_;
};
