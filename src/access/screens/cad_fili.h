#pragma once

#include "access/cadastro_filiais_bo.h"
#include "core/screens/frm_child_basico.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class IMotorImpressaoTexto;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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
// form decide which operations the user may start. Saves and deletes go
// through TCadastroFiliaisBO in one transaction on the main window's
// database. The tabs "Regime Especial", "Tributos" and "Integração" and the
// logo, e-mail recipient and postal-code buttons are filled in by the parts
// of the register that own them.
class TCadFili : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TCadFili(QWidget* Pai = nullptr);
    ~TCadFili() override;

    // The list report ("&Lista"): the destination dialog, the engine and its
    // configuration, around PImprimeLista. The text printing layer registers
    // it at start-up; without one the list prints nothing.
    using ImpressorLista = std::function<void(TCadFili& Form)>;
    static void DefinirImpressorLista(ImpressorLista Funcao);
    // The test of characters the XML documents refuse in the name, company
    // name and address (Rotulo the field's label): true when the text has
    // one, the user having been told. Registered by the part of the register
    // that owns the XML checks; without one the check answers "Rotina não
    // implementada!" and the field fails.
    using VerificadorXML = std::function<bool(const QString& Texto, const QString& Rotulo)>;
    static void DefinirVerificadorXML(VerificadorXML Funcao);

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
    TRadioGroup* rgRegimeTribut;
    TRadioGroup* rgDetalheRegNormal;
    TRadioGroup* rgFormaApuracao;
    QCheckBox* ckbExcSublimite;
    // The rules of the tax regime and tax defaults.
    TRegimeTributarioFilial* RegimeTributario = nullptr;
    QLineEdit* SerieSintegra;
    QLineEdit* SerieSintegraD;
    QLineEdit* CFOPNotaSerieD;
    QLineEdit* SerieNFSe;
    QPushButton* btnIncluirLogo;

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
    QCheckBox* chkUtilizavaEcf;
    QCheckBox* chkUtilizaDav;
    QCheckBox* chkGeraRetencaoISS;
    QCheckBox* chkIcmsIncideDifal;
    QComboBox* cbExigibilidadeISS;
    QComboBox* CbIncentivoFiscal;
    QLineEdit* edtCadEspInssCei;
    QLineEdit* edtSenhaISS;
    QLineEdit* edtFraseISS;
    QLineEdit* edtNomeSocio;
    QLineEdit* edtCodTipoPes;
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
    QLineEdit* CepContador;
    QLineEdit* FoneContador;
    QLineEdit* FaxContador;
    QLineEdit* EMailContador;
    QLineEdit* edSequencialCRC;
    QLineEdit* edCRC;
    QLineEdit* edValidadeCRC;

    // "Regime Especial".
    TRegimeEspecialFilialTab* RegimeEspecial = nullptr;

    // "Tributos".
    QCheckBox* chkTransitoJulgado;
    QComboBox* cbbOrigem;
    QComboBox* cmbProcesso;
    QLineEdit* edtNumProcesso;

    // "Integração".
    QLineEdit* CodCaps;
    QLineEdit* edtClientIdCAPS;
    QLineEdit* edtEmpresaEmissaoFiscalCAPS;
    QLineEdit* edtUsuarioSmartTEF;
    QLineEdit* edtSenhaSmartTEF;
    QLineEdit* edtChaveSmartTEF;

    QString Status() const;
    QString NivelAcesso() const { return nivel_; }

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

    // Record.
    void PIncluiFilial();
    void PAlteraFilial();
    void PExcluiFilial(bool DaGrade);
    // The list report's body on the engine.
    void PImprimeLista(IMotorImpressaoTexto& Motor);
    // The CNPJ/CPF of the list: 11 digits as a CPF, 14 as a CNPJ, else as stored.
    static QString FormataCgcLista(const QString& Cgc);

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
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void criarControles();
    void defineStatus(const QString& Texto);
    void avisoCampo(const QString& Msg, QWidget* Campo, bool Limpar, bool Informacao = false);
    bool verificaXML(QLineEdit* Campo, const QString& Rotulo);
    void aoSairDoCampo(QLineEdit* Campo);
    void exigeEstadoParaCidade();
    bool validaData(QLineEdit* Campo, bool Inicio);
    bool comparaPeriodo(QLineEdit* Campo, QLineEdit* Outro, bool CampoEhInicio, const QString& Msg);
    void carregaCidades();
    void aplicaMascaraCgc();
    void mostraGrade(bool Mostrar);
    void preencheGrade();
    void posicionaGrade(const QString& Texto);
    void navega(int Passo);
    TCadastroFiliaisBO::TGravacao dadosGravacao(bool Inclusao);
    QString observacaoLog() const;
    bool verificaRegime();
    void aposExclusao(bool DaGrade);

    std::unique_ptr<TCadastroFiliaisBO> bo_;
    QVariantMap linha_;  // the branch row loaded
    QLabel* painelStatus_ = nullptr;
    QString nivel_;
    bool mostrado_ = false;
    bool primeiraAceitacaoAlteracao_ = false;
};
