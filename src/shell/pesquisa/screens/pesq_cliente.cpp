/*
 * Runs a modal customer search: the criterion and the text become a filter, the filter and the
 * base query become a paged result in cds_, and the chosen row's code fills
 * ResultadoPesqCliente(). The constructor clears that answer, builds the widgets and prepares the
 * query; the first show restores the saved window and mode. Pesquisa opens the result, Escolher
 * marks the choice by setting UltimaTecla to Enter, and closeEvent reads that mark, loads the
 * answer and saves the window. The history page is optional and follows the current row.
 */
#include "shell/pesquisa/screens/pesq_cliente.h"

#include "access/usuarios/usuario_bo.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraorc.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "shell/pesquisa/paginador_pesquisa.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kSecaoPesqCliente = QStringLiteral("FPesqCliente");

const Registro<historicoClientePesquisa::Fabrica>::Valor& fabricaHistoricoCliente()
{
    return Registro<historicoClientePesquisa::Fabrica>::atual();
}

QString iniPesqCliente()
{
    return plataforma::arquivoNaPasta(QStringLiteral("Quenvar.ini"));
}

TParametrosBO* parametrosPesqCliente()
{
    return TParametrosBO::getInstancia(TFrmBasico::ConexaoPrincipal());
}

// The prompt of each mode.
QString promptPesqCliente(int Modo)
{
    if (Modo == mpcCnpjCpf)
        return QStringLiteral("Digite o CNPJ ou CPF do cliente desejado");
    if (Modo == mpcTelefone)
        return QStringLiteral("Digite o telefone ou celular do cliente desejado");
    return QStringLiteral("Digite parte do nome a ser pesquisado");
}

}  // namespace

QPointer<TFPesqCliente>& TFPesqCliente::Instancia()
{
    static QPointer<TFPesqCliente> f;
    return f;
}

void TFPesqCliente::Pesquisar(QWidget* Pai)
{
    // A call made while the dialog is open reuses it. The answer outlives the dialog, since it is
    // kept outside it in ResultadoPesqCliente().
    if (!Instancia())
        Instancia() = new TFPesqCliente(Pai);
    dialogoModal::executar(*Instancia());
}

TFPesqCliente::TFPesqCliente(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FPesqCliente"));
    setWindowTitle(QStringLiteral("Pesquisa Cliente"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Emptied at the start, so leaving without a choice gives the caller an empty answer and not
    // the previous customer.
    ResultadoPesqCliente() = {};
    cds_ = new TClientDataSet(this);
    // The dataset and the pager must exist before criarTela, which ties the grid to both;
    // montarPesquisa in turn needs the grid.
    paginador_ = std::make_unique<TPaginadorPesquisa>(ConexaoPrincipal(), cds_, pesquisaCliente::kTamanhoPagina);
    criarTela();
    montarPesquisa();
    const auto paraorc = parametrosPesqCliente()->BuscaParaorc();
    // A stored 0 turns the history on. Other values, or no parameters at all, leave historico_
    // null and its page hidden for the life of this dialog.
    historicoLigado_ = paraorc && paraorc->GetMostrahistoricopesqcli() == 0;
    if (historicoLigado_ && fabricaHistoricoCliente()) {
        historico_ = fabricaHistoricoCliente()(TabHistorico);
        if (historico_) {
            TabHistorico->layout()->addWidget(historico_->Quadro());
            if (!historico_->Inicializado())
                historico_->Inicializa();
        }
    }
}

TFPesqCliente::~TFPesqCliente()
{
    // Deletion after a close is deferred, so another search may already be open by now; the
    // comparison keeps its pointer. It also covers a dialog destroyed without being closed.
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TFPesqCliente::criarTela()
{
    resize(760, 460);
    auto* principal = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    principal->addWidget(PageControl);
    TabPesquisa = new QWidget;
    TabPesquisa->setObjectName(QStringLiteral("TabPesquisa"));
    TabHistorico = new QWidget;
    TabHistorico->setObjectName(QStringLiteral("TabHistorico"));
    new QVBoxLayout(TabHistorico);
    PageControl->addTab(TabPesquisa, QStringLiteral("&Pesquisa"));
    PageControl->addTab(TabHistorico, QStringLiteral("&Histórico"));
    PageControl->setTabVisible(1, false);
    // Connected after both pages are in, so adding them does not call paginaMudou while the window
    // is half built.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) { paginaMudou(p); });

    auto* layout = new QVBoxLayout(TabPesquisa);
    auto* topo = new QHBoxLayout;
    auto* campo = new QVBoxLayout;
    lblPesquisa = new QLabel(promptPesqCliente(mpcNome), TabPesquisa);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));
    edtPesquisa = new QLineEdit(QStringLiteral("A"), TabPesquisa);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->installEventFilter(this);
    campo->addWidget(lblPesquisa);
    campo->addWidget(edtPesquisa);
    topo->addLayout(campo, 1);
    // The items must stand in the order of the mpc modes, as the item index is used directly as
    // the mode; reordering them changes what is searched.
    rgPesquisarPor = new TRadioGroup(QStringLiteral("Pesquisar por"),
                                     {QStringLiteral("Nome Cliente"), QStringLiteral("Nome Fantasia"), QStringLiteral("CNPJ/CPF"),
                                      QStringLiteral("Telefone/Cel")},
                                     2, TabPesquisa);
    rgPesquisarPor->setObjectName(QStringLiteral("rgPesquisarPor"));
    rgPesquisarPor->SetItemIndex(mpcNome);
    connect(rgPesquisarPor, &TRadioGroup::escolhaMudou, this, [this](int m) { modoMudou(m); });
    topo->addWidget(rgPesquisarPor);
    layout->addLayout(topo);

    DbGridPesquisa = new TGradePesquisa(TabPesquisa);
    DbGridPesquisa->setObjectName(QStringLiteral("DbGridPesquisa"));
    DbGridPesquisa->DefinirDataSet(cds_);
    DbGridPesquisa->installEventFilter(this);
    connect(DbGridPesquisa, &QAbstractItemView::doubleClicked, this, [this] { Escolher(); });
    paginador_->CarregarAoChegarAoFim(this);
    layout->addWidget(DbGridPesquisa, 1);

    auto* rodape = new QHBoxLayout;
    cbMostrarDesativados = new QCheckBox(QStringLiteral("Mostrar Clientes Desativados"), TabPesquisa);
    cbMostrarDesativados->setObjectName(QStringLiteral("cbMostrarDesativados"));
    rodape->addWidget(cbMostrarDesativados);
    rodape->addStretch();
    BtConfigurar = PNovoBotaoLinha(TabPesquisa, rodape, "BtConfigurar", QStringLiteral("&Configurar"));
    BtLimpar = PNovoBotaoLinha(TabPesquisa, rodape, "BtLimpar", QStringLiteral("Limpar"));
    BtOk = PNovoBotaoLinha(TabPesquisa, rodape, "BtOk", QStringLiteral("Ok"));
    BtSair = PNovoBotaoLinha(TabPesquisa, rodape, "BtSair", QStringLiteral("Sair"));
    const QString usuario = ValoresLogin().UsuarioLogado.trimmed().toUpper();
    BtConfigurar->setVisible(usuario == QLatin1String("ADMIN") || usuario == QLatin1String("MESTRE"));
    connect(BtConfigurar, &QPushButton::clicked, this, [this] { Configurar(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { Pesquisa(); });
    connect(BtSair, &QPushButton::clicked, this, [this] {
        // Enter may have been the last key, and closeEvent would then take the current row as
        // chosen; zero makes this exit give no answer.
        UltimaTecla = 0;
        close();
    });
    layout->addLayout(rodape);
}

void TFPesqCliente::montarPesquisa()
{
    TConfiguracaoColunas conf = FLeConfiguracaoColunas(ConexaoPrincipal(), QStringLiteral("COMBOCLIENTE"));
    base_ = pesquisaCliente::FTextoBase(ConexaoPrincipal(), conf.Campos);
    colunasConfiguradas_ = !conf.Campos.isEmpty();
    // The grid stays without columns here; Pesquisa fills them from the dataset once a result has
    // opened.
    if (!colunasConfiguradas_)
        return;
    QList<TColunaGrade> colunas;
    for (const auto& c : FColunasPesquisa(QStringLiteral("COMBOCLIENTE"), conf.Campos, TMontadorColunas::Cliente)) {
        TColunaGrade g;
        g.Campo = c.Campo;
        g.Titulo = c.Titulo;
        g.Visivel = c.Visivel;
        colunas << g;
    }
    DbGridPesquisa->DefinirColunas(colunas);
    if (const auto paracad = parametrosPesqCliente()->RetornaParacad()) {
        const QHash<QString, QString> legendas = {
            {QStringLiteral("CampoLivreClie1"), paracad->GetCampolivreclie1()},
            {QStringLiteral("CampoLivreClie2"), paracad->GetCampolivreclie2()},
            {QStringLiteral("CampoLivreClie3"), paracad->GetCampolivreclie3()},
            {QStringLiteral("CampoLivreClie4"), paracad->GetCampolivreclie4()},
            {QStringLiteral("CampoLivreClie5"), paracad->GetCampolivreclie5()},
            {QStringLiteral("CampoLivreClie6"), paracad->GetCampolivreclie6()},
            {QStringLiteral("CampoLivreClie7"), paracad->GetCampolivreclie7()},
            {QStringLiteral("CampoLivreClie8"), paracad->GetCampolivreclie8()},
            {QStringLiteral("CampoLivreClie9"), paracad->GetCampolivreclie9()},
            {QStringLiteral("CampoLivreClie10"), paracad->GetCampolivreclie10()}};
        // Works on the columns just defined, so it has to follow DefinirColunas. The table pairs a
        // field with its caption: CampoLivreClie3 takes GetCampolivreclie3().
        PTitulosCamposLivres(DbGridPesquisa, legendas, QStringLiteral("Clie"));
        DbGridPesquisa->AtualizarColunas();
    }
}

void TFPesqCliente::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A window gets a show event again after being minimised; without the flag that would put the
    // saved place and mode over what the user has set since.
    if (!ativado_) {
        ativado_ = true;
        ativar();
    }
}

void TFPesqCliente::ativar()
{
    const TIniFile ini(iniPesqCliente());
    modoPadrao_ = ini.ReadInteger(kSecaoPesqCliente, QStringLiteral("ProcurarClientePor"), mpcNome);
    // The file can hold any number, such as -1, which is no item of the radio group; it falls back
    // to the search by name.
    if (modoPadrao_ < mpcNome || modoPadrao_ > mpcTelefone)
        modoPadrao_ = mpcNome;
    resize(ini.ReadInteger(kSecaoPesqCliente, QStringLiteral("Width"), width()),
           ini.ReadInteger(kSecaoPesqCliente, QStringLiteral("Height"), height()));
    move(ini.ReadInteger(kSecaoPesqCliente, QStringLiteral("Left"), x()), ini.ReadInteger(kSecaoPesqCliente, QStringLiteral("Top"), y()));
    // Such a user may only search by CNPJ/CPF. The forced mode goes into modoPadrao_ so that
    // Limpar returns to it, and the disabled group is what TeclaEnter tests to refuse a blank
    // search.
    if (TUsuarioBO::getInstancia()->PesquisaClientePorCPFCNPJ(ValoresLogin().UsuarioLogado)) {
        modoPadrao_ = mpcCnpjCpf;
        rgPesquisarPor->setEnabled(false);
    }
    rgPesquisarPor->SetItemIndex(modoPadrao_);
    lblPesquisa->setText(promptPesqCliente(modoPadrao_));
    if (!roda_) {
        roda_ = new TTratadorRodaMouse(this);
        // The filter sits on the whole application, so closeEvent has to take it off again.
        qApp->installEventFilter(roda_);
    }
    edtPesquisa->setFocus();
}

void TFPesqCliente::modoMudou(int Modo)
{
    lblPesquisa->setText(promptPesqCliente(Modo));
    // A name left in the field makes no sense as a number, so these modes start empty; the two
    // name modes keep the text.
    if (Modo == mpcCnpjCpf || Modo == mpcTelefone) {
        edtPesquisa->clear();
        PFocaControle(edtPesquisa);
    }
}

bool TFPesqCliente::ResultadoAberto() const
{
    // True for an open result with no rows as well; code that needs a row has to test IsEmpty too.
    return cds_->Active();
}

void TFPesqCliente::Pesquisa()
{
    const int modo = rgPesquisarPor->ItemIndex();
    const QString texto = edtPesquisa->text();
    // The filter takes the text before the field is cleared, so a failed or empty search leaves
    // the field blank for new typing.
    const TCondicaoSQL filtro = pesquisaCliente::FFiltro(modo, texto, cbMostrarDesativados->isChecked());
    edtPesquisa->clear();
    try {
        paginador_->Abrir(pesquisaCliente::FConsulta(ConexaoPrincipal(), base_, filtro, modo));
    } catch (const std::exception& e) {
        // The previous result may be gone by now, so the visibility of the history page is worked
        // out again.
        mostrarHistorico();
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro na pesquisa de Clientes:\r") + MensagemDe(e));
        PFocaControle(edtPesquisa);
        return;
    }
    // Without configured columns the grid shows every column read.
    if (!colunasConfiguradas_ && DbGridPesquisa->QuantidadeColunas() == 0)
        DbGridPesquisa->DefinirColunas(FColunasDoDataSet(cds_));
    mostrarHistorico();
    if (cds_->IsEmpty()) {
        QString msg = QStringLiteral("Não existem clientes cadastrados com essas iniciais.");
        if (modo == mpcCnpjCpf)
            msg = QStringLiteral("Não há nenhum cliente com este CNPJ/CPF.");
        else if (modo == mpcTelefone)
            msg = QStringLiteral("Não há nenhum cliente com este telefone ou celular.");
        TMessageUtil::MostrarInformacao(msg);
        PFocaControle(edtPesquisa);
        return;
    }
    // With the focus in the grid, the next Enter picks the current row through TeclaEnter.
    PFocaControle(DbGridPesquisa);
}

QString TFPesqCliente::codigoAtual() const
{
    if (!ResultadoAberto() || cds_->IsEmpty())
        return {};
    TCampoMemoria* c = cds_->FindField(QStringLiteral("CODCLIENTE"));
    return c ? c->AsString() : QString();
}

void TFPesqCliente::mostrarHistorico()
{
    const bool mostra = historico_ && ResultadoAberto() && !cds_->IsEmpty();
    PageControl->setTabVisible(1, mostra);
}

void TFPesqCliente::paginaMudou(int Pagina)
{
    if (Pagina != 1 || !historico_)
        return;
    // A failing read of the history is told in the standard error box.
    try {
        // The code goes in first because the loads that follow work for that customer. Reading it
        // on each visit to the page keeps the history in step with the row picked in the grid.
        historico_->DefinirCodCliente(codigoAtual());
        if (!historico_->Inicializado())
            historico_->Inicializa();
        historico_->CarregaCliente();
        historico_->AtivaPaginaHistorico();
        historico_->CarregaHistorico();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFPesqCliente::Limpar()
{
    paginador_->Fechar();
    mostrarHistorico();
    edtPesquisa->clear();
    if (edtPesquisa->isEnabled())
        edtPesquisa->setFocus();
    cbMostrarDesativados->setChecked(false);
    rgPesquisarPor->SetItemIndex(modoPadrao_);
    lblPesquisa->setText(promptPesqCliente(modoPadrao_));
}

void TFPesqCliente::Escolher()
{
    if (!ResultadoAberto())
        return;
    // A double click arrives here without a key, so Enter is recorded by hand; closeEvent hands
    // back the row only on that mark. An open but empty result closes with no answer.
    UltimaTecla = VK_RETURN;
    close();
}

void TFPesqCliente::Configurar()
{
    if (!configuracao_) {
        auto* janela = new TFrmBasico(this);
        janela->setObjectName(QStringLiteral("FConfiguracao"));
        janela->setWindowTitle(QStringLiteral("Configuração"));
        // The window is built once and kept: it must survive its own close because configuracao_
        // shows it again.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(janela);
        auto* grupo = new QGroupBox(janela);
        auto* l = new QVBoxLayout(grupo);
        auto* caixa = new QCheckBox(QStringLiteral("Mostrar histórico de cliente"), grupo);
        caixa->setObjectName(QStringLiteral("cbMostrarHistorico"));
        l->addWidget(caixa);
        layout->addWidget(grupo);
        auto* botoes = new QHBoxLayout;
        auto* ok = new QPushButton(QStringLiteral("Ok"), janela);
        ok->setObjectName(QStringLiteral("BtOkConfiguracao"));
        auto* sair = new QPushButton(QStringLiteral("Sair"), janela);
        sair->setObjectName(QStringLiteral("BtSairConfiguracao"));
        botoes->addWidget(ok);
        botoes->addWidget(sair);
        layout->addLayout(botoes);
        connect(ok, &QPushButton::clicked, janela, [janela, caixa] {
            parametrosPesqCliente()->GravaMostraHistoricoPesqCli(caixa->isChecked());
            // The dialog reads the parameter in its constructor, so a change shows the next time
            // the search is opened.
            TMessageUtil::MostrarInformacao(QStringLiteral("É necessário sair desta tela para validar as novas configurações."));
            janela->close();
        });
        connect(sair, &QPushButton::clicked, janela, &QWidget::close);
        configuracao_ = janela;
    }
    const auto paraorc = parametrosPesqCliente()->BuscaParaorc();
    // Found by object name, so the name must match the one given above. The tick is set again on
    // each opening, which drops a change left without Ok.
    configuracao_->findChild<QCheckBox*>(QStringLiteral("cbMostrarHistorico"))
        ->setChecked(paraorc && paraorc->GetMostrahistoricopesqcli() == 0);
    dialogoModal::executar(*configuracao_);
}

bool TFPesqCliente::FormKeyDown(QKeyEvent* Evento)
{
    UltimaTeclaCliente() = static_cast<quint16>(CodigoTecla(Evento));
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFPesqCliente::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtPesquisa) {
        Tecla = 0;
        // A blank field is refused only when the mode is CNPJ/CPF and the group is disabled, that
        // is, for the user ativar restricts. Blank in a name mode moves on to Ok, and so does
        // blank in CNPJ/CPF while the group is enabled. Enter here only moves the focus; it does
        // not search yet.
        if (!edtPesquisa->text().trimmed().isEmpty() || rgPesquisarPor->ItemIndex() != mpcCnpjCpf
            || rgPesquisarPor->isEnabled()) {
            BtOk->setFocus();
        } else {
            TMessageUtil::MostrarAlerta(QStringLiteral("Campo de pesquisa não pode ficar em branco!"));
            edtPesquisa->setFocus();
        }
        return true;
    }
    if (foco == DbGridPesquisa) {
        Tecla = 0;
        Escolher();
        return true;
    }
    if (PEnterPressionaBotao(foco, Tecla))
        return true;
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFPesqCliente::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Typed text or an open result, even one without rows, makes Esc clear first; with neither
    // there is nothing to clear.
    PEscLimpaOuFecha(this, !edtPesquisa->text().isEmpty() || ResultadoAberto(), [this] { Limpar(); });
    return true;
}

bool TFPesqCliente::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Only digits, Backspace and Enter reach the field while searching by
    // CNPJ/CPF.
    if (Objeto == edtPesquisa && Evento->type() == QEvent::KeyPress && rgPesquisarPor->ItemIndex() == mpcCnpjCpf) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        const QString t = k->text();
        // Keys with no text, such as the arrows, or with unprintable text go through as well. A
        // "7" passes, while "a", "." and "-" are swallowed, so the number is typed without
        // punctuation.
        const bool controle = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter
                              || t.isEmpty() || !t.at(0).isPrint();
        if (!controle && !(t.size() == 1 && t.at(0).isDigit()))
            return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

void TFPesqCliente::closeEvent(QCloseEvent* Evento)
{
    auto& r = ResultadoPesqCliente();
    // Must run before the dataset closes below, since codigoAtual reads the current row. Without
    // the Enter mark, or without rows, the answer stays as the constructor emptied it.
    if (UltimaTecla == VK_RETURN && ResultadoAberto() && !cds_->IsEmpty()) {
        pesquisaCliente::PCarregaResultado(ConexaoPrincipal(), codigoAtual(), r);
    }
    TIniFile ini(iniPesqCliente());
    ini.WriteInteger(kSecaoPesqCliente, QStringLiteral("ProcurarClientePor"), rgPesquisarPor->ItemIndex());
    ini.WriteInteger(kSecaoPesqCliente, QStringLiteral("Width"), width());
    ini.WriteInteger(kSecaoPesqCliente, QStringLiteral("Height"), height());
    ini.WriteInteger(kSecaoPesqCliente, QStringLiteral("Top"), y());
    ini.WriteInteger(kSecaoPesqCliente, QStringLiteral("Left"), x());
    // Freed while TabHistorico still exists, as the frame was added to that page.
    historico_.reset();
    if (roda_) {
        qApp->removeEventFilter(roda_);
        delete roda_;
        roda_ = nullptr;
    }
    cds_->Close();
    base_.clear();
    // WA_DeleteOnClose frees the dialog later, so the pointer is emptied now; otherwise a new
    // Pesquisar could run a window that has already closed.
    if (Instancia() == this)
        Instancia() = nullptr;
    TFrmBasico::closeEvent(Evento);
}
