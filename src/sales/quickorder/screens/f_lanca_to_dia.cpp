/*
 * Collects a period, a seller, a user and optional parts, turns them into filters and prints the
 * totals of the counter orders; a second, modal dialog edits who may use the listing. Values pass
 * through controles_ by control name, check boxes as "S" or "N". The constructor needs its order:
 * controls, then bo_, then the saved options, then the signals. Imprimir saves the options, asks
 * for the destination, lets TListagemTotaisLancamento assemble the lines and TTotaisLancamentoBO
 * print them, and reiniciar readies the screen again. Button actions and Enter checks run inside
 * protegido, which turns exceptions into a message.
 */
#include "sales/quickorder/screens/f_lanca_to_dia.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/validacoes/validacoes.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "rotinas/impressao/configura_impressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace lancaToDiaTelaDetalhe {

const QString kCaixas[] = {u"Liquidados"_s, u"Cheques"_s,       u"ChecaAusentes"_s, u"CaixaDia"_s,
                           u"AutorizaDesc"_s, u"ChkImpDevVenda"_s, u"FiltraDtFatur"_s, u"SalvarFiltros"_s};

bool marcada(const TControlesNomeados& C, const QString& Nome) { return C.Texto(Nome) == u"S"_s; }

}  // namespace lancaToDiaTelaDetalhe

using namespace lancaToDiaTelaDetalhe;

TFLancaToDia::TFLancaToDia(QWidget* Pai) : TFrmChildBasico(Pai)
{
    setObjectName(u"FLancaToDia"_s);
    setWindowTitle(u"Lista Totais do Lançamento"_s);
    montarTela();
    bo_ = std::make_unique<TTotaisLancamentoBO>(ConexaoPrincipal(), ValoresLogin().FilialLogada,
                                                ValoresLogin().UsuarioLogado);
    // A failure in either step is shown and construction goes on, so the window still opens, with
    // the lookup or the users button left as montarTela made it.
    protegido([this] {
        controles_.DefinirLista(u"MostraVendedor"_s, bo_->Vendedores());
        controles_.Mostrar(u"btnUsuarios"_s, FUsuarioLogadoGerente(ConexaoPrincipal()));
    });
    // Runs before the signals are connected, so ticking Liquidados here does not reach the toggled
    // handler; carregarOpcoes calls mostrarFormas itself. bo_ must already exist, because
    // mostrarFormas may read the payment forms from it.
    carregarOpcoes();
    ligarEventos();
}

TFLancaToDia::~TFLancaToDia() = default;

namespace lancaToDiaTelaDetalhe {
// The QPointer turns null by itself when the window is destroyed, so a closed window is never
// handed out again and the next Abrir builds a new one.
QPointer<TFLancaToDia>& aberta()
{
    static QPointer<TFLancaToDia> tela;
    return tela;
}
}  // namespace lancaToDiaTelaDetalhe

TFLancaToDia* TFLancaToDia::Aberta() { return aberta().data(); }

TFLancaToDia& TFLancaToDia::Abrir()
{
    TFLancaToDia* tela = aberta();
    if (!tela) {
        tela = new TFLancaToDia;
        aberta() = tela;
        tela->setAttribute(Qt::WA_DeleteOnClose);
        // With a main MDI area the screen is wrapped in a subwindow, which becomes its parent;
        // without one it stays a top-level window. Both carry WA_DeleteOnClose, so closing the
        // wrapper frees the screen with it.
        if (QMdiArea* area = AreaPrincipal()) {
            QMdiSubWindow* janela = area->addSubWindow(tela);
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    // The parent tells which of the two cases applies, for a window just created as well as for
    // one already open. showNormal also brings back a minimised window.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
        janela->showNormal();
        janela->mdiArea()->setActiveSubWindow(janela);
    } else {
        tela->showNormal();
        tela->raise();
        tela->activateWindow();
    }
    return *tela;
}

void TFLancaToDia::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(3);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Data Inicial"_s)
        .campo(u"DataIni"_s, 80)
        .rotulo(u"Data Final"_s)
        .campo(u"DataFim"_s, 80);
    // The mask keeps its slashes in the text even when no digit was typed, which is why the
    // emptiness tests below remove "/" before looking at a date.
    for (const QString& c : {u"DataIni"_s, u"DataFim"_s})
        static_cast<QLineEdit*>(controles_.Controle(c))->setInputMask(u"99/99/9999;_"_s);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Vendedor"_s)
        .campo(u"CodVendedor"_s, 50)
        .lista(u"MostraVendedor"_s, 250, false);
    static_cast<QLineEdit*>(controles_.Controle(u"CodVendedor"_s))->setMaxLength(4);
    TLinhaControles(this, controles_, geral).rotulo(u"Usuário"_s).campo(u"Usuario"_s, 120);
    TLinhaControles(this, controles_, geral)
        .caixa(u"Liquidados"_s, u"Listar Liquidações"_s)
        .caixa(u"Cheques"_s, u"Listar Cheques"_s);
    TLinhaControles(this, controles_, geral)
        .caixa(u"ChecaAusentes"_s, u"Verificar Ausentes/Não Faturados/Fora de Ordem"_s);
    TLinhaControles(this, controles_, geral)
        .caixa(u"CaixaDia"_s, u"Imprimir Fechamento do Caixa do Dia"_s)
        .caixa(u"AutorizaDesc"_s, u"Imprimir as Autorizações de Desconto"_s);
    TLinhaControles(this, controles_, geral)
        .caixa(u"ChkImpDevVenda"_s, u"Imprimir Devoluções de Venda"_s)
        .caixa(u"FiltraDtFatur"_s, u"Filtrar por Data de Faturamento"_s)
        .caixa(u"SalvarFiltros"_s, u"Salvar Filtros"_s);

    auto* rotuloFormas = new QLabel(u"Formas Pgto."_s, this);
    rotuloFormas->setObjectName(u"lblFormasPgto"_s);
    controles_.Registrar(rotuloFormas);
    geral->addWidget(rotuloFormas);
    formas_ = new QListWidget(this);
    formas_->setObjectName(u"CkFormasPgto"_s);
    formas_->setMinimumHeight(120);
    geral->addWidget(formas_);
    // Label and list start hidden and empty; mostrarFormas fills and shows them when Liquidados is
    // ticked.
    rotuloFormas->hide();
    formas_->hide();

    for (const auto& [nome, rotulo] : {std::pair{u"ProgressPDV"_s, u"Lançamentos"_s},
                                       std::pair{u"ProgressLiq"_s, u"Liquidações:"_s}}) {
        auto* l = new QLabel(rotulo, this);
        l->setObjectName(u"lbl"_s + nome);
        auto* p = new QProgressBar(this);
        p->setObjectName(nome);
        // A range of 0 to 0 makes Qt draw a busy indicator instead of a percentage, so no step
        // count has to be known.
        p->setRange(0, 0);
        controles_.Registrar(l);
        controles_.Registrar(p);
        geral->addWidget(l);
        geral->addWidget(p);
        l->hide();
        p->hide();
    }
    TLinhaControles(this, controles_, geral)
        .botao(u"BtOk"_s, u"&Imprimir"_s)
        .botao(u"btnUsuarios"_s, u"Usuários"_s)
        .botao(u"BtSair"_s, u"&Sair"_s);
    controles_.DefinirDica(u"btnUsuarios"_s, u"Usuários autorizados a acessar a somatória"_s);
}

void TFLancaToDia::ligarEventos()
{
    // The action is captured by value because the connection outlives this call; protegido shows
    // whatever std::exception the action throws.
    auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QPushButton*>(controles_.Controle(Nome)), &QPushButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    clique(u"BtOk"_s, [this] { Imprimir(); });
    clique(u"BtSair"_s, [this] { Fechar(); });
    clique(u"btnUsuarios"_s, [] { TfrmUsuSomatoria::Executar(ConexaoPrincipal()); });
    // toggled also fires when code changes the box, so the reset in reiniciar passes through
    // mostrarFormas as well.
    connect(static_cast<QCheckBox*>(controles_.Controle(u"Liquidados"_s)), &QCheckBox::toggled, this,
            [this](bool Sim) { protegido([this, Sim] { mostrarFormas(Sim); }); });
    // The lookup follows the code typed; a seller chosen in it fills the code.
    auto* codigo = static_cast<QLineEdit*>(controles_.Controle(u"CodVendedor"_s));
    // textEdited fires only for typing, not for text set by code. A code written by the handler
    // below or by validarVendedor therefore does not come back through this one.
    connect(codigo, &QLineEdit::textEdited, this,
            [this](const QString& T) { controles_.DefinirTexto(u"MostraVendedor"_s, T); });
    auto* lista = static_cast<QComboBox*>(controles_.Controle(u"MostraVendedor"_s));
    // activated fires only on a choice made by the user, so moving the lookup from the code field
    // does not write the code back or shift the focus.
    connect(lista, qOverload<int>(&QComboBox::activated), this, [this] {
        controles_.DefinirTexto(u"CodVendedor"_s, controles_.Texto(u"MostraVendedor"_s));
        focusNextChild();
    });
}

void TFLancaToDia::mostrarFormas(bool Sim)
{
    // The forms are read once, on the first showing, and start unticked. Hiding the list keeps
    // items and ticks; only an emptied list, as reiniciar leaves it, is read again.
    if (Sim && formas_->count() == 0)
        for (const QString& f : bo_->FormasPagamento()) {
            auto* item = new QListWidgetItem(f, formas_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    controles_.Mostrar(u"lblFormasPgto"_s, Sim);
    formas_->setVisible(Sim);
    adjustSize();
}

// Puts the stored choices on the screen. ChkImpDevVenda is not among them and keeps its state. A
// failure while loading gives an alert and leaves the controls as far as they had been set.
void TFLancaToDia::carregarOpcoes()
{
    protegido([this] {
        try {
            const TOpcoesTotaisLancamento o = TTotaisLancamentoBO::CarregarOpcoes(TTotaisLancamentoBO::ArquivoOpcoes(),
                                                                                  objectName());
            const std::pair<QString, bool> caixas[] = {{u"Liquidados"_s, o.Liquidados},
                                                       {u"Cheques"_s, o.Cheques},
                                                       {u"ChecaAusentes"_s, o.ChecaAusentes},
                                                       {u"CaixaDia"_s, o.CaixaDia},
                                                       {u"AutorizaDesc"_s, o.AutorizaDesc},
                                                       {u"FiltraDtFatur"_s, o.FiltraDtFatur},
                                                       {u"SalvarFiltros"_s, o.SalvarFiltros}};
            for (const auto& [nome, sim] : caixas)
                controles_.DefinirTexto(nome, sim ? u"S"_s : u"N"_s);
            // Has to come before the ticks: the loop below walks the items that this call puts in
            // the list. With Liquidados off and the list still empty, there is nothing to tick.
            mostrarFormas(o.Liquidados);
            // Stored forms are matched by the first two characters of the item text, the same
            // piece opcoesDaTela collects, so the rest of the description may change without
            // losing the tick.
            for (int i = 0; i < formas_->count(); ++i)
                formas_->item(i)->setCheckState(o.FormasPgto.contains(formas_->item(i)->text().left(2))
                                                    ? Qt::Checked
                                                    : Qt::Unchecked);
        } catch (const std::exception& E) {
            TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao tentar carregar os filtros: \r"_s + MensagemDe(E));
        }
    });
}

// Reads the boxes and the ticked forms, for saving and for printing alike. An item whose text
// begins with "03" adds "03" to FormasPgto; ticks count even while the list is hidden.
TOpcoesTotaisLancamento TFLancaToDia::opcoesDaTela() const
{
    TOpcoesTotaisLancamento o;
    o.Liquidados = marcada(controles_, u"Liquidados"_s);
    o.Cheques = marcada(controles_, u"Cheques"_s);
    o.ChecaAusentes = marcada(controles_, u"ChecaAusentes"_s);
    o.CaixaDia = marcada(controles_, u"CaixaDia"_s);
    o.AutorizaDesc = marcada(controles_, u"AutorizaDesc"_s);
    o.FiltraDtFatur = marcada(controles_, u"FiltraDtFatur"_s);
    o.SalvarFiltros = marcada(controles_, u"SalvarFiltros"_s);
    for (int i = 0; i < formas_->count(); ++i)
        if (formas_->item(i)->checkState() == Qt::Checked)
            o.FormasPgto << formas_->item(i)->text().left(2);
    return o;
}

// Handles its own failures with an alert, so that neither printing nor closing is stopped because
// the options could not be written.
void TFLancaToDia::salvarOpcoes()
{
    try {
        TTotaisLancamentoBO::SalvarOpcoes(TTotaisLancamentoBO::ArquivoOpcoes(), objectName(), opcoesDaTela());
    } catch (const std::exception& E) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao tentar salvar os filtros: \r"_s + MensagemDe(E));
    }
}

// An empty code is valid and means no seller filter. Otherwise the code is padded to four digits,
// "7" becoming "0007", and looked up. An unknown code is cleared and takes the focus back, and
// false keeps TeclaEnter from moving on.
bool TFLancaToDia::validarVendedor()
{
    const QString codigo = controles_.Texto(u"CodVendedor"_s).trimmed();
    if (codigo.isEmpty())
        return true;
    const QString completo = codigo.rightJustified(4, u'0');
    controles_.DefinirTexto(u"CodVendedor"_s, completo);
    if (bo_->NomeVendedor(completo)) {
        controles_.DefinirTexto(u"MostraVendedor"_s, completo);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Vendedor Não Cadastrado !"_s);
    controles_.DefinirTexto(u"CodVendedor"_s, QString());
    controles_.Focar(u"CodVendedor"_s);
    return false;
}

// Enter on an empty date gives the period's open end; on a typed one the
// period is checked.
bool TFLancaToDia::validarData(const QString& Qual)
{
    const QString nome = Qual == u"Ini"_s ? u"DataIni"_s : u"DataFim"_s;
    // An untouched date counts as empty although the mask leaves its slashes in the text. The open
    // end is filled in and accepted without checking the period against the other date.
    if (QString(controles_.Texto(nome)).remove(u'/').trimmed().isEmpty()) {
        controles_.DefinirTexto(nome, Qual == u"Ini"_s ? u"01/01/1950"_s : u"01/01/2999"_s);
        return true;
    }
    // FValidaPeriodo works on local texts, which are written back to both fields whatever the
    // result; Qual tells it which of the two dates is being left.
    QString ini = controles_.Texto(u"DataIni"_s), fim = controles_.Texto(u"DataFim"_s);
    const bool ok = FValidaPeriodo(ini, fim, true, true, u"Data Inicial"_s, u"Data Final"_s, Qual,
                                   controles_.Controle(u"DataIni"_s), controles_.Controle(u"DataFim"_s));
    controles_.DefinirTexto(u"DataIni"_s, ini);
    controles_.DefinirTexto(u"DataFim"_s, fim);
    return ok;
}

// Runs the whole printing, from the screen's values to the reset. The filters are copied before
// the destination is asked, so they are fixed from then on.
void TFLancaToDia::Imprimir()
{
    // Saved first because reiniciar, at the end, clears boxes and then loads the stored options
    // again.
    salvarOpcoes();
    TFiltrosTotaisLancamento f;
    // Turns a date holding only the mask's slashes into an empty text, so the defaults below can
    // replace it.
    const auto data = [this](const QString& Nome) {
        const QString t = controles_.Texto(Nome);
        return QString(t).remove(u'/').trimmed().isEmpty() ? QString() : t;
    };
    f.DataIni = data(u"DataIni"_s);
    f.DataFim = data(u"DataFim"_s);
    if (f.DataIni.isEmpty())
        f.DataIni = u"01/01/1950"_s;
    if (f.DataFim.isEmpty())
        f.DataFim = u"31/12/2999"_s;
    f.CodVendedor = controles_.Texto(u"CodVendedor"_s).trimmed();
    f.Usuario = controles_.Texto(u"Usuario"_s).trimmed().toUpper();
    const TOpcoesTotaisLancamento o = opcoesDaTela();
    f.ChecaAusentes = o.ChecaAusentes;
    f.FiltraDtFatur = o.FiltraDtFatur;
    // Read straight from its box, since TOpcoesTotaisLancamento as filled by opcoesDaTela does not
    // carry it.
    f.ImpDevVenda = marcada(controles_, u"ChkImpDevVenda"_s);
    f.Liquidados = o.Liquidados;
    f.Cheques = o.Cheques;
    f.CaixaDia = o.CaixaDia;
    f.AutorizaDesc = o.AutorizaDesc;
    f.FormasPgto = o.FormasPgto;
    f.NomeEmpresa = ValoresLogin().NomeFilial;
    f.TituloSistema = ValoresSistema().TituloSistema;

    // Asked before any query, so giving up costs nothing: "C" closes the screen without building
    // the listing, and "V" later switches the engine to preview.
    const QString destino = TTelaImp::TelaImp()->Executar();
    if (destino == u"C"_s) {
        Fechar();
        return;
    }
    TListagemTotaisLancamento listagem(ConexaoPrincipal(), ValoresLogin().FilialLogada);
    controles_.Mostrar(u"ProgressPDV"_s, true);
    controles_.Mostrar(u"lblProgressPDV"_s, true);
    // Montar runs on this same thread; without this call the bar and its label might not be
    // painted before the work begins.
    QApplication::processEvents();
    const TRelatorioTotaisLancamento relatorio = listagem.Montar(f);
    // The lines already exist when the set-up is asked for. If the set-up or the start of the job
    // returns false nothing is printed, yet reiniciar still runs.
    TPrintFast motor;
    motor.Preview = destino == u"V"_s;
    TMotorImpressaoPrintFast adaptador(motor);
    // The print set-up is kept under the key the destination dialog uses.
    if (FConfiguraImpressaoSimples(adaptador, objectName().left(8), ConexaoPrincipal()) && motor.IniciaImpressao())
        TTotaisLancamentoBO::Imprimir(motor, relatorio, f, listagem.ColunasCabecalho());
    reiniciar();
}

// Prepares the screen for another listing. The dates are emptied and the stored options come back
// through carregarOpcoes, while the seller and the user stay as typed.
void TFLancaToDia::reiniciar()
{
    for (const QString& c : {u"ProgressPDV"_s, u"lblProgressPDV"_s, u"ProgressLiq"_s, u"lblProgressLiq"_s})
        controles_.Mostrar(c, false);
    controles_.DefinirTexto(u"DataIni"_s, QString());
    controles_.DefinirTexto(u"DataFim"_s, QString());
    for (const QString& c : {u"Liquidados"_s, u"Cheques"_s, u"ChecaAusentes"_s, u"CaixaDia"_s})
        controles_.DefinirTexto(c, u"N"_s);
    // Emptying the list makes mostrarFormas read the forms afresh, unticked, when the reloaded
    // options have Liquidados on; it must happen before carregarOpcoes.
    formas_->clear();
    controles_.Focar(u"DataIni"_s);
    carregarOpcoes();
}

// With the seller popup open or the focus in the forms list, the method returns without zeroing
// Tecla and the window stays open. Otherwise the key is consumed and the screen closes.
bool TFLancaToDia::TeclaEsc(int& Tecla)
{
    auto* lista = static_cast<QComboBox*>(controles_.Controle(u"MostraVendedor"_s));
    if (lista->view()->isVisible() || formas_->hasFocus())
        return true;
    Tecla = 0;
    Fechar();
    return true;
}

// The popup and the forms list need the up key to move between their own items, so the base
// handling is skipped while either is in use.
bool TFLancaToDia::TeclaAcima(int& Tecla)
{
    auto* lista = static_cast<QComboBox*>(controles_.Controle(u"MostraVendedor"_s));
    if (lista->view()->isVisible() || formas_->hasFocus())
        return true;
    return TFrmChildBasico::TeclaAcima(Tecla);
}

// Checks the field being left before the base class gets the key. Zeroing Tecla and returning true
// keeps the focus where this method wants it.
bool TFLancaToDia::TeclaEnter(int& Tecla)
{
    const QString campo = controles_.NomeDe(focusWidget(), this);
    bool seguir = true;
    // protegido runs first and its action stores the check's answer in seguir; the right side of
    // && then reads that fresh value. An exception makes protegido return false, which blocks the
    // advance just as a failed check does.
    if (campo == u"DataIni"_s || campo == u"DataFim"_s)
        seguir = protegido([&] { seguir = validarData(campo == u"DataIni"_s ? u"Ini"_s : u"Fim"_s); }) && seguir;
    else if (campo == u"CodVendedor"_s)
        seguir = protegido([&] { seguir = validarVendedor(); }) && seguir;
    else if (campo == u"MostraVendedor"_s && controles_.Texto(u"CodVendedor"_s).trimmed().isEmpty()) {
        // Enter on the lookup with no code typed opens the list for a choice; with a code present
        // the key goes on to the base class.
        static_cast<QComboBox*>(controles_.Controle(u"MostraVendedor"_s))->showPopup();
        Tecla = 0;
        return true;
    } else if (campo == u"Usuario"_s) {
        controles_.Focar(u"BtOk"_s);
        Tecla = 0;
        return true;
    }
    if (!seguir) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

// Qt may send this event again, for instance when the window is shown after being hidden, so
// mostrada_ limits the registration and the access check to the first time.
void TFLancaToDia::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (mostrada_)
        return;
    mostrada_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Starts as false, so a check that fails with an exception disables printing just as a refused
    // access does.
    bool liberado = false;
    protegido([this, &liberado] { liberado = bo_->AcessoLiberado(); });
    if (!liberado) {
        controles_.Habilitar(u"BtOk"_s, false);
        TMessageUtil::MostrarAlerta(u"Acesso não liberado a este usuário."_s);
    }
}

void TFLancaToDia::closeEvent(QCloseEvent* Evento)
{
    // Stores the choices whichever way the window is closed, before the base class handles the
    // event.
    salvarOpcoes();
    TFrmChildBasico::closeEvent(Evento);
}

// Returns true only when the action ended without an exception. It catches std::exception and what
// derives from it; anything else passes through to the caller.
bool TFLancaToDia::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

// --- users allowed to use the listing

TfrmUsuSomatoria::TfrmUsuSomatoria(QWidget* Pai) : TFrmBasico(Pai)
{
    // Shown modally on the caller's stack: closing it must not free it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"frmUsuSomatoria"_s);
    setWindowTitle(u"Usuários autorizados a acessar a somatória"_s);
    auto* v = new QVBoxLayout(this);
    lista_ = new QListWidget(this);
    lista_->setObjectName(u"chklbUsuAutSomat"_s);
    v->addWidget(lista_);
    auto* linha = new QHBoxLayout;
    auto* ok = new QPushButton(u"&Ok"_s, this);
    ok->setObjectName(u"btnOk"_s);
    auto* sair = new QPushButton(u"&Sair"_s, this);
    sair->setObjectName(u"btnSair"_s);
    sair->setToolTip(u"Sair"_s);
    linha->addWidget(ok);
    linha->addWidget(sair);
    v->addLayout(linha);
    // Both buttons only set the dialog result; reading the ticks and saving them is left to
    // Executar.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmUsuSomatoria::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Handles the dialog from loading to saving. A failure in any of these steps is raised again with
// one common message, which protegido shows when the call came from the button.
void TfrmUsuSomatoria::Executar(TSQLConnection* Conexao)
{
    try {
        TfrmUsuSomatoria dialogo(QApplication::activeWindow());
        for (const auto& [usuario, marcado] : TUsuariosSomatoriaBO::CarregarUsuarios(Conexao)) {
            auto* item = new QListWidgetItem(usuario, dialogo.lista_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        }
        // Leaving by anything other than Ok returns here, and the stored permissions stay
        // untouched.
        if (dialogoModal::executar(dialogo) != QDialog::Accepted)
            return;
        // Users without a tick are passed too, with false, so the saving step receives the
        // complete list and can tell a removed permission from an unlisted user.
        QList<QPair<QString, bool>> usuarios;
        for (int i = 0; i < dialogo.lista_->count(); ++i)
            usuarios.append({dialogo.lista_->item(i)->text(), dialogo.lista_->item(i)->checkState() == Qt::Checked});
        TUsuariosSomatoriaBO::GravarUsuarios(Conexao, usuarios);
    } catch (const std::exception& E) {
        db::RelancarComMensagem(
            TUsuariosSomatoriaBO::Mensagem(u"Houve um problema ao mostrar os usuários com acesso a somatória."_s, E), E);
    }
}
