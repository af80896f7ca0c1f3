#pragma once

#include <QList>
#include <QString>
#include <functional>

class TSQLConnection;

// The product and units relation without its window: the product's four
// prices it starts from, the units it offers, and the barcodes it makes for
// the chosen units. Works on the caller's connection (not owned); database
// errors reach the caller.
class TRelacaoProdutoUnidadeBO {
public:
    // A unit the relation offers.
    struct TUnidadeOferecida {
        QString Unidade;
        QString Descricao;
        double Fator = 0;
    };

    explicit TRelacaoProdutoUnidadeBO(TSQLConnection* Conexao);

    // The product's sale unit and its four prices: those of the branch
    // (PRECOFILIAL) when the relation is per branch and the branch has a
    // row, else the product's own. False for an unknown product.
    bool PrecosPadrao(const QString& CodProd, bool PorFilial, const QString& Filial, QString& UnidadeSaida,
                      double (&Precos)[4]);
    // The units that multiply: by default those whose factor is not 1;
    // with INCLUIFATORCONVERSAOUM, all but the product's own unit. By unit.
    QList<TUnidadeOferecida> UnidadesOferecidas(const QString& UnidadePadrao);

    // The EAN-13 check digit of twelve digits.
    static int DigitoEAN13(const QString& Doze);
    // What the barcodes of the product's units end with: the last eight
    // digits of the product code, completed with zeros. Raises "Código de
    // produto não numérico." for a code with other characters.
    static QString BaseCodigoBarra(const QString& CodProd);
    // The first free barcode for a unit: "70", a number from 01 to 99, the
    // base and the check digit; free when no unit of any product, no
    // product reference of the branch and nothing the caller holds (EmUso)
    // has it. Empty when all 99 are taken.
    QString CodigoBarraLivre(const QString& Base, const QString& Filial,
                             const std::function<bool(const QString&)>& EmUso);

private:
    TSQLConnection* conexao_;
};
