#pragma once

#include "core/screens/frm_basico.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;
class TClientDataSet;

// "Atualização do Banco de Dados": where an upgrade of the database's
// structure is watched. The status bar's first panel shows the step, the
// second the object being worked on; every error the upgrade reports is a
// row of the list (routine and description, 100 characters each). "&Sair"
// leaves it, but not while the upgrade runs. The screen is the upgrade's
// window at the program's start (see atualizacaoPartida).
class TFrmAtualizaBD : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmAtualizaBD(QWidget* Pai = nullptr);
    ~TFrmAtualizaBD() override;

    // Makes this screen the upgrade's window of the process.
    static void Registrar();

    // Panel Painel (0 or 1) of the status bar shows the text; the screen is
    // painted at once.
    void PMostraProgresso(const QString& Mensagem, int Painel);
    // A row of the error list, painted at once.
    void PAdicionaErro(const QString& Funcao, const QString& Descricao);
    void BtCancelarClick();

    // Whether an upgrade is running (set by its window while it runs).
    bool FEmExecucao = false;

    QTableView* dbgTransacao;
    QPushButton* BtCancelar;
    QStatusBar* StatusBar;
    QLabel* Painel0;
    QLabel* Painel1;
    TClientDataSet* TabErro;

protected:
    void closeEvent(QCloseEvent* Evento) override;
    void reject() override;
};
