#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QPushButton;
class QTableWidget;
class TSQLConnection;

// What the stock limits dialog needs of the product register that opens it.
class ICadastroProdutoEstoque {
public:
    virtual ~ICadastroProdutoEstoque() = default;
    // The register's mode letter: only "A" (altering) lets the limits change.
    virtual QString ModoCadastro() const = 0;
    // The register's EstMinimo, EstMaximo, DiasEstMinimo and DiasEstMaximo,
    // which mirror the logged branch's limits.
    virtual void DefineLimitesEstoque(double EstMinimo, double EstMaximo, double DiasEstMinimo,
                                      double DiasEstMaximo) = 0;
};

// The minimum and maximum stock of a product per branch ("Estoque
// Mínimo/Máximo por Filial"), with their tolerances in days and the safety
// coefficient: one row per branch and distinct set of limits. Ok writes each
// row's limits into every grade of the product in the branch, all rows in
// one transaction with the audit rows; one branch's limits can be copied to
// the others first.
class TFEstoquePorFilial : public TFrmBasico {
    Q_OBJECT
public:
    TFEstoquePorFilial(ICadastroProdutoEstoque* Cadastro, TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFEstoquePorFilial() override;

    enum Coluna { ColFilial, ColProduto, ColEstMaximo, ColEstMinimo, ColDiasMaximo, ColDiasMinimo, ColCoeficiente };

    // Loads the product's limits and shows the dialog; a product without
    // stock rows is told so and the dialog not shown.
    void Executa(const QString& CodProd);
    // Loads the product's rows; false when it has none.
    bool Carregar(const QString& CodProd);

    QTableWidget* DBGrid1;
    QPushButton* BtCancelar;
    QPushButton* BtReplicar;
    QPushButton* BtOk;

    // The buttons and the grid as the register's mode allows.
    void Preparar();
    void BtReplicarClick();
    void BtOkClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    double valor(int Linha, int Coluna) const;

    ICadastroProdutoEstoque* cadastro_;
    TSQLConnection* conexao_;
    QString codProd_;
};
