#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QStringList>

class TSQLConnection;
class TConsultasTotaisLancamento;
struct TCondicaoSQL;

// What the day's totals listing ("Lista Totais do Lançamento") is asked
// for: the period ("dd/mm/yyyy"; empty: from 01/01/1950 to 31/12/2999),
// the seller and user filters, the numbering check and the billing-date
// basis.
struct TFiltrosTotaisLancamento {
    QString DataIni, DataFim, CodVendedor, Usuario;
    bool ChecaAusentes = false;
    bool FiltraDtFatur = false;
    // The optional parts: the sale returns, the liquidations of receivables,
    // the cheques received, the cash closing and the orders with authorised
    // discounts.
    bool ImpDevVenda = false;
    bool Liquidados = false;
    bool Cheques = false;
    bool CaixaDia = false;
    bool AutorizaDesc = false;
    // Codes of the payment forms chosen for the liquidations and the cash
    // closing; none chosen: the liquidation lists are empty and the cash
    // closing counts every form.
    QStringList FormasPgto;
    // The company's name and the system's title line of the headings.
    QString NomeEmpresa, TituloSistema;
};

// One optional part of the listing, printed from a new page: the page
// header's first title and column line (none for the discount list, which
// prints its own heading) and its lines.
struct TSecaoTotaisLancamento {
    QString Titulo1;
    QString Cabecalho;
    bool CabecalhoPagina = true;
    int LarguraPagina = 153;
    QStringList Linhas;
};

// The whole listing: the main part and the optional ones in their order;
// Usuario is the user of the first launch (for the page header).
struct TRelatorioTotaisLancamento {
    QString Usuario;
    QStringList Principal;
    QList<TSecaoTotaisLancamento> Secoes;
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
    // The main part and the optional parts asked for.
    TRelatorioTotaisLancamento Montar(const TFiltrosTotaisLancamento& Filtros);
    // The column captions, with the financing columns when PLANOSFINANC
    // has rows.
    QString ColunasCabecalho();

private:
    void checarNumeracao(double& Anterior, double Atual, const QString& CodEmpresa, bool FiltraUsuario,
                         QStringList& Saida);
    bool temFinanciamento();
    double listarDevolucoes(TConsultasTotaisLancamento& Consultas, QStringList& Saida);
    void listarConvenios(TConsultasTotaisLancamento& Consultas, const TCondicaoSQL& Selecao, QStringList& Saida);

    // What the main part hands to the optional ones.
    struct TTotaisPrincipais {
        double Dinheiro = 0, Troco = 0, Cheques = 0, ChequesPre = 0, Devolucoes = 0;
    };
    // The branch's condition of the receivable movements, on alias M.
    QString condicaoFilialMovimento(bool Detalhe);
    QString condicaoFormas(QList<QPair<QString, QVariant>>& Valores, bool VazioTodas) const;
    QString condicaoPedidosBalcao() const;
    QList<TSecaoTotaisLancamento> secaoLiquidacoes(const TTotaisPrincipais& Principais);
    QList<TSecaoTotaisLancamento> secaoCheques(const TTotaisPrincipais& Principais);
    TSecaoTotaisLancamento secaoFechamentoCaixa(const TTotaisPrincipais& Principais);
    TSecaoTotaisLancamento secaoDescontos();
    TSecaoTotaisLancamento novaSecao(const QString& Titulo, const QString& Cabecalho) const;

    TSQLConnection* conexao_;
    QString filial_;
    int usaFiliaisLiqCheque_ = -1;  // PARAREC's switch, read once
    TFiltrosTotaisLancamento filtros_;
};
