#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantHash>

#include <optional>

class TCustomConnection;

// A product found for a contract's grid.
struct TProdutoContrato {
    QString CodProd;
    QString Descricao;
    QString CodGrupo;
    double Preco = 0.0;
};

// The supply contract's reads (no writes), on the connection given.
class TConsultasContratoAbastecimento {
public:
    explicit TConsultasContratoAbastecimento(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The contracts with the customer's NOME: of one customer (a code
    // given), of a period (both dates valid; by date and customer) or all.
    QList<QVariantHash> Contratos(const QString& CodCliente, const QDate& DataIni = {},
                                  const QDate& DataFim = {});
    // The customer's plates (in the database's order), promotional prices
    // and authorised products (both with the product's DESCRICAO, by
    // product and grid).
    QList<QVariantHash> Placas(const QString& CodCliente);
    QList<QVariantHash> PrecosPromocionais(const QString& CodCliente);
    QList<QVariantHash> ProdutosAutorizados(const QString& CodCliente);
    // The payment terms (code, description) by description.
    QList<QPair<QString, QString>> CondicoesPagamento();
    // The product for what was typed (code or a search key), active
    // products only.
    std::optional<TProdutoContrato> LocalizaProduto(const QString& Digitado);
    // The fuel products group of the logged branch's ECF parameters ("" none).
    QString GrupoCombustivel();

private:
    TCustomConnection* conexao_;
};
