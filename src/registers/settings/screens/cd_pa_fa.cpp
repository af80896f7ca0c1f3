#include "registers/settings/screens/cd_pa_fa.h"

#include "access/login/janela_principal.h"
#include "access/menu/screens/configura_meu_menu.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/numeracao_notas_parametros.h"
#include "registers/settings/parametros_faturamento.h"
#include "registers/settings/regras_campos_faturamento.h"
#include "registers/settings/visao_numeracao_notas.h"
#include "registers/settings/screens/cd_pa_fa_formulas.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"
#include "registers/settings/screens/cd_pa_ped.h"
#include "rotinas/screens/enviar_email.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCdPaFaPesquisa = u"edtPesquisaParametro"_s;
const QString kCdPaFaNotaUnica = u"ENumerNf"_s;
const QString kCdPaFaServico = u"EdServico"_s;
const QString kCdPaFaSerieD = u"ENumerNFD"_s;
// The module whose own menu the save rebuilds.
const QString kCdPaFaModuloMeuMenu = u"Kwa"_s;

// The controls whose exit runs the cost tab's test (the product register
// settings).
bool cdPaFaSaidaCalculaCusto(const QString& Nome)
{
    static const QStringList nomes{u"PrecoProduto1"_s, u"PrecoProduto2"_s, u"PrecoProduto3"_s, u"PrecoProduto4"_s,
                                   u"rdgDescontoAtacado"_s};
    return nomes.contains(Nome);
}

}  // namespace

// The invoice-number rules see the same named controls; their password
// dialog is the program's.
class TFCdPaFa::TVisaoNumeracao : public TVisaoPorControles<IVisaoNumeracaoNotas> {
public:
    TVisaoNumeracao(TControlesNomeados& Controles, const QWidget& Tela)
        : TVisaoPorControles<IVisaoNumeracaoNotas>(Controles, Tela)
    {
    }
    bool PedirSenha(const QString& Titulo, const QString& Rotulo, QString& Senha) override
    {
        return FInputSenha(Titulo, Rotulo, Senha);
    }
};

TFCdPaFa::TFCdPaFa(QWidget* Pai)
    : TFrmChildBasico(Pai),
      TVisaoPorControles<IVisaoParametrosFaturamento>(controles_, *this),
      montagem_(std::make_unique<TMontagemCdPaFa>(controles_))
{
    setObjectName(u"FCdPaFa"_s);
    setWindowTitle(u"Parâmetros de Faturamento"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    montagem_->DefinirLigacoes({
        [this](const QString& Nome) { mudou(Nome); },
        [this](const QString& Nome) { protegido([this, Nome] { regras_->CodigoChange(Nome); }); },
        [this](const QString& Nome) {
            protegido([this, Nome] {
                regras_->ListaClick(Nome);
                regras_->ListaCloseUp(Nome);
            });
        },
        [this](const QString& Nome) { protegido([this, Nome] { regras_->ListaDropDown(Nome); }); },
    });
    montarTela();

    TSQLConnection* conexao = ConexaoPrincipal();
    visaoNumeracao_ = std::make_unique<TVisaoNumeracao>(controles_, *this);
    motor_ = std::make_unique<TParametrosFaturamento>(*this, conexao);
    regras_ = std::make_unique<TRegrasCamposFaturamento>(*this, conexao);
    numeracao_ = std::make_unique<TNumeracaoNotasParametros>(*visaoNumeracao_, conexao);
    regras_->Instalar(*motor_);
    motor_->CarregaNumeracao = [this, conexao] {
        const auto tlm = TParametrosBO::getInstancia(conexao)->RetornaParatlm();
        numeracao_->Carregar(tlm && tlm->GetUsargeneratornumnf().trimmed() == u"S"_s);
    };
    motor_->GravaNumeracao = [this, conexao] {
        numeracao_->GravarNumeracao(conexao);
        geradorDefinido_ = true;
        numeracao_->DefinirGerador(conexao);
    };
    motor_->GravaExtras = [this](TSQLConnection* Conexao) { formulas_->Formulas().Gravar(Conexao); };

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Agora) { focoMudou(Antes, Agora); });
    Instancia() = this;

    protegido([this] { regras_->CarregarListas(); });
    protegido([this] { motor_->FormCreate(); });
    protegido([this, conexao] {
        const auto parafat = TParametrosBO::getInstancia(conexao)->RetornaParafat();
        formulas_->Formulas().Carregar(parafat.get());
        // The markup formula button follows the markup box from the start.
        formulas_->Formulas().chkCalcPcoMarkupClick();
    });
}

TFCdPaFa::~TFCdPaFa()
{
    disconnect(qApp, nullptr, this, nullptr);
    if (Instancia() == this)
        Instancia() = nullptr;
    // The parameters read while the screen was open are read again by
    // their next users.
    if (motor_)
        motor_->FormClose();
}

QPointer<TFCdPaFa>& TFCdPaFa::Instancia()
{
    static QPointer<TFCdPaFa> instancia;
    return instancia;
}

void TFCdPaFa::Registrar()
{
    RegistrarTelaMenu(u"Locais1"_s, [] { return new TFCdPaFa; });
}

void TFCdPaFa::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 4, 4, 4);
    geral->setSpacing(4);
    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"PageControl1"_s);
    abas_->setUsesScrollButtons(true);
    controles_.Registrar(abas_);
    const QStringList legendas = catalogoFat::LegendasAbas();

    abas_->addTab(montarAbaGerais(), legendas.at(catalogoFat::abaGerais));
    // The formula pages append their three tabs; the others go between.
    formulas_ = std::make_unique<TCdPaFaFormulas>(controles_, *this, *abas_, ConexaoPrincipal());
    montarAbaPrecoCusto(formulas_->AreaCatalogo(TFormulasPrecos::gCusto));
    montarAbaSugestaoVenda(formulas_->AreaCatalogo(TFormulasPrecos::gVenda));
    montarAbaPrecoSemImposto(formulas_->AreaCatalogo(TFormulasPrecos::gSemImposto));
    abas_->insertTab(catalogoFat::abaCadProdutos, montarAbaCadProdutos(), legendas.at(catalogoFat::abaCadProdutos));
    abas_->insertTab(catalogoFat::abaLotes, montarAbaLotes(), legendas.at(catalogoFat::abaLotes));
    abas_->insertTab(catalogoFat::abaOutros, montarAbaOutros(), legendas.at(catalogoFat::abaOutros));
    abas_->insertTab(catalogoFat::abaCliente, montarAbaCliente(), legendas.at(catalogoFat::abaCliente));
    abas_->insertTab(catalogoFat::abaNotasFiscais, montarAbaNotasFiscais(),
                     legendas.at(catalogoFat::abaNotasFiscais));
    abas_->insertTab(catalogoFat::abaIntegracaoB2B, montarAbaIntegracaoB2B(),
                     legendas.at(catalogoFat::abaIntegracaoB2B));
    geral->addWidget(abas_, 1);
    geral->addWidget(montarRodape());

    // A tab clicked takes the focus first, as a page control does: the
    // field left is left by the user, and no field of the new page is
    // entered on its own.
    abas_->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Each formula tab shown puts the focus in its formula.
    connect(abas_, &QTabWidget::currentChanged, this, [this](int Aba) {
        QString memo;
        if (Aba == catalogoFat::abaPrecoCusto)
            memo = u"FormulaPC"_s;
        else if (Aba == catalogoFat::abaSugestaoVenda)
            memo = u"FormulaPV"_s;
        else if (Aba == catalogoFat::abaPrecoSemImposto)
            memo = u"memFormulaPC_LR"_s;
        if (!memo.isEmpty() && isVisible())
            controles_.Focar(memo);
    });
    resize(sizeHint());
}

QSize TFCdPaFa::sizeHint() const
{
    // The formula memos and grids would take more than the main window
    // offers; they scroll.
    return QSize(1010, 600).expandedTo(minimumSizeHint());
}

QWidget* TFCdPaFa::montarRodape()
{
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(4, 4, 4, 4);
    TMontagemCdPaFa& m = *montagem_;

    auto* pesquisa = m.Campo(kCdPaFaPesquisa, 0, 260);
    pesquisa->setToolTip(u"Localizar parâmetro"_s);
    auto* anterior = m.Botao(u"BtnAnterior"_s, u"F2"_s, 36);
    auto* proximo = m.Botao(u"BtnProximo"_s, u"F3"_s, 36);
    for (QPushButton* b : {anterior, proximo})
        b->setFocusPolicy(Qt::NoFocus);
    auto* email = m.Botao(u"btnConfigEnvioEmail"_s, u"&Configurar envio e-mail"_s);
    auto* video = m.Botao(u"btnVideoTrei"_s, QString(), 32);
    video->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    video->setToolTip(u"Conheça o funcionamento desta rotina"_s);
    auto* ok = m.Botao(u"BtOk"_s, u"&Ok"_s, 90);
    ok->setToolTip(u"Salvar as Configurações"_s);
    auto* sair = m.Botao(u"BtSair"_s, u"&Sair"_s, 90);

    linha->addWidget(pesquisa);
    linha->addWidget(anterior);
    linha->addWidget(proximo);
    linha->addSpacing(12);
    linha->addWidget(email);
    linha->addWidget(video);
    linha->addStretch(1);
    linha->addWidget(ok);
    linha->addWidget(sair);

    connect(anterior, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtnAnteriorClick(); }); });
    connect(proximo, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtnProximoClick(); }); });
    connect(email, &QPushButton::clicked, this, [this] { protegido([this] { regras_->PConfiguraEnvioEmail(); }); });
    connect(video, &QPushButton::clicked, this, [this] { protegido([this] { regras_->btnVideoTreiClick(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { gravar(); });
    connect(sair, &QPushButton::clicked, this, [this] { Fechar(); });
    return painel;
}

void TFCdPaFa::gravar()
{
    bool gravou = false;
    geradorDefinido_ = false;
    protegido([this, &gravou] {
        if (!numeracao_->ConfereParaGravar())
            return;
        gravou = motor_->BtOkClick();
    });
    if (!gravou && geradorDefinido_)
        protegido([this] { numeracao_->RestaurarGerador(); });
    geradorDefinido_ = false;
    if (gravou)
        montarMeuMenu();
}

void TFCdPaFa::montarMeuMenu()
{
    QMdiArea* area = AreaPrincipal();
    auto* janela = area ? dynamic_cast<IJanelaPrincipal*>(area->window()) : nullptr;
    IItemMenuAcesso* raiz = janela ? janela->MenuRaiz() : nullptr;
    if (!raiz)
        return;
    protegido([raiz] {
        TfrmConfiguraMeuMenu::MontaMeuMenu(ConexaoPrincipal(), ValoresLogin().UsuarioLogado, raiz,
                                           kCdPaFaModuloMeuMenu);
    });
}

void TFCdPaFa::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFCdPaFa::mudou(const QString& Controle)
{
    protegido([this, Controle] {
        if (Controle == u"ControleLote"_s)
            regras_->ControleLoteClick();
        else if (Controle == u"ControleGrade"_s)
            regras_->ControleGradeClick();
        // These three share the grade switch's handler only to apply its
        // rule again: they never turn the switch back on.
        else if (Controle == u"ckVendeAgrotoxicos"_s || Controle == u"ckSelfColor"_s
                 || Controle == u"ckShotColor"_s)
            motor_->AoMudar(u"ControleGrade"_s);
        else if (Controle == u"ControleSerie"_s)
            regras_->ControleSerieClick();
        else if (Controle == u"RetCustoAntNF"_s)
            regras_->RetCustoAntNFClick();
        else if (Controle == u"CBEtiquetaVolume"_s)
            regras_->CBEtiquetaVolumeClick();
        else if (Controle == u"CalcPrecoVenda"_s)
            formulas_->Formulas().CalcPrecoVendaClick();
        else if (Controle == u"AtualizarPV"_s)
            formulas_->Formulas().AtualizarPVClick();
        else if (Controle == u"chkCalcPcoMarkup"_s)
            formulas_->Formulas().chkCalcPcoMarkupClick();
        else if (Controle == u"chkCalculaLucroAlterarSugestao"_s)
            formulas_->Formulas().chkCalculaLucroAlterarSugestaoClick();
        motor_->AoMudar(Controle);
    });
}

void TFCdPaFa::focoMudou(QWidget* Antes, QWidget* Agora)
{
    if (!motor_ || !regras_ || !numeracao_)
        return;
    // A control is left only for another of the form: a dialog taking the
    // focus, or another window, leaves nothing.
    if (!Agora || !isAncestorOf(Agora))
        return;
    const QString saiu = Antes ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Agora ? controles_.NomeDe(Agora, this) : QString();
    if (saiu == entrou)
        return;
    if (saiu == kCdPaFaNotaUnica)
        protegido([this, entrou] { numeracao_->ENumerNfExit(entrou); });
    else if (saiu == kCdPaFaServico)
        protegido([this] { numeracao_->EdServicoExit(); });
    else if (saiu == kCdPaFaSerieD)
        protegido([this] { numeracao_->ENumerNFDExit(); });
    else if (!saiu.isEmpty())
        protegido([this, saiu] { regras_->CampoExit(saiu); });

    // Leaving the product register settings tests the cost formula.
    QWidget* grupo = controles_.Tem(u"GBCadProdutos"_s) ? controles_.Controle(u"GBCadProdutos"_s) : nullptr;
    const bool saiuDoGrupo = grupo && Antes && grupo->isAncestorOf(Antes) && !grupo->isAncestorOf(Agora);
    if (saiuDoGrupo || cdPaFaSaidaCalculaCusto(saiu))
        protegido([this] { formulas_->Formulas().BtCalcClick(); });

    if (!entrou.isEmpty())
        protegido([this, entrou] { regras_->ListaEnter(entrou); });
    if (entrou == kCdPaFaPesquisa)
        protegido([this] { motor_->edtPesquisaParametroClick(); });
}

bool TFCdPaFa::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    if (regras_)
        protegido([this, tecla] { regras_->FormKeyDown(tecla); });
    if (!motor_)
        return TFrmChildBasico::FormKeyDown(Evento);
    switch (tecla) {
    case VK_F1 + 1:
        UltimaTecla = tecla;
        protegido([this] { motor_->BtnAnteriorClick(); });
        return true;
    case VK_F1 + 2:
        UltimaTecla = tecla;
        protegido([this] { motor_->BtnProximoClick(); });
        return true;
    case VK_RETURN:
        if (Focado() == kCdPaFaPesquisa) {
            UltimaTecla = tecla;
            protegido([this] { motor_->BtnProximoClick(); });
            return true;
        }
        break;
    case VK_UP: {
        // The rules know where the arrow belongs to the control.
        UltimaTecla = tecla;
        bool engolida = false;
        protegido([this, &engolida] { engolida = regras_->SetaAcima(); });
        return engolida;
    }
    default:
        break;
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFCdPaFa::TeclaEsc(int& Tecla)
{
    bool tomada = false;
    if (regras_)
        protegido([this, &tomada] { tomada = regras_->TeclaEsc(); });
    if (tomada) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEsc(Tecla);
}

bool TFCdPaFa::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyRelease && regras_ && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto))))
        regras_->FormKeyUp();
    if (Evento->type() == QEvent::KeyPress && Objeto->isWidgetType() && Objeto == focusWidget()
        && qobject_cast<QLineEdit*>(Objeto)) {
        const QString texto = static_cast<QKeyEvent*>(Evento)->text();
        const QString nome = controles_.NomeDe(static_cast<QWidget*>(Objeto), this);
        if (texto.size() == 1 && texto.at(0).isPrint() && !nome.isEmpty()) {
            const QChar ch = texto.at(0);
            const bool numero = nome == kCdPaFaNotaUnica || nome == kCdPaFaServico;
            const bool aceita = numero ? TNumeracaoNotasParametros::AceitaTecla(ch)
                                       : TRegrasCamposFaturamento::AceitaTecla(nome, ch);
            if (!aceita) {
                TFrmChildBasico::eventFilter(Objeto, Evento);
                return true;
            }
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

void TFCdPaFa::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    protegido([this] { numeracao_->FormShow(); });
    abas_->setCurrentIndex(catalogoFat::abaGerais);
    if (ValoresLogin().UsuarioLogado != u"ADMIN"_s) {
        // The downgrade release is the administrator's; the versions folder
        // takes its place.
        if (controles_.Tem(u"btnLiberaDownGrade"_s))
            controles_.Mostrar(u"btnLiberaDownGrade"_s, false);
        if (controles_.Tem(u"edtCaminhoVersoes"_s))
            controles_.Controle(u"edtCaminhoVersoes"_s)->setFixedWidth(500);
    }
}

// --- IVisaoParametrosFaturamento

QString TFCdPaFa::Texto(const QString& Controle) const
{
    QString texto = TVisaoPorControles<IVisaoParametrosFaturamento>::Texto(Controle);
    if (Controle == u"CtaCxaVdVista"_s || Controle == u"CtaCxaVdPre"_s)
        texto.remove(u'.');
    return texto;
}

int TFCdPaFa::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCdPaFa::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

void TFCdPaFa::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    if (auto* lista = qobject_cast<QListWidget*>(controles_.Controle(Controle))) {
        lista->clear();
        for (const QString& texto : Itens) {
            auto* item = new QListWidgetItem(texto, lista);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        return;
    }
    controles_.DefinirItens(Controle, Itens);
}

QList<int> TFCdPaFa::Marcados(const QString& Lista) const
{
    QList<int> marcados;
    if (auto* lista = qobject_cast<QListWidget*>(controles_.Controle(Lista)))
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked)
                marcados << i;
    return marcados;
}

void TFCdPaFa::DefinirMarcados(const QString& Lista, const QList<int>& Itens)
{
    if (auto* lista = qobject_cast<QListWidget*>(controles_.Controle(Lista)))
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setCheckState(Itens.contains(i) ? Qt::Checked : Qt::Unchecked);
}

int TFCdPaFa::AbaAtual() const
{
    return abas_->currentIndex();
}

void TFCdPaFa::MostrarAba(int Aba)
{
    abas_->setCurrentIndex(Aba);
}

void TFCdPaFa::ExibirAba(int Aba, bool Sim)
{
    abas_->setTabVisible(Aba, Sim);
}

QString TFCdPaFa::LegendaJanelaPrincipal() const
{
    QMdiArea* area = AreaPrincipal();
    return area ? area->window()->windowTitle() : QString();
}

void TFCdPaFa::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}

bool TFCdPaFa::ListaAberta(const QString& Controle) const
{
    auto* lista = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    return lista && lista->view() && lista->view()->isVisible();
}

void TFCdPaFa::AbrirLista(const QString& Controle)
{
    if (auto* lista = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        lista->showPopup();
}

void TFCdPaFa::FocarProximo(bool Avancar)
{
    FocaProximo(Avancar);
}

void TFCdPaFa::Fechar()
{
    TFrmBasico::Fechar();
}

QString TFCdPaFa::EscolherArquivo(const QString& Filtro)
{
    return dialogoArquivo::abrir({QString(), Filtro}, this);
}

QString TFCdPaFa::EscolherPasta(const QString& Titulo, const QString& Inicial)
{
    return dialogoArquivo::pasta({Titulo, Inicial}, this);
}

void TFCdPaFa::AbrirTela(const QString& NomeForm)
{
    AbrirTelaForm(NomeForm);
}

void TFCdPaFa::AbrirContasCaixa()
{
    TFCdPaPed::AbrirContasCaixa();
}

void TFCdPaFa::ConfigurarEnvioEmail()
{
    TfEnviarEmail email(this, ConexaoPrincipal());
    dialogoModal::executar(email);
}

void TFCdPaFa::AbrirUrl(const QString& Url)
{
    servicosDesktop::abrirUrl(Url);
}
