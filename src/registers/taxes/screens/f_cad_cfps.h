#pragma once

#include "core/screens/frm_child_basico.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TSQLConnection;

// "Cadastro de CFPS - Código Fiscal de Prestação de Serviço": the service
// fiscal codes (three digits) and their descriptions. Include, consult,
// alter, delete, list and search (with Anterior and Próximo going round the
// codes); the buttons never exceed the user's level on the screen, fixed
// when the screen is created. Opened by the product register's button
// "Inclui CFPS" (Abrir); works on the connection it is given.
class TFCadCFPS : public TFrmChildBasico {
    Q_OBJECT
public:
    enum TModo { Inclusao = 0, Alteracao, Exclusao, Consulta, Lista, Pesquisa, Ocioso };

    TFCadCFPS(TSQLConnection* Conexao, QWidget* Pai = nullptr);

    // The register of Owner shown: the one already opened for it, or a new
    // child window of the main window working on Conexao.
    static TFCadCFPS* Abrir(QWidget* Owner, TSQLConnection* Conexao);

    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QPushButton* btnOK;
    QPushButton* btnProximo;
    QPushButton* btnAnterior;
    QPushButton* btnCancelar;
    QPushButton* btnInclusao;
    QPushButton* btnConsulta;
    QPushButton* btnAlteracao;
    QPushButton* btnLista;
    QPushButton* btnExclusao;
    QPushButton* btnPesquisa;
    QPushButton* btnSair;
    QTableWidget* GridCFPS;
    QStatusBar* stbStatus;

    TModo Modo() const { return modo_; }
    // The first panel of the status bar.
    QString Status() const;

    void btnInclusaoClick();
    void btnConsultaClick();
    void btnAlteracaoClick();
    void btnExclusaoClick();
    void btnListaClick();
    void btnPesquisaClick();
    void btnOKClick();
    void btnCancelarClick();
    void btnAnteriorClick();
    void btnProximoClick();
    // The grid's double click on a row.
    void GridCFPSDblClick(int Linha);

    bool TeclaEnter(int& Tecla) override;
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

private:
    void defineModo(TModo Modo);
    void aplicaDireitos();
    QString codigo();
    bool carrega();
    void paraEdicao();
    void paraExclusao();
    void inclui();
    void altera();
    void exclui();
    void navega(bool Proximo);
    void escondeGrade();

    TSQLConnection* conexao_;
    TModo modo_ = Ocioso;
    bool somenteConsulta_ = false;
    bool semExclusao_ = false;
    QLabel* painelModo_ = nullptr;
};
