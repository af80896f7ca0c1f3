#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QComboBox;
class TColPerfilimposto;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Pesquisa de Perfil de Imposto": finds tax profiles by part of their
// description, branch, operation type, product, fiscal classification and
// market segment, and hands the chosen one back.
//
// How the tax-profile screen uses it: it creates the dialog once (the
// dialog is not freed when it closes), shows it modally, reads
// IdPerfilSelecionado (0 when nothing was chosen) and resets it to 0:
//
//   if (!pesquisa_) pesquisa_ = new TfrmPerfilImpostoPesq(this);
//   dialogoModal::executar(*pesquisa_);
//   const int id = pesquisa_->IdPerfilSelecionado;
//   pesquisa_->IdPerfilSelecionado = 0;
//
// The lists of branches, operation types, classifications and segments are
// read when the dialog is created.
class TfrmPerfilImpostoPesq : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmPerfilImpostoPesq(QWidget* Pai = nullptr);
    ~TfrmPerfilImpostoPesq() override;

    int IdPerfilSelecionado = 0;
    QString DescricaoPerfilSelecionado;

    QGroupBox* grbFiltros;
    QLineEdit* edtDescricao;
    QLineEdit* edtCodEmpresa;
    QComboBox* cmbEmpresa;
    QLineEdit* edtCodOper;
    QComboBox* cmbTipoOperacao;
    QLineEdit* edtCodProd;
    QLineEdit* edtDescricaoProd;
    QLabel* lblClasFiscal;
    QLineEdit* edtCodClasFiscal;
    QComboBox* cmbNCM;
    QLabel* lblSegmento;
    QLineEdit* edtCodSegmento;
    QComboBox* cmbSegmento;
    QPushButton* btnFiltrar;
    QTableWidget* dbgPerfilImposto;
    QPushButton* btnOK;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

    // The filters' trimmed texts at the last Filtrar: description, branch,
    // operation type, product, classification, segment.
    QStringList FiltrosMantidos() const { return filtros_; }

    void btnFiltrarClick();
    void btnOKClick();
    void btnLimparClick();
    void btnSairClick();
    void PLimpaCampos();

    // The checks run when a code is left with Enter; false keeps the focus.
    bool FValidaTipoOperacao();
    bool FValidaFilial();
    bool FValidaProduto();
    bool FValidaClasFiscal();
    bool FValidaSegmento();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;

private:
    void PCarregaFiliais();
    void PFilialUnica();
    void carregaListas();
    // Code and lookup pairs: typing a code selects its key; choosing in the
    // lookup copies its key back.
    void ligaPar(QLineEdit* Codigo, QComboBox* Lista);
    bool validaCodigo(QLineEdit* Codigo, QComboBox* Lista, int Tamanho, const QString& Aviso);
    void preencheGrade(const TColPerfilimposto* Perfis);

    QStringList filtros_;
    bool filialUnica_ = false;
};
