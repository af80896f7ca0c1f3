#pragma once

#include "access/filiais/cadastro_filiais_bo.h"
#include "access/filiais/checagens_filial.h"
#include "access/filiais/screens/cad_logo_filial.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_child_basico.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <QPointer>

class IMotorImpressaoTexto;
class TFCadEmailsNfe;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QWidget;
class TRadioGroup;
class TRegimeEspecialFilialTab;
class TRegimeTributarioFilial;

// "Cadastro de Filiais": the installation's branches, one FILIAIS row each
// (code "00" the head office), with their identity, address, accounting,
// fiscal and integration settings. Modes "I" include, "A" alter, "E" delete,
// "C" consult and "P" a branch chosen in the search grid; the rights on the
// form decide which operations the user may start. The screen holds the
// controls and the flow of the modes; the field checks run in
// TChecagensFilial on the fields read as plain values (TCamposFilial), and
// reads, saves and deletes go through TCadastroFiliaisBO, each save and
// delete in one transaction on the main window's database.
class TCadFili : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TCadFili(QWidget* Pai = nullptr);
    ~TCadFili() override;

    // The list report ("&Lista"): the destination dialog, the engine and its
    // configuration, around PImprimeLista. The text printing layer registers
    // it at start-up; without one the list prints nothing.
    struct ImpressorLista : FuncaoRegistrada<void(TCadFili& Form)> {};
    // The register of referenced processes, shown modally for a record type
    // ("1010" judicial action, "1020" administrative process); the fiscal
    // alert configuration of a branch, shown modally; whether the logged
    // company takes its tax rules from the tax-data partner. Registered by
    // the parts of the program that own them; without the first two their
    // buttons answer "Rotina não implementada!", without the third the tax
    // characteristic stays hidden.
    struct CadastroProcesso : FuncaoRegistrada<void(QWidget* Dono, const QString& NumReg)> {};
    struct ConfiguracaoAlertaFiscal : FuncaoRegistrada<void(const QString& CodEmpresa)> {};
    struct UsoParceiroTributario : FuncaoRegistrada<bool()> {};
    // The branch-CNAE register opened by the button beside the main CNAE
    // (modal, over the screen). Registered by the register that owns the
    // branch CNAEs; without one the button answers "Rotina não implementada!".
    struct AbridorCNAEFilial : FuncaoRegistrada<void(QWidget* Dono)> {};

    // Screen state.
    QString Opcao;
    bool Navegando = false;
    QString TextoPesquisa;
    bool UtilizaDavInicial = true;
    bool UtilizavaEcfInicial = false;
    QString CodigoAtual;  // the branch shown (browsing)
    // NF-e, NFS-e and NFC-e configured for the logged branch, and the SAT
    // parameter table present; fixed when the screen is created.
    struct TUsaDocumentosFiscais {
        bool NFe = false;
        bool NFSe = false;
        bool NFCe = false;
        bool SAT = false;
        bool Algum() const { return NFe || NFSe || NFCe || SAT; }
    } UsaDocumentosFiscais;

    // Pages.
    QTabWidget* PageControl1;
    QWidget* TbDadosGerais;
    QWidget* TbComplemento;
    QWidget* tbDadosContador;
    QWidget* TabSheet1;
    QWidget* tsTributos;
    QWidget* tshIntegracao;
    QTableWidget* GridFiliais;
    QStatusBar* BarraStatus;

    // Buttons.
    QPushButton* BtInc;
    QPushButton* BtAlt;
    QPushButton* BtExc;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtSair;
    QPushButton* BtCons;
    QPushButton* BtLista;
    QPushButton* BtPesq;
    QPushButton* BtAnterior;
    QPushButton* BtProximo;
    QPushButton* BtVoltar;

    // "Dados Gerais".
    QLineEdit* CodEmpresa;
    QCheckBox* FilialAtiva;
    QLineEdit* NomeEmpresa;
    QLineEdit* RazaoSocial;
    QLineEdit* CGC;
    QCheckBox* UsarIPI;
    QLineEdit* InscEst;
    QLineEdit* CEP;
    QPushButton* btCep;
    QLineEdit* Endereco;
    QLineEdit* Numero;
    QLineEdit* Complemento;
    QLineEdit* Bairro;
    QLineEdit* Estado;
    QLineEdit* CodCidade;
    QComboBox* MostraCidade;
    QLineEdit* MascaraCont;
    QLineEdit* mail;
    QPushButton* sbEmails;
    QLineEdit* Telefone;
    QLineEdit* CNAE;
    QComboBox* MostraCNAEPrincipal;
    QPushButton* btnCNAEFilial;
    QPushButton* btnVideoTrei;
    TRadioGroup* rgRegimeTribut;
    TRadioGroup* rgDetalheRegNormal;
    TRadioGroup* rgFormaApuracao;
    QCheckBox* ckbExcSublimite;
    // The rules of the tax regime and tax defaults.
    TRegimeTributarioFilial* RegimeTributario = nullptr;
    QLineEdit* SerieSintegra;
    QLineEdit* SerieSintegraD;
    QLineEdit* CFOPNotaSerieD;
    QGroupBox* GbSerieNFSe;
    QLabel* LbSerieNFSe;
    QLineEdit* SerieNFSe;
    QPushButton* BtSerieNFSe;
    QPushButton* btnIncluirLogo;
    // The series dialog's panel, moved into the dialog on its first use.
    QWidget* pnSerie;
    QListWidget* CheckListBoxSeries;
    QPushButton* BitBtnMarcaTodos;
    QPushButton* BitBtnDesmarcaTodos;
    QPushButton* btOkSerie;

    // "Complemento".
    QLineEdit* RegistroJunta;
    QLineEdit* RecIni;
    QLineEdit* RecFim;
    QLineEdit* LancIni;
    QLineEdit* LancFim;
    QLineEdit* FiscalIni;
    QLineEdit* FiscalFim;
    QLineEdit* InscMun;
    QLineEdit* edtSiglaFil;
    QLineEdit* Nire;
    QLineEdit* edtFilialJava;
    QLineEdit* CtaCtb;
    QLineEdit* MostraCtaCtb;
    QCheckBox* chkUtilizavaEcf;
    QPushButton* btnInfNfce;
    QPushButton* btnConfiguracaoSPCSerasa;
    QCheckBox* chkUtilizaDav;
    QCheckBox* chkGeraRetencaoISS;
    QCheckBox* chkIcmsIncideDifal;
    QComboBox* cbExigibilidadeISS;
    QComboBox* CbIncentivoFiscal;
    QLineEdit* edtCadEspInssCei;
    QGroupBox* gbISSDigital;
    QLineEdit* edtSenhaISS;
    QLineEdit* edtFraseISS;
    QLineEdit* edtNomeSocio;
    QLineEdit* edtCodTipoPes;
    QComboBox* cmbMostraTipoPes;
    QLineEdit* edtCGCCPFSocio;
    QLineEdit* edtCst;
    QLineEdit* edtCsosn;
    QLineEdit* edtDCTFPIS;
    QLineEdit* edtDCTFCOFINS;

    // "Dados do contador".
    QLineEdit* Contador;
    QLineEdit* CpfContador;
    QLineEdit* CnpjContador;
    QLineEdit* EnderecoContador;
    QLineEdit* NumEndContador;
    QLineEdit* ComplEndContador;
    QLineEdit* BairroContador;
    QLineEdit* UFContador;
    QLineEdit* CodCidadeContador;
    QComboBox* MostraCidadeContador;
    QLineEdit* CepContador;
    QLineEdit* FoneContador;
    QLineEdit* FaxContador;
    QLineEdit* EMailContador;
    QLineEdit* edSequencialCRC;
    QLineEdit* edCRC;
    QLineEdit* edValidadeCRC;
    QPushButton* btnConfigAlertaFiscal;

    // "Regime Especial".
    TRegimeEspecialFilialTab* RegimeEspecial = nullptr;

    // "Tributos".
    QGroupBox* grpC111;
    QCheckBox* chkTransitoJulgado;
    QComboBox* cbbOrigem;
    QComboBox* cmbProcesso;
    QLineEdit* edtNumProcesso;
    QLabel* lblContOutrosProcessos;
    QPushButton* btnCadProcesso;
    QPushButton* btnInfProcesso;
    QGroupBox* grpCaracTribut;
    QComboBox* cmbOpcoesTributarias;
    // The tax characteristic chosen (COD_TRIBUTARIO); -1 when none.
    int CodCaracteristicaTributaria = -1;

    // "Integração".
    QLineEdit* CodCaps;
    QLineEdit* edtClientIdCAPS;
    QLineEdit* edtEmpresaEmissaoFiscalCAPS;
    QLineEdit* edtUsuarioSmartTEF;
    QLineEdit* edtSenhaSmartTEF;
    QLineEdit* edtChaveSmartTEF;

    QString Status() const;
    QString NivelAcesso() const { return nivel_; }

    // The fields as they stand, as the plain values the rules work on.
    TCamposFilial LeCampos();
    // Runs one of the register's rules on the fields: writes back what it
    // changed, shows its messages and moves the focus; answers whether it
    // passed.
    bool Checa(const std::function<TChecagemFilial(TCamposFilial&)>& Regra);
    TChecagensFilial& Checagens() { return *checagens_; }

    // Frame.
    void PEstadoInicial();
    void PExecutaOpcao();
    void PMostraCampos(bool Mostra);
    void PHabilitaCampos();
    void PDesabilitaCampos();
    void PLimpaCampos();
    void PMostraDados();
    void PSelecionaPesquisa();
    void PHabilitaBotoesConsulta();
    QString PProximoCodigo();

    // Field checks; each answers passed.
    bool FValidaCodigo();
    bool FValidaNome();
    bool FValidaRazaoSocial();
    bool FValidaCGC();
    bool FValidaEndereco();
    bool FValidaCidade();
    bool FValidaCEP();
    bool FValidaEstado();
    bool FValidaMascara();
    bool FValidaLancIni();
    bool FValidaLancFim();
    bool FValidaRecIni();
    bool FValidaRecFim();
    bool FValidaFiscalIni();
    bool FValidaFiscalFim();
    void PAjustaInicioSaldo();

    // General data: required fields, e-mail, XML characters, CNAE, "Ativa",
    // address from the postal code, main partner.
    bool FValidaObrigatoriosNFe();
    bool FValidaEmailFilial();
    // Whether the key is one the XML documents refuse (the user told when Avisar).
    bool FCaracterInvalidoXML(QChar Caractere, bool Avisar);
    // True when the text holds characters the XML documents refuse, the user having been told.
    bool FTextoTemCaracterInvalidoXML(const QString& Texto, const QString& NomeCampo);
    bool FValidaCaracteresEspeciais();
    bool FValidaCNAEObrigatorio();
    bool FValidaCNAE();
    bool FOutraFilialAtiva(const QString& Codigo);
    void FilialAtivaClick();
    void btCepClick();
    void PAtualizaEnderecoPorCEP();
    bool FValidaTipoPessoaSocio();
    bool FValidaDocumentoSocio();
    void btnIncluirLogoClick();
    void sbEmailsClick();
    void btnCNAEFilialClick();
    // The logo held until the save (loaded or changed through the logo screen).
    TLogoFilial Logo;
    // The NF-e e-mail recipients window while it is open.
    TFCadEmailsNfe* EmailsNfe() const;

    // Integration settings and external programs.
    bool FValidaUsuarioSmartTEF();
    bool FValidaSenhaSmartTEF();
    bool FValidaChaveSmartTEF();
    void CodCapsExit();
    void chkUtilizavaEcfClick();
    void btnConfiguracaoSPCSerasaClick();
    void btnVideoTreiClick();

    // Record.
    void PIncluiFilial();
    void PAlteraFilial();
    void PExcluiFilial(bool DaGrade);
    // The list report's body on the engine.
    void PImprimeLista(IMotorImpressaoTexto& Motor);
    // The CNPJ/CPF of the list: 11 digits as a CPF, 14 as a CNPJ, else as stored.
    static QString FormataCgcLista(const QString& Cgc);

    // NFS-e settings.
    bool FFilialUtilizaNFSe(const QString& CodEmpresa);
    void PExibeSeriesNFSe();
    void btnBtSerieNFSeClick();
    void PMarcaSeries(bool Marca);
    void PCarregaSeriesNFSe(const QString& CodEmpresa);
    void PSeriePadraoNFSe();
    bool FValidaSeriePadraoNFSe();
    // The checked series, in list order.
    QStringList SeriesMarcadas() const;
    void PExibeISSDigital();
    bool FValidaAcessoISSDigital(QLineEdit* Edit);

    // Accountant and treasury account.
    bool FValidaUFContador();
    bool FValidaCidadeContador();
    bool FValidaEmailContador();
    bool FValidaCpfContador();
    bool FValidaCnpjContador();
    bool FValidaValidadeCRC();
    bool FValidaContaTesouraria();
    void MostraCidadeContadorEnter();
    void MostraCtaCtbEnter();
    // The chart-of-accounts chooser for the treasury account.
    void EscolheContaTesouraria();
    void btnConfigAlertaFiscalClick();
    bool FConfirmaSemEmailContador();

    // Referenced process and tax characteristic.
    void CarregaProcesso(bool PorOrigem);
    void PLimpaProcessos();
    void PFiltraProcessos();
    void PExibeCamposProcesso();
    void cbbOrigemClick();
    void btnCadProcessoClick();
    void btnInfProcessoClick();
    static int FIndiceOrigemProcesso(int Origem);
    bool FValidaProcessoC111();

    // Buttons.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtListaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtSairClick();
    void BtVoltarClick();
    void BtProximoClick();
    void BtAnteriorClick();
    void GridFiliaisDblClick();

    // Keys.
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void criarControles();
    // A click handler that runs Acao and shows what it raises as an alert.
    std::function<void()> protegido(void (TCadFili::*Acao)());
    void ligaDadosGerais();
    bool filtraEventoDadosGerais(QObject* Objeto, QEvent* Evento);
    bool saiDoCampoDadosGerais(QLineEdit* Campo);
    void CEPExit();
    void aplicaMascaraCep();
    void sincronizaTipoPessoa();
    void filtraListaCnae(QObject* Objeto, QEvent* Evento);
    void excluiEmailsNaoGravados();
    void defineStatus(const QString& Texto);
    void aoSairDoCampo(QLineEdit* Campo);
    void exigeEstadoParaCidade();
    void carregaCidades();
    void aplicaMascaraCgc();
    static const QString kMascaraCnpj;
    static const QString kMascaraCpf;
    static void PMascaraDocumento(QLineEdit* Campo, const QString& Mascara, const QString& Digitos);
    // The mask of a valid CNPJ or CPF; none for anything else.
    static QString FMascaraDocumentoValido(const QString& Digitos);
    template <class... P, class... A>
    bool checa(TChecagemFilial (TChecagensFilial::*Regra)(TCamposFilial&, P...), A&&... Args)
    {
        return Checa([&](TCamposFilial& C) { return (checagens_.get()->*Regra)(C, Args...); });
    }
    void escreveCampos(const TCamposFilial& Antes, const TCamposFilial& Depois);
    void mostraChecagem(const TChecagemFilial& Checagem);
    QWidget* controle(const QString& Nome) const;
    void marcaSeries(const QStringList& Series);
    void PMostraDocumentoSocio(const QString& Digitos);
    void mostraGrade(bool Mostrar);
    void preencheGrade();
    void posicionaGrade(const QString& Texto);
    void navega(int Passo);
    TCadastroFiliaisBO::TGravacao dadosGravacao(bool Inclusao);
    bool verificaRegime();
    void aposExclusao(bool DaGrade);
    // The fiscal and accounting tabs' share of building, showing, enabling,
    // clearing, checking and saving the branch.
    void criarControlesNFSe();
    void criarControlesContador();
    void criarControlesTributos();
    void PMostraDadosFiscais(const TCamposFilial& Campos);
    void habilitaCamposFiscais();
    void limpaCamposFiscais();
    bool validaCamposFiscais();
    bool aoSairDoCampoFiscal(QLineEdit* Campo);
    bool filtraTeclaFiscal(QObject* Objeto, QEvent* Evento);
    bool fechaListaCidadeContador();
    void carregaCidadesContador();
    void mostraDescricaoConta();
    void selecionaCaracteristica(int Codigo);
    void mostraProcessos(const QString& NumReg);

    // False until every control exists: the events sent while they are
    // made reach the base form only.
    bool construido_ = false;
    std::unique_ptr<TCadastroFiliaisBO> bo_;
    std::unique_ptr<TChecagensFilial> checagens_;
    // The register's controls by name, as the rules name them.
    QHash<QString, QWidget*> controles_;
    QVariantMap linha_;  // the branch row loaded
    QLabel* painelStatus_ = nullptr;
    QString nivel_;
    bool mostrado_ = false;
    // The main-CNAE list's drop-down and its view, and the key that closes
    // it (0: the mouse).
    QPointer<QWidget> janelaListaCnae_;
    QPointer<QWidget> vistaListaCnae_;
    int teclaListaCnae_ = 0;
    bool primeiraAceitacaoAlteracao_ = false;
    QDialog* dialogoSeries_ = nullptr;
    // Every referenced process read; cmbProcesso lists those of the origin.
    QList<TChecagensFilial::TProcesso> processos_;
    bool mostrandoFilial_ = false;
    QPointer<TFCadEmailsNfe> emailsNfe_;
    QScrollArea* rolagemPaginas_ = nullptr;
    QString textoCgcColado_;
};
