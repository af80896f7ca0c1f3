#pragma once

#include "core/screens/frm_basico.h"
#include "refdata/fiscal/codcest.h"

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

// "Cadastro de CEST (Código Especificador da Substituição Tributária)": the
// seven-digit CEST codes with their descriptions. Include, alter (the code
// too), delete, consult with Anterior and Próximo going round the codes, a
// search by part of the description and the previewed listing. Modal,
// opened by the product register's "Inclui CEST" through Executar. Works on
// the main window's connection through CODCEST's DAO.
class TfCadCEST : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfCadCEST(QWidget* Pai = nullptr);
    ~TfCadCEST() override;

    // The register shown modally over Dono (once: a second call while it is
    // open does nothing).
    static void Executar(QWidget* Dono);

    // The mode: empty, "I", "A", "E", "C", "P" search, "L" listing.
    QString Modo;

    QLineEdit* edtCodigo;
    QPlainTextEdit* mmoDescricao;
    QPushButton* btnInclusao;
    QPushButton* btnAlteracao;
    QPushButton* btnExclusao;
    QPushButton* btnConsulta;
    QPushButton* btnLista;
    QPushButton* btnPesquisa;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnVoltar;
    QPushButton* btnSair;
    QPushButton* btnVideoTrei;
    QWidget* pnlPesquisa;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    QTableWidget* grdPesquisa;
    QStatusBar* stbStatus;

    // The record on screen, or nullptr.
    const TCodcest* RegistroAtual() const { return registro_.get(); }
    QString Status() const;

    void btnInclusaoClick();
    void btnAlteracaoClick();
    void btnExclusaoClick();
    void btnConsultaClick();
    void btnListaClick();
    void btnPesquisaClick();
    void btnOkClick();
    void btnCancelarClick();
    void btnAnteriorClick();
    void btnProximoClick();
    void btnVoltarClick();
    void btnPesquisarClick();
    void btnVideoTreiClick();
    // The search grid's current row loaded for consultation.
    void grdPesquisaSeleciona();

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
    TCustomConnection* banco() const;
    QString nivel();
    void defineModo(const QString& Novo);
    void habilitaPorModo();
    void habilitacaoInicial();
    bool validaCodigo();
    bool validaDescricao();
    bool consulta(const QString& Codigo);
    void mostra();
    void navega(bool Proximo);
    void lista();

    std::unique_ptr<TCodcest> registro_;
    QLabel* painelModo_ = nullptr;
    QWidget* pnlCampos_ = nullptr;
    bool mostrado_ = false;
};
