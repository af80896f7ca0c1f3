/*
 * Drives the register of branches: one form that builds its tabs, runs inclusion, alteration,
 * exclusion, consultation and search, and saves through bo_. Opcao holds the operation under way
 * and Navegando tells whether a stored branch is being browsed; PExecutaOpcao and FValidaCodigo
 * branch on both. The rules work on TCamposFilial, a plain copy of the screen: Checa reads the
 * controls into it, lets a rule change it, writes back the differences and shows the messages.
 * Enter on a field runs that field's check, and Ok runs the whole chain again before PIncluiFilial
 * or PAlteraFilial writes. CodEmpresa must hold the wanted code before PMostraDados loads a
 * branch.
 */
#include "access/filiais/screens/cad_fili.h"

#include "core/texto/formato_br.h"

#include "access/filiais/cadastro_filiais_regras.h"
#include "access/filiais/screens/cad_fili_regime_especial.h"
#include "access/filiais/screens/cad_fili_regime_tributario.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/motor_impressao_texto.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The list's printing routine is looked up in a registry instead of being called directly, so this
// form does not depend on who prints. The entry may be empty, which BtListaClick tests before
// calling it.
const Registro<TCadFili::ImpressorLista>::Valor& impressorListaFiliais()
{
    return Registro<TCadFili::ImpressorLista>::atual();
}

const QString kMsgSemFilial = QStringLiteral("Não existe nenhuma filial cadastrada.");

}  // namespace

TCadFili::TCadFili(QWidget* Pai)
    : TFrmChildBasico(Pai),
      bo_(std::make_unique<TCadastroFiliaisBO>(dbMovanta::atual())),
      checagens_(std::make_unique<TChecagensFilial>(dbMovanta::atual(), TFrmBasico::ConexaoPrincipal()))
{
    setObjectName(QStringLiteral("CadFili"));
    setWindowTitle(QStringLiteral("Cadastro de Filiais"));
    criarControles();
    // controles_ maps object names to widgets, and the checks address fields by these names. It is
    // filled after criarControles so that the controls built by the helper methods are found too;
    // a name already registered keeps its first widget.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !controles_.contains(w->objectName()))
            controles_.insert(w->objectName(), w);
    Opcao.clear();
    TSQLConnection* cn = TFrmBasico::ConexaoPrincipal();
    // The four flags are read at construction. Through Algum() they decide the width of the mail
    // field here and, later, whether sbEmails is shown in the idle state, in an operation and in
    // the search.
    UsaDocumentosFiscais.NFe = configuracoesFiscais::FUtilizaNFe(cn);
    UsaDocumentosFiscais.NFSe = configuracoesFiscais::FUtilizaNFSe(cn);
    UsaDocumentosFiscais.NFCe = configuracoesFiscais::FUtilizaNFCe(cn);
    UsaDocumentosFiscais.SAT = configuracoesFiscais::FUtilizaSAT(cn);
    // Room for the NF-e recipients button beside the e-mail.
    mail->setFixedWidth(UsaDocumentosFiscais.Algum() ? 378 : 405);
    MascaraCont->setMaxLength(20);
    // These two hold the state of the check boxes before an alteration, and the restart messages
    // appear on a change from off to on. Starting with true for the pre-sale means that nothing
    // counts as newly switched on until a branch has been loaded.
    UtilizaDavInicial = true;
    UtilizavaEcfInicial = false;
    PageControl1->setCurrentIndex(0);
    PDesabilitaCampos();
    chkUtilizavaEcf->hide();
    btnInfNfce->hide();
    // Set last, because eventFilter compares against controls that do not exist while
    // criarControles is still running; until then it hands events straight to the base class.
    construido_ = true;
}

TCadFili::~TCadFili() = default;

void TCadFili::criarControles()
{
    // Creates a line edit whose object name is the key that controle looks up, so renaming one
    // here breaks the checks that refer to it. The event filter is what makes Enter run the
    // field's check in aoSairDoCampo.
    auto edit = [this](QWidget* Pai, const char* Nome, int Tamanho, bool Maiusculas = false) {
        auto* e = new QLineEdit(Pai);
        e->setObjectName(QLatin1String(Nome));
        e->setMaxLength(Tamanho);
        if (Maiusculas)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                // setText moves the cursor to the end, so the position is kept and restored;
                // otherwise typing in the middle of a name would jump after the first letter.
                // textEdited is not emitted by setText, so this does not call itself, and values
                // loaded from the database keep their case.
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            });
        e->installEventFilter(this);
        return e;
    };
    auto check = [](QWidget* Pai, const char* Nome, const QString& Caption) {
        auto* c = new QCheckBox(Caption, Pai);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    auto combo = [](QWidget* Pai, const char* Nome, const QStringList& Itens) {
        auto* c = new QComboBox(Pai);
        c->setObjectName(QLatin1String(Nome));
        c->addItems(Itens);
        // QComboBox selects the first item added to an empty list. Index -1 undoes that, so an
        // untouched list counts as not chosen instead of as its first option.
        c->setCurrentIndex(-1);
        return c;
    };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto pagina = [this](const char* Nome, const QString& Caption) {
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(Nome));
        PageControl1->addTab(p, Caption);
        return p;
    };
    TbDadosGerais = pagina("TbDadosGerais", QStringLiteral("Dados Gerais"));
    TbComplemento = pagina("TbComplemento", QStringLiteral("Complemento"));
    tbDadosContador = pagina("tbDadosContador", QStringLiteral("Dados do contador"));
    TabSheet1 = pagina("TabSheet1", QStringLiteral("Regime Especial"));
    tsTributos = pagina("tsTributos", QStringLiteral("Tributos"));
    tshIntegracao = pagina("tshIntegracao", QStringLiteral("Integração"));

    // "Dados Gerais"
    QWidget* p = TbDadosGerais;
    auto* fg = new QFormLayout(p);
    CodEmpresa = edit(p, "CodEmpresa", 2);
    FilialAtiva = check(p, "FilialAtiva", QStringLiteral("Ativa"));
    NomeEmpresa = edit(p, "NomeEmpresa", 30, true);
    RazaoSocial = edit(p, "RazaoSocial", 60, true);
    CGC = edit(p, "CGC", 14);
    // With its digits gone the field takes either kind again.
    connect(CGC, &QLineEdit::textChanged, this, [this](const QString& t) {
        // PMascaraDocumento changes the text and so can trigger this handler again; by then the
        // mask is gone and the second condition ends the recursion.
        if (FSomenteDigitos(t).isEmpty() && !CGC->inputMask().isEmpty())
            PMascaraDocumento(CGC, QString(), QString());
    });
    // No paste through the context menu into the CNPJ/CPF.
    CGC->setContextMenuPolicy(Qt::NoContextMenu);
    UsarIPI = check(p, "UsarIPI", QStringLiteral("Usar IPI"));
    InscEst = edit(p, "InscEst", 15);
    CEP = edit(p, "CEP", 9);
    btCep = FNovoBotao(p, "btCep", QStringLiteral("CEP"));
    Endereco = edit(p, "Endereco", 50, true);
    Numero = edit(p, "Numero", 5);
    Complemento = edit(p, "Complemento", 15);
    Bairro = edit(p, "Bairro", 30, true);
    Estado = edit(p, "Estado", 2, true);
    // textChanged also fires when escreveCampos or PLimpaCampos sets the state, so the city list
    // follows loaded and cleared data as well as typing.
    connect(Estado, &QLineEdit::textChanged, this, [this] { carregaCidades(); });
    CodCidade = edit(p, "CodCidade", 5);
    MostraCidade = combo(p, "MostraCidade", {});
    connect(CodCidade, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An unknown code gives -1 from findData, which leaves the list without a selection
        // instead of showing the previous city.
        const int i = MostraCidade->findData(t.trimmed());
        MostraCidade->setCurrentIndex(i);
    });
    // activated is emitted for a choice by the user, not for setCurrentIndex. The handler on
    // CodCidade can therefore move the list without the two fields calling each other in a loop.
    connect(MostraCidade, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        CodCidade->setText(MostraCidade->itemData(i).toString());
    });
    MascaraCont = edit(p, "MascaraCont", 30);
    mail = edit(p, "mail", 50);
    connect(mail, &QLineEdit::textEdited, mail, [this](const QString& t) { mail->setText(t.toLower()); });
    sbEmails = FNovoBotao(p, "sbEmails", QStringLiteral("E-mails"));
    sbEmails->hide();
    Telefone = edit(p, "Telefone", 14);
    CNAE = edit(p, "CNAE", 7);
    MostraCNAEPrincipal = combo(p, "MostraCNAEPrincipal", {});
    btnCNAEFilial = FNovoBotao(p, "btnCNAEFilial", QStringLiteral("..."));
    btnCNAEFilial->setToolTip(QStringLiteral("CNAEs da Filial"));
    btnVideoTrei = FNovoBotao(p, "btnVideoTrei", QStringLiteral("Vídeo"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    rgRegimeTribut = new TRadioGroup(QStringLiteral("Regime Tributário"),
                                     {QStringLiteral("Optante pelo Simples Nacional"), QStringLiteral("Regime Normal")}, 1, p);
    rgRegimeTribut->setObjectName(QStringLiteral("rgRegimeTribut"));
    rgDetalheRegNormal = new TRadioGroup(QStringLiteral("Detalhe do Regime Normal"),
                                         {QStringLiteral("Lucro Presumido"), QStringLiteral("Lucro Real")}, 1, p);
    rgDetalheRegNormal->setObjectName(QStringLiteral("rgDetalheRegNormal"));
    rgFormaApuracao = new TRadioGroup(QStringLiteral("Forma de Apuração"),
                                      {QStringLiteral("Caixa"), QStringLiteral("Competência")}, 1, p);
    rgFormaApuracao->setObjectName(QStringLiteral("rgFormaApuracao"));
    ckbExcSublimite = check(p, "ckbExcSublimite", QStringLiteral("Exce. sublimite de receita bruta(Checkout, CTe)"));
    SerieSintegra = edit(p, "SerieSintegra", 3, true);
    SerieSintegraD = edit(p, "SerieSintegraD", 2, true);
    CFOPNotaSerieD = edit(p, "CFOPNotaSerieD", 4);
    SerieNFSe = edit(p, "SerieNFSe", 2, true);
    btnIncluirLogo = FNovoBotao(p, "btnIncluirLogo", QStringLiteral("Logo"));
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(CodEmpresa);
    linhaCodigo->addWidget(FilialAtiva);
    fg->addRow(QStringLiteral("Código"), linhaCodigo);
    fg->addRow(QStringLiteral("Nome"), NomeEmpresa);
    fg->addRow(QStringLiteral("Razão Social"), RazaoSocial);
    auto* linhaCgc = new QHBoxLayout;
    linhaCgc->addWidget(CGC);
    linhaCgc->addWidget(UsarIPI);
    fg->addRow(QStringLiteral("CNPJ/CPF"), linhaCgc);
    fg->addRow(QStringLiteral("Insc. Estadual"), InscEst);
    fg->addRow(QStringLiteral("Estado"), Estado);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(CodCidade);
    linhaCidade->addWidget(MostraCidade, 1);
    fg->addRow(QStringLiteral("Cidade"), linhaCidade);
    auto* linhaCep = new QHBoxLayout;
    linhaCep->addWidget(CEP);
    linhaCep->addWidget(btCep);
    fg->addRow(QStringLiteral("CEP"), linhaCep);
    fg->addRow(QStringLiteral("Logradouro"), Endereco);
    fg->addRow(QStringLiteral("Número"), Numero);
    fg->addRow(QStringLiteral("Complemento"), Complemento);
    fg->addRow(QStringLiteral("Bairro"), Bairro);
    fg->addRow(QStringLiteral("Máscara Contábil"), MascaraCont);
    auto* linhaMail = new QHBoxLayout;
    linhaMail->addWidget(mail);
    linhaMail->addWidget(sbEmails);
    fg->addRow(QStringLiteral("E-mail"), linhaMail);
    fg->addRow(QStringLiteral("Telefone"), Telefone);
    auto* linhaCnae = new QHBoxLayout;
    linhaCnae->addWidget(CNAE);
    linhaCnae->addWidget(MostraCNAEPrincipal, 1);
    linhaCnae->addWidget(btnCNAEFilial);
    fg->addRow(QStringLiteral("CNAE Principal"), linhaCnae);
    auto* linhaRegime = new QHBoxLayout;
    linhaRegime->addWidget(rgRegimeTribut);
    linhaRegime->addWidget(rgDetalheRegNormal);
    linhaRegime->addWidget(rgFormaApuracao);
    fg->addRow(linhaRegime);
    fg->addRow(ckbExcSublimite);
    fg->addRow(QStringLiteral("Série \"U\" NF Saída (Sintegra)"), SerieSintegra);
    fg->addRow(QStringLiteral("Série \"D\" NF Saída (Sintegra)"), SerieSintegraD);
    fg->addRow(QStringLiteral("CFOP(Livros)"), CFOPNotaSerieD);
    fg->addRow(btnIncluirLogo);
    fg->addRow(btnVideoTrei);

    // "Complemento"
    p = TbComplemento;
    auto* fc = new QFormLayout(p);
    RegistroJunta = edit(p, "RegistroJunta", 20);
    RecIni = edit(p, "RecIni", 10);
    RecFim = edit(p, "RecFim", 10);
    LancIni = edit(p, "LancIni", 10);
    LancFim = edit(p, "LancFim", 10);
    FiscalIni = edit(p, "FiscalIni", 10);
    FiscalFim = edit(p, "FiscalFim", 10);
    InscMun = edit(p, "InscMun", 15);
    edtSiglaFil = edit(p, "edtSiglaFil", 5);
    Nire = edit(p, "Nire", 50);
    edtFilialJava = edit(p, "edtFilialJava", 8);
    CtaCtb = edit(p, "CtaCtb", 5);
    chkUtilizavaEcf = check(p, "chkUtilizavaEcf", QStringLiteral("Utilizava Movanta NFC-e"));
    btnInfNfce = FNovoBotao(p, "btnInfNfce", QStringLiteral("?"));
    btnConfiguracaoSPCSerasa = FNovoBotao(p, "btnConfiguracaoSPCSerasa", QStringLiteral("Configuração SPC / Serasa"));
    chkUtilizaDav = check(p, "chkUtilizaDav", QStringLiteral("Utiliza Pré-Venda"));
    chkGeraRetencaoISS = check(p, "chkGeraRetencaoISS", QStringLiteral("Filial gera retenção de ISS"));
    chkIcmsIncideDifal = check(p, "chkIcmsIncideDifal", QStringLiteral("ICMS Incide sobre DIFAL"));
    cbExigibilidadeISS = combo(p, "cbExigibilidadeISS",
                               {QStringLiteral("1 - Exigível"), QStringLiteral("2 - Não incidência"),
                                QStringLiteral("3 - Isenção"), QStringLiteral("4 - Exportação"),
                                QStringLiteral("5 - Imunidade"),
                                QStringLiteral("6 - Exigibilidade suspensa por decisão judicial"),
                                QStringLiteral("7 - Exigibilidade suspensa por procedimento administrativo")});
    CbIncentivoFiscal = combo(p, "CbIncentivoFiscal", {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")});
    edtCadEspInssCei = edit(p, "edtCadEspInssCei", 15, true);
    edtSenhaISS = edit(p, "edtSenhaISS", 20);
    edtSenhaISS->setEchoMode(QLineEdit::Password);
    edtFraseISS = edit(p, "edtFraseISS", 20);
    edtFraseISS->setEchoMode(QLineEdit::Password);
    edtNomeSocio = edit(p, "edtNomeSocio", 50);
    edtCodTipoPes = edit(p, "edtCodTipoPes", 1, true);
    cmbMostraTipoPes = combo(p, "cmbMostraTipoPes", {QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")});
    edtCGCCPFSocio = edit(p, "edtCGCCPFSocio", 14);
    edtCst = edit(p, "edtCst", 3);
    edtCsosn = edit(p, "edtCsosn", 4);
    edtDCTFPIS = edit(p, "edtDCTFPIS", 6);
    edtDCTFCOFINS = edit(p, "edtDCTFCOFINS", 6);
    fc->addRow(QStringLiteral("Reg. na Junta Comercial"), RegistroJunta);
    auto periodo = [fc](const QString& Caption, QLineEdit* Ini, QLineEdit* Fim) {
        auto* l = new QHBoxLayout;
        l->addWidget(Ini);
        l->addWidget(Fim);
        fc->addRow(Caption, l);
    };
    periodo(QStringLiteral("Período de lançamentos contábeis"), LancIni, LancFim);
    periodo(QStringLiteral("Período de recebimentos contábeis"), RecIni, RecFim);
    periodo(QStringLiteral("Período de lançamentos fiscais"), FiscalIni, FiscalFim);
    fc->addRow(QStringLiteral("Insc. municipal"), InscMun);
    fc->addRow(QStringLiteral("Sigla da filial"), edtSiglaFil);
    fc->addRow(QStringLiteral("NIRE"), Nire);
    fc->addRow(QStringLiteral("Código da filial do sistema Java"), edtFilialJava);
    auto* linhaEcf = new QHBoxLayout;
    linhaEcf->addWidget(chkUtilizavaEcf);
    linhaEcf->addWidget(btnInfNfce);
    fc->addRow(linhaEcf);
    fc->addRow(btnConfiguracaoSPCSerasa);
    fc->addRow(chkUtilizaDav);
    fc->addRow(chkGeraRetencaoISS);
    fc->addRow(chkIcmsIncideDifal);
    fc->addRow(QStringLiteral("Indicador da exigibilidade do ISS"), cbExigibilidadeISS);
    fc->addRow(QStringLiteral("Indicador de incentivo fiscal"), CbIncentivoFiscal);
    fc->addRow(QStringLiteral("Nome"), edtNomeSocio);
    auto* linhaTipoPes = new QHBoxLayout;
    linhaTipoPes->addWidget(edtCodTipoPes);
    linhaTipoPes->addWidget(cmbMostraTipoPes, 1);
    fc->addRow(QStringLiteral("Tipo pessoa"), linhaTipoPes);
    fc->addRow(QStringLiteral("CNPJ/CPF"), edtCGCCPFSocio);
    // Receives the form layouts of both pages, which is why fg is still needed after p has moved
    // on to the second tab. PHabilitaCampos and aoSairDoCampo use this object, so it has to exist
    // before the register is first enabled.
    RegimeTributario = new TRegimeTributarioFilial(*this, fg, fc);

    // "Dados do contador"
    p = tbDadosContador;
    auto* ft = new QFormLayout(p);
    Contador = edit(p, "Contador", 50, true);
    CpfContador = edit(p, "CpfContador", 11);
    CnpjContador = edit(p, "CnpjContador", 14);
    EnderecoContador = edit(p, "EnderecoContador", 60);
    NumEndContador = edit(p, "NumEndContador", 10);
    ComplEndContador = edit(p, "ComplEndContador", 50);
    BairroContador = edit(p, "BairroContador", 60);
    UFContador = edit(p, "UFContador", 2);
    CodCidadeContador = edit(p, "CodCidadeContador", 5);
    CepContador = edit(p, "CepContador", 9);
    FoneContador = edit(p, "FoneContador", 14);
    FaxContador = edit(p, "FaxContador", 14);
    EMailContador = edit(p, "EMailContador", 100);
    edSequencialCRC = edit(p, "edSequencialCRC", 30);
    edCRC = edit(p, "edCRC", 15);
    edValidadeCRC = edit(p, "edValidadeCRC", 10);
    ft->addRow(QStringLiteral("Nome"), Contador);
    ft->addRow(QStringLiteral("CPF"), CpfContador);
    ft->addRow(QStringLiteral("CNPJ"), CnpjContador);
    ft->addRow(QStringLiteral("Endereço"), EnderecoContador);
    ft->addRow(QStringLiteral("Número"), NumEndContador);
    ft->addRow(QStringLiteral("Complemento"), ComplEndContador);
    ft->addRow(QStringLiteral("Bairro"), BairroContador);
    ft->addRow(QStringLiteral("Estado"), UFContador);
    ft->addRow(QStringLiteral("CEP"), CepContador);
    ft->addRow(QStringLiteral("Telefone"), FoneContador);
    ft->addRow(QStringLiteral("Fax"), FaxContador);
    ft->addRow(QStringLiteral("Email"), EMailContador);
    ft->addRow(QStringLiteral("Sequencial"), edSequencialCRC);
    ft->addRow(QStringLiteral("CRC"), edCRC);
    ft->addRow(QStringLiteral("Validade"), edValidadeCRC);

    // "Regime Especial"
    RegimeEspecial = new TRegimeEspecialFilialTab(TabSheet1);
    (new QVBoxLayout(TabSheet1))->addWidget(RegimeEspecial);

    // "Tributos"
    p = tsTributos;
    new QVBoxLayout(p);
    chkTransitoJulgado = check(p, "chkTransitoJulgado", QStringLiteral("Processo com Trânsito em Julgado"));
    cbbOrigem = combo(p, "cbbOrigem", TChecagensFilial::OrigensProcesso());
    cmbProcesso = combo(p, "cmbProcesso", {});
    edtNumProcesso = edit(p, "edtNumProcesso", 20);

    // "Integração"
    p = tshIntegracao;
    auto* fi = new QFormLayout(p);
    CodCaps = edit(p, "CodCaps", 9);
    edtClientIdCAPS = edit(p, "edtClientIdCAPS", 30);
    edtEmpresaEmissaoFiscalCAPS = edit(p, "edtEmpresaEmissaoFiscalCAPS", 9);
    edtUsuarioSmartTEF = edit(p, "edtUsuarioSmartTEF", 100);
    edtSenhaSmartTEF = edit(p, "edtSenhaSmartTEF", 100);
    edtSenhaSmartTEF->setEchoMode(QLineEdit::Password);
    edtChaveSmartTEF = edit(p, "edtChaveSmartTEF", 100);
    fi->addRow(QStringLiteral("Código do CAPS"), CodCaps);
    fi->addRow(QStringLiteral("Client ID"), edtClientIdCAPS);
    fi->addRow(QStringLiteral("Código da empresa responsável pela emissão do documento fiscal"),
               edtEmpresaEmissaoFiscalCAPS);
    fi->addRow(QStringLiteral("Usuário"), edtUsuarioSmartTEF);
    fi->addRow(QStringLiteral("Senha"), edtSenhaSmartTEF);
    fi->addRow(QStringLiteral("Chave OCP"), edtChaveSmartTEF);

    criarControlesNFSe();
    criarControlesContador();
    criarControlesTributos();

    // Buttons, status and search grid.
    BtInc = FNovoBotao(this, "BtInc", QStringLiteral("&Inclusão"));
    BtAlt = FNovoBotao(this, "BtAlt", QStringLiteral("&Alteração"));
    BtExc = FNovoBotao(this, "BtExc", QStringLiteral("&Exclusão"));
    BtOk = FNovoBotao(this, "BtOk", QStringLiteral("&Ok"));
    BtCancelar = FNovoBotao(this, "BtCancelar", QStringLiteral("&Cancelar"));
    BtSair = FNovoBotao(this, "BtSair", QStringLiteral("&Sair"));
    BtCons = FNovoBotao(this, "BtCons", QStringLiteral("&Consulta"));
    BtLista = FNovoBotao(this, "BtLista", QStringLiteral("&Lista"));
    BtPesq = FNovoBotao(this, "BtPesq", QStringLiteral("&Pesquisa"));
    BtAnterior = FNovoBotao(this, "BtAnterior", QStringLiteral("A&nterior"));
    BtProximo = FNovoBotao(this, "BtProximo", QStringLiteral("&Próximo"));
    BtVoltar = FNovoBotao(this, "BtVoltar", QStringLiteral("Voltar"));
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    auto* lb = new QHBoxLayout(painel);
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtOk, BtCancelar, BtSair, BtCons, BtLista, BtPesq, BtAnterior,
                           BtProximo, BtVoltar})
        lb->addWidget(b);
    // These three belong to browsing and to the search grid. They start hidden and off;
    // PSelecionaPesquisa and the consultation in FValidaCodigo bring out the first two, and
    // mostraGrade shows BtVoltar.
    for (QPushButton* b : {BtAnterior, BtProximo, BtVoltar}) {
        b->setEnabled(false);
        b->hide();
    }
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);

    connect(BtInc, &QPushButton::clicked, this, protegido(&TCadFili::BtIncClick));
    connect(BtAlt, &QPushButton::clicked, this, protegido(&TCadFili::BtAltClick));
    connect(BtExc, &QPushButton::clicked, this, protegido(&TCadFili::BtExcClick));
    connect(BtCons, &QPushButton::clicked, this, protegido(&TCadFili::BtConsClick));
    connect(BtPesq, &QPushButton::clicked, this, protegido(&TCadFili::BtPesqClick));
    connect(BtLista, &QPushButton::clicked, this, protegido(&TCadFili::BtListaClick));
    connect(BtOk, &QPushButton::clicked, this, protegido(&TCadFili::BtOkClick));
    connect(BtCancelar, &QPushButton::clicked, this, protegido(&TCadFili::BtCancelarClick));
    connect(BtSair, &QPushButton::clicked, this, protegido(&TCadFili::BtSairClick));
    connect(BtVoltar, &QPushButton::clicked, this, protegido(&TCadFili::BtVoltarClick));
    connect(BtProximo, &QPushButton::clicked, this, protegido(&TCadFili::BtProximoClick));
    connect(BtAnterior, &QPushButton::clicked, this, protegido(&TCadFili::BtAnteriorClick));

    GridFiliais = new QTableWidget(0, 4, this);
    GridFiliais->setObjectName(QStringLiteral("GridFiliais"));
    GridFiliais->setHorizontalHeaderLabels(
        {QStringLiteral("Empresa"), QStringLiteral("Código"), QStringLiteral("CGC"), QStringLiteral("Insc. Estadual")});
    GridFiliais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFiliais->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridFiliais->setSelectionMode(QAbstractItemView::SingleSelection);
    GridFiliais->verticalHeader()->hide();
    GridFiliais->installEventFilter(this);
    connect(GridFiliais, &QTableWidget::cellDoubleClicked, this, [this] { GridFiliaisDblClick(); });
    GridFiliais->hide();

    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    painelStatus_ = new QLabel(BarraStatus);
    BarraStatus->addWidget(painelStatus_, 1);

    // The register is taller than a small main window: its pages scroll and
    // the button row stays in sight. The scroll area follows the pages when
    // the search grid takes their place.
    rolagemPaginas_ = new QScrollArea(this);
    rolagemPaginas_->setWidgetResizable(true);
    rolagemPaginas_->setFrameShape(QFrame::NoFrame);
    // setWidget gives the tabs to the scroll area, so the main layout holds rolagemPaginas_ and
    // not PageControl1.
    rolagemPaginas_->setWidget(PageControl1);
    // The filter watches the tabs being shown or hidden explicitly and does the same to the scroll
    // area around them; see eventFilter.
    PageControl1->installEventFilter(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(rolagemPaginas_, 1);
    raiz->addWidget(GridFiliais, 1);
    raiz->addWidget(painel);
    raiz->addWidget(BarraStatus);
    ligaDadosGerais();
}

QString TCadFili::Status() const
{
    return painelStatus_->text();
}

void TCadFili::defineStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}

void TCadFili::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // The first show alone sets the idle state. Later ones, such as the show() at the end of
    // BtListaClick or a return from hidden, must not drop an operation under way.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    GridFiliais->hide();
    PEstadoInicial();
}

// --- Frame ----------------------------------------------------------------------------------

void TCadFili::PEstadoInicial()
{
    // The state with no operation: Opcao and Navegando are cleared and the buttons follow the
    // user's level. The fields themselves are neither cleared nor disabled here, so callers that
    // leave an operation run PDesabilitaCampos and PLimpaCampos first.
    Navegando = false;
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    for (QPushButton* b : {BtAnterior, BtProximo}) {
        b->setEnabled(false);
        b->hide();
    }
    btnIncluirLogo->setEnabled(false);
    Opcao.clear();
    defineStatus(QString());
    FNivelAcesso(this, nivel_);
    // The levels build on one another: "1" may consult and search, "2" may also include, alter and
    // list, and "3" may also delete. With another value these buttons stay off and the focus is
    // left where it is.
    const bool total = nivel_ == QLatin1String("3");
    const bool altera = total || nivel_ == QLatin1String("2");
    const bool consulta = altera || nivel_ == QLatin1String("1");
    BtInc->setEnabled(altera);
    BtAlt->setEnabled(altera);
    BtExc->setEnabled(total);
    BtCons->setEnabled(consulta);
    BtPesq->setEnabled(consulta);
    BtLista->setEnabled(altera);
    sbEmails->setVisible(UsaDocumentosFiscais.Algum());
    if (altera)
        BtInc->setFocus();
    else if (consulta)
        BtCons->setFocus();
}

void TCadFili::PHabilitaBotoesConsulta()
{
    // While a branch is browsed, alteration and deletion are offered again by the same levels as
    // in PEstadoInicial: "2" or "3" to alter, "3" to delete. It relies on nivel_ as PEstadoInicial
    // left it.
    BtAlt->setEnabled(nivel_ == QLatin1String("2") || nivel_ == QLatin1String("3"));
    BtExc->setEnabled(nivel_ == QLatin1String("3"));
}

QString TCadFili::PProximoCodigo()
{
    return TCadastroFiliaisBO::ProximoCodigo(bo_->Codigos());
}

void TCadFili::PExecutaOpcao()
{
    // Starts the operation named by Opcao: "I" inclusion, "A" alteration, "E" exclusion, "C"
    // consultation. The fields are disabled first and each branch opens what it needs. It is also
    // called again after a save, with Opcao unchanged, to begin the next round of the same
    // operation.
    sbEmails->setVisible(UsaDocumentosFiscais.Algum());
    PDesabilitaCampos();
    BtCancelar->setEnabled(true);
    for (QPushButton* b : {BtAlt, BtExc, BtCons, BtPesq, BtInc, BtLista})
        b->setEnabled(false);
    primeiraAceitacaoAlteracao_ = false;
    if (Opcao == QLatin1String("I")) {
        defineStatus(QStringLiteral("Inclusão"));
        // Clearing comes before enabling because PHabilitaCampos looks at the code on the screen:
        // a leftover "00" would lock the CNPJ of the new branch, and a leftover code of the
        // logged-in branch would open its SmartTEF fields.
        PLimpaCampos();
        PHabilitaCampos();
        // The initial values go through Checa as if they were a rule: NovaFilial fills the copy of
        // the cleared screen and the differences are written to the controls. There is nothing to
        // refuse, so a default result is returned.
        Checa([this](TCamposFilial& Campos) {
            bo_->NovaFilial(Campos);
            return TChecagemFilial();
        });
        BtOk->setEnabled(true);
        PageControl1->setCurrentIndex(0);
        CodEmpresa->setFocus();
    } else if (Opcao == QLatin1String("A")) {
        defineStatus(QStringLiteral("Alteração"));
        BtOk->setEnabled(true);
        // When browsing, the branch is already on the screen and its fields open at once.
        // Otherwise only the code opens, and FValidaCodigo loads the branch and opens the rest.
        if (Navegando) {
            PHabilitaCampos();
            // PHabilitaCampos has just opened the mask for installations with accounts per branch;
            // it closes again if this branch already has accounts. Without accounts per branch it
            // is already closed, so there is nothing to ask the database.
            if (ValoresLogin().ContasPorFilial)
                MascaraCont->setEnabled(!bo_->TemContas(CodEmpresa->text()));
            CodEmpresa->setEnabled(false);
            for (QPushButton* b : {BtAnterior, BtProximo})
                b->setEnabled(false);
            PageControl1->setCurrentIndex(0);
            NomeEmpresa->setFocus();
            // The starting point for the comparison after the save. It must be taken before the
            // user can touch the check boxes.
            UtilizaDavInicial = chkUtilizaDav->isChecked();
            UtilizavaEcfInicial = chkUtilizavaEcf->isChecked();
        } else {
            // PLimpaCampos below unchecks chkUtilizavaEcf, so the comparison has to come first.
            // PAlteraFilial leads here after a save made outside browsing, with the saved value
            // still on the screen.
            if (chkUtilizavaEcf->isChecked() && !UtilizavaEcfInicial)
                TMessageUtil::MostrarInformacao(QStringLiteral("Reinicie o sistema para utilizar a Pesquisa Status."));
            PLimpaCampos();
            CodEmpresa->setEnabled(true);
            PageControl1->setCurrentIndex(0);
            CodEmpresa->setFocus();
            btnIncluirLogo->setEnabled(false);
        }
    } else if (Opcao == QLatin1String("E")) {
        defineStatus(QStringLiteral("Exclusão"));
        // A browsed branch goes straight to the question in PExcluiFilial. Without one the code is
        // typed, and the deletion starts from FValidaCodigo.
        if (Navegando) {
            PExcluiFilial(false);
        } else {
            PLimpaCampos();
            BtOk->setEnabled(true);
            CodEmpresa->setEnabled(true);
            PageControl1->setCurrentIndex(0);
            CodEmpresa->setFocus();
        }
    } else if (Opcao == QLatin1String("C")) {
        defineStatus(QStringLiteral("Consulta"));
        BtOk->setEnabled(true);
        CodEmpresa->setEnabled(true);
        PageControl1->setCurrentIndex(0);
        CodEmpresa->setFocus();
    }
}

void TCadFili::PMostraCampos(bool Mostra)
{
    // Hides or shows the tabs as a whole, which eventFilter passes on to the scroll area. The
    // check box below also depends on linha_, the row last loaded by PMostraDados; after
    // PLimpaCampos that row is empty and the check box stays hidden.
    PageControl1->setVisible(Mostra);
    PageControl1->setTabVisible(PageControl1->indexOf(tshIntegracao), Mostra);
    chkUtilizavaEcf->setVisible(Mostra && linha_.value(QStringLiteral("UTILIZAMOVANTACHECKOUT")).toString() ==
                                             QLatin1String("1"));
    // isHidden tells whether the check box itself was hidden. isVisible would also be false when
    // another tab is in front, and the button would disappear with it.
    btnInfNfce->setVisible(!chkUtilizavaEcf->isHidden());
}

namespace {

// Every data control of the register's pages, for enabling and clearing.
QList<QWidget*> controlesFilial(QWidget* Pagina)
{
    // findChildren goes through nested children too, so controls placed inside group boxes are
    // reached. Labels and containers are left out, which keeps captions readable while the fields
    // are disabled.
    QList<QWidget*> lista;
    for (QWidget* w : Pagina->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<TRadioGroup*>(w) || qobject_cast<QPushButton*>(w))
            lista << w;
    }
    return lista;
}

}  // namespace

void TCadFili::PHabilitaCampos()
{
    // Opens everything and then closes the exceptions, so the lines after the loop must stay after
    // it: the loop would otherwise enable again what they closed.
    for (QWidget* pagina : {TbDadosGerais, TbComplemento, tbDadosContador, TabSheet1, tsTributos, tshIntegracao})
        for (QWidget* w : controlesFilial(pagina))
            w->setEnabled(true);
    // The branch with code "00" keeps its CNPJ/CPF locked. FValidaCGC relies on this and lets a
    // disabled field pass.
    CGC->setEnabled(CodEmpresa->text() != QLatin1String("00"));
    MascaraCont->setEnabled(ValoresLogin().ContasPorFilial);
    RegimeTributario->AoHabilitarCampos();
    // The SmartTEF user, password and key can be edited only for the branch the user is logged in
    // to; for another branch they are shown disabled.
    const bool logada = CodEmpresa->text() == ValoresLogin().FilialLogada;
    for (QLineEdit* e : {edtUsuarioSmartTEF, edtSenhaSmartTEF, edtChaveSmartTEF})
        e->setEnabled(logada);
    habilitaCamposFiscais();
    RegimeEspecial->PHabilita(true);
}

void TCadFili::PDesabilitaCampos()
{
    // Four buttons are skipped and keep the state they had. btnIncluirLogo in particular is
    // switched by the callers, since the logo button stays available while a branch is browsed
    // with its fields closed.
    for (QWidget* pagina : {TbDadosGerais, TbComplemento, tbDadosContador, TabSheet1, tsTributos, tshIntegracao})
        for (QWidget* w : controlesFilial(pagina))
            if (w != btnIncluirLogo && w != sbEmails && w != BtSerieNFSe && w != btnVideoTrei)
                w->setEnabled(false);
    RegimeEspecial->PHabilita(false);
}

void TCadFili::PLimpaCampos()
{
    // Empties the pages and then sets the values a blank register must have, some of which are not
    // "off". Clearing Estado also empties the city list through its signal. The defaults below
    // have to follow the loop, which would wipe them out.
    for (QWidget* pagina : {TbDadosGerais, TbComplemento, tbDadosContador, TabSheet1, tsTributos, tshIntegracao}) {
        for (QWidget* w : controlesFilial(pagina)) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->clear();
            else if (auto* c = qobject_cast<QCheckBox*>(w))
                c->setChecked(false);
            else if (auto* cb = qobject_cast<QComboBox*>(w))
                cb->setCurrentIndex(-1);
            else if (auto* rg = qobject_cast<TRadioGroup*>(w))
                rg->SetItemIndex(-1);
        }
    }
    // Without the row of the last branch, PMostraCampos no longer shows the check box that depends
    // on it.
    linha_.clear();
    // Removes the mask along with the text, so the next document can be typed as a CPF or a CNPJ.
    PMascaraDocumento(CGC, QString(), QString());
    UtilizaDavInicial = true;
    // Unlike the other check boxes, the ISS retention starts checked.
    chkGeraRetencaoISS->setChecked(true);
    ckbExcSublimite->setEnabled(false);
    chkUtilizavaEcf->hide();
    limpaCamposFiscais();
    btnInfNfce->hide();
    // A logo picked but not saved would otherwise be written to the next branch that is saved.
    Logo = TLogoFilial();
    RegimeEspecial->PLimpaLista();
}

// The CNPJ and CPF are typed in their masks; the field's text keeps the
// separators, the digits alone are stored.
const QString TCadFili::kMascaraCnpj = QStringLiteral("99.999.999/9999-99;_");
const QString TCadFili::kMascaraCpf = QStringLiteral("999.999.999-99;_");

void TCadFili::PMascaraDocumento(QLineEdit* Campo, const QString& Mascara, const QString& Digitos)
{
    // The mask goes first, because the text is fitted to the mask in force: with kMascaraCnpj,
    // 11111111111111 becomes 11.111.111/1111-11. Passing an empty mask returns the field to free
    // typing.
    Campo->setInputMask(Mascara);
    // While a mask is set it dictates the length, so the limit has to be given again once it is
    // removed. Fourteen characters hold the digits of a CNPJ, the longer of the two documents.
    if (Mascara.isEmpty())
        Campo->setMaxLength(14);
    Campo->setText(Digitos);
    // With a mask and digits the cursor goes after the last separator and digit. With a mask and
    // no digits it goes to 0, so that typing starts at the first position and not at the end of an
    // empty mask.
    Campo->setCursorPosition(Mascara.isEmpty() || Digitos.isEmpty() ? Digitos.size() : Campo->text().size());
}

QString TCadFili::FMascaraDocumentoValido(const QString& Digitos)
{
    // "J" takes the CNPJ mask and "F" the CPF mask. For digits that are neither, the result is an
    // empty string, which callers read as no mask.
    const QString tipo = regrasFilial::TipoDocumento(Digitos);
    return tipo == QLatin1String("J") ? kMascaraCnpj : tipo == QLatin1String("F") ? kMascaraCpf : QString();
}

void TCadFili::aplicaMascaraCgc()
{
    // Starts from the digits alone, so it can be called whether or not the field is masked. A
    // number of neither kind loses its mask and keeps its digits, ready to be completed; a field
    // already without a mask is then left alone.
    const QString digitos = FSomenteDigitos(CGC->text());
    const QString mascara = FMascaraDocumentoValido(digitos);
    if (!mascara.isEmpty())
        PMascaraDocumento(CGC, mascara, digitos);
    else if (!CGC->inputMask().isEmpty())
        PMascaraDocumento(CGC, QString(), digitos);
}

void TCadFili::PMostraDados()
{
    // Loads the branch whose code is in CodEmpresa. The code is padded to two places, so 1 is
    // looked up as 01, the form in which the codes are compared elsewhere.
    const QString codigo = FStrZero(CodEmpresa->text(), 2);
    const TCamposFilial antes = LeCampos();
    TCamposFilial campos = antes;
    linha_ = bo_->LeFilial(codigo, campos);
    // A logo picked for another branch must not travel to this one; escreveCampos then copies the
    // empty logo into the form.
    campos.Logo = TLogoFilial();
    // navega and aposExclusao step from this code, even after the branch itself has been deleted.
    CodigoAtual = codigo;
    // The documents are shown in the mask of what they are.
    PMascaraDocumento(CGC, QString(), campos.CGC);
    // The screen is read again instead of using antes, because the CNPJ was changed just above.
    // Compared with the older copy, that field could be written twice or a difference be missed.
    escreveCampos(LeCampos(), campos);
    aplicaMascaraCgc();
    // The partner's document is shown according to the person type; without a type there is no way
    // to tell which mask fits, so the field is emptied.
    if (campos.edtCodTipoPes.isEmpty())
        edtCGCCPFSocio->clear();
    else
        PMostraDocumentoSocio(campos.edtCGCCPFSocio);
    PMostraDadosFiscais(campos);
    RegimeEspecial->PCarregaRegimesEspeciais(codigo, bo_->RegimesEspeciais(codigo));
}

void TCadFili::carregaCidades()
{
    // Rebuilds the list for the current state and looks up the city code again. State and city may
    // therefore be loaded in either order: if the code comes first it is found here, and if the
    // state comes first the code's own signal selects it.
    const QString codigo = CodCidade->text().trimmed();
    MostraCidade->clear();
    const QString uf = Estado->text().trimmed();
    if (!uf.isEmpty()) {
        for (const auto& [cod, nome] : bo_->CidadesDoEstado(uf))
            MostraCidade->addItem(nome, cod);
    }
    // The first item added to the empty list was selected by QComboBox itself. Searching by code
    // replaces that, and a code from another state gives -1, so no wrong city is shown.
    MostraCidade->setCurrentIndex(MostraCidade->findData(codigo));
}

// --- Operations -----------------------------------------------------------------------------

void TCadFili::BtIncClick()
{
    Opcao = QStringLiteral("I");
    PExecutaOpcao();
}

void TCadFili::BtAltClick()
{
    // With no branch stored there is nothing to alter, so the form stays idle. Opcao is set after
    // this test, since a refused click must not leave an operation marked as started.
    if (bo_->Codigos().isEmpty()) {
        TMessageUtil::MostrarAlerta(kMsgSemFilial);
        return;
    }
    Opcao = QStringLiteral("A");
    Logo = TLogoFilial();  // a logo change not saved is dropped
    PExecutaOpcao();
}

void TCadFili::BtExcClick()
{
    if (bo_->Codigos().isEmpty()) {
        TMessageUtil::MostrarAlerta(kMsgSemFilial);
        return;
    }
    Opcao = QStringLiteral("E");
    PExecutaOpcao();
}

void TCadFili::BtConsClick()
{
    if (bo_->Codigos().isEmpty()) {
        TMessageUtil::MostrarAlerta(kMsgSemFilial);
        return;
    }
    Opcao = QStringLiteral("C");
    Logo = TLogoFilial();
    PExecutaOpcao();
}

void TCadFili::BtCancelarClick()
{
    excluiEmailsNaoGravados();
    PDesabilitaCampos();
    PLimpaCampos();
    // Comes last: it clears Opcao and Navegando, hides the browsing buttons and gives the
    // operation buttons back by level.
    PEstadoInicial();
    btnIncluirLogo->setEnabled(false);
}

void TCadFili::BtSairClick()
{
    Fechar();
}

bool TCadFili::PodeFechar(int&)
{
    // Closing is accepted in every state, with no question about an operation still open.
    return true;
}

// --- Search grid and browsing ---------------------------------------------------------------

void TCadFili::mostraGrade(bool Mostrar)
{
    // Swaps the register and the search grid. Going back shows BtAnterior and BtProximo too:
    // PSelecionaPesquisa keeps them, while BtVoltarClick ends in PEstadoInicial, which hides them.
    // With the buttons hidden, the function keys that test isVisible do nothing over the grid.
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtOk, BtCancelar, BtSair, BtCons, BtLista, BtPesq, BtAnterior,
                           BtProximo})
        b->setVisible(!Mostrar);
    GridFiliais->setVisible(Mostrar);
    PMostraCampos(!Mostrar);
    BtVoltar->setVisible(Mostrar);
    BtVoltar->setEnabled(Mostrar);
}

void TCadFili::preencheGrade()
{
    const QList<QVariantMap> linhas = bo_->ListaPorNome();
    GridFiliais->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const QVariantMap& l = linhas[i];
        // The column order matters to other methods: posicionaGrade searches column 0 for the
        // name, and GridFiliaisDblClick and the Delete key take the code from column 1.
        const QStringList celulas{l.value(QStringLiteral("NOMEEMPRESA")).toString().trimmed(),
                                  l.value(QStringLiteral("CODEMPRESA")).toString().trimmed(),
                                  l.value(QStringLiteral("CGC")).toString().trimmed(),
                                  l.value(QStringLiteral("INSCEST")).toString().trimmed()};
        for (int c = 0; c < celulas.size(); ++c)
            GridFiliais->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    if (!linhas.isEmpty())
        GridFiliais->setCurrentCell(0, 0);
}

void TCadFili::posicionaGrade(const QString& Texto)
{
    // The first name at or after the typed text, in name order; past the end, the first row.
    int alvo = 0;
    // Case is ignored. With ALFA, BETA and GAMA, typing B stops at BETA in row 1, C stops at GAMA
    // in row 2, and Z finds nothing and stays at row 0. Stopping at the first match is right only
    // because preencheGrade fills the rows in name order.
    for (int i = 0; i < GridFiliais->rowCount(); ++i) {
        if (GridFiliais->item(i, 0)->text().compare(Texto, Qt::CaseInsensitive) >= 0) {
            alvo = i;
            break;
        }
    }
    GridFiliais->setCurrentCell(alvo, 0);
}

void TCadFili::BtPesqClick()
{
    if (bo_->Codigos().isEmpty()) {
        TMessageUtil::MostrarAlerta(kMsgSemFilial);
        return;
    }
    defineStatus(QStringLiteral("Pesquisa"));
    // Set before a row is chosen, so that TeclaEsc treats the open grid as browsing and leaves it
    // through BtVoltarClick. Opcao becomes "P" only in PSelecionaPesquisa.
    Navegando = true;
    TextoPesquisa.clear();
    preencheGrade();
    mostraGrade(true);
    GridFiliais->setFocus();
    sbEmails->setVisible(UsaDocumentosFiscais.Algum());
}

void TCadFili::PSelecionaPesquisa()
{
    // Puts the form in browsing on the branch in CodEmpresa. It is reached from the grid, and
    // again after an alteration or deletion made while browsing, so it sets every button itself
    // and does not count on the state it finds.
    defineStatus(QStringLiteral("Consulta"));
    // The data is loaded before the pages are shown, because PMostraCampos decides on
    // chkUtilizavaEcf from the row read here.
    PMostraDados();
    mostraGrade(false);
    PMostraCampos(true);
    BtVoltar->hide();
    PHabilitaBotoesConsulta();
    for (QPushButton* b : {BtAnterior, BtProximo}) {
        b->setEnabled(true);
        b->show();
    }
    BtCancelar->setEnabled(true);
    // Only alteration, exclusion, the two steps and cancel make sense on a browsed branch; the
    // others come back with PEstadoInicial.
    for (QPushButton* b : {BtOk, BtInc, BtPesq, BtLista, BtCons})
        b->setEnabled(false);
    Opcao = QStringLiteral("P");
    Navegando = true;
    TextoPesquisa.clear();
    PDesabilitaCampos();
    btnIncluirLogo->setEnabled(true);
    // Focus is given at the end, since a hidden or disabled button does not take it.
    BtProximo->setFocus();
}

void TCadFili::GridFiliaisDblClick()
{
    const int linha = GridFiliais->currentRow();
    // Without a current row there is no item to read the code from.
    if (linha < 0)
        return;
    CodEmpresa->setText(GridFiliais->item(linha, 1)->text());
    PSelecionaPesquisa();
}

void TCadFili::BtVoltarClick()
{
    Navegando = false;
    mostraGrade(false);
    PMostraCampos(true);
    BtVoltar->hide();
    TextoPesquisa.clear();
    PDesabilitaCampos();
    PLimpaCampos();
    // Has to follow mostraGrade(false), which shows the two step buttons that the idle state hides
    // again.
    PEstadoInicial();
}

void TCadFili::navega(int Passo)
{
    // The codes are read anew at each step, so branches included or deleted in the meantime are
    // taken into account.
    const QStringList codigos = bo_->Codigos();
    if (codigos.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe nenhuma filial cadastrada!"));
        return;
    }
    int i = static_cast<int>(codigos.indexOf(CodigoAtual));
    if (i < 0) {
        // The shown branch is gone: the next one in key order takes its place.
        i = 0;
        while (i < codigos.size() && codigos[i] < CodigoAtual)
            ++i;
        // One is taken off when going forward because Passo is added next. With 01, 03 and 05
        // stored and 02 gone, the search stops at index 1: forward goes to 0 and then to 1,
        // showing 03; backward goes from 1 to 0, showing 01.
        i = Passo > 0 ? i - 1 : i;
    }
    i += Passo;
    if (i >= codigos.size() || i < 0) {
        // Past either end the list goes round with a beep: with three branches, index 3 becomes 0
        // and index -1 becomes 2.
        i = i < 0 ? static_cast<int>(codigos.size()) - 1 : 0;
        QApplication::beep();
    }
    // The code has to be in the field before PMostraDados, which loads whatever CodEmpresa holds.
    CodEmpresa->setText(codigos[i]);
    PDesabilitaCampos();
    PMostraCampos(true);
    PMostraDados();
    btnIncluirLogo->setEnabled(true);
}

void TCadFili::BtProximoClick()
{
    navega(1);
}

void TCadFili::BtAnteriorClick()
{
    navega(-1);
}

// --- Keys -----------------------------------------------------------------------------------

bool TCadFili::TeclaF2(int&)
{
    // The function keys go through the button, so the user's level and the operation under way,
    // which enable or disable it, hold for the keyboard as well. The key counts as handled even
    // when the button is off.
    if (BtInc->isEnabled() && BtInc->isVisible())
        BtInc->click();
    return true;
}

bool TCadFili::TeclaF3(int&)
{
    if (BtAlt->isEnabled() && BtAlt->isVisible())
        BtAlt->click();
    return true;
}

bool TCadFili::TeclaF4(int&)
{
    if (BtExc->isEnabled() && BtExc->isVisible())
        BtExc->click();
    return true;
}

bool TCadFili::TeclaF5(int&)
{
    if (BtCons->isEnabled() && BtCons->isVisible())
        BtCons->click();
    return true;
}

bool TCadFili::TeclaF6(int&)
{
    if (BtLista->isEnabled() && BtLista->isVisible())
        BtLista->click();
    return true;
}

bool TCadFili::TeclaF8(int&)
{
    if (BtPesq->isEnabled() && BtPesq->isVisible())
        BtPesq->click();
    return true;
}

bool TCadFili::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc closes the innermost thing first: an open list, then browsing, then the form when idle,
    // and otherwise the operation under way. Changing the order would let Esc discard an operation
    // when the user meant to close a list.
    if (fechaListaCidadeContador())
        return true;
    if (MostraCidade->view()->isVisible()) {
        // Esc on the open city list drops the city and keeps the operation.
        MostraCidade->hidePopup();
        CodCidade->clear();
        PageControl1->setCurrentWidget(TbDadosGerais);
        CodCidade->setFocus();
        return true;
    }
    // Also covers an alteration started while browsing: Navegando is still set, so Esc leaves the
    // browsing too.
    if (Navegando) {
        BtVoltarClick();
        return true;
    }
    // PExecutaOpcao and PSelecionaPesquisa turn this button off, so finding it enabled means no
    // operation is under way and Esc may close the form.
    if (BtCons->isEnabled()) {
        Fechar();
        return true;
    }
    PDesabilitaCampos();
    PLimpaCampos();
    PEstadoInicial();
    return true;
}

bool TCadFili::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (!construido_)
        return TFrmChildBasico::eventFilter(Objeto, Evento);
    // The ToParent events come from showing or hiding the tabs explicitly, not from the whole form
    // being hidden. Without this, the empty scroll area would keep half of the height beside the
    // search grid, as both have the same stretch.
    if (Objeto == PageControl1 &&
        (Evento->type() == QEvent::HideToParent || Evento->type() == QEvent::ShowToParent))
        rolagemPaginas_->setVisible(Evento->type() == QEvent::ShowToParent);
    if (filtraTeclaFiscal(Objeto, Evento) || filtraEventoDadosGerais(Objeto, Evento))
        return true;
    if (Objeto == GridFiliais && Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        const int linha = GridFiliais->currentRow();
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            GridFiliaisDblClick();
            return true;
        case Qt::Key_Delete:
            // PExcluiFilial works on what the screen holds, the code and the active check box, so
            // the row is loaded first although the pages are hidden behind the grid.
            if (linha >= 0) {
                CodEmpresa->setText(GridFiliais->item(linha, 1)->text());
                PMostraDados();
                PExcluiFilial(true);
            }
            return true;
        // Moving by arrow or pressing Esc starts a new search text, and the key itself goes on to
        // the code below. Otherwise the next letter would be added to a search the user has
        // already left.
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
            TextoPesquisa.clear();
            break;
        default:
            // The typed letters add up: B and then E search for BE. Keys without printable text
            // are not consumed here.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                TextoPesquisa += k->text();
                posicionaGrade(TextoPesquisa);
                return true;
            }
        }
    }
    // The check may send the focus back to the state. Queuing it lets Qt finish the focus change
    // being delivered before another one starts.
    if ((Objeto == CodCidade || Objeto == MostraCidade) && Evento->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, [this] { exigeEstadoParaCidade(); }, Qt::QueuedConnection);
    if (Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        auto* campo = qobject_cast<QLineEdit*>(Objeto);
        if (campo && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Recorded before the check runs, because LeCampos passes on to the rules whether
            // Enter was the last key.
            UltimaTecla = VK_RETURN;
            aoSairDoCampo(campo);
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

// The city is chosen within a state: entering it without a known state sends
// the user back to the state.
void TCadFili::exigeEstadoParaCidade()
{
    // The call was queued, so the focus may have left the city by now; sending the user back to
    // the state would then interrupt work in another field.
    if (!CodCidade->hasFocus() && !MostraCidade->hasFocus())
        return;
    checa(&TChecagensFilial::CodCidadeEnter);
}

// Leaving a field with Enter runs its check; the focus moves on only when it
// passes and the check did not place it elsewhere.
void TCadFili::aoSairDoCampo(QLineEdit* Campo)
{
    bool passou = true;
    try {
        // The code field is apart because FValidaCodigo places the focus itself when it opens,
        // browses or deletes a branch. Only in an inclusion is there simply a next field to go to.
        if (Campo == CodEmpresa) {
            passou = FValidaCodigo();
            if (passou && Opcao == QLatin1String("I"))
                FocaProximo(true);
            return;
        }
        if (Campo == NomeEmpresa)
            passou = FValidaNome();
        else if (Campo == RazaoSocial)
            passou = FValidaRazaoSocial();
        else if (Campo == CGC)
            passou = FValidaCGC();
        else if (Campo == Endereco)
            passou = FValidaEndereco();
        else if (Campo == CodCidade)
            passou = FValidaCidade();
        else if (Campo == CEP) {
            // Runs before the check, so FValidaCEP judges the fields as CEPExit leaves them.
            CEPExit();
            passou = FValidaCEP();
        }
        else if (Campo == Estado)
            passou = FValidaEstado();
        else if (Campo == MascaraCont)
            passou = FValidaMascara();
        else if (Campo == LancIni)
            passou = FValidaLancIni();
        else if (Campo == LancFim)
            passou = FValidaLancFim();
        else if (Campo == RecIni)
            passou = FValidaRecIni();
        else if (Campo == RecFim)
            passou = FValidaRecFim();
        else if (Campo == FiscalIni)
            passou = FValidaFiscalIni();
        else if (Campo == FiscalFim)
            passou = FValidaFiscalFim();
        else if (!RegimeTributario->TrataSaida(Campo, passou) && !RegimeEspecial->TrataSaida(Campo, passou))
            passou = aoSairDoCampoFiscal(Campo) && saiDoCampoDadosGerais(Campo);
    } catch (const std::exception& e) {
        // A check can throw, for example on a database error. The message is shown and the focus
        // does not move on, as the field has not been approved.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return;
    }
    if (passou && focusWidget() == Campo)
        FocaProximo(true);
}

// --- Field checks ---------------------------------------------------------------------------

QWidget* TCadFili::controle(const QString& Nome) const
{
    // An unknown name gives null. mostraChecagem tests for it, but LeCampos and escreveCampos do
    // not: each name in the tables of TCamposFilial must match a control here, and of the type
    // they cast to.
    return controles_.value(Nome);
}

TCamposFilial TCadFili::LeCampos()
{
    // Copies the screen into a plain structure, so that the rules can work without touching
    // widgets. Besides the values it carries what some checks ask about: fields that are disabled,
    // the focus, the last key and which controls are shown.
    TCamposFilial c;
    c.Opcao = Opcao;
    // Finds the control and notes its name when disabled. A field counts as disabled too when a
    // container around it is.
    auto ligado = [this, &c](const QString& Nome) {
        const QWidget* w = controle(Nome);
        if (w && !w->isEnabled())
            c.Desligados.insert(Nome);
        return w;
    };
    for (const auto& [nome, membro] : TCamposFilial::Textos())
        c.*membro = static_cast<const QLineEdit*>(ligado(nome))->text();
    for (const auto& [nome, membro] : TCamposFilial::Marcas())
        c.*membro = static_cast<const QCheckBox*>(ligado(nome))->isChecked();
    for (const auto& [nome, membro] : TCamposFilial::Escolhas()) {
        const QWidget* w = ligado(nome);
        if (const auto* rg = qobject_cast<const TRadioGroup*>(w))
            c.*membro = rg->ItemIndex();
        else
            c.*membro = static_cast<const QComboBox*>(w)->currentIndex();
    }
    // The values of these lists are read separately below; the loop is here just to record whether
    // they are disabled.
    for (const char* nome : {"MostraCidade", "MostraCNAEPrincipal", "cmbProcesso"})
        ligado(QLatin1String(nome));
    c.MostraCidade = MostraCidade->currentIndex() >= 0 ? MostraCidade->currentText() : QString();
    c.SeriesNFSe = SeriesMarcadas();
    c.Logo = Logo;
    c.RegimesEspeciais = RegimeEspecial->Regimes();
    c.cmbProcesso = cmbProcesso->currentText();
    // -1 marks that no process is chosen, which toInt on missing data would turn into 0.
    c.IdProcesso = cmbProcesso->currentIndex() < 0 ? -1 : cmbProcesso->currentData().toInt();
    c.CodCaracteristicaTributaria = CodCaracteristicaTributaria;
    c.UtilizaDavInicial = UtilizaDavInicial;
    c.UtilizavaEcfInicial = UtilizavaEcfInicial;
    const QWidget* foco = QApplication::focusWidget();
    // Focus in another window is reported as none, since its object name could coincide with a
    // field of this form.
    c.Foco = foco && isAncestorOf(foco) ? foco->objectName() : QString();
    c.UltimaTeclaEnter = UltimaTeclaEnter();
    // isVisible is true only while the field's tab is in front; the isHidden tests further down
    // ask whether the control itself was hidden, whichever tab is shown.
    c.MascaraContVisivel = MascaraCont->isVisible();
    c.ListaCnaeVisivel = MostraCNAEPrincipal->isVisible();
    c.ProcessoEmLista = !cmbProcesso->isHidden();
    c.ISSDigital = !gbISSDigital->isHidden();
    c.CFOPNotaSerieDVisivel = !CFOPNotaSerieD->isHidden();
    return c;
}

// Only what changed is written, in the order the register shows it.
void TCadFili::escreveCampos(const TCamposFilial& Antes, const TCamposFilial& Depois)
{
    // The comparison is between the two copies, not with the controls, so Antes has to be a fresh
    // LeCampos. Unchanged fields are skipped, which spares their textChanged handlers, such as
    // reloading the cities. The special regimes are not written here; PMostraDados loads them
    // itself.
    for (const auto& [nome, membro] : TCamposFilial::Textos())
        if (Depois.*membro != Antes.*membro)
            static_cast<QLineEdit*>(controle(nome))->setText(Depois.*membro);
    for (const auto& [nome, membro] : TCamposFilial::Marcas())
        if (Depois.*membro != Antes.*membro)
            static_cast<QCheckBox*>(controle(nome))->setChecked(Depois.*membro);
    for (const auto& [nome, membro] : TCamposFilial::Escolhas()) {
        if (Depois.*membro == Antes.*membro)
            continue;
        QWidget* w = controle(nome);
        if (auto* rg = qobject_cast<TRadioGroup*>(w))
            rg->SetItemIndex(Depois.*membro);
        else
            static_cast<QComboBox*>(w)->setCurrentIndex(Depois.*membro);
    }
    if (Depois.SeriesNFSe != Antes.SeriesNFSe)
        marcaSeries(Depois.SeriesNFSe);
    if (Depois.CodCaracteristicaTributaria != Antes.CodCaracteristicaTributaria)
        selecionaCaracteristica(Depois.CodCaracteristicaTributaria);
    Logo = Depois.Logo;
}

void TCadFili::mostraChecagem(const TChecagemFilial& Checagem)
{
    // Page, messages, focus, in this order: the user sees the right tab behind the message, and a
    // focus set before the dialogs would be disturbed by them. Names that match no control are
    // passed over.
    if (QWidget* pagina = controle(Checagem.Pagina))
        PageControl1->setCurrentWidget(pagina);
    for (const TMensagemFilial& m : Checagem.Mensagens) {
        QWidget* campo = controle(m.Campo);
        if (campo && m.Pagina)
            TFuncoesTela::MostrarPagina(campo);
        if (m.Informacao)
            m.Titulo.isEmpty() ? TMessageUtil::MostrarInformacao(m.Texto, campo)
                               : TMessageUtil::MostrarInformacao(m.Texto, campo, m.Titulo);
        else
            m.Titulo.isEmpty() ? TMessageUtil::MostrarAlerta(m.Texto, campo)
                               : TMessageUtil::MostrarAlerta(m.Texto, campo, m.Titulo);
    }
    if (QWidget* foco = controle(Checagem.Foco))
        foco->setFocus();
}

bool TCadFili::Checa(const std::function<TChecagemFilial(TCamposFilial&)>& Regra)
{
    // The bridge between the screen and a rule. The rule gets a copy and may correct it; the
    // corrections are written back even when it refuses, and before the message, so that the user
    // reads it with the final values on the screen.
    const TCamposFilial antes = LeCampos();
    TCamposFilial campos = antes;
    const TChecagemFilial resultado = Regra(campos);
    escreveCampos(antes, campos);
    mostraChecagem(resultado);
    return resultado.Passou;
}

bool TCadFili::FValidaCodigo()
{
    bool cadastrado = false;
    if (!checa(&TChecagensFilial::FValidaCodigo, cadastrado))
        return false;
    // The rule reports through cadastrado whether there is a stored branch to show. If not, the
    // code is accepted and nothing is loaded.
    if (!cadastrado)
        return true;
    const QString codigo = CodEmpresa->text();
    PMostraDados();
    // In an exclusion the deletion itself happens inside this check, question included. The true
    // that follows lets BtOkClick reach its own exclusion branch and prepare the next code.
    if (Opcao == QLatin1String("E")) {
        PExcluiFilial(false);
        return true;
    }
    if (Opcao == QLatin1String("A")) {
        // NomeEmpresa serves as the sign of whether the alteration has already been opened for
        // this branch.
        if (!NomeEmpresa->isEnabled()) {
            PHabilitaCampos();
            if (ValoresLogin().ContasPorFilial)
                MascaraCont->setEnabled(!bo_->TemContas(codigo));
            PMostraCampos(true);
            CodEmpresa->setEnabled(false);
            PageControl1->setCurrentIndex(0);
            NomeEmpresa->setFocus();
            BtOk->setEnabled(true);
            // The alteration begins here too: the pre-sale reset compares with this state.
            UtilizaDavInicial = chkUtilizaDav->isChecked();
            UtilizavaEcfInicial = chkUtilizavaEcf->isChecked();
            // The code is fine, but false stops BtOkClick before the save: the fields have only
            // just been opened with the stored data. It also keeps aoSairDoCampo from moving the
            // focus away from the name.
            return false;
        }
        return true;
    }
    // A consultation turns into browsing: Ok goes off, the step buttons appear, and Navegando
    // makes a later alteration or exclusion act on this branch without asking for the code.
    if (Opcao == QLatin1String("C")) {
        BtOk->setEnabled(false);
        for (QPushButton* b : {BtAnterior, BtProximo}) {
            b->setEnabled(true);
            b->show();
        }
        PDesabilitaCampos();
        PHabilitaBotoesConsulta();
        PMostraCampos(true);
        btnIncluirLogo->setEnabled(true);
        BtProximo->setFocus();
        Navegando = true;
    }
    return true;
}

bool TCadFili::FValidaNome()
{
    // The rule is in TChecagensFilial, as for the checks after this one. These methods give
    // aoSairDoCampo and BtOkClick the same entry, so Enter on the field and Ok cannot apply
    // different rules.
    return checa(&TChecagensFilial::FValidaNome);
}

bool TCadFili::FValidaRazaoSocial()
{
    return checa(&TChecagensFilial::FValidaRazaoSocial);
}

bool TCadFili::FValidaCGC()
{
    // A locked document, as in the branch with code "00", could not be corrected by the user, so
    // it does not hold up the save.
    if (!CGC->isEnabled())
        return true;
    // Checked and typed again without the mask; a valid one takes the mask of its kind.
    PMascaraDocumento(CGC, QString(), FSomenteDigitos(CGC->text()));
    if (!checa(&TChecagensFilial::FValidaCGC))
        return false;
    // A refused number does not get here and stays unmasked, free to be retyped as either kind.
    aplicaMascaraCgc();
    return true;
}

bool TCadFili::FValidaEndereco()
{
    return checa(&TChecagensFilial::FValidaEndereco);
}

bool TCadFili::FValidaCidade()
{
    return checa(&TChecagensFilial::FValidaCidade);
}

bool TCadFili::FValidaCEP()
{
    return checa(&TChecagensFilial::FValidaCEP);
}

bool TCadFili::FValidaEstado()
{
    return checa(&TChecagensFilial::FValidaEstado);
}

bool TCadFili::FValidaMascara()
{
    return checa(&TChecagensFilial::FValidaMascara);
}

bool TCadFili::FValidaLancIni()
{
    return checa(&TChecagensFilial::FValidaLancIni);
}

bool TCadFili::FValidaLancFim()
{
    return checa(&TChecagensFilial::FValidaLancFim);
}

void TCadFili::PAjustaInicioSaldo()
{
    checa(&TChecagensFilial::PAjustaInicioSaldo);
}

bool TCadFili::FValidaRecIni()
{
    return checa(&TChecagensFilial::FValidaRecIni);
}

bool TCadFili::FValidaRecFim()
{
    return checa(&TChecagensFilial::FValidaRecFim);
}

bool TCadFili::FValidaFiscalIni()
{
    return checa(&TChecagensFilial::FValidaFiscalIni);
}

bool TCadFili::FValidaFiscalFim()
{
    return checa(&TChecagensFilial::FValidaFiscalFim);
}

// --- Save and delete ------------------------------------------------------------------------

bool TCadFili::verificaRegime()
{
    return RegimeTributario->FValidaConfirmacao();
}

void TCadFili::BtOkClick()
{
    if (!checa(&TChecagensFilial::FValidaInscEst))
        return;
    // FValidaCodigo can change Opcao, for instance to "P" when a deletion goes back to browsing,
    // so the operation Ok was pressed for is kept beforehand.
    const QString modo = Opcao;
    if (!FValidaCodigo())
        return;
    if (modo == QLatin1String("C"))
        return;
    if (modo == QLatin1String("E")) {
        // The deletion has already been handled by FValidaCodigo; what is left is to show the
        // browsed branch or ask for another code.
        if (Navegando)
            PSelecionaPesquisa();
        else
            PExecutaOpcao();
        return;
    }
    if (modo != QLatin1String("I") && modo != QLatin1String("A"))
        return;
    // The partner's document is demanded only when the person type is F or J. With another content
    // in the type, the chain below skips that check.
    const bool socio = edtCodTipoPes->text() == QLatin1String("F") || edtCodTipoPes->text() == QLatin1String("J");
    // The chain stops at the first failure, so the user gets one problem at a time and the order
    // decides which. In the accounting and receipt periods the end is checked before the start.
    const bool ok = FValidaNome() && FValidaRazaoSocial() && FValidaCGC() && FValidaEmailFilial() &&
                    FValidaEndereco() && FValidaCidade() && FValidaCEP() && FValidaEstado() && FValidaMascara() &&
                    FValidaLancFim() && FValidaLancIni() && FValidaRecFim() && FValidaRecIni() && FValidaFiscalIni() &&
                    FValidaFiscalFim() && FValidaCNAEObrigatorio() && validaCamposFiscais() &&
                    FValidaObrigatoriosNFe() && (!socio || FValidaDocumentoSocio()) && FValidaUsuarioSmartTEF() &&
                    FValidaSenhaSmartTEF() && FValidaChaveSmartTEF() && FValidaProcessoC111() && verificaRegime() &&
                    FValidaCaracteresEspeciais();
    // The question about the accountant's e-mail comes only when the checks have passed, so it is
    // not asked for a register that would be refused anyway.
    if (!ok || !FConfirmaSemEmailContador())
        return;
    try {
        if (modo == QLatin1String("I"))
            PIncluiFilial();
        else
            PAlteraFilial();
    } catch (const std::exception& e) {
        // The write comes before the steps that clear or reload the form, so when it fails the
        // typed data is still there to be corrected and confirmed again.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return;
    }
    PExibeSeriesNFSe();
    PExibeCamposProcesso();
    PageControl1->setCurrentIndex(0);
}

TCadastroFiliaisBO::TGravacao TCadFili::dadosGravacao(bool Inclusao)
{
    // DadosGravacao may adjust the copy while preparing the record. The adjustments are shown on
    // the screen before the write, so that screen and record agree.
    const TCamposFilial antes = LeCampos();
    TCamposFilial campos = antes;
    const TCadastroFiliaisBO::TGravacao gravacao = TCadastroFiliaisBO::DadosGravacao(campos, Inclusao);
    escreveCampos(antes, campos);
    return gravacao;
}

void TCadFili::PIncluiFilial()
{
    bo_->IncluiFilial(dadosGravacao(true));
    RegimeTributario->PVerificaRegimeNFe();
    // Opcao is still "I", so this opens another blank inclusion with new initial values, and
    // several branches can be entered in a row.
    PExecutaOpcao();
}

void TCadFili::PAlteraFilial()
{
    bo_->AlteraFilial(dadosGravacao(false));
    RegimeTributario->PVerificaRegimeNFe();
    // While browsing, the saved branch is loaded again and stays on the screen. Otherwise the
    // alteration starts over and asks for the next code.
    if (Navegando) {
        PSelecionaPesquisa();
    } else {
        PExecutaOpcao();
    }
    if (!UtilizaDavInicial && chkUtilizaDav->isChecked())
        TMessageUtil::MostrarInformacao(TCadastroFiliaisBO::UtilizaPafEcf()
                                            ? QStringLiteral("Reinicie o sistema para utilizar o DAV.")
                                            : QStringLiteral("Reinicie o sistema para utilizar a Pré-venda."));
    if (chkUtilizaDav->isChecked())
        TCadastroFiliaisBO::DesligaBaixaEstoquePDV();
    if (!UtilizavaEcfInicial && chkUtilizavaEcf->isChecked())
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Reinicie o sistema para utilizar a rotina 'Pesquisa Status' no módulo Retaguarda ECF."));
}

void TCadFili::PExcluiFilial(bool DaGrade)
{
    // Deletes the branch whose code is on the screen, so the callers load it first. DaGrade tells
    // that the request came from the search grid, which decides where the focus and the user go
    // afterwards.
    const QString codigo = CodEmpresa->text();
    TCadastroFiliaisBO::TRecusaExclusao recusa;
    try {
        // Asked before the confirmation, so the user is not made to confirm a deletion that would
        // then be refused. If the question itself fails, the screen is restored as after a
        // refusal.
        recusa = bo_->RecusaExclusao(codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        aposExclusao(DaGrade);
        return;
    }
    // The control the refusal message refers to has to be one that is in use: the grid, the step
    // button while browsing, or the code field.
    QWidget* foco = DaGrade ? static_cast<QWidget*>(GridFiliais) : Navegando ? static_cast<QWidget*>(BtProximo)
                                                                            : static_cast<QWidget*>(CodEmpresa);
    if (recusa != TCadastroFiliaisBO::TRecusaExclusao::Nenhuma) {
        TMessageUtil::MostrarAlerta(TCadastroFiliaisBO::MensagemRecusaExclusao(recusa, FilialAtiva->isChecked()), foco);
    } else if (TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão desta filial?"))) {
        try {
            bo_->ExcluiFilial(codigo);
            RegimeTributario->PVerificaRegimeNFe();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
        if (DaGrade) {
            // The grid is read again even if the deletion failed, so it shows what is really
            // stored. When the last branch is gone there is nothing left to search, and the form
            // returns to idle.
            preencheGrade();
            if (GridFiliais->rowCount() == 0)
                BtVoltarClick();
            return;
        }
    }
    aposExclusao(DaGrade);
}

void TCadFili::aposExclusao(bool DaGrade)
{
    // A refused or declined deletion from the grid changes nothing, so the grid stays as it is.
    if (DaGrade)
        return;
    if (Navegando) {
        const QStringList codigos = bo_->Codigos();
        if (codigos.isEmpty()) {
            BtVoltarClick();
            return;
        }
        // If the branch still exists, because of a refusal or a "no", it is simply shown again.
        if (!codigos.contains(CodigoAtual)) {
            // Takes the next higher code, or the first one when there is none. From 01, 02 and 05,
            // deleting 02 leads to 05 and deleting 05 leads to 01. Comparing as text works because
            // the codes have two places, so 02 comes before 10.
            QString proximo = codigos.first();
            for (const QString& c : codigos)
                if (c > CodigoAtual) {
                    proximo = c;
                    break;
                }
            CodEmpresa->setText(proximo);
        }
        PSelecionaPesquisa();
        return;
    }
    // Outside browsing the form is left ready for another code of the same operation.
    PLimpaCampos();
    PDesabilitaCampos();
    CodEmpresa->setEnabled(true);
    PageControl1->setCurrentIndex(0);
    CodEmpresa->setFocus();
}

// --- List report ----------------------------------------------------------------------------

QString TCadFili::FormataCgcLista(const QString& Cgc) { return formatoBR::cpfCnpj(Cgc); }

void TCadFili::BtListaClick()
{
    // Nothing is printed when no printing routine is registered.
    if (impressorListaFiliais())
        impressorListaFiliais()(*this);
    show();
}

void TCadFili::PImprimeLista(IMotorImpressaoTexto& Motor)
{
    // The rows and layout come from the business object; the form only passes on the printing
    // engine it was given.
    bo_->PImprimeLista(Motor);
}
