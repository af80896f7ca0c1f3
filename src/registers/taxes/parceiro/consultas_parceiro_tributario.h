#pragma once

#include <QString>

class TCustomConnection;

// What the tax-data partner's client reads of the products on the
// connection given (not owned), inside whatever transaction it has. Values
// are bound; a missing product reads as empty.
class TConsultasParceiroTributario {
public:
    explicit TConsultasParceiroTributario(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The NCM of the product's fiscal classification, trimmed.
    QString NcmDoProduto(const QString& CodProd);
    // PRODUTO.REFERENCIA of the code, trimmed.
    QString ReferenciaDoProduto(const QString& CodProd);
    // PRODUTO.CODNATRECEITA of the code, trimmed.
    QString NaturezaReceitaDoProduto(const QString& CodProd);
    // The code of the first product of that reference (as given), trimmed.
    QString CodigoPorReferencia(const QString& Referencia);

private:
    TCustomConnection* conexao_;
};
