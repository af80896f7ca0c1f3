#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The reads of the invoice printed on pre-printed forms that join several
// tables, on the connection given (not owned), in whatever transaction it
// holds. The "Abre" methods open the caller's query (text replaced), which
// the printout walks.
class TConsultasImpressaoFatura {
public:
    explicit TConsultasImpressaoFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The invoice's item lines (alias ni, with the product's description for
    // Ordem 2): only goods when Servicos (the services print in their own
    // block), of one page when given; by tax code and rate when
    // SubtotalIcms, then by product code (Ordem 1) or description (Ordem 2),
    // then as written.
    void AbreItensNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                       int Ordem, bool Servicos, bool SubtotalIcms, std::optional<int> Pagina);
    // The service item lines of the invoice, of one page when given, by
    // product code (Ordem 1) or description (Ordem 2).
    void AbreItensServico(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                          int Ordem, std::optional<int> Pagina);
    // The tax code and ICMS rate of the first item after the page (goods
    // only when Servicos); false when there is none.
    bool LeTributoPaginaSeguinte(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, int Pagina,
                                 bool Servicos, QString& CodTribut, double& AliqIcm);
    // The invoice's sum the footer row Nome prints ("TOTAL DESC SERVICO",
    // "TOTAL VLR SERVICO", "TOTAL DESC VENDA" with the header's discount
    // rate, "TOTAL VLR VENDA" of the page when PorPagina, "TOTAL
    // QUANTIDADE", any other name the weight); 0 without items.
    double TotalNota(const QString& Nome, const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                     const QVariant& PercDesconto, bool PorPagina, const QVariant& Pagina);
    // The product's group description for the invoice ('' for none) and its
    // sub-group's (NULL for none); false when there is no such product.
    bool LeGrupoDoProduto(const QString& CodProd, QString& Grupo, QVariant& Subgrupo);
    // The kit's components on the order: quantity, description, unit and
    // code.
    void AbreComponentesKit(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                            const QString& CodPedido, const QString& CodKit);

private:
    TSQLConnection* conexao_;
};
