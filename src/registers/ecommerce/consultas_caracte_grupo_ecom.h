#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;

// A product's values of its group's characteristics: PRODUTO joined to the
// group's ECOM_CARACTGRUPO rows and, by characteristic and product, to the
// stored ECOM_DADOSCARACTGRUPO rows. Each row has the six characteristic
// columns, CODPROD, CODDADOCARACTEGRUPO, DESCRICAO, the stored ATIVO as
// DADOATIVO and TEMDADOS "S" when a stored row joined, else "N": one row per
// characteristic without a stored value and per stored value. On the
// connection given (not owned); every value is bound.
class TConsultasCaracteGrupoEcom {
public:
    explicit TConsultasCaracteGrupoEcom(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // By the product's own group, active characteristics only, mandatory
    // ones first, then by name and code.
    QList<QVariantHash> DadosDoProduto(const QString& CodProd);
    // By the group given, every characteristic, in the server's order.
    QList<QVariantHash> DadosDoGrupo(const QString& CodGrupo, const QString& CodProd);
    // The product's stored value Descricao of that characteristic (of its
    // own group); empty without it.
    QVariantHash DadoDoProduto(const QString& CodCaracteGrupo, const QString& CodProd, const QString& Descricao);

private:
    TCustomConnection* conexao_;
};
