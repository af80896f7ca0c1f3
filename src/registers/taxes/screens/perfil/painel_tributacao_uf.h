#pragma once

#include "registers/taxes/perfil/tributacao_uf_perfil.h"

#include <QGroupBox>

class QTableView;
class TModeloTributacaoUF;

// The group " Tributação por estado (UF) " of the tab "Tributações": the
// grid dbgTributacaoPorUF with one row per state, bound to its engine
// (Motor()). Only Backspace, ",", "-" and digits are typed into cells;
// Enter goes to the next column, from the last column to the CST of the next
// row, after the last row to the next control; Tab goes to
// ProximoAoTab()'s answer.
//
// The host (the tax-profile form) places the panel on the tab page, hands
// the engine its context (Motor().DefinirContexto), calls
// Motor().PCarregaMotivosDesoneracao() once the database is open, and sets
// ProximoAoTab to answer "C&onfirmar" when the configuration uses
// classification or segment, else "&Ok". Every other call (show, check,
// store, clear) goes to Motor(); after a call that changes rows outside the
// grid's edits the panel repaints by itself. Build the panel inside the
// form's constructor (after the form's base): it watches the keys before the
// form does.
class TPainelTributacaoUF : public QGroupBox, private IVisaoTributacaoUF {
    Q_OBJECT
public:
    explicit TPainelTributacaoUF(QWidget* Pai = nullptr);
    ~TPainelTributacaoUF() override;

    TTributacaoUFPerfil& Motor() { return motor_; }
    QTableView* dbgTributacaoPorUF;

    // The control the grid's Tab goes to.
    std::function<QWidget*()> ProximoAoTab;

    // The grid's handlers (the widgets call them; tests may too).
    void dbgTributacaoPorUFColEnter();
    void dbgTributacaoPorUFCellClick(int Linha, int Coluna);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // IVisaoTributacaoUF
    void AtualizarGrade() override;
    void PosicionarGrade(int Linha, TColunaUF Coluna) override;
    void FocarGrade() override;
    void MostrarAbaTributacoes() override;
    void AbrirListaMotivos() override;

    bool teclaNaGrade(QKeyEvent* Tecla);

    TTributacaoUFPerfil motor_;
    TModeloTributacaoUF* modelo_;
    int colunaAtual_ = -1;
};
