#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class ICadastroProdutoGrade;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// The composite grades of a product ("Definição Automática para Grade
// Composta"): every checked first-division sub-grade crossed with every
// checked second-division one becomes a grade, coded by the two sub-grade
// codes and described by their descriptions. New combinations and the
// stored ones get barcode, price, active and e-commerce marks. The dialog
// works on the product register's grade lists and rewrites them at OK; it
// deletes stored rows itself only when a stored combination is excluded or
// every grade of the product is removed.
class TFDefAut : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDefAut(ICadastroProdutoGrade* Cadastro, QWidget* Pai = nullptr);
    ~TFDefAut() override;

    // Opens the dialog on the register's product and lists; true when OK
    // completed.
    static bool FDefinirGradesCompostas(ICadastroProdutoGrade* Cadastro, QWidget* Dono = nullptr);

    enum Coluna { ColGrade, ColDescricao, ColCodBarra, ColPreco, ColAtiva, ColEcommerce };

    QLineEdit* CodProd;
    QLineEdit* DescProd;
    QListWidget* ListaInicial;
    QListWidget* ListaFinal;
    QTableWidget* GridSelec;
    QTableWidget* GridDuplicado;
    QPushButton* BtSelecionar;
    QPushButton* BtExcGrade;
    QPushButton* Btexc;
    QPushButton* BtLimpar;
    QPushButton* BtOK;
    QPushButton* BtSair;

    bool Resultado() const { return resultado_; }
    bool PermiteClique() const { return permiteClique_; }

    // Clears the checks and the new combinations (and the stored ones while
    // none of them moved), then fills the grids from the register's lists
    // and the stored rows: what showing the dialog does.
    void Preparar();
    void BtSelecionarClick();
    void BtExcGradeClick();
    void BtexcClick();
    void BtLimparClick();
    void BtOKClick();
    void BtSairClick();
    void GridDuploClique(QTableWidget* Grade, int Linha, int Coluna);
    // Enter on a grid's current cell.
    void GridEnter(QTableWidget* Grade);

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void ativar();
    void limpar();
    bool consumirClique();
    void ok();
    QString descricaoComposta(const QString& Codigo);
    bool temLinha(const QTableWidget* Grade, const QString& Codigo) const;
    static void marcaTodos(QListWidget* Lista, bool Marcar);

    ICadastroProdutoGrade* cadastro_;
    bool resultado_ = false;
    bool gtin_ = false;
    bool permiteClique_ = true;
};
