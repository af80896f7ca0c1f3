// TGravacaoCabecalhoDigEmNf: the header services the other rooms of the
// form call.

#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <QColor>
#include <algorithm>
#include <QFile>
#include <QTextStream>

namespace cab = digEmNf::cabecalho;

// --- header services -------------------------------------------------------

void TGravacaoCabecalhoDigEmNf::PGravaMunicipioServico(const QString& CodEmpresa, const digEmNf::CodPedido& Pedido,
                                                       const QString& TipoPedido)
{
    // The stored row depends on two check boxes and the header mode. A row is inserted only when
    // all services share one municipality, that municipality is outside the branch's, and the mode
    // is not "E"; the other paths delete the row or leave it alone.
    IVisaoDigEmNf& v = m_.Visao();
    TMunicipionfseDao dao(m_.Conexao());
    const QString modo = m_.Quadro().OpcaoCab();
    const bool todosNoMunicipio = v.Texto(QStringLiteral("chkTodosServMesmoMunic")) == QLatin1String("S");
    const bool foraMunicipio = v.Texto(QStringLiteral("cbxForaMunicipio")) == QLatin1String("S");
    if (!todosNoMunicipio) {
        // Mode "E" deletes whatever is held in memory. Mode "A" deletes only when no municipality
        // is held, so a held one leaves the stored row untouched here.
        if ((modo == QLatin1String("A") || modo == QLatin1String("E")) &&
            (!municipioNFSeCab_ || modo == QLatin1String("E")))
            dao.Excluir(CodEmpresa, TipoPedido, Pedido.texto());
        return;
    }
    if (modo == QLatin1String("E")) {
        dao.Excluir(CodEmpresa, TipoPedido, Pedido.texto());
        return;
    }
    // The municipality already held is kept only when cbxForaMunicipio is "S". Otherwise a new one
    // is built from the company's state and the branch's city, replacing what was held.
    if (!municipioNFSeCab_ || !foraMunicipio) {
        municipioNFSeCab_ = std::make_shared<TMunicipionfse>();
        municipioNFSeCab_->SetUf(uFEmpresa_);
        municipioNFSeCab_->SetCodcidade(codCidadeFilial_);
    }
    municipioNFSeCab_->SetCodempresa(CodEmpresa);
    municipioNFSeCab_->SetCodpedido(Pedido.texto());
    municipioNFSeCab_->SetTipopedido(TipoPedido);
    // Mode "A" clears the old row first, so saving again replaces it instead of adding a second
    // one. With cbxForaMunicipio off nothing is inserted afterwards, and the order ends up without
    // a row.
    if (modo == QLatin1String("A"))
        dao.Excluir(CodEmpresa, TipoPedido, Pedido.texto());
    if (foraMunicipio)
        dao.Inserir(*municipioNFSeCab_);
}

bool TGravacaoCabecalhoDigEmNf::FCondicaoPagamentoDesativada(const QString& CodPrazo)
{
    // A blank payment term counts as not deactivated, and the database is not asked.
    if (CodPrazo.trimmed().isEmpty())
        return false;
    return TCondpagDaoImpl(m_.Conexao()).PrazoDesativado(CodPrazo.trimmed());
}

// True lets the billing go on. The check applies only with USACONFCEGAPDV equal to "S" and an
// order imported from type "55"; missing parameters or no order also give true.
bool TGravacaoCabecalhoDigEmNf::FValidaConferenciaPreVenda()
{
    const auto parapdv = TParametrosBO::getInstancia(m_.Conexao())->RetornaParapdv();
    if (!parapdv || parapdv->GetUsaconfcegapdv() != QLatin1String("S") || !m_.PedidoC() ||
        m_.PedidoC()->GetTipopedidoimportado().trimmed() != QLatin1String("55"))
        return true;
    TPedidocDaoImpl dao(m_.Conexao());
    const auto origem = dao.RetornaPedidoPorFiltro(
        digEmNf::CondicaoPedidoC(cab::filial(), QStringLiteral("55"),
                                 digEmNf::CodPedido(m_.PedidoC()->GetCodpedidoimportado().trimmed())),
        false, false);
    // An origin that cannot be found does not block the billing.
    if (!origem)
        return true;
    static const QStringList kLiberados{QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("02"),
                                        QStringLiteral("06")};
    // One of the four listed statuses is enough, whatever the checked flag says. For other
    // statuses only an exact "N" blocks: status "01" with "N" is refused, while "01" with a blank
    // flag passes.
    if (kLiberados.contains(origem->GetStatuspedido().trimmed()) || origem->GetConferido().trimmed() != QLatin1String("N"))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Pedido não pode ser faturado pois o mesmo não passou pelo controle de entregas ou não foi conferido."));
    return false;
}

void TGravacaoCabecalhoDigEmNf::btnContraNotaProdRuralClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    if (cliente.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Informe o cliente antes de acessar a rotina de \"Contra nota Produto Rural\"."));
        v.Focar(QStringLiteral("CodCliente"));
        return;
    }
    TClienteDao clientes(m_.Conexao());
    const auto c = clientes.RetornaCliente(cliente);
    // Must run before the dialog call, which dereferences notaProdutorRural_ without a test; this
    // load leaves it set on every path.
    PCarregaNotaProdutorRural();
    // A customer that is not found still opens the dialog, with an empty state.
    TMotorDigEmNf::Dialogos().EditarNotaProdutorRural(*notaProdutorRural_, c ? c->GetEstado() : QString());
}

void TGravacaoCabecalhoDigEmNf::PCarregaNotaProdutorRural()
{
    // A note already held is kept, so pressing the button again does not replace it with the
    // stored one or with a new empty one.
    if (notaProdutorRural_)
        return;
    notaProdutorRural_ = std::make_shared<TNotaProdutoRural>();
    // Only mode "A" looks for a stored note; the other modes start from the empty one just
    // created. In mode "A" the empty one also stays when the order has no note stored.
    if (m_.Quadro().OpcaoCab() != QLatin1String("A"))
        return;
    TNotaProdutoRuralDao dao(m_.Conexao());
    if (auto gravada = dao.RetornarNotaProdutoRural(digEmNf::CodEmpresaConsulta(cab::filial()),
                                                   m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed(), cab::kTipoPedido))
        notaProdutorRural_ = std::move(gravada);
}

void TGravacaoCabecalhoDigEmNf::PGravaNotaProdutorRural(const QString& CodEmpresa, const digEmNf::CodPedido& Pedido)
{
    // Without a held note nothing is written or deleted, so an order altered without the note
    // being loaded keeps the one it has stored.
    if (!notaProdutorRural_)
        return;
    // The note is let go whatever becomes of its write.
    const std::shared_ptr<TNotaProdutoRural> nota = std::move(notaProdutorRural_);
    notaProdutorRural_.reset();
    // The key is set only now, from the arguments, because a note begun on a new order has none
    // yet.
    nota->SetCodEmpresa(CodEmpresa);
    nota->SetCodPedido(Pedido.texto());
    nota->SetTipoPedido(cab::kTipoPedido);
    TNotaProdutoRuralDao dao(m_.Conexao());
    // In mode "A" the stored note is deleted before the insert, which makes the write a
    // replacement.
    if (m_.Quadro().OpcaoCab() == QLatin1String("A"))
        dao.Excluir(CodEmpresa, Pedido.texto(), cab::kTipoPedido);
    dao.Inserir(*nota);
    // Reached only when the insert did not throw; after a failure the button keeps its state.
    m_.Visao().Habilitar(QStringLiteral("btnContraNotaProdRural"), false);
}

bool TGravacaoCabecalhoDigEmNf::FImportadoDeCupomSat()
{
    if (!m_.PedidoC())
        return false;
    const QString codigo = m_.PedidoC()->GetCodpedidoimportado().trimmed();
    // Type "56" is necessary but does not settle the answer, since the import queries use the same
    // type for NFC-e items. The coupon look-up below decides.
    if (codigo.isEmpty() || m_.PedidoC()->GetTipopedidoimportado().trimmed() != QLatin1String("56"))
        return false;
    try {
        return TCfesatcDao(m_.Conexao()).ExisteCupomInterno(codigo, cab::filial());
    } catch (const std::exception& e) {
        // A failed look-up is raised again with a heading and is not answered as false, so the
        // caller cannot take an error for an order that came from elsewhere.
        throw Exception(QStringLiteral("Não foi possível localizar o as configurações.\r") + MensagemDe(e));
    }
}
