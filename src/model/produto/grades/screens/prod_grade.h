#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class ICadastroProdutoGrade;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class TRadioGroup;

// The grades of a product of the common or special kind ("Relação -
// Produto X Grades"): the user picks grades from those its group may have
// and gives each a barcode, a price and an active mark. The dialog works on
// the product register's grade lists and rewrites them at Ok; the register
// writes PRODGRADE when the product is saved. The dialog itself deletes
// stored rows only when every grade of a stored product is removed, and,
// where e-commerce variants exist, when one grade is removed. A grade that
// moved, or (for deactivation) holds stock, is refused.
class TFProdGrade : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFProdGrade(ICadastroProdutoGrade* Cadastro, QWidget* Pai = nullptr);
    ~TFProdGrade() override;

    // Opens the dialog on the register's product and lists; the result flag:
    // false when the grid came from the stored rows, true otherwise and
    // whenever Ok deleted the stored grades.
    static bool FDefinirGrades(ICadastroProdutoGrade* Cadastro, QWidget* Dono = nullptr);

    enum Coluna { ColGrade, ColDescricao, ColCodBarra, ColPreco, ColAtiva };

    QLineEdit* Produto;
    QLabel* LbTipo;
    QListWidget* ListaGrade;
    QTableWidget* GridSelec;
    QPushButton* Lancar;
    QPushButton* LancarTodos;
    QPushButton* Voltar;
    QPushButton* VoltarTodos;
    TRadioGroup* RgOrdem;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QLabel* Status;

    int Tipo() const { return tipo_; }
    bool Resultado() const { return resultado_; }
    bool Pendente() const { return pendente_; }

    // Lays the screen out from the register: product, kind, grid and the
    // grades that may still be chosen.
    void Preparar();
    void LancarClick();
    void LancarTodosClick();
    void VoltarClick();
    void VoltarTodosClick();
    void BtOkClick();
    void BtCancelarClick();
    void RgOrdemClick();
    // A double click on the grid: the active mark's toggle in its column,
    // else the grade's removal.
    void GridDuploClique(int Linha, int Coluna);
    // Enter on the grid's current cell: the barcode's check in its column,
    // then the row's price check, moving to the next row when it passed.
    void GridEnter();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaF12(int& Tecla) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    bool temMovimento(const QString& CodGrade);
    QString textoMovimento(const QString& CodGrade) const;
    void preencheGrade();
    void carregaEscolhiveis();
    void limpaGrade();
    void adicionaGrade(const QString& Codigo, const QString& Descricao);
    void removeLinha(int Linha);
    bool temLinhaComCodigo() const;
    void atualizaBotoes();
    void entrouEm(bool Lista);

    ICadastroProdutoGrade* cadastro_;
    int tipo_ = 0;
    bool resultado_ = false;
    bool pendente_ = false;
    bool gtin_ = false;
    bool fechando_ = false;
};
