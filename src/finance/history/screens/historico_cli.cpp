/*
 * Hosts the customer history as a set of tabs, each backed by a page object made by a factory. The
 * pages share one state object holding the customer, the mode and the settlement permission, so
 * the frame sets the customer there before asking for a load. Changing tab loads the page entered,
 * unless the change was made silently by AtivaPagina. The adapter at the end exposes the same
 * operations to hosts through IHistoricoClientePesquisa and destroys the frame with itself.
 */
#include "finance/history/screens/historico_cli.h"

#include "core/screens/dialogo_modal.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "finance/history/consultas_historico_resumo.h"
#include "finance/history/screens/pagina_ficha_historico.h"
#include "finance/history/screens/pagina_observacao.h"
#include "finance/history/screens/paginas_historico.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFHistoricoCli::TFHistoricoCli(QWidget* Pai) : TFHistoricoCli(Pai, fabricasPaginasHistorico()) {}

TFHistoricoCli::TFHistoricoCli(QWidget* Pai, const std::vector<FabricaPaginaHistorico>& Paginas) : QWidget(Pai)
{
    setObjectName(u"FHistoricoCli"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    PNomeCliente = new QLabel(this);
    PNomeCliente->setObjectName(u"PNomeCliente"_s);
    QFont negrito = PNomeCliente->font();
    negrito.setBold(true);
    PNomeCliente->setFont(negrito);
    PNomeCliente->setStyleSheet(u"color: blue;"_s);
    PNomeCliente->setAlignment(Qt::AlignCenter);
    v->addWidget(PNomeCliente);
    PageHistorico = new QTabWidget(this);
    PageHistorico->setObjectName(u"PageHistorico"_s);
    v->addWidget(PageHistorico, 1);
    MAnotacoes = new QPlainTextEdit(this);
    MAnotacoes->setObjectName(u"MAnotacoes"_s);
    MAnotacoes->setReadOnly(true);
    MAnotacoes->hide();
    // Lets a page show annotations through the shared state without knowing the frame. It captures
    // this, which is valid because the state is a member of the frame.
    estado_.MostraAnotacoes = [this](const QString& Anotacoes) { PMostraAnotacoes(Anotacoes); };

    for (const FabricaPaginaHistorico& fabrica : Paginas) {
        std::unique_ptr<IPaginaHistorico> pagina = fabrica(estado_, PageHistorico);
        // A factory may decline by returning null. Such a page gets neither a tab nor an entry in
        // paginas_, so tab number and vector index stay equal, and the rest of the class relies on
        // that.
        if (!pagina)
            continue;
        PageHistorico->addTab(pagina->Widget(), pagina->Titulo());
        // The frame watches the page's widget for its Show event, which eventFilter turns into
        // Mostrada.
        pagina->Widget()->installEventFilter(this);
        paginas_.push_back(std::move(pagina));
    }
    // The first tab becomes current without the change handler running, so the active name has to
    // be set by hand.
    if (!paginas_.empty())
        estado_.PaginaAtiva = paginas_.front()->Nome();
    // Connected only after the tabs are added: adding the first one already emits currentChanged,
    // which would start a load before a customer is set.
    connect(PageHistorico, &QTabWidget::currentChanged, this, [this](int) {
        if (semEvento_)
            return;
        // The user's own page change: a failing read is told in the
        // standard error box, the page keeping what it showed.
        try {
            FHistoricoCliChange();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
}

TFHistoricoCli::~TFHistoricoCli()
{
    // The credit-bureau block first, then the pages, then the frame.
    if (TPaginaFichaHistorico* ficha = fichaHistorico())
        ficha->PLiberaNegativacao();
    // Must come before the pages are cleared, since the widgets are reached through them. It also
    // stops Show events from reaching eventFilter while the pages are being destroyed.
    for (const auto& pagina : paginas_)
        pagina->Widget()->removeEventFilter(this);
    // Destroys the pages while the tab control and the shared state they refer to still exist; the
    // child widgets go later, with the QWidget base.
    paginas_.clear();
}

bool TFHistoricoCli::PermiteLiquidarUsuario()
{
    return ValoresLogin().UsuarioLogado == u"ADMIN"_s || sessaoAtual::nivelAcesso(u"FLiqInd"_s) != 0;
}

void TFHistoricoCli::PInicializa()
{
    inicializado_ = true;
    // Set before the pages start, so that each Inicializa can already read the permission from the
    // shared state.
    estado_.PermiteLiquidar = PermiteLiquidarUsuario();
    for (const auto& pagina : paginas_)
        pagina->Inicializa();
}

void TFHistoricoCli::PCarregaCliente()
{
    const TConsultasHistoricoResumo::TCabecalho cabecalho =
        TConsultasHistoricoResumo(TFrmBasico::ConexaoPrincipal()).CabecalhoCliente(estado_.CodCliente);
    PNomeCliente->setText(cabecalho.Nome);
    // The observation comes with the same header query as the name, so it is handed to its page
    // here. If that page is absent the cast gives null and only the name is shown.
    if (auto* obs = dynamic_cast<TPaginaObservacao*>(Pagina(u"PageObs"_s)))
        obs->MostrarObservacao(cabecalho.Observacao);
}

TPaginaFichaHistorico* TFHistoricoCli::fichaHistorico() const
{
    // Gives null when the page was not made or is of another type, and the callers then do
    // nothing.
    return dynamic_cast<TPaginaFichaHistorico*>(Pagina(u"FichaHistorico"_s));
}

void TFHistoricoCli::PCarregaHistorico()
{
    if (TPaginaFichaHistorico* ficha = fichaHistorico())
        ficha->PCarregaHistorico();
}

void TFHistoricoCli::btAtrasosClick()
{
    if (TPaginaFichaHistorico* ficha = fichaHistorico())
        ficha->btAtrasosClick();
}

// Loads whichever page is current. Errors are not caught here: the tab handler catches them, while
// a direct caller receives the exception.
void TFHistoricoCli::FHistoricoCliChange()
{
    const int atual = PageHistorico->currentIndex();
    // With no tabs the current index is -1, which would be out of range for paginas_.
    if (atual < 0 || atual >= static_cast<int>(paginas_.size()))
        return;
    IPaginaHistorico* pagina = paginas_[static_cast<size_t>(atual)].get();
    // The name is updated before the load, so the page already finds itself active in the shared
    // state while loading.
    estado_.PaginaAtiva = pagina->Nome();
    pagina->Carregar();
}

int TFHistoricoCli::indice(const QString& Nome) const
{
    for (size_t i = 0; i < paginas_.size(); ++i)
        if (paginas_[i]->Nome() == Nome)
            return static_cast<int>(i);
    return -1;
}

IPaginaHistorico* TFHistoricoCli::Pagina(const QString& Nome) const
{
    const int i = indice(Nome);
    return i < 0 ? nullptr : paginas_[static_cast<size_t>(i)].get();
}

// An unknown name changes nothing. Even with Carregar true, a load happens only if the tab really
// changes, because Qt does not emit currentChanged for the tab already current.
void TFHistoricoCli::AtivaPagina(const QString& Nome, bool Carregar)
{
    const int i = indice(Nome);
    if (i < 0)
        return;
    // The signal is delivered inside setCurrentIndex, so raising the flag around that single call
    // is enough to silence the handler. It is lowered straight after, or the user's next tab
    // change would not load.
    semEvento_ = !Carregar;
    PageHistorico->setCurrentIndex(i);
    semEvento_ = false;
    // Needed when the handler was silenced, as it then did not record the new active page.
    estado_.PaginaAtiva = Nome;
}

// Selects without loading, so the caller decides when to read. If tab 0 is hidden and tab 1 is
// visible, tab 1 is chosen; if none is visible the selection stays as it is.
void TFHistoricoCli::AtivaPrimeiraPaginaVisivel()
{
    for (int i = 0; i < PageHistorico->count(); ++i)
        if (PageHistorico->isTabVisible(i)) {
            AtivaPagina(paginas_[static_cast<size_t>(i)]->Nome(), false);
            return;
        }
}

void TFHistoricoCli::DefinirPaginaVisivel(const QString& Nome, bool Visivel)
{
    const int i = indice(Nome);
    if (i >= 0)
        PageHistorico->setTabVisible(i, Visivel);
}

bool TFHistoricoCli::PaginaVisivel(const QString& Nome) const
{
    const int i = indice(Nome);
    return i >= 0 && PageHistorico->isTabVisible(i);
}

void TFHistoricoCli::Limpar()
{
    for (const auto& pagina : paginas_)
        pagina->Limpar();
}

void TFHistoricoCli::PMostraAnotacoes(const QString& Anotacoes)
{
    // Each dialog stays with the frame; the memo moves into the newest.
    auto* dialogo = new QDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowCloseButtonHint);
    dialogo->setObjectName(u"FFormAnotacoes"_s);
    dialogo->setWindowTitle(u"Anotações"_s);
    dialogo->setFixedSize(397, 118);
    auto* v = new QVBoxLayout(dialogo);
    v->setContentsMargins(0, 0, 0, 0);
    // Changing the parent moves the one shared memo out of its previous dialog and also hides it,
    // hence the show() below.
    MAnotacoes->setParent(dialogo);
    MAnotacoes->setPlainText(Anotacoes);
    MAnotacoes->show();
    v->addWidget(MAnotacoes);
    if (QScreen* tela = QGuiApplication::primaryScreen())
        dialogo->move(tela->availableGeometry().center() - dialogo->rect().center());
    // Recorded before the dialog runs, so FFormAnotacoes can return it meanwhile. The QPointer
    // becomes null by itself if the dialog is deleted.
    formAnotacoes_ = dialogo;
    dialogoModal::executar(*dialogo);
}

QDialog* TFHistoricoCli::FFormAnotacoes() const { return formAnotacoes_; }

// Only observes: after telling the matching page that it was shown, the event continues through
// the base class and is not consumed.
bool TFHistoricoCli::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::Show)
        for (const auto& pagina : paginas_)
            if (pagina->Widget() == Objeto) {
                pagina->Mostrada();
                break;
            }
    return QWidget::eventFilter(Objeto, Evento);
}

namespace {

// The frame as its hosts drive it.
class THistoricoClientePesquisa : public IHistoricoClientePesquisa {
public:
    explicit THistoricoClientePesquisa(QWidget* Pai) : quadro_(new TFHistoricoCli(Pai)) {}
    // The frame may already have been deleted by its Qt parent. The QPointer is then null, and
    // deleting null does nothing.
    ~THistoricoClientePesquisa() override { delete quadro_.data(); }

    QWidget* Quadro() override { return quadro_; }
    // A frame that no longer exists counts as not initialised.
    bool Inicializado() const override { return quadro_ && quadro_->FInicializado(); }
    void Inicializa() override { quadro_->PInicializa(); }
    void DefinirCodCliente(const QString& CodCliente) override { quadro_->SetFCodCliente(CodCliente); }
    void CarregaCliente() override { quadro_->PCarregaCliente(); }
    // Selects the page without loading it; CarregaHistorico is the separate step that reads its
    // data.
    void AtivaPaginaHistorico() override { quadro_->AtivaPagina(u"FichaHistorico"_s, false); }
    void CarregaHistorico() override { quadro_->PCarregaHistorico(); }
    void DefinirModoCadastro(const QString& Modo) override { quadro_->SetFModoCadastro(Modo); }
    void AtualizaAtrasos() override { quadro_->btAtrasosClick(); }
    void DefinirPaginaVisivel(const QString& Nome, bool Visivel) override
    {
        quadro_->DefinirPaginaVisivel(Nome, Visivel);
    }
    void AtivaPrimeiraPagina() override { quadro_->AtivaPrimeiraPaginaVisivel(); }
    void CarregaPaginaAtiva() override { quadro_->FHistoricoCliChange(); }
    void Limpar() override { quadro_->Limpar(); }
    // Tells the host whether Enter belongs to a grid of the history. It climbs from the control
    // towards the frame, because the control may be a child of the grid, such as its viewport. The
    // names compared must equal the object names given when the grids are created.
    bool EnterFicaNaGrade(const QWidget* Controle) const override
    {
        for (const QWidget* w = Controle; w && w != quadro_; w = w->parentWidget())
            if (w->objectName() == u"GridVencCli"_s || w->objectName() == u"GridMovCliente"_s)
                return true;
        return false;
    }

private:
    QPointer<TFHistoricoCli> quadro_;
};

}  // namespace

std::unique_ptr<IHistoricoClientePesquisa> criarHistoricoClientePesquisa(QWidget* Pai)
{
    return std::make_unique<THistoricoClientePesquisa>(Pai);
}
