#pragma once

#include "core/screens/frm_child_basico.h"
#include "registers/taxes/cad_cnae.h"

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QWidget;
class TCustomConnection;

// "Cadastro de CNAEs": the seven-digit codes of economic activities that
// branches declare and service items and invoices carry, each with its
// description. Include, alter (the description alone), delete (refused
// while an order, an order item, an issued invoice or a branch carries the
// code), consult with Anterior and Próximo going round the codes, and a
// search by part of the code. The buttons never exceed the user's level
// on the screen; with the offline integration on a machine that is not
// its server, codes are never altered nor deleted here. Works on the main
// window's connection, one statement per call.
class TfrmCadCNAE : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TfrmCadCNAE(QWidget* Pai = nullptr);
    ~TfrmCadCNAE() override;

    // The mode: empty idle, "I", "A", "E", "C", "P".
    QString Modo;

    QLineEdit* edtCodigo;
    QPlainTextEdit* mmoDescricao;
    QPushButton* btnInclusao;
    QPushButton* btnAlteracao;
    QPushButton* btnExclusao;
    QPushButton* btnConsulta;
    QPushButton* btnPesquisa;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnVoltar;
    QPushButton* btnSair;
    QStatusBar* stbStatus;
    QWidget* pnlPesquisa;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    QTableWidget* grdPesquisa;

    // The CNAE loaded, or nullptr.
    const TCadCNAE* CNAE() const { return cnae_.get(); }
    // The first panel of the status bar.
    QString Status() const;

    void btnInclusaoClick();
    void btnAlteracaoClick();
    void btnExclusaoClick();
    void btnConsultaClick();
    void btnPesquisaClick();
    void btnOkClick();
    void btnCancelarClick();
    void btnAnteriorClick();
    void btnProximoClick();
    void btnVoltarClick();
    void btnPesquisarClick();
    // The search grid's current row read and shown for consultation.
    void grdPesquisaSeleciona();

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    QString nivel();
    bool offlineCliente();
    void defineModo(const QString& Novo);
    void habilitaPorModo();
    void aplicaNivel();
    void ocioso();
    void mostraCNAE();
    bool validaCodigo();
    bool validaDescricao();
    bool leCNAE(const QString& Codigo);
    void navega(bool Proximo);
    void salva();
    void exclui();
    void fechaPesquisa();
    void dimensiona(int Largura, int Altura);

    std::unique_ptr<TCadCNAE> cnae_;
    QLabel* painelModo_ = nullptr;
    QWidget* pnlCampos_ = nullptr;
    bool mostrado_ = false;
};
