#pragma once

#include "core/screens/frm_basico.h"
#include "model/fiscal/emissao/configuracao_nf_controller.h"
#include "model/fiscal/emissao/formulario_digitacao_nf.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TCadusua;
class TColCadusua;
class TNumEdit;
class TParacad;
class TParafat;
class TParanf;
class TParatlm;
class TRadioGroup;

// "Nota Fiscal": the settings of invoice entry and billing of the
// installation and of the logged branch: the invoice counters, some sixty
// options over the billing, counter, register, invoice, NFS-e and branch
// parameters, and the users who may release returns with a difference in
// the receivables. Users other than MESTRE and ADMIN change only the
// single-series number. Each table is saved as OK reaches it, outside one
// transaction; the settings take effect when the other screens read them
// again.
class TFModNF : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFModNF(IFormularioDigitacaoNF* Formulario = nullptr, QWidget* Pai = nullptr);
    ~TFModNF() override;

    // Creates the program's screen once and shows it modally; it frees
    // itself when closed.
    static void Executar(IFormularioDigitacaoNF* Formulario = nullptr, QWidget* Pai = nullptr);

    // Numbers and fields.
    QLineEdit* ENumerNf;
    QLabel* lbNumerNFD;
    QLineEdit* ENumerNFD;
    QLineEdit* EdServico;
    QLineEdit* NumerDp;
    TNumEdit* PercMax;
    QLineEdit* DecimaisPrecoDigNf;
    QLineEdit* DECIMAISQTDEDIGNF;
    QList<QLineEdit*> ECampoLivreNF;  // ECampoLivreNF1 to ECampoLivreNF9
    QPlainTextEdit* MemoMsgNFST;
    QLineEdit* CodEmpresa;
    QComboBox* MostraEmpresa;
    QLineEdit* edtPesquisaParametro;

    // Option groups.
    TRadioGroup* rgAcaoNFSemEstoque;
    TRadioGroup* ChecaLimiteCliente;
    TRadioGroup* RgDataBaixaEstNF;
    TRadioGroup* RgInformacaoCliente;
    TRadioGroup* ImportaPDVNF;
    TRadioGroup* rdgPrecoDevCompras;
    QGroupBox* gbClienteAtraso;
    QRadioButton* rbAtrasoBloqueia;
    QRadioButton* rbAtrasoAvisa;
    QRadioButton* rbAtrasoPedeSenha;

    // The user permissions tab.
    QListWidget* frmSelecaoUsuarios;
    QCheckBox* chkUsuaDevolNf;

    QTabWidget* pcParametros;
    QPushButton* BtOk;
    QPushButton* BtCancel;
    QPushButton* btPermFatu;
    QPushButton* BtnPrazos;
    QPushButton* btnNumNFE;
    QPushButton* BtnProximo;
    QPushButton* BtnAnterior;
    QPushButton* btnInfoQuebraLinha;
    QPushButton* btnInfoIss;

    // A check box of the screen by its name.
    QCheckBox* Caixa(const QString& Nome) const;

    // The checks run when a number box is left: false when the value was
    // refused (and put back). Destino is where the focus went.
    bool ENumerNfExit(QWidget* Destino = nullptr);
    bool ENumerNFDExit(QWidget* Destino = nullptr);
    bool EdServicoExit(QWidget* Destino = nullptr);
    // The cash branch code is refused (the box cleared and focused).
    bool ValidaEmpresa();
    void HabilitaCampos(bool Habilitar);

    void BtOkClick();
    void btPermFatuClick();
    void BtnPrazosClick();
    void btnNumNFEClick();
    void BtnProximoClick();
    void BtnAnteriorClick();
    void UsarDescMaxProdClick();
    void GeraRecDtEntregaClick();
    void ckQuantidadeTranspClick();
    void chkDevVendaPorItemClick();
    void chkUsuaDevolNfClick();

    int ReferenciaNumNF() const { return refNumNF_; }
    int ReferenciaServico() const { return refServico_; }

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    struct TOpcao;
    void montarTela();
    void FormCreate();
    void carregarOpcoes();
    void gravarOpcoes();
    void aplicarRegrasDependentes();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool conferirNumero(QLineEdit* Caixa, const QString& Serie, int& Referencia, QWidget* Destino);
    bool aceitaAlteracaoNumero(QLineEdit* Caixa, int Referencia, int Numero);
    bool senhaLiberacaoAceita(QLineEdit* Caixa, int Referencia);
    bool liberaParametro();
    void restaura(QLineEdit* Caixa, int Referencia);
    bool ehAdministrador() const;
    void* modeloDa(int Tabela) const;
    const QMetaObject* classeDa(int Tabela) const;

    IFormularioDigitacaoNF* formulario_;
    TConfiguracaoNFController controller_;
    std::unique_ptr<TParafat> parafat_;
    std::unique_ptr<TParatlm> paratlm_;
    std::unique_ptr<TParacad> paracad_;
    std::unique_ptr<TParanf> paranf_;
    std::unique_ptr<TColCadusua> usuarios_;
    QList<QCheckBox*> caixas_;
    bool colunasFatCompletas_ = true;
    bool linhaNumeracao_ = false;
    int refNumNF_ = 0;
    int refNumNFD_ = 0;
    int refServico_ = 0;
    int geradorNaAbertura_ = 0;
    bool validando_ = false;
};
