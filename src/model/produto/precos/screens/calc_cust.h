#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TCompprod;
class TNumEdit;

// What the cost calculator needs of the product register that opens it.
class ICadastroProdutoCusto {
public:
    virtual ~ICadastroProdutoCusto() = default;
    // The product the register shows (empty code: a product being included
    // that has none yet).
    virtual QString CodigoProduto() const = 0;
    virtual QString DescricaoProduto() const = 0;
    // True while the register is including or altering.
    virtual bool Editando() const = 0;
    // The register's cost edit.
    virtual void DefinePrecoCusto(double Valor) = 0;
    // The register's profit (Lucro .. Lucro4) and price (Preco .. Preco4)
    // edits of level 1 to 4.
    virtual double Lucro(int Nivel) const = 0;
    virtual void DefinePreco(int Nivel, double Valor) = 0;
    // The cost figures the register keeps for a product without code until
    // it is saved: the invoice figures and the day of the calculation.
    virtual TCompprod& CustoPendente() = 0;
};

// The cost calculator of the product register ("Calculo Preço de Custo"):
// the buyer types the invoice price and its charges, the new cost follows
// every change, and Ok writes the cost and its figures into the product's
// cost row of the logged branch (of every branch with integrated cost), on
// the business layer's connection in one transaction with their audit and
// integration rows, and optionally reprices the register's four prices from
// its profits. A product without code keeps the figures in the register.
class TFCalcCust : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFCalcCust(ICadastroProdutoCusto* Cadastro, QWidget* Pai = nullptr);

    // Creates the dialog, runs it modally and frees it.
    static void Executar(ICadastroProdutoCusto* Cadastro, QWidget* Pai = nullptr);

    // Loads the figures and enables the controls as the register's mode
    // allows; then the modal run.
    void Executa();

    QLineEdit* CodProd;
    QLineEdit* NomeProduto;
    TNumEdit* PrecoNf;
    TNumEdit* DescontoPerc;
    TNumEdit* DescontoVlr;
    TNumEdit* AliqIPI;
    TNumEdit* OutrasDespesas;
    TNumEdit* OutrasDespesasPerc;
    TNumEdit* FretePerc;
    TNumEdit* FreteVlr;
    TNumEdit* IcmsFretePerc;
    TNumEdit* DifIcms;
    TNumEdit* Financeiro;
    QLineEdit* Condicoes;
    QLineEdit* DataCustoCalc;
    TNumEdit* NovoCusto;
    QCheckBox* ChkAltPrecoVenda;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

    void FormCreate();
    // The cost of the figures on the screen: charges added to the net
    // invoice price, or cascading when the billing settings say so.
    double CalculaNovoCusto() const;
    // Whether the logged user may change the price of that level (1 to 4,
    // 5 the cost).
    bool PodeAlterarPreco(int Nivel) const;
    void BtOkClick();
    void BtLimparClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    struct Figura;
    static const std::vector<Figura>& figuras();
    void mostrar(const TCompprod& Linha);
    void copiarPara(TCompprod& Linha) const;
    void gravar(const QString& CodProd, double Custo);

    ICadastroProdutoCusto* cadastro_;
    std::vector<TNumEdit*> numeros_;
};
