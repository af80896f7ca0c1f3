#pragma once

#include "core/screens/frm_basico.h"
#include "model/produto/unidades/produnid.h"

#include <QList>
#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The alternative sale units of a product ("Relação Produto x Unidade"):
// for every unit that multiplies the user marks whether the product is sold
// in it and gives it a barcode and prices 1 to 4, typed or derived from the
// product's standard prices by a percentage; barcodes can be generated. The
// dialog reads and writes no PRODUNID row: it gets the product's rows and,
// at OK, hands back the new list the register stores.
class TfrmRelProdUnid : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmRelProdUnid(QWidget* Pai = nullptr);
    ~TfrmRelProdUnid() override;

    // Shows the dialog for the product; on OK Lista is replaced by the
    // dialog's list (the caller owns both), on Cancel it is left alone. A
    // failure is raised again with its class name.
    static void Executa(std::unique_ptr<TColProdunid>& Lista, const QString& CodProd, const QString& UnidadePadrao,
                        bool PorFilial, const QString& DescricaoProduto, QWidget* Dono = nullptr);

    enum Coluna {
        ColMarcador,
        ColUnidade,
        ColFatorConv,
        ColDescricao,
        ColCodbarra,
        ColPreco,
        ColPercDescAcresc = ColPreco + 4,
    };

    QLineEdit* edtProduto;
    QLabel* lblFilial;
    QCheckBox* chkMarcaTodos;
    QCheckBox* chkPercDescAcresPrecoPadrao;
    QLabel* lblUnidadePadrao;
    QList<QLineEdit*> edtPrecoPadrao;
    QTableWidget* grdProdutos;
    QPushButton* btnGerarCodBarra;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    // Loads the product and its standard prices and fills the grid from the
    // units offered and the given rows.
    void Preparar(const TColProdunid* Lista, const QString& CodProd, const QString& UnidadePadrao, bool PorFilial,
                  const QString& DescricaoProduto);
    // The list OK built; nullptr before.
    std::unique_ptr<TColProdunid> TomarLista() { return std::move(lista_); }

    void AlternaMarca(int Linha);
    void chkMarcaTodosClick();
    // A typed price (N 1 to 4): refused with a warning when it is no number.
    bool DefinePreco(int Linha, int N, const QString& Texto);
    // A typed percentage: prices 1 to 4 follow from the standard prices.
    void DefinePercentual(int Linha, const QString& Texto);
    // Leaving the barcode column: a barcode another product uses, or that
    // another row holds, is refused and emptied.
    void SaiCodBarra(int Linha);
    void btnGerarCodBarraClick();
    void btnOkClick();

    QString Marcador(int Linha) const;
    QString CodBarra(int Linha) const;
    double Preco(int Linha, int N) const;
    double Percentual(int Linha) const;

    // The EAN-13 check digit of twelve digits.
    static int DigitoEAN13(const QString& Doze);

private:
    struct Linha {
        QString Marcador = QStringLiteral("N");
        QString Unidade;
        double Fator = 0;
        QString Descricao;
        QString Codbarra;
        double Precos[4] = {0, 0, 0, 0};
        double Perc = 0;
        QString Codempresa;
    };

    void preencher(const TColProdunid* Lista);
    void mostra(int Linha);
    void ajustaMarcaTodos();
    void celulaAlterada(int Linha, int Coluna);
    bool existeReferencia(const QString& CodBarra) const;
    bool naGrade(const QString& CodBarra, int Exceto) const;
    QString formatoPreco() const;

    QList<Linha> linhas_;
    std::unique_ptr<TColProdunid> lista_;
    QString codProd_;
    QString unidadePadrao_;
    bool porFilial_ = false;
    double padrao_[4] = {0, 0, 0, 0};
    int decimais_ = 0;
    bool ajustando_ = false;
};
