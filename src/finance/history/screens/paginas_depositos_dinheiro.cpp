/*
 * One class serves two payment lists, bank deposits and cash, which differ in fields, columns and
 * query. The Tipo given at construction picks the set's structure and the grid, and later the load
 * routine that fills the same set. The grid reads from lista_, which the page owns apart from its
 * widget, so the order of destruction matters. Two small functions build the page in either form
 * for the list of history pages.
 */
#include "finance/history/screens/paginas_depositos_dinheiro.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "finance/history/pagamentos_historico.h"

#include <QApplication>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The hourglass while a list loads, put back whatever happens.
class CursorEspera {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single set, hence no copying.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace

// The base is built before tipo_ exists, so its name and title are chosen from the parameter Qual.
TPaginaListaPagamentos::TPaginaListaPagamentos(TEstadoHistorico& Estado, QWidget* Pai, Tipo Qual)
    : TPaginaPagamentoBase(Estado, Pai, Qual == Tipo::Depositos ? u"pgDepositos"_s : u"pgMovDinheiro"_s,
                           Qual == Tipo::Depositos ? u"Depósitos bancários"_s : u"Dinheiro"_s),
      tipo_(Qual), lista_(std::make_unique<TClientDataSet>())
{
    auto* layout = new QVBoxLayout(widget_);
    if (tipo_ == Tipo::Depositos) {
        lista_->setObjectName(u"cdsDepositos"_s);
        // Gives the list its structure before the grid is attached to it further down.
        PCriaDepositos(*lista_);
        grade_ = NovaGrade(widget_, u"dbgDepositos"_s,
                           {{u"Empresa"_s, u"Cod. empresa"_s},
                            {u"Data"_s, u"Data movimento"_s},
                            {u"TipoDoc"_s, u"Tipo Doc."_s},
                            {u"NumDoc"_s, u"Núm. documento"_s},
                            {u"Deposito"_s, u"Valor depósito"_s},
                            {u"CodBanco"_s, u"Cod. banco"_s},
                            {u"CodAgen"_s, u"Cod. agência"_s},
                            {u"Conta"_s, u"Conta"_s}});
    } else {
        lista_->setObjectName(u"cdsDinheiro"_s);
        PCriaDinheiro(*lista_);
        grade_ = NovaGrade(widget_, u"dbgMovDinheiro"_s,
                           {{u"CodEmpresa"_s, u"Cod. empresa"_s},
                            {u"TipoDoc"_s, u"Tipo Doc."_s},
                            {u"NumDoc"_s, u"Núm. documento"_s},
                            {u"Data"_s, u"Dt. movimento"_s},
                            {u"TotalVenda"_s, u"Valor total"_s},
                            {u"VlrDinheiro"_s, u"Valor dinheiro"_s},
                            {u"VlrTroco"_s, u"Valor troco"_s},
                            {u"Credito"_s, u"Crédito"_s}});
    }
    grade_->DefinirDataSet(lista_.get());
    grade_->horizontalHeader()->setSectionsClickable(true);
    // widget_ is the context object, so the connection ends with the widget and the captured this
    // is not used after that.
    QObject::connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, widget_,
                     [this](int Coluna) { TitleClick(Coluna); });
    layout->addWidget(grade_);
}

TPaginaListaPagamentos::~TPaginaListaPagamentos()
{
    // Cannot be left to the base destructor: lista_ is destroyed before that one runs, and the
    // grid would still be attached to it.
    LiberarWidget();
}

void TPaginaListaPagamentos::Carregar()
{
    PCarregaLista();
}

void TPaginaListaPagamentos::PCarregaLista()
{
    // Lives to the end of the method, so the cursor comes back after either load, also when it
    // throws.
    const CursorEspera espera;
    if (tipo_ == Tipo::Depositos)
        PCarregaDepositos(Conexao(), estado_.CodCliente, *lista_);
    else
        PCarregaDinheiro(Conexao(), estado_.CodCliente, *lista_);
}

void TPaginaListaPagamentos::TitleClick(int Coluna)
{
    // An index outside the grid is ignored: with eight columns, 0 to 7 pass, while -1 and 8 return
    // here.
    if (Coluna < 0 || Coluna >= grade_->QuantidadeColunas())
        return;
    grade_->OrdenarColunaGrid(Coluna);
    for (int i = 0; i < grade_->QuantidadeColunas(); ++i)
        grade_->Coluna(i).TituloNegrito = i == Coluna;
    grade_->AtualizarColunas();
}

std::unique_ptr<IPaginaHistorico> NovaPaginaDepositos(TEstadoHistorico& Estado, QWidget* Pai)
{
    return std::make_unique<TPaginaListaPagamentos>(Estado, Pai, TPaginaListaPagamentos::Tipo::Depositos);
}

std::unique_ptr<IPaginaHistorico> NovaPaginaDinheiro(TEstadoHistorico& Estado, QWidget* Pai)
{
    return std::make_unique<TPaginaListaPagamentos>(Estado, Pai, TPaginaListaPagamentos::Tipo::Dinheiro);
}
