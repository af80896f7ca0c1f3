/*
 * Shows the result of one query in one grid. The constructor binds the grid to the data set
 * qPedidoC_ once, and a load refills that same data set, so the grid needs no new binding.
 * PCarregaCartaoConvenio copies the rows of the customer in estado_, then applies the field
 * formats, and last has the grid update its columns from the finished data set.
 */
#include "finance/history/screens/pagina_cartao_convenio.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "finance/history/consultas_historico_cartao.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/pagamentos_historico.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TPaginaCartaoConvenio::TPaginaCartaoConvenio(TEstadoHistorico& Estado, QWidget* Pai)
    : TPaginaPagamentoBase(Estado, Pai, u"PageCartConv"_s, u"Cartão/Convênio"_s),
      qPedidoC_(std::make_unique<TClientDataSet>())
{
    auto* layout = new QVBoxLayout(widget_);
    gridCartConv_ = NovaGrade(widget_, u"GridCartConv"_s,
                              {{u"CODEMPRESA"_s, u"Empresa"_s},
                               {u"TIPOPEDIDO"_s, u"Tipo do Pedido"_s},
                               {u"CODPEDIDO"_s, u"Código do Pedido"_s},
                               {u"DATAPEDIDO"_s, u"Data do Pedido"_s},
                               {u"NOME"_s, u"Nome do Convênio"_s},
                               {u"VALOR"_s, u"Valor do Convênio"_s}});
    gridCartConv_->DefinirDataSet(qPedidoC_.get());
    layout->addWidget(gridCartConv_);
}

TPaginaCartaoConvenio::~TPaginaCartaoConvenio()
{
    // Called in the destructor body because qPedidoC_ is destroyed only after it, and the grid was
    // given a raw pointer to that data set.
    LiberarWidget();
}

void TPaginaCartaoConvenio::PCarregaCartaoConvenio()
{
    PCopiaConsultaDataSet(
        Conexao(), TConsultasHistoricoCartao::ConsultaCartaoConvenio(estado_.CodCliente, filialFiltroHistorico()),
        *qPedidoC_);
    PFormataCamposHistorico(*qPedidoC_);
    PMascaraCampoHistorico(*qPedidoC_, u"VALOR"_s, u"###,###,##0.00"_s);
    gridCartConv_->AtualizarColunas();
}
