#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/cadastro_classico.h"
#include "registers/sales/cadastro_tipo_venda_bo.h"

#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;
class TNumEdit;

// "Cadastro Tipo de Venda": the sale types (TIPOVENDA) by their four-digit
// code, which the screen gives a new type: the price a sale uses, its
// discount or surcharge, commission, the profits of a calculated price,
// the cash-sale, gift and active marks, the pre-sale options, the payment
// terms it allows (tab "Prazos"), the customer's progressive discount and,
// where the installation keeps one, its seller. Deactivating a type used by
// customers or by current special prices moves them to the types the user
// picks, in the save's one transaction. A type used by customers, invoices,
// orders or progressive discount ranges is never deleted. Opened by its
// form name (the entry form's button); the level is the session's for
// "FCadTipoVenda".
class TFCadTipoVenda : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCadTipoVenda(QWidget* Pai = nullptr);
    ~TFCadTipoVenda() override;

    // The help notice window (the payment forms' one), modal: owner, title,
    // height, width and lines.
    struct InformativoAjuda
        : FuncaoRegistrada<void(QWidget* Dono, const QString& Titulo, int Altura, int Largura,
                                const QStringList& Linhas)> {};

    QTabWidget* PageControl;
    QWidget* tsTipoVenda;
    QWidget* tsPrazos;
    QLineEdit* codVenda;
    TNumEdit* DescPerc;
    TNumEdit* AcrescimoPerc;
    QLineEdit* Descricao;
    TNumEdit* Comissao;
    QCheckBox* CkVendaVista;
    QCheckBox* CheckBrinde;
    QCheckBox* chkTpAtivo;
    QLabel* lblVendedor;
    QLineEdit* CodVendedor;
    QComboBox* MostraVendedor;
    QCheckBox* chkDesconsideraPromo;
    QGroupBox* gbDescontoProgressivo;
    QCheckBox* chkDescontoProgressivo;
    QLabel* lblMesesConsiderados;
    QLineEdit* edtMesesConsiderados;
    QPushButton* btnAjuda;
    QGroupBox* GrpPreco;
    QList<QRadioButton*> ItensPreco;
    QGroupBox* gbPercLucro;
    TNumEdit* Perc_Lucro_P1;
    TNumEdit* Perc_Lucro_P2;
    TNumEdit* Perc_Lucro_P3;
    TNumEdit* Perc_Lucro_P4;
    QCheckBox* chkIncidePrecoPromocional;
    QGroupBox* rdgMostraDescAcresc;
    QList<QRadioButton*> ItensMostra;
    QLabel* pnlTpVenda;
    QListWidget* clbPrazos;
    QCheckBox* cbValidaAdmCartao;
    QCheckBox* cbValidaFinanceira;
    QPushButton* btnVideoTrei;

    // The price mode's item (0 to 7) and the show discount/surcharge item.
    int ItemPreco() const;
    void DefineItemPreco(int Item);
    int ItemMostra() const;
    void DefineItemMostra(int Item);

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void OpcaoLista() override;
    void PMostraDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

    using TFrmCadastroBasico::PCamposEnabled;
    // The fields on for the mode (the profits only for "Calculado", the
    // months by their check box, the term validations only with a term
    // checked), all off, and all cleared to a new type's values.
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposLimpa();
    // The code proposed for a new type in the code field.
    void PProximoCod();

    // The checks, each false after its message.
    bool DescricaoExit2();
    // Limpar: the field dropped when both percentages are given.
    bool FValidaDescontoAcrescimo(TNumEdit* Limpar);
    bool FValidaPrecoCalculado();
    bool FValidaDescontoLucro();
    bool FValidaMostraDescAcresc();
    bool CodVendedorExit2();
    bool FValidaDados();
    void PHabilitaPercentualLucro();

    // The terms tab.
    void PCarregaPrazos();
    void PMostraPrazos();
    void PLimpaPrazos();
    bool FExistePrazoMarcado() const;
    QStringList PrazosMarcados() const;
    void clbPrazosClick();

    // Ok by mode: the checks, then the save of an inclusion or alteration.
    void BtOkClick();
    // Deletes the type shown after its checks and the user's yes; true when
    // it went.
    bool PExclui();
    void btnAjudaClick();
    void btnVideoTreiClick();
    void edtMesesConsideradosChange();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    TProximoCodigo CodigoProposto() override;
    void AbreAlteracao() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;

private:
    TCadastroTipoVendaBO bo() const;
    bool vazioAvisa();
    void primeiraAba();
    void mostraCamposPesquisa(bool Mostrar);
    void validacoesPrazos(bool Inclusao = false);
    // The terms listed again for the mode, the checks on screen kept.
    void recarregaPrazos();
    // The save of Ok; false, the screen as it was, when it failed or the
    // deactivation's dialog was closed.
    bool PGrava();
    // The deactivation's links and where they go; false when the dialog
    // was closed by its box or the check failed.
    bool PVerificaVinculosDesativacao(const QString& Codigo, TCadastroTipoVendaBO::TReligacao& Religacao);

    std::unique_ptr<TTipovenda> tipo_;
    bool brinde_ = false;
    bool vendedor_ = false;
    bool preVenda_ = false;
    bool desconsideraPromo_ = true;
};
