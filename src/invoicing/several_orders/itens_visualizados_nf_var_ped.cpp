// The item viewer of a closed selection: every product of the marked
// orders once, with the texts the invoice will print.

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "core/sessao/sessao_atual.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"

#include <algorithm>

namespace nfvarped_itensvisualizados {

// Switches the main screen's controls as one block, off when the viewer opens and on when it
// closes. The item-change checkbox follows only for a Federal District branch; elsewhere it keeps
// whatever state it had. Names are matched as text, so a control renamed on the screen must be
// renamed here too.
void habilitaControlesVisualizacao(IVisaoNfVarPed& V, bool Habilita, bool Distrito)
{
    for (const char* c : {"CodCliente", "MostraCliente", "DataIni", "DataFim", "CodTranspt", "btDadosTransp",
                          "BtEncerraSelecao", "BtVisualizarItens", "grdPedidos", "CheckImprimir", "BtFatura",
                          "BtCancelar", "BtSair", "CkPedObs", "MostraTransportadora", "BtReimpressao",
                          "chkMarcarTodos"})
        V.Habilitar(QString::fromLatin1(c), Habilita);
    if (Distrito)
        V.Habilitar(QStringLiteral("chkAlterarInfoItens"), Habilita);
}

// The logged branch is in the Federal District, where the items' data may
// also be changed while the viewer is closed.
bool filialNoDistritoFederal()
{
    // A branch that is not found counts as outside the district, so the checkbox is then left
    // alone.
    const auto filial = TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(sessaoAtual::codigoFilial());
    return filial && filial->GetEstado() == QLatin1String("DF");
}

}  // namespace nfvarped_itensvisualizados

using namespace nfvarped_itensvisualizados;

// Rebuilds the list from the marked rows of pedidos_, reading each order's items that are not
// cancelled and merging them by product code. Product A with 2 units in one order and 3 in the
// next gives a single row of 5. Rows stand in the order the products were first met, and
// GridAlteraDescProdSelectCell finds them by that position, so the list must not be sorted apart
// from the grid.
void TMotorNfVarPed::PMontaGradeItens()
{
    ItensVisualizados_.clear();
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Without the parameter record the single description is used.
    const bool tresDescricoes = paranf && paranf->GetProduto3descricoes() == QLatin1String("S");
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    TSQLQuery itens(conexao);
    // The left joins keep an item even when its product has no register entry or no loose
    // description. The statement is written once, and only its parameters change from order to
    // order.
    itens.SQL() << QStringLiteral(
        "SELECT I.CODPROD, I.QUANTIDADE, P.REFERENCIA, P.DESCRICAO, P.DESCRICAO2, P.DESCRICAO3, P.CONTROLESERIE, "
        "N.LINHA1 AS DESCAVULSA FROM PEDIDOI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "LEFT JOIN PRDNCAD N ON N.CODEMPRESA = I.CODEMPRESA AND N.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND N.CODPEDIDO = I.CODPEDIDO AND N.CODPROD = I.CODPROD "
        "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.TIPOPEDIDO = :PTIPOPEDIDO AND I.CODPEDIDO = :PCODPEDIDO "
        "AND COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.SEQUENCIA, I.ID_ITEM");
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        itens.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(l.Codempresa);
        itens.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(l.Tipopedido);
        itens.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(l.Codpedido);
        itens.Open();
        for (; !itens.Eof(); itens.Next()) {
            const QString codigo = itens.FieldByName(QStringLiteral("CODPROD")).AsString();
            const double quantidade = itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            // Only the quantity is added for a repeated product. Its texts and serial control stay
            // those of the first order that brought it.
            auto achado = std::find_if(ItensVisualizados_.begin(), ItensVisualizados_.end(),
                                       [&](const TItemVisualizadoNfVarPed& i) { return i.Codigo == codigo; });
            if (achado != ItensVisualizados_.end()) {
                achado->Quantidade += quantidade;
                continue;
            }
            TItemVisualizadoNfVarPed i;
            i.Codigo = codigo;
            i.Referencia = itens.FieldByName(QStringLiteral("REFERENCIA")).AsString();
            const QString descricao = itens.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            // Codes that begin with S or P take their text from the order's own PRDNCAD line. This
            // is tested before the three-description setting, so that setting has no effect on
            // them.
            if (codigo.startsWith(QLatin1Char('S')) || codigo.startsWith(QLatin1Char('P'))) {
                i.Descricao = itens.FieldByName(QStringLiteral("DESCAVULSA")).AsString();
            } else if (tresDescricoes) {
                // The first two parts carry a trailing blank even when empty, so only the third
                // ends without one.
                i.Descricao = descricao + QLatin1Char(' ');
                i.Descricao2 = itens.FieldByName(QStringLiteral("DESCRICAO2")).AsString() + QLatin1Char(' ');
                i.Descricao3 = itens.FieldByName(QStringLiteral("DESCRICAO3")).AsString();
            } else {
                i.Descricao = descricao;
            }
            // The register's values are kept beside the printed ones. They can differ from the
            // start: an S or P code prints the order's text, and with three descriptions Descricao
            // has a trailing blank that DescricaoCadastro lacks.
            i.ReferenciaCadastro = i.Referencia;
            i.DescricaoCadastro = descricao;
            i.Quantidade = quantidade;
            i.ControleSerie = itens.FieldByName(QStringLiteral("CONTROLESERIE")).AsString();
            ItensVisualizados_.push_back(i);
        }
        itens.Close();
    }
}

// Refuses before touching anything when grades are in use, because the rows merge by product code
// alone. True means that the controls are locked and the list is ready.
bool TMotorNfVarPed::BtVisualizarItensClick()
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (parafat && parafat->GetControlegrade() == QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Opção não disponível quando se usa grade."));
        return false;
    }
    habilitaControlesVisualizacao(v_, false, filialNoDistritoFederal());
    PMontaGradeItens();
    return true;
}

void TMotorNfVarPed::BtVoltarClick()
{
    habilitaControlesVisualizacao(v_, true, filialNoDistritoFederal());
    // The selection is still closed, so the fields that define it are locked again. This has to
    // follow the general release above, which would otherwise leave them open.
    for (const char* c : {"CodCliente", "MostraCliente", "CkPedObs", "DataIni", "DataFim"})
        v_.Habilitar(QString::fromLatin1(c), false);
    // An imported partner order keeps the fields that would change it.
    if (ModoParceiro_ && ImportacaoRealizada_)
        for (const char* c : {"chkAlterarInfoItens", "BtEncerraSelecao", "CheckImprimir", "CkPedObs", "CodTranspt",
                              "BtIncluirTransp", "MostraTransportadora", "btDadosTransp"})
            v_.Habilitar(QString::fromLatin1(c), false);
}

// Clears the previous choice first, so a row outside the list leaves no old product or quantity
// behind and the serial button off. With 3 items, only rows 0 to 2 are accepted.
bool TMotorNfVarPed::GridAlteraDescProdSelectCell(int Linha)
{
    ProdutoSelecionado.clear();
    QuantidadeSelecionada = 0;
    v_.Habilitar(QStringLiteral("BtReservaSerie"), false);
    if (Linha < 0 || Linha >= static_cast<int>(ItensVisualizados_.size()))
        return false;
    const TItemVisualizadoNfVarPed& i = ItensVisualizados_[static_cast<size_t>(Linha)];
    ProdutoSelecionado = i.Codigo.trimmed();
    QuantidadeSelecionada = i.Quantidade;
    // Serial numbers can be reserved only for a product whose serial control is exactly "S".
    v_.Habilitar(QStringLiteral("BtReservaSerie"), i.ControleSerie == QLatin1String("S"));
    return true;
}
