#pragma once

#include "core/screens/frm_child_basico.h"
#include "model/impostos/codigos/cfop/cfop.h"

#include <QPointer>
#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QWidget;
class TCadastroCfopBO;
class TRadioGroup;

// "Cadastro CFOP": the fiscal operation codes that operation types,
// invoices and the fiscal books use, each with its description, DAPI code,
// entry or exit, origin, whether it bills receivables (shown only where the
// branch bills them by CFOP), whether an entry updates the cost price or an
// exit leaves out the destination state's ICMS group, and the entry CFOP
// that replaces an exit one on entry. Modes by buttons or function keys
// within the user's level, a code checked when left with Enter, the search
// grid, Anterior and Próximo going round, the listing. A code that an
// invoice or an operation type carries is never deleted. One child window
// of the main window, opened through Abrir. Works on the main window's
// connection.
class TFCdCFOP : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFCdCFOP(QWidget* Pai = nullptr);
    ~TFCdCFOP() override;

    // The one register window: created when there is none, shown as a
    // child window of the main window and brought to the front.
    static TFCdCFOP& Abrir();

    // The mode: "I", "A", "E", "C", "P", "L" or empty.
    QString Opcao;
    // A row was picked from the search grid or shown in consult.
    bool RegistroSelecionado = false;

    QLineEdit* CodCFOP;
    QLineEdit* Descricao;
    QLineEdit* CodDapi;
    QCheckBox* CbReceber;
    TRadioGroup* EntradaSaida;
    TRadioGroup* Procedencia;
    QCheckBox* chkNaoCalcCustoEnt;
    QCheckBox* chkNaoGeraDifal;
    QLabel* lblCFOPEntrada;
    QLineEdit* edtCFOPEntrada;
    QTableWidget* GridLista;
    QPushButton* BtIncluir;
    QPushButton* BtAlterar;
    QPushButton* BtExcluir;
    QPushButton* BtConsulta;
    QPushButton* BtLista;
    QPushButton* BtPesquisa;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtAnterior;
    QPushButton* BtProximo;
    QPushButton* BtVoltar;
    QPushButton* BtSair;
    QPushButton* btnVideoTrei;
    QStatusBar* BarraStatus;

    // The first panel of the status bar.
    QString Status() const;

    void BtIncluirClick();
    void BtAlterarClick();
    void BtExcluirClick();
    void BtConsultaClick();
    void BtListaClick();
    void BtPesquisaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtAnteriorClick();
    void BtProximoClick();
    void BtVoltarClick();
    void btnVideoTreiClick();
    // The search grid's current row shown and selected.
    void GridListaSeleciona();
    // The entry or exit chosen: the marks that go with it.
    void EntradaSaidaClick();

    bool CodCFOPExit2();
    bool FValidaEntradaSaidaCfop();
    bool FValidaCfopEntrada();
    bool FCfopEmUso();

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void PExecutaOpcaoCfop();
    void PLimpaCamposCfop();
    void PHabilitaCamposCfop(bool Liga);
    void PHabilitaBotoesCfop(bool Liga);
    void PHabilitaAcessoCfop();
    void PMostraDadosCfop();
    bool FLocalizaCfop(const QString& Cfop);
    void PExcluiCfop();
    void PImprimeListaCfop();

    TCadastroCfopBO& bo();
    QString nivel();
    void defineStatus(const QString& Texto);
    void aplicaEntradaSaida();
    void mostraGrade(bool Mostrar);
    void preencheGrade();
    TCfop cfopDaTela() const;
    static QPointer<TFCdCFOP>& instancia();

    std::unique_ptr<TCadastroCfopBO> bo_;
    std::unique_ptr<TColCfop> lista_;
    int atual_ = -1;
    bool geraReceber_ = false;
    QWidget* pnlCampos_ = nullptr;
    QLabel* painelStatus_ = nullptr;
    bool mostrado_ = false;
};
