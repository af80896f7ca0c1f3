#pragma once

#include "invoicing/entrydialogs/quotes/importacao_orcamento_bo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

// The check of a quote's goods by their bar codes before the quote is
// imported ("Validação de Ítens do Orçamento"). In the checked mode every
// code read must be an item of the quote and the stock is checked per
// entry; in the blind mode any product may be read and the reading is
// compared with the quote at the end. The entries are collected in the
// caller's item set. Reads only.
class TValidaItensOrcamentoBO {
public:
    TValidaItensOrcamentoBO(TSQLConnection* Conexao, const QString& CodOrc, const QString& CodEmpresa,
                            QList<TItemImportacaoOrcamento>& Itens);

    bool ModoCego() const { return cego_; }
    // Decimals of the quantity: the digits after "." in the quantity mask.
    int CasasQuantidade() const { return casas_; }
    const QString& MascaraQuantidade() const { return mascara_; }

    struct TProdutoLido {
        QString CodProd, CodGrade;
    };
    // The product of a bar code (a product reference); in the checked mode
    // only among the quote's items.
    std::optional<TProdutoLido> Localiza(const QString& Codigo) const;
    // The larger of 1 and the product's Multiplo.
    double QuantidadeProposta(const QString& Codigo) const;
    // Registers a reading: false when the quantity is refused (its warning
    // shown); the stock warnings are shown here.
    bool Registra(const QString& Codigo, double Quantidade);
    // Checked mode: the first item of the quote missing from the readings,
    // as its warning; empty when all were read.
    QString ItemNaoValidado() const;
    // Blind mode: one line per difference between the readings and the
    // quote.
    QStringList Divergencias() const;
    static QString LinhaDivergencia(const QString& CodProd, const QString& Referencia, double QtdeOrcamento,
                                    double QtdeLida, const QString& Descricao);

private:
    double disponivel(const QString& CodProd, const QString& CodGrade, double& Necessario, QString& Verificado,
                      bool& Servico) const;

    TSQLConnection* conexao_;
    QString codOrc_, codEmpresa_;
    QList<TItemImportacaoOrcamento>& itens_;
    // PARAFAT's stock rule: "N" no check, "S" block, any other value warn.
    QString regra_, mascara_;
    int casas_ = 0;
    bool cego_ = false;
};
