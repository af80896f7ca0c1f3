/*
 * Builds the window of the local order parameters and passes its events to the engine,
 * TParametrosPedidos. The engine never touches a widget: it names a control, and the view methods
 * at the end find it in controles_. Besides clicks and edits, the form follows the application's
 * focus changes and the keyboard, from which it produces the exit, enter and key events the engine
 * expects. Engine calls that come from the buttons, fields and lists go through protegido, so an
 * error becomes a message. Names are thus the contract between screen and engine, and renaming a
 * control means changing both.
 */
#include "registers/settings/screens/cd_pa_ped.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/radio_group.h"
#include "params/parametros_bo.h"
#include "printing/impressora_sistema.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two, two and three digits with fixed dots, as in 12.34.567, with "_" shown for a missing digit.
// Qt drops the blanks but keeps the dots when the text is read, so an empty field returns ".." and
// not an empty string.
const QString kCdPaPedMascaraConta = u"99.99.999;_"_s;

}  // namespace

// The opener is looked up at each click, so it may be registered after this form is built. With
// none registered, the user gets an information message instead.
void TFCdPaPed::AbrirContasCaixa()
{
    if (const auto& abrir = Registro<AbridorContasCaixa>::atual())
        abrir();
    else
        TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
}

TFCdPaPed::TFCdPaPed(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoParametrosPedidos>(controles_, *this)
{
    setObjectName(u"FCdPaPed"_s);
    setWindowTitle(u"Parâmetros Locais de Pedidos"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls come first, then the engine that fills them, then the focus connection, whose
    // handler calls the engine. FormCreate is last, when the screen can already answer it by name.
    montarTela();
    motor_ = std::make_unique<TParametrosPedidos>(*this, ConexaoPrincipal(), Registro<IImpressoraSistema>::atual());
    // focusChanged belongs to the application, so it also reports widgets of other windows;
    // focoMudou has to sort out those that belong to this form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Agora) { focoMudou(Antes, Agora); });
    Instancia() = this;
    protegido([this] { motor_->FormCreate(); });
}

TFCdPaPed::~TFCdPaPed()
{
    // Must come first. The child widgets are destroyed after this body and after the members, and
    // losing them can move the focus; a handler still connected would then use controles_ and
    // motor_ when they no longer exist.
    disconnect(qApp, nullptr, this, nullptr);
    // Another window may have replaced this one in Instancia, and its pointer must survive.
    if (Instancia() == this)
        Instancia() = nullptr;
    // The parameters read while the screen was open are read again by
    // their next users.
    TParametrosBO::destruirInstancia();
}

QPointer<TFCdPaPed>& TFCdPaPed::Instancia()
{
    static QPointer<TFCdPaPed> instancia;
    return instancia;
}

void TFCdPaPed::Registrar()
{
    // Each call creates a window that frees itself on closing, because of WA_DeleteOnClose.
    RegistrarTelaMenu(u"CadLocal"_s, [] { return new TFCdPaPed; });
}

void TFCdPaPed::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    auto* abas = new QTabWidget(this);
    abas->setObjectName(u"PageControl1"_s);
    controles_.Registrar(abas);
    QWidget* campos = paginaCampos();
    abas->addTab(campos, u"&Parametrização de Campos"_s);
    QWidget* outras = paginaOutras();
    abas->addTab(outras, u"O&utras parametrizações"_s);
    geral->addWidget(abas, 1);

    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* botoes = new QHBoxLayout(painel);
    botoes->setContentsMargins(4, 4, 4, 4);
    botoes->addStretch(1);
    auto* ok = new QPushButton(u"&Ok"_s, painel);
    ok->setObjectName(u"BtOk"_s);
    ok->setToolTip(u"Salvar as Configurações"_s);
    ok->setAutoDefault(false);
    controles_.Registrar(ok);
    auto* sair = new QPushButton(u"&Sair"_s, painel);
    sair->setObjectName(u"BtSair"_s);
    sair->setAutoDefault(false);
    controles_.Registrar(sair);
    botoes->addWidget(ok);
    botoes->addWidget(sair);
    geral->addWidget(painel);
    connect(ok, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtOkClick(); }); });
    connect(sair, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtSairClick(); }); });
    resize(940, 560);
}

QWidget* TFCdPaPed::paginaCampos()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabSheet1"_s);
    controles_.Registrar(pagina);
    auto* layout = new QGridLayout(pagina);
    // Makes a group of numbered free fields and names them prefix plus number, counting from 1
    // while the grid rows count from 0. With prefix CampoLivreForn and 2 fields, CampoLivreForn1
    // goes to row 0 and CampoLivreForn2 to row 1; row 2 then takes the spare height. Changing
    // Quantos changes which names the engine can find.
    const auto grupo = [&](const QString& Titulo, const QString& Prefixo, int Quantos, int Coluna) {
        auto* g = new QGroupBox(Titulo, pagina);
        auto* grade = new QGridLayout(g);
        for (int i = 1; i <= Quantos; ++i) {
            grade->addWidget(new QLabel(u"Campo Livre %1"_s.arg(i), g), i - 1, 0);
            auto* campo = new QLineEdit(g);
            campo->setObjectName(Prefixo + QString::number(i));
            campo->setMaxLength(12);
            // Half the width of twelve capital W's, plus 40 pixels, since ordinary text is much
            // narrower. If a W measures 12 pixels, that is 144 / 2 + 40 = 112.
            campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(u"WWWWWWWWWWWW"_s) / 2 + 40);
            controles_.Registrar(campo);
            grade->addWidget(campo, i - 1, 1);
        }
        grade->setRowStretch(Quantos, 1);
        layout->addWidget(g, 0, Coluna);
        return g;
    };
    grupo(u"  Cliente  "_s, u"CampoLivreClie"_s, 9, 0);
    grupo(u"  Produto  "_s, u"CampoLivreProd"_s, 4, 1);
    grupo(u"  Fornecedor  "_s, u"CampoLivreForn"_s, 2, 2);

    auto* decimais = new QHBoxLayout;
    // Both decimals fields are made alike: one digit, 0 to 9. The field can still be left empty,
    // so the engine has to cope with no number.
    for (const auto& [rotulo, nome] : {std::pair{u"Casa Decimais Quant.:"_s, u"DecimalQuant"_s},
                                       std::pair{u"Casa Decimais Valor:"_s, u"DecimalValor"_s}}) {
        decimais->addWidget(new QLabel(rotulo, pagina));
        auto* campo = new QLineEdit(pagina);
        campo->setObjectName(nome);
        campo->setValidator(new QIntValidator(0, 9, campo));
        campo->setMaxLength(1);
        campo->setFixedWidth(40);
        controles_.Registrar(campo);
        decimais->addWidget(campo);
    }
    decimais->addStretch(1);
    layout->addLayout(decimais, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);
    return pagina;
}

QWidget* TFCdPaPed::paginaOutras()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(u"TabSheet2"_s);
    auto* colunas = new QHBoxLayout(pagina);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    esquerda->setSpacing(4);
    direita->setSpacing(4);
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);

    // Returns the widget so that it can be created, named, registered and added to a layout in one
    // expression, as the radio groups below are.
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
        return W;
    };
    // A lookup pair: the code and the list of descriptions keyed by code.
    const auto par = [&](QGridLayout* Grade, int Linha, const QString& Rotulo, const QString& Codigo,
                         const QString& Lista, int Tamanho, bool Conta, bool Mais) {
        Grade->addWidget(new QLabel(Rotulo), Linha, 0);
        auto* codigo = new QLineEdit;
        // For a cash account the mask already fixes the length, so Tamanho has no effect in those
        // rows; otherwise it is the limit of the code, 3 for operations and 2 for document types.
        if (Conta)
            codigo->setInputMask(kCdPaPedMascaraConta);
        else
            codigo->setMaxLength(Tamanho);
        codigo->setFixedWidth(Conta ? 80 : 46);
        registra(codigo, Codigo);
        auto* lista = new QComboBox;
        lista->setMinimumWidth(150);
        registra(lista, Lista);
        Grade->addWidget(codigo, Linha, 1);
        Grade->addWidget(lista, Linha, 2);
        // textEdited reports only typing, so a code written by the program does not come back as
        // CodigoChange. Codigo is copied into the lambda because the parameter is gone when the
        // signal arrives.
        connect(codigo, &QLineEdit::textEdited, this,
                [this, Codigo] { protegido([this, Codigo] { motor_->CodigoChange(Codigo); }); });
        // One choice in the list stands for two engine events, the click and then the closing.
        // Both share one protegido, so if ListaClick throws, ListaCloseUp is skipped. Closing the
        // list without choosing sends neither.
        connect(lista, &QComboBox::activated, this, [this, Lista] {
            protegido([this, Lista] {
                motor_->ListaClick(Lista);
                motor_->ListaCloseUp(Lista);
            });
        });
        if (Mais) {
            auto* mais = new QPushButton(u"+"_s);
            mais->setObjectName(u"BtMais"_s + Codigo);
            mais->setFixedWidth(24);
            mais->setAutoDefault(false);
            // Without focus, a click on "+" leaves the cursor where it was and so does not cause
            // an exit from the field being edited.
            mais->setFocusPolicy(Qt::NoFocus);
            Grade->addWidget(mais, Linha, 3);
            // The same flag that picks the mask picks the target: account rows open the cash
            // accounts, the others the document types register.
            if (Conta)
                connect(mais, &QPushButton::clicked, this, [] { AbrirContasCaixa(); });
            else
                connect(mais, &QPushButton::clicked, this, [] { AbrirTelaForm(u"CadTipoDoc"_s); });
        }
    };
    const auto caixa = [&](QBoxLayout* Destino, const QString& Legenda, const QString& Nome) {
        auto* c = new QCheckBox(Legenda);
        registra(c, Nome);
        Destino->addWidget(c);
        return c;
    };

    auto* operacoes = new QGroupBox(u"Tipo de Operação"_s);
    auto* gradeOper = new QGridLayout(operacoes);
    // Each row ties a code field to its list by position in the call; the engine receives the two
    // names separately, so a mismatched pair would still build and run.
    par(gradeOper, 0, u"Lançamento"_s, u"CodOperLanca"_s, u"MostraLancamento"_s, 3, false, false);
    par(gradeOper, 1, u"Autorização de Saída"_s, u"CodOperAut"_s, u"MostraAutSaida"_s, 3, false, false);
    par(gradeOper, 2, u"Emissão de NF p/ dentro do Estado"_s, u"CodOperNFDentro"_s, u"MostraOperNFDentro"_s, 3,
        false, false);
    par(gradeOper, 3, u"Emissão de NF p/ fora do Estado"_s, u"CodOperNFFora"_s, u"MostraOperNFFora"_s, 3, false,
        false);
    gradeOper->setColumnStretch(2, 1);
    esquerda->addWidget(operacoes);

    auto* linhaMens = new QHBoxLayout;
    linhaMens->addWidget(new QLabel(u"Informação de Mensagem padrão"_s));
    auto* mens = new QLineEdit;
    mens->setMaxLength(60);
    registra(mens, u"MensPadrao"_s);
    linhaMens->addWidget(mens, 1);
    esquerda->addLayout(linhaMens);

    auto* contas = new QGroupBox(u"Conta Caixa:"_s);
    auto* gradeContas = new QGridLayout(contas);
    par(gradeContas, 0, u"Frete:"_s, u"FreteContcx"_s, u"MostraContasFrete"_s, 7, true, true);
    par(gradeContas, 1, u"Mercadorias:"_s, u"MercContCx"_s, u"MostraContasMerc"_s, 7, true, true);
    par(gradeContas, 2, u"Cheque"_s, u"CtaCxaVdPre"_s, u"MostraContaCxa2"_s, 7, true, true);
    gradeContas->setColumnStretch(2, 1);
    esquerda->addWidget(contas);

    auto* linhaCheques = new QHBoxLayout;
    linhaCheques->addWidget(registra(new TRadioGroup(u"Caixa dos cheques:"_s,
                                                     {u"De todos os cheques"_s, u"Apenas cheque à vista"_s,
                                                      u"Não gerar"_s}),
                                     u"rgCxaCheque"_s));
    linhaCheques->addWidget(registra(new TRadioGroup(u"Clientes em atraso, ao gerar receber"_s,
                                                     {u"Ignora"_s, u"Avisa"_s, u"Bloqueia"_s, u"Pede senha"_s}, 2),
                                     u"ClienteAtrasoPdv"_s));
    esquerda->addLayout(linhaCheques);

    auto* linhaJuros = new QHBoxLayout;
    linhaJuros->addWidget(new QLabel(u"Taxa de Juros:"_s));
    auto* juros = new QLineEdit;
    juros->setFixedWidth(70);
    juros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    registra(juros, u"TxJuros"_s);
    linhaJuros->addWidget(juros);
    linhaJuros->addSpacing(16);
    caixa(linhaJuros, u"Financeiro Diferenciado para Frete?"_s, u"FinancDifFrete"_s);
    linhaJuros->addStretch(1);
    esquerda->addLayout(linhaJuros);

    direita->addWidget(registra(new TRadioGroup(u"Na Saída de Pedidos permitir"_s,
                                                {u"Apenas Pedido Faturado"_s, u"Apenas Pedido Não Faturado"_s,
                                                 u"Ambos"_s},
                                                3),
                                u"PedidosPermitidos"_s));
    auto* documentos = new QGroupBox(u"Tipo de documento ao faturar "_s);
    auto* gradeDoc = new QGridLayout(documentos);
    par(gradeDoc, 0, u"Vendas a Prazo"_s, u"TpDocPDVN"_s, u"MostraTpDocPDVN"_s, 2, false, true);
    par(gradeDoc, 1, u"Cartão/Convênio"_s, u"TpDocPdvCart"_s, u"MostraTpDocPdvCart"_s, 2, false, true);
    auto* permite = new QCheckBox(u"Permite alterar na venda"_s);
    registra(permite, u"chkPermiteAlterarTipoDoc"_s);
    gradeDoc->addWidget(permite, 2, 0, 1, 3);
    gradeDoc->setColumnStretch(2, 1);
    direita->addWidget(documentos);

    caixa(direita, u"Reimprime pedidos e autorizações de saída"_s, u"chkReimpPedido"_s);
    caixa(direita, u"Controla exclusão e alteração de pedidos"_s, u"ChkControlaAlteracaoPedidos"_s);
    caixa(direita, u"Controla exclusões e alteração de autorizações de saída"_s, u"ChkControlaAlteracaoSaida"_s);
    caixa(direita, u"Preço do Kit igual à soma dos componentes"_s, u"ckprecokitsomacomponentes"_s);
    auto* valida = caixa(direita, u"Validar componentes do Kit"_s, u"ckvalidacomponenteskit"_s);
    auto* altera = caixa(direita, u"Alterar componentes do Kit"_s, u"ckalteracomponenteskit"_s);
    auto* outrasFiliais =
        caixa(direita, u"Efetuar autorização de saída em outras filiais"_s, u"ckAutorizaSaidaOutrasFiliais"_s);
    auto* saidasPdv = caixa(direita, u"Permite fazer saídas de PDV's"_s, u"chkFazerSaidasDePdvs"_s);
    auto* bloqueados = caixa(direita, u"Permitir venda a vista, convênio ou financeira para clientes bloqueados"_s,
                             u"chkPermiteVendaClienteBloqueado"_s);
    // The caption is long, so the tooltip repeats it for when the column is too narrow to show it
    // whole.
    bloqueados->setToolTip(bloqueados->text());
    auto* usaBandeja = caixa(direita, u"Utiliza impressora com bandeja"_s, u"ChkUtilizaImpBandeja"_s);
    // clicked is emitted for the user's clicks and not for setChecked, so loading the saved values
    // does not trigger these rules.
    connect(valida, &QCheckBox::clicked, this, [this] { protegido([this] { motor_->ckvalidacomponenteskitClick(); }); });
    // Three boxes share one engine method, which gets no argument and so cannot tell from the call
    // which of them was clicked.
    for (QCheckBox* c : {altera, outrasFiliais, saidasPdv})
        connect(c, &QCheckBox::clicked, this,
                [this] { protegido([this] { motor_->ckalteracomponenteskitClick(); }); });
    connect(usaBandeja, &QCheckBox::clicked, this, [this] { protegido([this] { motor_->ChkUtilizaImpBandejaClick(); }); });

    auto* bandejas = new QGroupBox(u"Bandejas"_s);
    // The group itself is registered, so the engine can address the whole tray area by one name.
    registra(bandejas, u"Bandejas"_s);
    auto* linhaBandejas = new QHBoxLayout(bandejas);
    // Builds one print block: tray, items per page, pre-printed form and a "?" button. The button
    // is not registered, since the only thing tied to it is the engine method in Info, called when
    // it is clicked.
    const auto impressao = [&](const QString& Titulo, const QString& Bandeja, const QString& Qtde,
                               const QString& PreImpresso, void (TParametrosPedidos::*Info)()) {
        auto* g = new QGroupBox(Titulo);
        auto* grade = new QGridLayout(g);
        auto* bandeja = new QComboBox;
        registra(bandeja, Bandeja);
        grade->addWidget(bandeja, 0, 0, 1, 2);
        grade->addWidget(new QLabel(u"Qtde. de itens por página:"_s), 1, 0);
        auto* qtde = new QComboBox;
        registra(qtde, Qtde);
        grade->addWidget(qtde, 1, 1);
        auto* pre = new QCheckBox(u"Formulário pré-impresso"_s);
        registra(pre, PreImpresso);
        grade->addWidget(pre, 2, 0);
        auto* info = new QPushButton(u"?"_s);
        info->setFixedWidth(24);
        info->setAutoDefault(false);
        info->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(info, 2, 1, Qt::AlignLeft);
        connect(info, &QPushButton::clicked, this, [this, Info] { protegido([this, Info] { ((*motor_).*Info)(); }); });
        linhaBandejas->addWidget(g);
    };
    impressao(u" Lançamentos "_s, u"CmbBandLancamentos"_s, u"cmbQtdeLancamentos"_s, u"chkFormPreImpLancamentos"_s,
              &TParametrosPedidos::btnInfoPreImpLancamentosClick);
    impressao(u" Saídas/Ped "_s, u"CmbBandSaidaPed"_s, u"cmbQtdeSaidasPed"_s, u"chkFormPreImpSaidas"_s,
              &TParametrosPedidos::btnInfoPreImpSaidasClick);
    esquerda->addWidget(bandejas);
    esquerda->addStretch(1);
    direita->addStretch(1);
    return pagina;
}

// Keeps exceptions from crossing Qt's event loop, which does not support them. What does not
// derive from std::exception still gets through.
void TFCdPaPed::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Turns one focus change into exit, enter and key-up, in that order. Going from CodOperLanca to
// MostraLancamento calls CodigoExit with the first name, ListaEnter with the second, then
// FormKeyUp. Both events are sent for any control with a name, not just codes and lists, so the
// engine must ignore names it has no rule for.
void TFCdPaPed::focoMudou(QWidget* Antes, QWidget* Agora)
{
    if (!motor_)
        return;
    // Both names are taken before the engine is called, because its handlers may show a message or
    // move the focus and so enter this method again. An empty name means there is nothing to
    // report on that side, as when the focus comes from no widget.
    const QString saiu = Antes ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Agora ? controles_.NomeDe(Agora, this) : QString();
    if (!saiu.isEmpty())
        protegido([this, saiu] { motor_->CodigoExit(saiu); });
    if (!entrou.isEmpty())
        protegido([this, entrou] { motor_->ListaEnter(entrou); });
    // Comes last, so the exit and enter rules have run before the engine is told the key is up. It
    // is sent only when a named control was left.
    if (!saiu.isEmpty())
        motor_->FormKeyUp();
}

bool TFCdPaPed::FormKeyDown(QKeyEvent* Evento)
{
    // The engine learns the key before the base class acts on it. If the base then moves the
    // focus, the resulting CodigoExit finds the engine already informed of the key that caused it.
    if (motor_)
        motor_->FormKeyDown(CodigoTecla(Evento));
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFCdPaPed::TeclaEsc(int& Tecla)
{
    // While the engine reports an open list, Esc is used up here: the key is zeroed and the base
    // class's own Esc handling does not run. Otherwise the base decides.
    if (motor_ && motor_->EscListaAberta()) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEsc(Tecla);
}

void TFCdPaPed::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Show events can come more than once in the life of a window, for example when it is restored
    // after being minimized, so FormShow must bear being repeated.
    protegido([this] { motor_->FormShow(windowTitle()); });
}

// --- IVisaoParametrosPedidos

void TFCdPaPed::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}

void TFCdPaPed::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}

int TFCdPaPed::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCdPaPed::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

// A name that is unknown or belongs to something other than a combo box counts as closed.
bool TFCdPaPed::ListaAberta(const QString& Controle) const
{
    auto* lista = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    return lista && lista->view() && lista->view()->isVisible();
}

// Does nothing for a control that is not a combo box, and Qt itself shows no popup when the list
// has no items. So ListaAberta may still be false after this call.
void TFCdPaPed::AbrirLista(const QString& Controle)
{
    if (auto* lista = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        lista->showPopup();
}

void TFCdPaPed::FocarProximo()
{
    FocaProximo(true);
}

void TFCdPaPed::MostrarPagina(const QString& Paginas, const QString& Pagina)
{
    controles_.MostrarPagina(Paginas, Pagina);
}

void TFCdPaPed::Fechar()
{
    // The base class is named because an unqualified call would come back to this override and
    // recurse. With WA_DeleteOnClose set, the form should not be used after it closes.
    TFrmBasico::Fechar();
}
