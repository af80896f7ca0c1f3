#pragma once

#include "model/produto/cadastro/screens/conf_prod.h"
#include "model/produto/cadastro/screens/estoque_por_filial.h"
#include "model/produto/cadastro/screens/pro_produ.h"
#include "model/produto/cadastro/screens/prod_fot.h"
#include "model/produto/grades/screens/cadastro_produto_grade.h"
#include "model/produto/precos/screens/calc_cust.h"

#include <QString>
#include <functional>
#include <memory>

class TCompprod;
class TFCdProd;

// The product register as the product dialogs it opens see it (picture,
// cost calculator, selection, configuration, stock limits per branch,
// grades): each question answered from the register's fields and its
// engine's state, each answer written back into the register's fields.
class TDialogosCadProd : public ICadastroProdutoFoto,
                         public ICadastroProdutoCusto,
                         public ICadastroProdutoSelecao,
                         public ICadastroProdutoConfiguracao,
                         public ICadastroProdutoEstoque,
                         public ICadastroProdutoGrade {
public:
    // What the adapter asks of the engine: its mode letter, the form's
    // access level, what follows a closed configuration or selection.
    struct TLigacoes {
        std::function<QString()> Modo;
        std::function<QString()> NivelAcesso;
        std::function<void()> ConfiguracaoFechada;
        std::function<void()> SelecaoFechada;
        std::function<bool()> TipoGradeAlterado;
    };

    explicit TDialogosCadProd(TFCdProd& Tela);
    ~TDialogosCadProd() override;

    TLigacoes& Ligacoes() { return ligacoes_; }

    // --- shared by the dialogs
    QString ModoCadastro() const override;
    QString CodigoProduto() const override;
    QString DescricaoProduto() const override;

    // --- the cost calculator
    bool Editando() const override;
    void DefinePrecoCusto(double Valor) override;
    double Lucro(int Nivel) const override;
    void DefinePreco(int Nivel, double Valor) override;
    TCompprod& CustoPendente() override;

    // --- the selection
    QString DescricaoProduto(const QString& Codigo) override;
    QString PesquisaProduto() override;
    QList<QPair<QString, QString>> Fornecedores() override;
    void SelecaoFechada() override;

    // --- the configuration
    void ReabreParafat() override;

    // --- stock limits
    void DefineLimitesEstoque(double EstMinimo, double EstMaximo, double DiasEstMinimo,
                              double DiasEstMaximo) override;

    // --- grades
    QString NivelAcesso() const override;
    QString GrupoProduto() const override;
    QString SubgrupoProduto() const override;
    bool TipoGradeAlterado() const override;
    QListWidget* TiposGrade() override;
    TListasGrade& ListasGrade() override;

private:
    TFCdProd& tela_;
    TLigacoes ligacoes_;
    std::unique_ptr<TCompprod> custoPendente_;
    TListasGrade listasGrade_;
};
