/*
 * Runs the customer registration sheet: tabbed pages for the data, a search panel and grid that
 * take the pages' place, and a column of option buttons. The window decides little itself. It
 * turns clicks, keys and focus moves into calls to modos_, which handles the modes, and to the
 * checks in topicos_, which judge fields and keys; these act on the screen through the view
 * methods at the end. estado_ is shared by all of them and carries the last key pressed, which
 * tells leaving a box with Enter from leaving it otherwise. Controls are found by registered name,
 * so the screen must be built before the topics, the modes and the connections, in that order.
 */
#include "registers/customers/screens/ficha_cadastral.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "printing/impressao_desenhada.h"
#include "printing/screens/tela_imp.h"
#include "registers/customers/impressao_ficha_cadastral.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program's own outside services of the sheet's modes.
class TServicosFichaPrograma : public IServicosFichaCadastral {
public:
    explicit TServicosFichaPrograma(TCustomConnection* Conexao) : conexao_(Conexao) {}
    bool PossuiMovimentacao(const QString& CodCliente) override
    {
        // A sheet without a code is answered false at once, without asking the business object.
        return !CodCliente.isEmpty() && TClienteBO::get()->BloqueiaAlteracaoCNPJCPF(CodCliente);
    }
    QString DestinoImpressao() override { return TTelaImp::TelaImp()->Executar(); }
    void ImprimirFicha(const QString& CodCliente, const QString& CgcCpf, const QString& Telefone,
                       const QString& Celular, const QString& TelefoneEmp, bool Visualizar) override
    {
        TImpressaoFichaCadastral(conexao_, Registro<IImpressaoDesenhada>::exigido())
            .PImprimeFicha(CodCliente, CgcCpf, {Telefone, Celular, TelefoneEmp}, Visualizar);
    }

private:
    // Borrowed from the caller: this class neither closes nor frees it, so it has to outlive the
    // services.
    TCustomConnection* conexao_;
};

// The search grid's columns and titles.
const std::pair<const char16_t*, const char16_t*> kFichaCadastralColunasGrade[] = {
    {u"CODCLIENTE", u"Código"},
    {u"CODFICHA", u"Ficha"},
    {u"NOMECLI", u"Nome"},
    {u"DATANASCIMENTOCLI", u"Nascimento"},
    {u"CGCCPFCLI", u"Cgc - Cpf"},
    {u"DOCUMENTOCLI", u"Documento"},
    {u"ORGAOEMISSORCLI", u"Órgão emissor"},
    {u"UFCLI", u"Uf"},
    {u"ESTADOCIVILCLI", u"Estado Civil"},
    {u"NOMEMAECLI", u"Nome da Mãe"},
    {u"ENDERECORESCLI", u"Endereço"},
    {u"BAIRRORESCLI", u"Bairro"},
    {u"CEPRESCLI", u"Cep"},
    {u"TIPORESIDENCIARESCLI", u"Tipo de residência"},
    {u"TELEFONECLI", u"Telefone"},
    {u"CELULARCLI", u"Celular"},
    {u"EMAILCLI", u"E-Mail"},
    {u"NOMEEMP", u"Empresa"},
    {u"TELEFONEEMP", u"Tel. Empresa"},
    {u"RAMALEMP", u"Ramal"},
    {u"DATAADMISSAOCLI", u"Admissão"},
    {u"CARGOFUNCAOCLI", u""},
    {u"RENDACLI", u"Renda"},
    {u"OUTRASRENDASCLI", u"Outras Rendas"},
    {u"NOMECON", u"Conjuje"},
    {u"CPFCON", u"Cpf"},
};

// A mask of the platform's kind ("!999\.999\.999\-99;0") as an input mask.
QString fichaCadastralMascaraQt(const QString& Mascara)
{
    // An empty mask gives an empty string, which makes QLineEdit drop its mask.
    if (Mascara.isEmpty())
        return {};
    // The parts are the body, a flag that is not used here, and the blank character. The example
    // above loses its leading "!" and ends as "999\.999\.999\-99;_", since it has no third part;
    // "99/99;1;*" would become "99/99;*".
    const QStringList partes = Mascara.split(u';');
    QString m = partes.value(0);
    if (m.startsWith(u'!'))
        m.remove(0, 1);
    QString saida;
    for (qsizetype i = 0; i < m.size(); ++i) {
        // A backslash and the character after it are copied as a pair, so the second is never
        // examined as an escape of its own. A lone backslash at the end is copied as it is.
        if (m[i] == u'\\' && i + 1 < m.size()) {
            saida += u'\\';
            saida += m[++i];
        } else {
            saida += m[i];
        }
    }
    return saida + u';' + (partes.size() > 2 && !partes[2].isEmpty() ? partes[2] : u"_"_s);
}

// The city look-ups: they list names and hold the chosen city's code.
bool fichaTelaEhCidade(const QString& Controle)
{
    return Controle == u"CODCIDADERESCLI"_s || Controle == u"CODCIDADEEMP"_s || Controle == u"CODCIDADEDEV"_s;
}

}  // namespace

TFFichaCadastral::TFFichaCadastral(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoFichaCadastral>(controles_, *this)
{
    montarTela();
    // The topics receive this window and estado_, so the controls must already exist. The null
    // asks iniciar to create the program's own services.
    iniciar(criarTopicosFichaCadastral(*this, estado_, ConexaoPrincipal()), nullptr);
}

// Takes ready-made topics and services in place of the program's own. Topicos is moved in, but
// Servicos is kept as a plain pointer when not null, so the caller must keep it alive as long as
// the window.
TFFichaCadastral::TFFichaCadastral(TTopicosFichaCadastral Topicos, IServicosFichaCadastral* Servicos, QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoFichaCadastral>(controles_, *this)
{
    montarTela();
    iniciar(std::move(Topicos), Servicos);
}

TFFichaCadastral::~TFFichaCadastral()
{
    // Destroying the child widgets can still move the focus, and Qt would drop this connection
    // only in the QObject destructor, after the members are gone. Cutting it first keeps focoMudou
    // from running on a half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
    // Another window may have registered itself since; its entry is left alone.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFFichaCadastral>& TFFichaCadastral::Instancia()
{
    static QPointer<TFFichaCadastral> instancia;
    return instancia;
}

QString TFFichaCadastral::NomeForm()
{
    return u"FFichaCadastral"_s;
}

void TFFichaCadastral::iniciar(TTopicosFichaCadastral Topicos, IServicosFichaCadastral* Servicos)
{
    // modos_ keeps working with objects owned by topicos_, so the topics are stored first and must
    // not be replaced while modos_ lives. Armazenamento and Checagens are dereferenced below and
    // can't be null.
    topicos_ = std::move(Topicos);
    if (!Servicos) {
        servicosProprios_ = std::make_unique<TServicosFichaPrograma>(ConexaoPrincipal());
        Servicos = servicosProprios_.get();
    }
    servicos_ = Servicos;
    modos_ = std::make_unique<TModosFichaCadastral>(*this, estado_, *topicos_.Armazenamento, *topicos_.Checagens,
                                                    *servicos_);
    // The signals are connected before FormCreate, so changes it makes to the screen, such as
    // switching the page, already reach their handlers. If FormCreate throws, the message is shown
    // and the window stays registered and usable by Instancia().
    ligar();
    protegido([this] { modos_->FormCreate(); });
    Instancia() = this;
}

void TFFichaCadastral::montarTela()
{
    setObjectName(NomeForm());
    setWindowTitle(u"Ficha Cadastral"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::WindowMinimizeButtonHint);
    // The object name and the registry entry are set together, since every later lookup, from the
    // connections to the view methods, goes by this name.
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 4, 4, 0);
    geral->setSpacing(4);

    // The search view's panel, across the top.
    auto* pnPesq = new QFrame(this);
    pnPesq->setFrameShape(QFrame::StyledPanel);
    registra(pnPesq, u"PnPesq"_s);
    auto* linhaPesq = new QHBoxLayout(pnPesq);
    linhaPesq->setContentsMargins(4, 2, 4, 2);
    linhaPesq->addWidget(new QLabel(u"Pesquisa por nome"_s, pnPesq));
    auto* edtPesq = new QLineEdit(pnPesq);
    edtPesq->setMaxLength(60);
    registra(edtPesq, u"EdtPesq"_s);
    // Only typing raises textEdited, so setText doesn't loop back here. The cursor position is
    // saved because setText moves it to the end.
    connect(edtPesq, &QLineEdit::textEdited, edtPesq, [edtPesq](const QString& T) {
        if (T != T.toUpper()) {
            const int pos = edtPesq->cursorPosition();
            edtPesq->setText(T.toUpper());
            edtPesq->setCursorPosition(pos);
        }
    });
    linhaPesq->addWidget(edtPesq, 1);
    for (const auto& [nome, legenda] : {std::pair{u"BtIniciaPesq"_s, u"&Localizar"_s},
                                         std::pair{u"Voltar"_s, u"Esc - &Voltar"_s}}) {
        auto* b = new QPushButton(legenda, pnPesq);
        b->setAutoDefault(false);
        registra(b, nome);
        linhaPesq->addWidget(b);
    }
    // The search panel and the grid below both start hidden, so the window opens on the pages.
    pnPesq->hide();
    geral->addWidget(pnPesq);

    auto* meio = new QHBoxLayout;
    meio->setSpacing(4);
    geral->addLayout(meio, 1);

    principal_ = new QTabWidget(this);
    registra(principal_, u"PcPrincipal"_s);
    // Must run before the code box is looked up at the end of this method, as that lookup uses its
    // result unchecked.
    montarPaginas(principal_);
    meio->addWidget(principal_, 1);

    grade_ = new QTableWidget(this);
    // Count and titles both come from the table above, so a column added there appears here
    // without further change.
    grade_->setColumnCount(static_cast<int>(std::size(kFichaCadastralColunasGrade)));
    QStringList titulos;
    for (const auto& [coluna, titulo] : kFichaCadastralColunasGrade)
        titulos << QString::fromUtf16(titulo);
    grade_->setHorizontalHeaderLabels(titulos);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    registra(grade_, u"GridPesquisar"_s);
    grade_->hide();
    meio->addWidget(grade_, 1);

    // The option buttons, top to bottom.
    auto* botoes = new QVBoxLayout;
    botoes->setSpacing(4);
    // Returns the button so that the caller can add an icon or disable it. The order of the calls
    // is the order on the screen.
    const auto botao = [&](const QString& Nome, const QString& Legenda) {
        auto* b = new QPushButton(Legenda, this);
        b->setAutoDefault(false);
        b->setFixedWidth(100);
        registra(b, Nome);
        botoes->addWidget(b);
        return b;
    };
    botao(u"ProxPasso"_s, QString())->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    botao(u"AntPasso"_s, QString())->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    botao(u"BtInc"_s, u"&Inclusão"_s);
    botao(u"BtAlt"_s, u"&Alteração"_s);
    botao(u"BtExc"_s, u"&Exclusão"_s);
    botao(u"Pesquisar"_s, u"&Pesquisa"_s);
    // OK and Cancel start disabled, unlike the other option buttons.
    botao(u"btOk"_s, u"&OK"_s)->setEnabled(false);
    botao(u"btCancel"_s, u"&Cancelar"_s)->setEnabled(false);
    botao(u"btnImprimiFicha"_s, u"&Imprimir"_s);
    botao(u"BtSair"_s, u"&Sair"_s);
    botoes->addStretch(1);
    meio->addLayout(botoes);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(u"BarraStatus"_s);
    barra->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        status_[i] = new QLabel(barra);
        status_[i]->setFixedWidth(i == 0 ? 150 : 50);
        // Without this the labels would not paint their own background, and the yellow of
        // DestacarStatus would not show.
        status_[i]->setAutoFillBackground(true);
        barra->addWidget(status_[i]);
    }
    geral->addWidget(barra);

    // Only digits and Backspace in the code box.
    static_cast<QLineEdit*>(controles_.Controle(u"PesqCliente"_s))
        ->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,8}"_s), this));

    setFixedSize(722, 501);
}

void TFFichaCadastral::ligar()
{
    // The cast is unchecked, so Nome must belong to a registered button. Acao is copied into the
    // connection and runs under protegido, so a failing step ends in a message.
    const auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    clique(u"BtInc"_s, [this] { modos_->BtIncClick(); });
    clique(u"BtAlt"_s, [this] { modos_->BtAltClick(); });
    clique(u"BtExc"_s, [this] { modos_->BtExcClick(); });
    clique(u"Pesquisar"_s, [this] { modos_->PesquisarClick(); });
    clique(u"btOk"_s, [this] { modos_->btOkClick(); });
    clique(u"btCancel"_s, [this] { modos_->btCancelClick(); });
    clique(u"btnImprimiFicha"_s, [this] { modos_->btnImprimiFichaClick(); });
    clique(u"BtSair"_s, [this] { Fechar(); });
    clique(u"ProxPasso"_s, [this] { modos_->ProxPassoClick(); });
    clique(u"AntPasso"_s, [this] { modos_->AntPassoClick(); });
    clique(u"BtIniciaPesq"_s, [this] { modos_->BtIniciaPesqClick(); });
    clique(u"Voltar"_s, [this] { modos_->VoltarClick(); });
    // Also raised when MostrarPagina changes the page, not just when the user clicks a tab.
    connect(principal_, &QTabWidget::currentChanged, this, [this] {
        if (modos_)
            protegido([this] { modos_->PcPrincipalChange(); });
    });
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { modos_->GridPesquisarEscolha(); }); });
    // This signal covers the whole application. Either widget can be null, for example when the
    // focus goes to another program, and focoMudou tests for that.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) { focoMudou(Antes, Depois); });
}

void TFFichaCadastral::protegido(const std::function<void()>& Acao)
{
    // Qt's event loop can't carry exceptions, so they stop here and the window goes on running.
    // Callers that wait for a result must preset it, because the action may end halfway.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFFichaCadastral::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // Once closing has begun, the focus moves it causes must not start field checks on a sheet
    // that is being dropped.
    if (fechando_ || !modos_ || !topicos_.Checagens)
        return;
    const QStringList campos = TModosFichaCadastral::CamposEntrada();
    // The field left is handled before the one entered, so the exit check sees its value before
    // the next field's entry code runs. Each call has its own protegido: an error on leaving
    // doesn't prevent the entry step.
    if (Antes) {
        const QString nome = controles_.NomeDe(Antes, this);
        // The code box loads the sheet only when left with Enter.
        if (nome == u"PesqCliente"_s && Antes->isVisible()) {
            // FormKeyDown stores 13 for Enter and the key's release resets it to 0, so this holds
            // only if the focus moves while Enter is down. A mouse click elsewhere gives false,
            // and PesqClienteExit still runs with that answer.
            const bool comEnter = estado_.UltimaTecla == 13;
            protegido([this, comEnter] { modos_->PesqClienteExit(comEnter); });
        }
        if (campos.contains(nome))
            protegido([this, nome] { topicos_.Checagens->CampoSaido(nome); });
    }
    if (Depois) {
        const QString nome = controles_.NomeDe(Depois, this);
        if (campos.contains(nome))
            protegido([this, nome] { topicos_.Checagens->CampoEntrado(nome); });
    }
}

bool TFFichaCadastral::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Stored before anything else, because the handling below may move the focus and focoMudou
    // then reads it.
    estado_.UltimaTecla = tecla;
    // The grid's Enter is its choice; the name box's goes to Localizar.
    if (tecla == 13 && focusWidget() == grade_) {
        protegido([this] { modos_->GridPesquisarEscolha(); });
        return true;
    }
    if (tecla == 13 && focusWidget() == controles_.Controle(u"EdtPesq"_s)) {
        modos_->EdtPesqEnter();
        return true;
    }
    bool tratada = false;
    // If the check throws, tratada stays false and the key goes on to the base form after the
    // message.
    protegido([&] { tratada = topicos_.Checagens->TeclaJanela(tecla, Evento->modifiers() & Qt::ShiftModifier); });
    if (tratada)
        return true;
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFFichaCadastral::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress || Evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        // A held key sends repeated press and release pairs; counting them would make it drop out
        // of the set while still down.
        if (!k->isAutoRepeat()) {
            if (Evento->type() == QEvent::KeyPress)
                teclasPressionadas_.insert(k->key());
            else
                teclasPressionadas_.remove(k->key());
        }
        // Resetting here keeps an old Enter from being taken as the reason for a later focus
        // change.
        if (Evento->type() == QEvent::KeyRelease)
            estado_.UltimaTecla = 0;
        // A character typed in a box goes through the field's filter.
        if (Evento->type() == QEvent::KeyPress && !k->text().isEmpty() && k->text()[0].isPrint() &&
            Objeto->isWidgetType() && topicos_.Checagens) {
            const QString nome = controles_.NomeDe(static_cast<QWidget*>(Objeto), this);
            // The code box is left out because its own validator already restricts it to at most
            // eight digits.
            if (!nome.isEmpty() && nome != u"PesqCliente"_s && TModosFichaCadastral::CamposEntrada().contains(nome)) {
                // Starts as true, so a filter that throws lets the character through after the
                // message.
                bool aceito = true;
                protegido([&] { aceito = topicos_.Checagens->CaractereDigitado(nome, k->text()); });
                // Returning true ends the event here, and the box never receives the character.
                if (!aceito)
                    return true;
            }
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFFichaCadastral::event(QEvent* Evento)
{
    // The base handles the event first, so FormActivate meets a window already activated. The test
    // on modos_ covers activation before iniciar has created it. showEvent calls FormActivate too,
    // so it must stand being run more than once for one opening.
    const bool r = TFrmChildBasico::event(Evento);
    if (Evento->type() == QEvent::WindowActivate && modos_)
        protegido([this] { modos_->FormActivate(); });
    return r;
}

void TFFichaCadastral::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    protegido([this] { modos_->FormActivate(); });
}

void TFFichaCadastral::closeEvent(QCloseEvent* Evento)
{
    // An unsaved sheet is dropped.
    fechando_ = true;
    // An error while closing the sheets is shown but doesn't stop the window from closing, as the
    // base handler runs afterwards in either case.
    protegido([this] { topicos_.Armazenamento->FecharFichas(); });
    TFrmChildBasico::closeEvent(Evento);
}

// --- IVisaoFichaCadastral

void TFFichaCadastral::Mostrar(const QString& Controle, bool Sim)
{
    controles_.Mostrar(Controle, Sim);
    // The grid takes the pages' place.
    if (Controle == u"GridPesquisar"_s)
        principal_->setVisible(!Sim);
}

void TFFichaCadastral::MostrarPagina(int Principal, int Interna)
{
    // A change of main page raises currentChanged at once, so PcPrincipalChange runs before the
    // inner page below is set.
    principal_->setCurrentIndex(Principal);
    // A negative Interna leaves the inner tabs as they are, and only main pages 1 and 2 have inner
    // tabs to set. For example, (2, 1) opens the third main page on its second inner tab, while
    // (0, 1) changes just the main page.
    if (Interna >= 0) {
        if (Principal == 1)
            pcCliente_->setCurrentIndex(Interna);
        else if (Principal == 2)
            pcDevedor_->setCurrentIndex(Interna);
    }
}

int TFFichaCadastral::PaginaAtual() const
{
    return principal_->currentIndex();
}

int TFFichaCadastral::PaginaInterna(const QString& PageControl) const
{
    // A control that isn't a tab widget gives -1, the same answer as a tab widget without pages.
    if (auto* abas = qobject_cast<QTabWidget*>(controles_.Controle(PageControl)))
        return abas->currentIndex();
    return -1;
}

void TFFichaCadastral::DefinirMascara(const QString& Controle, const QString& Mascara)
{
    if (auto* e = qobject_cast<QLineEdit*>(controles_.Controle(Controle))) {
        // Read first because QLineEdit empties itself when an existing mask is removed; the text
        // is put back below in that case only.
        const QString texto = e->text();
        e->setInputMask(fichaCadastralMascaraQt(Mascara));
        if (Mascara.isEmpty())
            e->setText(texto);
        // Keeps the mask as received, not the converted one, so Mascara returns exactly what was
        // set here.
        mascaras_[Controle] = Mascara;
    }
}

QString TFFichaCadastral::Mascara(const QString& Controle) const
{
    controles_.Controle(Controle);
    return mascaras_.value(Controle);
}

void TFFichaCadastral::SomenteLeitura(const QString& Controle, bool Sim)
{
    if (auto* e = qobject_cast<QLineEdit*>(controles_.Controle(Controle)))
        e->setReadOnly(Sim);
}

bool TFFichaCadastral::EhSomenteLeitura(const QString& Controle) const
{
    auto* e = qobject_cast<QLineEdit*>(controles_.Controle(Controle));
    // A control that isn't a line edit counts as not read-only.
    return e && e->isReadOnly();
}

QString TFFichaCadastral::Texto(const QString& Controle) const
{
    if (fichaTelaEhCidade(Controle))
        if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle))) {
            // A name of the list (chosen or typed) gives its code; a code
            // typed stays as typed.
            const int i = c->findText(c->currentText().trimmed(), Qt::MatchFixedString);
            // The search ignores case. With "Santos" listed under code "71", typing "santos"
            // returns "71"; typing "71" matches no name and returns "71" as typed. An entry
            // without a code also falls through to its text.
            if (i >= 0 && c->itemData(i).isValid())
                return c->itemData(i).toString();
            return c->currentText().trimmed();
        }
    return TVisaoPorControles<IVisaoFichaCadastral>::Texto(Controle);
}

void TFFichaCadastral::DefinirTexto(const QString& Controle, const QString& Valor)
{
    if (fichaTelaEhCidade(Controle))
        if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle))) {
            // A blank value is never searched for; it goes straight to "nothing chosen".
            const int i = Valor.trimmed().isEmpty() ? -1 : c->findData(Valor.trimmed());
            c->setCurrentIndex(i);
            // A code that isn't in the list stays visible as typed text, so Texto can give it back
            // instead of losing it.
            if (i < 0)
                c->setEditText(Valor);
            return;
        }
    TVisaoPorControles<IVisaoFichaCadastral>::DefinirTexto(Controle, Valor);
}

void TFFichaCadastral::DefinirCidades(const QString& Controle, const QList<QPair<QString, QString>>& Cidades)
{
    auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    // Unlike the view methods that skip a control of another kind, a missing list stops here with
    // an error.
    if (!c)
        throw Exception(u"A lista de cidades não existe: "_s + Controle);
    // Holds back the combo's signals until the method returns, so refilling the list isn't taken
    // for a choice by the user.
    const QSignalBlocker bloqueio(c);
    c->clear();
    for (const auto& [codigo, nome] : Cidades)
        c->addItem(nome, codigo);
    // Qt selects the first item added to an empty combo. Without this reset the first city would
    // appear as chosen.
    c->setCurrentIndex(-1);
}

void TFFichaCadastral::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
    // As with the cities, filling must not leave the first item chosen. Here the combo's signals
    // are not blocked.
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        c->setCurrentIndex(-1);
}

int TFFichaCadastral::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFFichaCadastral::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

QString TFFichaCadastral::Status(int Painel) const
{
    // Panel 1 is the second label; any other number means the first, so no index can run past the
    // array.
    return status_[Painel == 1 ? 1 : 0]->text();
}

void TFFichaCadastral::DefinirStatus(int Painel, const QString& Texto)
{
    status_[Painel == 1 ? 1 : 0]->setText(Texto);
}

void TFFichaCadastral::DestacarStatus(bool Amarelo)
{
    for (QLabel* l : status_) {
        QPalette p = l->palette();
        // Turning the highlight off takes the colour from the window's own palette, because the
        // label's palette may still hold the yellow.
        p.setColor(QPalette::Window, Amarelo ? QColor(Qt::yellow) : palette().color(QPalette::Window));
        l->setPalette(p);
    }
}

void TFFichaCadastral::DefinirGrade(const QList<QStringList>& Linhas)
{
    controles_.DefinirGrade(u"GridPesquisar"_s, Linhas);
    // An empty result keeps the column widths of the previous one.
    if (!Linhas.isEmpty())
        grade_->resizeColumnsToContents();
}

int TFFichaCadastral::LinhaGrade() const
{
    // Gives -1 when no row is current.
    return grade_->currentRow();
}

void TFFichaCadastral::DefinirLinhaGrade(int Linha)
{
    grade_->setCurrentCell(Linha, 0);
}

void TFFichaCadastral::FocarProximo(bool Voltar)
{
    // The two flags have opposite senses: Voltar true calls FocaProximo(false).
    FocaProximo(!Voltar);
}

void TFFichaCadastral::AbrirLista(const QString& Controle)
{
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle))) {
        // With nothing chosen, the first item becomes the current one before the list opens, and
        // it stays so if the list is dismissed without a choice.
        if (c->count() > 0 && c->currentIndex() < 0)
            c->setCurrentIndex(0);
        c->showPopup();
    }
}

bool TFFichaCadastral::TeclaPressionada(int Tecla) const
{
    // The set holds Qt key codes stored by eventFilter, so Enter is Qt::Key_Return or
    // Qt::Key_Enter here, not the 13 kept in estado_.
    return teclasPressionadas_.contains(Tecla);
}

void TFFichaCadastral::Beep()
{
    QApplication::beep();
}

void TFFichaCadastral::Fechar()
{
    // Qualified so that it runs the base form's closing; an unqualified call would come back to
    // this override.
    TFrmBasico::Fechar();
}

void TFFichaCadastral::CursorEspera(bool Sim)
{
    TFuncoesTela::CursorEspera(Sim);
}

QString TFFichaCadastral::NivelAcesso() const
{
    // The level is looked up by the name NomeForm gives, so changing that text changes which
    // access entry applies.
    return FNivelAcessoNomeForm(NomeForm());
}
