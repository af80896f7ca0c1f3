#pragma once

#include <QString>
#include <memory>
#include <optional>

class TMotorDigEmNf;
class TProdunid;
class TProduto;

// The price proposed for an item and its unit of sale. The price comes,
// in a fixed order, from the active grade's price, a running promotion, the
// sale type, the price list the clerk cycles through with the Down key and
// the product's first price; the payment term raises it and it is turned
// into the chosen unit. A unit row of the product (PRODUNID, per branch when
// prices are kept per branch) carries prices of its own.
class TPrecosItemDigEmNf {
public:
    explicit TPrecosItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The proposed unit price of the product in the grade (empty: the grade
    // chosen in ComboGrade); with Converter, turned from the product's unit
    // into the unit in Unidade. Shows the promotion label and the price list
    // in status panel 1.
    double FPrecoPadrao(bool Converter, const QString& CodProd, const QString& CodGrade);
    // The price of a unit row by the sale type or the price list in use.
    double FPrecoPadraoPorUnidade(const TProdunid& Produnid);
    // The unit chosen in Unidade: its row becomes ProdunidAtual and PrecoNf
    // is proposed again.
    void UnidadeClick();
    // Unidade offers the product's units of sale, its own unit last.
    void PCarregaOutrasUnidades();
    // Unidade offers the units the returned order used for the product.
    void PCarregaUnidadesPedidoDevol(const QString& UnidadePadrao);
    // Whether the unit in Unidade may be sold; checked when left with Enter.
    bool UnidadeExit2();
    void UnidadeExit();
    // The conversion of a unit of the register (MULTDIVIDE "D" divides the
    // price by the factor, any other value multiplies it); none when the
    // unit is not registered.
    struct TUnidadeConversao {
        QString multDivide;
        double fator = 0;
    };
    std::optional<TUnidadeConversao> FLocalizaUnidades(const QString& Unidade);
    // The unit row of that bar code for the branch (or the shared rows), or none.
    std::unique_ptr<TProdunid> FLocalizaUnidadePorCodBarra(const QString& CodBarra);
    // The select-list text of price list NumeroPreco for the kit and item queries.
    static void FColunaPrecoLista(int NumeroPreco, QString& Coluna);
    void PrecoNfEnter();

    // --- state: item rules (units, prices, stock, releases) ---
    // Price list proposed (0 until the clerk cycles it)
    int NumPrecoAtual() const { return numPrecoAtual_; }
    void DefinirNumPrecoAtual(int Valor) { numPrecoAtual_ = Valor; }
    // Status panel 1 as it stood when PrecoNf was entered
    const QString& StatusPrecoSalvo() const { return statusPrecoSalvo_; }
    void DefinirStatusPrecoSalvo(QString Valor) { statusPrecoSalvo_ = std::move(Valor); }
    // The sale units the Unidade list offers
    const QStringList& UnidadesItem() const { return unidadesItem_; }
    void DefinirUnidadesItem(QStringList Valor) { unidadesItem_ = std::move(Valor); }

private:
    bool precoPorFilial();
    void mostrarLista(int Numero, const QString& Proximo);

    TMotorDigEmNf& m_;
    int numPrecoAtual_ = 0;
    QString statusPrecoSalvo_;
    QStringList unidadesItem_;
};
