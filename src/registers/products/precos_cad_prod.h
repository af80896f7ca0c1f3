#pragma once

#include "model/produto/precos/preco_custo_venda_calculado.h"
#include "model/produto/precos/valores_markup.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

struct TContextoCadProd;
class TParacad;
class TParafat;

// What the prices tab asks of the register's other topics and of its window:
// the record the markup dialog starts from (the display's), the unit lookup
// of the identification fields, and the calculation dialogs with the
// hourglass cursor. The engine forwards each call to its owner.
class IRotinasPrecosCadProd {
public:
    virtual ~IRotinasPrecosCadProd() = default;

    // Fills the markup record with the branch, the four margins, the four
    // prices and the cost on screen.
    virtual void PGuardaValoresMarkup(TValoresMarkup& Valores) = 0;
    // Whether a unit is missing from the units register (the caller shows
    // the message).
    virtual bool FUnidadeNaoCadastrada(const QString& Unidade) = 0;

    // "Calcula Preço de Venda por Markup": edits the record in place;
    // false when the dialog was abandoned.
    virtual bool MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                                      const QString& CodGrupo, const QString& CodProd) = 0;
    // "Calcula Preço de Custo/Venda": the calculation the user kept, none
    // when the dialog gave no result.
    virtual std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString& CodProd,
                                                                               const QString& Descricao) = 0;
    // "Calculo Preço de Custo", modal.
    virtual void MostrarCalculoCusto() = 0;
    // The hourglass cursor on (true) or back (false).
    virtual void CursorEspera(bool Sim) = 0;
};

// The prices tab: the cost, the four sale prices and their margins (or
// markups), the maximum and promotional prices, the label conversion and the
// maximum increase; the checks of those fields that OK also runs in order;
// the two logs written when an existing product's prices change, the price
// log of its sale units and the costs of the products made from it.
//
// A margin is a markup on the sale price when the markup mode was on when
// the register opened; otherwise it is the profit over the cost. The
// numbers on screen are read and written as Brazilian texts.
class TPrecosCadProd {
public:
    TPrecosCadProd(TContextoCadProd& Contexto, IRotinasPrecosCadProd& Rotinas);
    ~TPrecosCadProd();

    bool ModoMarkup() const { return modoMarkup_; }
    // The layout at creation, with markup pricing set: from then on the
    // margins are markups on the sale price.
    void PAtivaPrecoPorMarkup() { modoMarkup_ = true; }
    // The group's four markups, kept by the display and by the group check
    // when they apply to the product.
    const std::array<double, 4>& MarkupsGrupo() const { return markupsGrupo_; }
    void DefinirMarkupsGrupo(const std::array<double, 4>& Markups) { markupsGrupo_ = Markups; }
    // Whether the markups on screen are the user's own (the save stores the
    // screen prices) or the group's (the save recomputes them).
    bool MarkupAlterado() const { return markupAlterado_; }
    void DefinirMarkupAlterado(bool Sim) { markupAlterado_ = Sim; }
    const TValoresMarkup& ValoresMarkup() const { return valoresMarkup_; }
    // The last cost/sale calculation, kept until it is saved or the user
    // types into price 1 or the cost.
    const std::optional<TPrecoCustoVendaCalculado>& PrecoCustoVenda() const { return precoCustoVenda_; }
    void DescartaPrecoCustoVenda() { precoCustoVenda_.reset(); }

    // Price n (1..4) left: with Enter, its margin and zero rules.
    void PrecoExit(int Preco);
    // Price n: the margin from the price, then whether the price may be
    // zero. False after the refusal was shown (the price cleared, the tab
    // in front and the price focused).
    bool PrecoExit2();
    bool Preco2Exit2();
    bool Preco3Exit2();
    bool Preco4Exit2();
    // A key typed into price 1 or the cost: a digit, the decimal point or
    // backspace drops the kept cost/sale calculation.
    void PrecoKeyPress(QChar Tecla);
    // Margin 1 entered: recomputed from price 1 and the cost when both are
    // above 0.
    void LucroEnter();
    // Margin n (1..4) left: the price from the margin.
    void LucroExit(int Lucro);
    // Markup n of 100 or more refused (cleared and focused).
    bool FValidaMarkup(int Lucro);
    // Price n from the base (average cost, cost or suggested price, by
    // setting), the DVV and margin n, rounded to the price's decimals.
    void PCalcPrecoVenda(int Lucro);

    void PrecoCustoExit();
    // Unless a zero cost is accepted, a cost of 0 is refused.
    bool FValidaPrecoCusto();

    void CalculaCustoClick();
    void btnCalculaCustoVendaClick();
    void btnMarkupClick();
    void PrecoDolarChange();

    bool FValidaPrecoMaxVenda();
    void PrecoMaxVendaExit();
    bool FValidaDataIniPromocao();
    bool FValidaPeriodoPromocao();
    bool FValidaDataFimPromocao();
    bool FValidaPrecoPromocional();
    void DataIniPromocaoExit();
    void DataFimPromocaoExit();
    void PrecoPromocionalEnter();
    void PrecoPromocionalExit();
    // OK's own rule: the promotional price may not exceed price 1.
    bool FValidaPromocionalAcimaPreco();

    void edtConvEtiqPrecosChange();
    void edtConvEtiqPrecosExit();
    // The minus key is dropped on the divisor: true when the key passes.
    static bool edtConvEtiqPrecosKeyPress(QChar Tecla) { return Tecla != u'-'; }
    bool FValidaConversaoEtiqueta();
    void edtUnidAposConvExit();
    bool FValidaUnidadeConversao();

    bool FValidaPercMaxAcrescimo();
    void PercMaxAcrescimoExit();

    void PrecosShow();
    void BtDadosEstatisticosClick();

    // Before an existing product is rewritten: the changed prices and cost
    // into the price log.
    void PGravaLogPrecos();
    // After an existing product was rewritten (when auditing is on): one
    // audit row naming the stored and the new prices, cost and supplier.
    // Call it before the new values are stored, on the save's connection.
    void PGravaLogAlteracaoPreco();
    // Before a sale unit's stored row is replaced: the unit's prices that
    // changed into the price log, on the save's connection and in its
    // transaction, for the logged branch and user.
    void PGravaLogPrecosUnidade(const QString& CodProd, const QString& Unidade, const std::array<double, 4>& Precos);
    // The product's cost changed and it goes into products made from it
    // (cuts of a carcass): their costs are worked out again from their
    // components' costs, on the save's connection and in its transaction.
    // Nothing when the product is part of none.
    void AtualizaCustoLista(const QString& CodProd);

private:
    bool precoExit2(int Preco);
    bool recusaPreco(int Preco, const QString& Mensagem);
    void margemDoPreco(int Preco);
    void saltaCamposPessoais();
    bool podeFocar(const QString& Controle) const;
    void mostraPrecoPadrao();

    double numero(const QString& Controle) const;
    void definirNumero(const QString& Controle, double Valor);
    void definirNumero(const QString& Controle, double Valor, int Casas);
    int decimaisPreco() const;
    int decimaisCusto() const;

    std::shared_ptr<const TParafat> parafat() const;
    std::shared_ptr<const TParacad> paracad() const;

    TContextoCadProd& ctx_;
    IRotinasPrecosCadProd& rotinas_;
    bool modoMarkup_ = false;
    std::array<double, 4> markupsGrupo_{};
    bool markupAlterado_ = false;
    TValoresMarkup valoresMarkup_;
    std::optional<TPrecoCustoVendaCalculado> precoCustoVenda_;
};
