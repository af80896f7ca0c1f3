/*
 * Lists a customer's service orders and, beneath them, the services and parts of the order under
 * the cursor. Carregar fills the orders through dados_, and the cursorMovido signal of the header
 * data set drives DsOrdemServicoDataChange, which reloads both detail grids for OsAtual. The
 * carregando_ flag silences that handler while the orders are loading. Errors raised by a box
 * click or a cursor move end in a message, whereas a direct Carregar lets them through to its
 * caller.
 */
#include "finance/history/screens/pagina_historico_os.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "finance/history/ordens_servico_historico.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// The grid's columns: every field of the data set in its order, amounts to
// the right.
TGradePesquisa* grade(const QString& Nome, TClientDataSet& Dados, const QList<int>& Larguras, int Numericas,
                      QWidget* Pai)
{
    auto* g = new TGradePesquisa(Pai);
    g->setObjectName(Nome);
    g->DefinirDataSet(&Dados);
    QList<TColunaGrade> colunas;
    // Larguras decides how many fields become columns, so it must not be longer than the data
    // set's field list, which has to exist by now.
    for (int i = 0; i < Larguras.size(); ++i) {
        TColunaGrade c;
        c.Campo = Dados.Fields(i).FieldName();
        c.Titulo = Dados.Fields(i).DisplayLabel;
        c.Largura = Larguras.at(i);
        // The last Numericas columns go to the right: with 8 widths and Numericas 6, indexes 2 to
        // 7 are aligned and 0 and 1 keep the default.
        if (i >= Larguras.size() - Numericas)
            c.Alinhamento = kDireita;
        colunas << c;
    }
    g->DefinirColunas(colunas);
    return g;
}

}  // namespace

TPaginaHistoricoOS::TPaginaHistoricoOS(TEstadoHistorico& Estado, QWidget* Pai)
    : estado_(Estado), widget_(new QWidget(Pai)),
      dados_(std::make_unique<TOrdensServicoHistorico>())
{
    widget_->setObjectName(Nome());
    auto* layout = new QVBoxLayout(widget_);

    auto* caixas = new QHBoxLayout;
    cbOsCanc = new QCheckBox(u"Exibir O.S.'s cancelados"_s, widget_);
    cbOsCanc->setObjectName(u"cbOsCanc"_s);
    cbOrcVenc = new QCheckBox(u"Exibir orçamentos com validade vencida"_s, widget_);
    cbOrcVenc->setObjectName(u"cbOrcVenc"_s);
    caixas->addWidget(cbOsCanc);
    caixas->addWidget(cbOrcVenc);
    caixas->addStretch();
    layout->addLayout(caixas);

    // Number and date, the status, then the amounts and the order number.
    GridOs = grade(u"GridOs"_s, dados_->OsCabecalho(), {40, 70, 80, 200, 90, 90, 100, 90, 90, 80}, 0, widget_);
    // The amounts are not the last columns here, so grade was given 0 and indexes 4 to 8 are
    // aligned by hand.
    for (int i = 4; i <= 8; ++i)
        GridOs->Coluna(i).Alinhamento = kDireita;
    GridOs->AtualizarColunas();
    layout->addWidget(GridOs, 3);

    PageControlOS = new QTabWidget(widget_);
    PageControlOS->setObjectName(u"PageControlOS"_s);
    TabServicos = new QWidget;
    TabServicos->setObjectName(u"TabServicos"_s);
    TabPecas = new QWidget;
    TabPecas->setObjectName(u"TabPecas"_s);
    GridServicos =
        grade(u"GridServicos"_s, dados_->OsServicos(), {70, 260, 60, 60, 80, 80, 80, 80}, 6, TabServicos);
    GridServicos->Coluna(3).Alinhamento = kDireita;
    GridServicos->AtualizarColunas();
    GridPecas = grade(u"GridPecas"_s, dados_->OsPecas(), {90, 260, 60, 80, 80, 80, 80}, 5, TabPecas);
    (new QVBoxLayout(TabServicos))->addWidget(GridServicos);
    (new QVBoxLayout(TabPecas))->addWidget(GridPecas);
    PageControlOS->addTab(TabServicos, u"Serviços"_s);
    PageControlOS->addTab(TabPecas, u"Peças"_s);
    layout->addWidget(PageControlOS, 2);

    // The clicked signal fires on user action and not on setChecked, so changing a box from code
    // does not reload.
    QObject::connect(cbOsCanc, &QCheckBox::clicked, widget_, [this] { cbOsCancClick(); });
    QObject::connect(cbOrcVenc, &QCheckBox::clicked, widget_, [this] { cbOrcVencClick(); });
    QObject::connect(&dados_->OsCabecalho(), &TClientDataSet::cursorMovido, widget_,
                     [this] { DsOrdemServicoDataChange(); });
}

TPaginaHistoricoOS::~TPaginaHistoricoOS()
{
    // The widget goes while dados_ is still alive, because its grids point at data sets obtained
    // from dados_. If the Qt parent already deleted it, the QPointer is null and nothing happens.
    delete widget_.data();
}

QString TPaginaHistoricoOS::Nome() const
{
    return u"PageOS"_s;
}

QString TPaginaHistoricoOS::Titulo() const
{
    return u"O.S's"_s;
}

void TPaginaHistoricoOS::Carregar()
{
    if (estado_.ComCliente())
        PCarregaOrdensServico();
}

void TPaginaHistoricoOS::PCarregaOrdensServico()
{
    // Always the logged branch, whatever the branch option says.
    carregando_ = true;
    // The flag has to drop on failure too; left at true it would make DsOrdemServicoDataChange
    // ignore later cursor moves.
    try {
        dados_->PCarregaOrdensServico(TFrmBasico::ConexaoPrincipal(), ValoresLogin().FilialLogada, estado_.CodCliente,
                                      cbOsCanc->isChecked(), cbOrcVenc->isChecked());
    } catch (...) {
        carregando_ = false;
        throw;
    }
    carregando_ = false;
    PageControlOS->setCurrentWidget(TabServicos);
}

void TPaginaHistoricoOS::PCarregaServicosOS()
{
    // Moving to another order brings the services tab to the front even if the parts tab was open.
    PageControlOS->setCurrentWidget(TabServicos);
    dados_->PCarregaServicosOS(TFrmBasico::ConexaoPrincipal(), dados_->OsAtual());
}

void TPaginaHistoricoOS::PCarregaPecasOS()
{
    dados_->PCarregaPecasOS(TFrmBasico::ConexaoPrincipal(), dados_->OsAtual(), cbOsCanc->isChecked());
}

void TPaginaHistoricoOS::cbOsCancClick()
{
    recarregar();
}

void TPaginaHistoricoOS::cbOrcVencClick()
{
    recarregar();
}

void TPaginaHistoricoOS::DsOrdemServicoDataChange()
{
    if (carregando_)
        return;
    // An exception must not leave a handler run from a Qt signal, so it becomes a message. A
    // failure in the services also skips the parts.
    try {
        PCarregaServicosOS();
        PCarregaPecasOS();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TPaginaHistoricoOS::recarregar()
{
    try {
        Carregar();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}
