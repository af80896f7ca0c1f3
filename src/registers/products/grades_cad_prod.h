#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TContextoCadProd;

// The grade lists of the product being edited, kept until it is saved: the
// chosen grade codes in order (four characters; a "Composta" code is two
// sub-grade codes of two) and, per code, "code=value" lines with the bar
// code, the price as typed, the active mark and the e-commerce mark ("S"/"N").
struct TListasGradeCadProd {
    QStringList GradesProduto;
    QStringList CodBarraGrade;
    QStringList PrecoGrade;
    QStringList GradeAtiva;
    QStringList GradeECommerce;

    // The value of the code in a list; empty when it has none.
    static QString Valor(const QStringList& Lista, const QString& Codigo);
    static void DefineValor(QStringList& Lista, const QString& Codigo, const QString& Valor);
    void Limpar();
};

// What the grade topic asks of the register's other topics and of its
// window. The engine forwards each call to its owner.
class IRotinasGradesCadProd {
public:
    virtual ~IRotinasGradesCadProd() = default;

    // The serial and lot switches: a product another one writes off may
    // not control grade (unticks the item when it refuses); grade excludes
    // lot, derived product and serial (unticks the item itself).
    virtual bool FValidaProdutoBaixado(const QString& Controle) = 0;
    virtual bool FValidaControles(const QString& Controle) = 0;
    // The product has other sale units.
    virtual bool PossuiUnidadesVenda() = 0;
    // The product has PRODGRADE rows (the display's check).
    virtual bool FTemProdGrade() = 0;
    // Empties the relation of this product's grades to the derived
    // product's.
    virtual void PLimpaGradesBaixar() = 0;

    // The grade dialogs edit the lists in place and answer whether the
    // chosen grades changed: "Relação - Produto X Grades" for "Comum" and
    // "Especial", "Definição Automática para Grade Composta" for
    // "Composta" (a cached definition of an earlier call is dropped).
    virtual bool MostrarGradesProduto(TListasGradeCadProd& Listas, bool TipoAlterado) = 0;
    virtual bool MostrarDefinicaoAutomatica(TListasGradeCadProd& Listas) = 0;
};

// The grades of the product: the kinds "Comum", "Especial" and "Composta"
// (PRODUTO.GRADE 1 to 3, 0 none) in the check list "Grade", the dialog that
// chooses the grades, the confirmation's grade rules and the price-per-grade
// grid "GridCustos" on "Preço por Grade".
//
// The check list reads and takes one "S"/"N" per item ("NSN": "Especial"
// ticked); its selected item is its Indice. The grid's rows hold the
// columns CODGRADE, DESCRICAO, GRADE (the price, the only one typed),
// MEDIO and CUSTO, numbers as "###,##0.00".
class TGradesCadProd {
public:
    TGradesCadProd(TContextoCadProd& Contexto, IRotinasGradesCadProd& Rotinas);

    TListasGradeCadProd& Listas() { return listas_; }
    const TListasGradeCadProd& Listas() const { return listas_; }

    // The kind the lists belong to: -1 before any product, PRODUTO.GRADE
    // after a display, the ticked kind after a dialog (4 when none).
    int GradeLida() const { return gradeLida_; }
    void DefinirGradeLida(int Grade) { gradeLida_ = Grade; }
    bool GradeAlterada() const { return gradeAlterada_; }
    bool GradeRedefinida() const { return gradeRedefinida_; }
    bool DialogoGradeAberto() const { return dialogoGradeAberto_; }
    bool ListaGradesAlterada() const { return listaGradesAlterada_; }
    bool RecarregarPrecosGrade() const { return recarregarPrecosGrade_; }
    // The grades count as touched: the display found no PRODGRADE row for
    // a product with grades.
    void DefinirGradeAlterada() { gradeAlterada_ = true; }
    // The save builds its grade rows from the lists: abandoning the
    // operation empties them.
    void PLiberaGradeGravacao() { listas_.Limpar(); }
    // The alteration starts: the touched and changed marks are cleared.
    void IniciaAlteracao();
    // The fields are cleared: the lists emptied, the dialog mark cleared.
    void LimpaGrades();
    // The operation is abandoned, or an alteration was saved.
    void LimpaRedefinicao() { gradeRedefinida_ = false; }
    // The end of a confirmation.
    void FimConfirmacao() { dialogoGradeAberto_ = false; }
    // The display read the grades of the product.
    void DefinirRecarregarPrecosGrade(bool Sim) { recarregarPrecosGrade_ = Sim; }

    // The ticked kind, 1 to 3; 0 when none.
    int TipoMarcado() const;
    // A kind was ticked or unticked (Item 0..2).
    void GradeClickCheck(int Item);
    // "Preço por Grade" shows exactly when one kind is ticked.
    void GradeClick();
    void btGradeClick();
    // The enabling rule of "Grade Baixar".
    void PHabilitaGradeBaixar();

    // OK: the dialog is opened when the kind changed since it was read
    // without it; the question whether to register grades (true: the
    // confirmation opens the dialog and stops).
    bool FPerguntaCadastroGrade();
    // OK: a ticked kind needs grades.
    bool FValidaGradesSelecionadas();

    void pgcPrecosProdutoChange();
    void PCarregaPrecosGrade();
    // Whether the grid accepts typing with column Coluna selected (only
    // the price column, 2, in inclusion and alteration with rows).
    bool PHabilitaEdicaoPrecoGrade(int Coluna);
    // Keys the price column lets through: backspace, Enter, Esc, the comma
    // and the digits.
    static bool GridCustosKeyPress(int Coluna, QChar Tecla);
    // A price typed into the current row with column Coluna selected.
    void cdsPrecosGradeGRADESetText(int Coluna, const QString& Texto);
    // Sorts the grid by a column (CODGRADE, DESCRICAO, GRADE, MEDIO, CUSTO).
    void GridCustosTitleClick(const QString& Coluna);

    // The prices of the grid to write (grade code, price), in its order:
    // the save writes them to PRODGRADE.PRECOGRADE after a confirmed
    // inclusion or alteration.
    QList<QPair<QString, double>> PrecosGradeParaGravar() const;

private:
    QString marcados() const;
    void definirMarcados(int Item);
    bool marcado(int Item) const;
    void desmarca(int Item);
    double custoTela() const;

    TContextoCadProd& ctx_;
    IRotinasGradesCadProd& rotinas_;
    TListasGradeCadProd listas_;
    int gradeLida_ = -1;
    bool gradeAlterada_ = false;
    bool gradeRedefinida_ = false;
    bool dialogoGradeAberto_ = false;
    bool listaGradesAlterada_ = false;
    bool recarregarPrecosGrade_ = false;
    bool edicaoPrecoGrade_ = false;
};
