// The item viewer of a closed selection: every product of the marked
// orders once, with the texts the invoice will print.

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "core/sessao/sessao_atual.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <algorithm>

namespace nfvarped_itensvisualizados {

// Opens and closes the product viewer and keeps track of the row picked in it. Opening disables
// the controls that could change the selection and rebuilds ItensVisualizados_ from the orders
// marked in the engine, adding up quantities by product code. Picking a row then reads that list
// by position, so the grid must show the rows in the list's order. Closing enables the controls
// again and afterwards takes back the ones that must stay locked. The list has to be built before
// a row can be picked, since a row outside it selects nothing.
void habilitaControlesVisualizacao(IVisaoNfVarPed& V, bool Habilita, bool Distrito)
{
    for (const char* c : {"CodCliente", "MostraCliente", "DataIni", "DataFim", "CodTranspt", "btDadosTransp",
                          "BtEncerraSelecao", "BtVisualizarItens", "grdPedidos", "CheckImprimir", "BtFatura",
                          "BtCancelar", "BtSair", "CkPedObs", "MostraTransportadora", "BtReimpressao",
                          "chkMarcarTodos"})
        V.Habilitar(QString::fromLatin1(c), Habilita);
    // Outside the Federal District this check box is left in whatever state it already had, both
    // on opening and on closing.
    if (Distrito)
        V.Habilitar(QStringLiteral("chkAlterarInfoItens"), Habilita);
}

// The logged branch is in the Federal District, where the items' data may
// also be changed while the viewer is closed.
bool filialNoDistritoFederal()
{
    const auto filial = TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(sessaoAtual::codigoFilial());
    // A branch that is not found counts as being outside the district.
    return filial && filial->GetEstado() == QLatin1String("DF");
}

}  // namespace nfvarped_itensvisualizados

using namespace nfvarped_itensvisualizados;

void TEncerramentoNfVarPed::PMontaGradeItens()
{
    // Starting from an empty list keeps a second opening of the viewer from adding the same
    // quantities again.
    ItensVisualizados_.clear();
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool tresDescricoes = paranf && paranf->GetProduto3descricoes() == QLatin1String("S");
    TConsultasNfVarPed consultas(TConexao::getInstancia()->GetConexao());
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        for (const TConsultasNfVarPed::TItemVisualizado& lido :
             consultas.ItensVisualizadosPedido(l.Codempresa, l.Tipopedido, l.Codpedido)) {
            const QString codigo = lido.CodProd;
            const double quantidade = lido.Quantidade;
            // The match is on the code exactly as read, without trimming. With 2 units of a
            // product in one marked order and 3 in another, the second reading finds the first row
            // and raises it to 5. The texts and the serial control stay those of the first
            // reading.
            auto achado = std::find_if(ItensVisualizados_.begin(), ItensVisualizados_.end(),
                                       [&](const TItemVisualizadoNfVarPed& i) { return i.Codigo == codigo; });
            if (achado != ItensVisualizados_.end()) {
                achado->Quantidade += quantidade;
                continue;
            }
            TItemVisualizadoNfVarPed i;
            i.Codigo = codigo;
            i.Referencia = lido.Referencia;
            const QString descricao = lido.Descricao;
            // Codes beginning with a capital S or P take the description typed on the order. This
            // test comes before the three-description parameter, so such items keep Descricao2 and
            // Descricao3 empty even when that parameter is on.
            if (codigo.startsWith(QLatin1Char('S')) || codigo.startsWith(QLatin1Char('P'))) {
                i.Descricao = lido.DescricaoAvulsa;
            } else if (tresDescricoes) {
                i.Descricao = descricao + QLatin1Char(' ');
                i.Descricao2 = lido.Descricao2 + QLatin1Char(' ');
                i.Descricao3 = lido.Descricao3;
            } else {
                i.Descricao = descricao;
            }
            // These copies keep the reference and description as read, apart from the shown ones.
            // For S and P codes the two descriptions differ from the start, because the shown one
            // comes from DescricaoAvulsa.
            i.ReferenciaCadastro = i.Referencia;
            i.DescricaoCadastro = descricao;
            i.Quantidade = quantidade;
            i.ControleSerie = lido.ControleSerie;
            ItensVisualizados_.push_back(i);
        }
    }
}

bool TEncerramentoNfVarPed::BtVisualizarItensClick()
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Refused before a control is touched, so the screen stays as it was and the false result
    // tells the caller not to show the viewer.
    if (parafat && parafat->GetControlegrade() == QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Opção não disponível quando se usa grade."));
        return false;
    }
    habilitaControlesVisualizacao(v_, false, filialNoDistritoFederal());
    PMontaGradeItens();
    return true;
}

void TEncerramentoNfVarPed::BtVoltarClick()
{
    habilitaControlesVisualizacao(v_, true, filialNoDistritoFederal());
    // The general enabling just above also reopened the customer and date fields, so this must
    // come after it. Otherwise the selection's filter could be edited while its orders stay
    // closed.
    for (const char* c : {"CodCliente", "MostraCliente", "CkPedObs", "DataIni", "DataFim"})
        v_.Habilitar(QString::fromLatin1(c), false);
    // An imported partner order keeps the fields that would change it.
    if (m_.ModoParceiro() && m_.ImportacaoRealizada())
        for (const char* c : {"chkAlterarInfoItens", "BtEncerraSelecao", "CheckImprimir", "CkPedObs", "CodTranspt",
                              "BtIncluirTransp", "MostraTransportadora", "btDadosTransp"})
            v_.Habilitar(QString::fromLatin1(c), false);
}

bool TEncerramentoNfVarPed::GridAlteraDescProdSelectCell(int Linha)
{
    // Cleared before the row is checked, so an invalid row leaves neither an old product nor its
    // quantity behind for the serial reservation.
    ProdutoSelecionado_.clear();
    QuantidadeSelecionada_ = 0;
    v_.Habilitar(QStringLiteral("BtReservaSerie"), false);
    if (Linha < 0 || Linha >= static_cast<int>(ItensVisualizados_.size()))
        return false;
    const TItemVisualizadoNfVarPed& i = ItensVisualizados_[static_cast<size_t>(Linha)];
    // The list holds the code as read from the order, and only this copy is trimmed.
    ProdutoSelecionado_ = i.Codigo.trimmed();
    QuantidadeSelecionada_ = i.Quantidade;
    // Serial numbers can be reserved just for products whose serial control is "S".
    v_.Habilitar(QStringLiteral("BtReservaSerie"), i.ControleSerie == QLatin1String("S"));
    return true;
}
