#pragma once

#include "registers/ecommerce/regras_grade_ecom.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>

class QComboBox;
class QKeyEvent;
class QPainter;
class QStyleOptionViewItem;
class QTableWidget;
class QWidget;

// The kind of a managed column: free text, a check mark stored as "S" or
// "N", or a value picked from a drop-down list.
enum TTipoColunaStringGrid { cgdTexto = 0, cgdCheck = 1, cgdCombo = 2 };

// Takes over one table of a form and makes it an editable table: typed
// columns, editing rights per column, hidden cells per row (kept in hidden
// columns after the visible ones), a snapshot of the row being edited that a
// cancel puts back, checks before a row is left, appending and deleting
// rows, and the keys and clicks that go with it. Column 0 is the fixed
// column; the titles stand in the table's header, so the data rows run from
// row 0 (the row numbers the messages show count from 1).
//
// A subclass sets its columns in ConfiguraGrid and calls Inicia() at the end
// of its constructor. The form owns the table; the manager owns its snapshot
// and the drop-down editor it creates, and gives the table its item
// delegate back when it goes. Arguments below zero mean the current row or
// column.
class TGerenciadorStringGrid : public QObject, public ICelulasGrade {
    Q_OBJECT
public:
    ~TGerenciadorStringGrid() override;

    QTableWidget* Grid() const { return grid_.data(); }
    // Check marks drawn with image 1 (marked) or 0; none: drawn as text.
    void SetImagensCheck(const QList<QIcon>& Imagens) { imagensCheck_ = Imagens; }

    void SetColunaEditavel(int Col, bool Valor);
    bool ColunaEditavel(int Col) const;
    void SetTipoColuna(int Col, TTipoColunaStringGrid Valor);
    TTipoColunaStringGrid TipoColuna(int Col) const;
    void SetColunaNumerica(int Col, bool Valor);
    bool ColunaNumerica(int Col) const;
    bool Editavel() const { return editavel_; }
    int ColunasOcultas() const { return colunasOcultas_; }
    bool IncluiAoFinal() const { return incluiAoFinal_; }
    bool PermiteExcluir() const { return permiteExcluir_; }
    int LinhaEditada() const { return linhaEditada_; }
    int LinhaGuardada() const { return linhaGuardada_; }
    const QStringList& ValoresGuardados() const { return valoresGuardados_; }
    const QStringList& Titulos() const { return titulos_; }
    // The drop-down editor while it edits a cell, else null.
    QComboBox* ComboAberto() const;
    int LinhaCombo() const { return linhaCombo_; }
    int ColunaCombo() const { return colunaCombo_; }

    // Visible columns, the fixed one included.
    int ColCount() const;
    static constexpr int FixedCols = 1;
    bool Marcado(int Col, int Row) const;
    void SetMarcado(int Col, int Row, bool Valor);
    void SetCelulaOculta(int I, int Row, const QString& Texto);
    bool LinhaEmEdicao() const { return linhaEditada_ != -1 && linhaEditada_ == linhaGuardada_; }
    // Enter on the table: the cell's check, then the next editable column,
    // else the row's check and the next row. False when a check failed.
    bool TeclaEnter();

    // The cells, for the table's rules.
    QString Celula(int Col, int Row) const override;
    void DefineCelula(int Col, int Row, const QString& Texto) override;
    QString CelulaOculta(int I, int Row) const override;
    void DefineCelulaOculta(int I, int Row, const QString& Texto) override { SetCelulaOculta(I, Row, Texto); }
    int PrimeiraLinha() const override { return 0; }
    int UltimaLinha() const override;
    void DefineQuantidadeLinhas(int Quantidade) override;

    virtual void EscreveTitulos();
    virtual void ConfiguraGrid() {}
    virtual void ConectaEventos();
    virtual void DesconectaEventos();
    virtual bool PodeEditar() const;
    virtual void SetEditavel(bool Value);
    virtual void GridSelectCell(int ACol, int ARow, bool& CanSelect);
    virtual void GridDrawCell(QPainter* Painter, const QStyleOptionViewItem& Opcao, int ACol, int ARow);
    // Key is set to 0 when the table must not go on with it.
    virtual void GridKeyDown(int& Key, const QString& Texto, Qt::KeyboardModifiers Shift);
    virtual void GridMouseUp(Qt::MouseButton Button, const QPoint& Posicao);
    virtual void GridDblClick();
    virtual void GridSetEditText(int ACol, int ARow, const QString& Value);
    virtual void GridGetEditText(int ACol, int ARow, QString& Value);
    virtual void GuardaLinha(int Row);
    virtual void RestauraLinha();
    virtual void LimpaEdicao();
    virtual void IniciaEdicaoLinha(int Row);
    virtual void CarregaOpcoesCombo(int Col, int Row, QStringList& Items);
    virtual void MostraCombo(int Col, int Row);
    virtual void FechaCombo();
    // The drop-down editor was left with Tecla (Up, Tab, Enter or 0).
    virtual void ComboExit(int Tecla);
    virtual QComboBox* RetornaCombo();
    virtual void LimpaGrid();
    virtual bool PrimeiraColuna();
    virtual bool ProximaColuna(int Col);
    virtual bool ProximaLinha(int Row);
    virtual bool ValidaCelula(int Col, int Row);
    virtual bool ValidaLinha(int Row);
    virtual bool ValidaGrid();
    virtual bool LinhaVazia(int Row);
    virtual void IncluiLinha();
    virtual void ExcluiLinha(int Row);
    virtual bool PodeExcluirLinha(int Row);
    virtual bool LinhaEditavel(int Row);
    virtual bool ValidaPreenchido(int Col, int Row);
    virtual bool ValidaTamanho(int Col, int Row, int Maximo);
    virtual bool ValidaNumero(int Col, int Row, const QString& Mascara);
    virtual bool ValidaNaoNegativo(int Col, int Row);
    virtual bool ValidaNaoZero(int Col, int Row);
    virtual bool ValidaNaoRepetido(int Col, int Row);
    virtual void AcaoIncluir();
    virtual void AcaoAlterar(int Row);
    virtual void AcaoExcluir(int Row);
    virtual void AcaoCancelar();
    virtual void AcaoConfirmar();

    // The cell editor opened on a cell may take text now.
    bool PermiteEditor(int Col, int Row);
    // Where the table's delegate reports its cell editor.
    void EditorAberto(QWidget* Editor, int Col, int Row);
    void EditorFechado(QWidget* Editor);

protected:
    explicit TGerenciadorStringGrid(QTableWidget* Grid);
    // ConfiguraGrid, ConectaEventos and LimpaGrid, in that order.
    void Inicia();
    // Visible columns (the fixed one included) and hidden cells per row.
    void DefineColunas(int Visiveis, int Ocultas);
    void SetTitulos(const QStringList& Titulos) { titulos_ = Titulos; }
    void SetIncluiAoFinal(bool Valor) { incluiAoFinal_ = Valor; }
    void SetPermiteExcluir(bool Valor) { permiteExcluir_ = Valor; }
    // A check's warning: shown, the cell selected; answers false.
    bool Falha(const QString& Mensagem, int Col, int Row);
    void SelecionaCelula(int Col, int Row);
    // Closes the cell editor, keeping its text in the cell.
    void FechaEditor();
    int LinhaAtual() const;
    int ColunaAtual() const;
    int Linha(int Row) const { return Row < 0 ? LinhaAtual() : Row; }
    int Coluna(int Col) const { return Col < 0 ? ColunaAtual() : Col; }

    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CelulaSelecionada(int Row, int Col, int RowAnterior, int ColAnterior);
    bool EventoDoCombo(QObject* Objeto, QEvent* Evento);
    void GarantaColuna(int Col);
    void AlternaMarca(int Col, int Row);

    QPointer<QTableWidget> grid_;
    QList<QIcon> imagensCheck_;
    QList<bool> colunasEditaveis_;
    QList<TTipoColunaStringGrid> tiposColuna_;
    QList<bool> colunasNumericas_;
    bool editavel_ = true;
    int colunasOcultas_ = 0;
    bool incluiAoFinal_ = false;
    bool permiteExcluir_ = false;
    int linhaEditada_ = -1;
    int linhaGuardada_ = -1;
    QStringList valoresGuardados_;
    QPointer<QComboBox> combo_;
    int linhaCombo_ = -1;
    int colunaCombo_ = -1;
    QStringList titulos_;
    QPointer<QWidget> editor_;
    QObject* delegateAnterior_ = nullptr;
    QObject* delegate_ = nullptr;
    bool conectado_ = false;
};
