#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TNumEdit;
class TParacad;
class TParafat;
class TRadioGroup;

// What the product configuration needs of the product register that opens it.
class ICadastroProdutoConfiguracao {
public:
    virtual ~ICadastroProdutoConfiguracao() = default;
    // The dialog has closed: the register reads its billing parameters
    // again.
    virtual void ReabreParafat() = 0;
};

// The product register's installation-wide switches ("Configurações de
// Produto"), kept in the billing and register parameters: reference
// repetition, price and cost rules, decimals, the second currency, dollar
// prices, the basis of computed sale prices, per-branch prices and
// locations and a few display options. Ok writes both parameter rows and
// the audit row of a per-branch price change together, or nothing. The
// ISS rate of the service products is changed at once by its own button.
// A search box finds a setting by its caption.
class TFConfProd : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFConfProd(QWidget* Pai = nullptr);
    ~TFConfProd() override;

    // Opens the dialog modally for the product register and, once it has
    // closed, lets the register read its billing parameters again.
    static void Configurar(ICadastroProdutoConfiguracao* Cadastro, QWidget* Pai = nullptr);

    QGroupBox* gbCadastroProdutos;
    QCheckBox* chkRepetirRef;
    QCheckBox* chkRepetirRefFabric;
    QCheckBox* chkCalcTxLucro;
    QCheckBox* chkCalcPrecoVenda;
    QCheckBox* chkUsarIcmLucroProduto;
    QCheckBox* chkMensProd;
    QCheckBox* chkAceitaCustoZero;
    TNumEdit* edDecimaisPrecos;
    QLineEdit* edNomeSegundaMoeda;
    QCheckBox* chkCustoAcumulativo;
    TRadioGroup* rgPrecoProduto[4];
    QCheckBox* chkClonarReferencias;
    TRadioGroup* rgValidaSTSaida;
    TRadioGroup* rgPrecoPorFilial;
    QCheckBox* chkIncluiFatorConversaoUm;
    QCheckBox* chkCodMoedaDolar;
    TNumEdit* edDecimaisPrecoCusto;
    TRadioGroup* rgCalcPvMedioCusto;
    QCheckBox* chkTributacaoIcmsEmpresa;
    QGroupBox* gbUltimasEntradas;
    QCheckBox* chkDadosEstatisticosIpiNfEnt;
    QCheckBox* chkExibePrecoCustoUltimasEntradas;
    QPushButton* btInfoUltimasEntradas;
    QCheckBox* chkPesquisaMostraFotoProd;
    QCheckBox* chkLocalizaProdutoPorEmpresa;
    QCheckBox* chkUsaConversaoPrecoEtq;
    TNumEdit* edAliqIss;
    QLineEdit* edGrupo;
    QComboBox* cbGrupo;
    QLineEdit* edSubGrupo;
    QComboBox* cbSubGrupo;
    QPushButton* btAlteraAliquota;
    QPushButton* btPermissoesAbaPreco;
    QLineEdit* edtPesquisaParametro;
    QPushButton* BtAnterior;
    QPushButton* BtProximo;
    QPushButton* BtSair;
    QPushButton* BtOk;

    // Reads the parameter rows and fills the controls.
    void FormCreate();
    // Writes both parameter rows (and the audit row of a per-branch price
    // change) in one transaction, tells the user and closes; a failure is
    // shown and the dialog stays open with nothing written.
    void BtOkClick();
    void btAlteraAliquotaClick();
    void btPermissoesAbaPrecoClick();
    void btInfoUltimasEntradasClick();
    void BtProximoClick();
    void BtAnteriorClick();
    // The checks made when the group or subgroup code is left; false after
    // the message.
    bool ValidaGrupo();
    bool ValidaSubGrupo();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montaTela();
    void preencheParafat(const TParafat& Parafat);
    void preencheParacad(const TParacad& Paracad);
    void lePreenchidos(TParafat& Parafat, TParacad& Paracad) const;
    void precoPorFilialEscolhido(int Indice);
    void localizacaoPorFilialMarcada(bool Marcada);
    void ultimasEntradasMarcada(QCheckBox* Marcada);
    void validaDecimais();
    void carregaSubgrupos();

    std::unique_ptr<TParafat> parafat_;
    std::unique_ptr<TParacad> paracad_;
    int precoPorFilialLido_ = 1;  // the item read at opening ("Não")
    int precoPorFilialAtual_ = 1;
    double aliquotaLida_ = 0;
    bool carregando_ = false;
    bool registrado_ = false;
};
