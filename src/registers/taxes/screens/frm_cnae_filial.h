#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/cnae_filial_bo.h"

#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

// "CNAEs da Filial": the CNAE codes of the branch the branch register shows,
// one of them its principal CNAE (at most one). Opened modally by the
// register's button; on opening, a CNAE the register shows that the branch
// lacks is added at once (as principal unless the branch has another
// principal). On closing, the principal code goes into the branch's record
// and the register's CNAE field (both emptied when there is none). Works on
// the main window's database; frees itself when closed.
class TfrmCNAEFilial : public TFrmBasico {
    Q_OBJECT
public:
    TfrmCNAEFilial(const QString& CodEmpresa, const QString& CnaeDoRegistro, QWidget* Pai = nullptr);

    // The branch register's button: the dialog over Dono (the register),
    // on the branch it shows.
    static void Abrir(QWidget* Dono);

    // Told the principal code written into the branch on closing.
    std::function<void(const QString& CodCnae)> AoFechar;

    QLineEdit* edtCodigoCNAE;
    QComboBox* cmbCNAE;
    QCheckBox* chkCNAEPrincipal;
    QPushButton* BtInc;
    QPushButton* BtAlt;
    QPushButton* BtExc;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtSair;
    QTableWidget* GridCNAE;
    QStatusBar* BarraStatus;

    // "" idle, "I" include, "A" alter, "E" delete.
    QString Modo() const { return modo_; }
    QString Status() const;

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtOkClick();
    void BtCancelarClick();
    // The grid's double click: the row's code and mark into the fields.
    void EscolheLinha(int Linha);

    // The code's check (Enter leaving it, and Ok); true while the edit is off.
    bool ValidaCodigo();
    // The principal mark's check: refused while another code is principal.
    bool ValidaPrincipal();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;

protected:
    // Down moves to the next control (outside the grid and the open list);
    // on the lookup list while no code is typed it drops the list down.
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void defineModo(const QString& Modo);
    void aplicaEstado();
    void ficaOcioso();
    void limpaCampos();
    void selecionaNaLista(const QString& Codigo);
    void recarrega();
    void preencheGrade();
    bool grava();
    bool gravaInclusao();
    bool gravaAlteracao();
    bool gravaExclusao();

    TCNAEFilialBO bo_;
    QString modo_;
    QString nivel_;
    std::unique_ptr<TCadCNAEFilial> linha_;
    bool incluidoNaAbertura_ = false;
    bool mostrado_ = false;
    QLabel* painelStatus_;
};
