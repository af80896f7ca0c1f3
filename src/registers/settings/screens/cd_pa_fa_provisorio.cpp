// TEMPORARY, test-only: the rest of TFCdPaFa reduced to a tab control of the
// tabs built in cd_pa_fa_aba_outros.cpp and cd_pa_fa_aba_cliente_notas.cpp,
// with no engine, so that those tabs build and run on their own. The form's
// own file replaces this one.
#include "registers/settings/numeracao_notas_parametros.h"
#include "registers/settings/parametros_faturamento.h"
#include "registers/settings/regras_campos_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_formulas.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The form's header only names this nested class, so it gets an empty body here. The body must
// come before the destructor, because a smart pointer such as std::unique_ptr can destroy its
// object only where the type is complete.
class TFCdPaFa::TVisaoNumeracao {};

// Creates no engine, so motor_ stays unset and mudou passes nothing on. Unlike TFCdPaNfe and
// TFCdPaPed, the form does not put itself into Instancia either.
TFCdPaFa::TFCdPaFa(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoParametrosFaturamento>(controles_, *this)
{
    setObjectName(u"FCdPaFa"_s);
    montarTela();
}

TFCdPaFa::~TFCdPaFa() = default;

void TFCdPaFa::Registrar() {}

QPointer<TFCdPaFa>& TFCdPaFa::Instancia()
{
    static QPointer<TFCdPaFa> instancia;
    return instancia;
}

void TFCdPaFa::montarTela()
{
    // Gets the same controles_ that later answers Indice and DefinirIndice, and exists before the
    // first tab is built so that the tab builders can use it.
    montagem_ = std::make_unique<TMontagemCdPaFa>(controles_);
    auto* geral = new QVBoxLayout(this);
    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"PageControl1"_s);
    controles_.Registrar(abas_);
    // The order of the pages matters, because AbaAtual, MostrarAba and ExibirAba work with bare
    // positions. Outros is 0, Cliente 1, Notas Fiscais 2, Integração B2B 3 and the cost price page
    // 4, so MostrarAba(2) brings up Notas Fiscais. A page inserted earlier shifts those after it.
    abas_->addTab(montarAbaOutros(), u"Outros"_s);
    abas_->addTab(montarAbaCliente(), u"Cliente"_s);
    abas_->addTab(montarAbaNotasFiscais(), u"Notas Fiscais"_s);
    abas_->addTab(montarAbaIntegracaoB2B(), u"Integração B2B"_s);
    // This builder fills a layout instead of returning a page, so the page is made here; the tab
    // control becomes its parent in addTab.
    auto* semImposto = new QWidget;
    montarAbaPrecoSemImposto(new QVBoxLayout(semImposto));
    abas_->addTab(semImposto, u"Preço de Custo Sem Imp. Recuperáveis"_s);
    geral->addWidget(abas_);
}

QWidget* TFCdPaFa::montarRodape() { return nullptr; }
QWidget* TFCdPaFa::montarAbaGerais() { return nullptr; }
void TFCdPaFa::montarAbaPrecoCusto(QVBoxLayout*) {}
void TFCdPaFa::montarAbaSugestaoVenda(QVBoxLayout*) {}
QWidget* TFCdPaFa::montarAbaCadProdutos() { return nullptr; }
QWidget* TFCdPaFa::montarAbaLotes() { return nullptr; }

// Runs the action bare: an exception reaches the caller, whereas the same method in TFCdPaNfe and
// TFCdPaPed turns it into an error message.
void TFCdPaFa::protegido(const std::function<void()>& Acao)
{
    Acao();
}

void TFCdPaFa::focoMudou(QWidget*, QWidget*) {}

void TFCdPaFa::mudou(const QString& Controle)
{
    if (motor_)
        motor_->AoMudar(Controle);
}

int TFCdPaFa::Indice(const QString& Controle) const { return controles_.Indice(Controle); }
void TFCdPaFa::DefinirIndice(const QString& Controle, int Indice) { controles_.DefinirIndice(Controle, Indice); }
void TFCdPaFa::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}
// Marks are not kept: after DefinirMarcados with any list, this still returns an empty one.
QList<int> TFCdPaFa::Marcados(const QString&) const { return {}; }
void TFCdPaFa::DefinirMarcados(const QString&, const QList<int>&) {}
int TFCdPaFa::AbaAtual() const { return abas_->currentIndex(); }
void TFCdPaFa::MostrarAba(int Aba) { abas_->setCurrentIndex(Aba); }
void TFCdPaFa::ExibirAba(int Aba, bool Sim) { abas_->setTabVisible(Aba, Sim); }
QString TFCdPaFa::LegendaJanelaPrincipal() const { return {}; }
void TFCdPaFa::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}
bool TFCdPaFa::ListaAberta(const QString&) const { return false; }
void TFCdPaFa::AbrirLista(const QString&) {}
void TFCdPaFa::FocarProximo(bool) {}
void TFCdPaFa::Fechar() { close(); }
QString TFCdPaFa::EscolherArquivo(const QString&) { return {}; }
QString TFCdPaFa::EscolherPasta(const QString&, const QString&) { return {}; }
void TFCdPaFa::AbrirTela(const QString&) {}
void TFCdPaFa::AbrirContasCaixa() {}
void TFCdPaFa::ConfigurarEnvioEmail() {}
void TFCdPaFa::AbrirUrl(const QString&) {}

bool TFCdPaFa::FormKeyDown(QKeyEvent* Evento) { return TFrmChildBasico::FormKeyDown(Evento); }
bool TFCdPaFa::TeclaEsc(int& Tecla) { return TFrmChildBasico::TeclaEsc(Tecla); }
void TFCdPaFa::showEvent(QShowEvent* Evento) { TFrmChildBasico::showEvent(Evento); }
bool TFCdPaFa::eventFilter(QObject* Objeto, QEvent* Evento) { return TFrmChildBasico::eventFilter(Objeto, Evento); }

// The form's meta-object, generated from its header while its own file is
// not in this tree.
#include "moc_cd_pa_fa.cpp"
