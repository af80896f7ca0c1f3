/*
 * Runs the item section of the invoice entry form: it moves the user between header and items and
 * decides which controls each item mode leaves open. FMudaDeOpcao is the switch; it either calls
 * abreItens, which reads the rows through leItens and shows one through VoltaConsItem, or goes
 * back through PVoltaCabecalho. Inside the section, PExecutaOpcaoItem acts on the mode letter held
 * by Quadro(), so that letter must be set before the call. The shared state is the row list
 * m_.PedidoI(), the cursor posicaoItem_, the shown id idItemAtual_ and the product row produto_.
 * Enabling is done in passes over the same controls, so the last pass wins and the order of calls
 * matters.
 */
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "core/funcoes/registro.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/items/estoque_item_dig_em_nf.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/precos_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"

#include <QColor>

using namespace itensDigEmNf;

namespace {

// The header controls that stay fixed while the items are typed.
const QStringList kControlesCabecalho = {
    QStringLiteral("CodOper"),        QStringLiteral("MostraOperacao"),   QStringLiteral("CodPedido"),
    QStringLiteral("DataPedido"),     QStringLiteral("PedidoCliente"),    QStringLiteral("CodCliente"),
    QStringLiteral("MostraCliente"),  QStringLiteral("TipoPedidoDevol"),  QStringLiteral("MostraTipoPedidoDevol"),
    QStringLiteral("CodPrazo"),       QStringLiteral("CodVendedor"),      QStringLiteral("MostraVendedor"),
    QStringLiteral("Comissao"),       QStringLiteral("CodVendedor2"),     QStringLiteral("MostraVendedor2"),
    QStringLiteral("Comissao2"),      QStringLiteral("DescontoPerc"),     QStringLiteral("DescontoVlr"),
    QStringLiteral("CodTranspt"),     QStringLiteral("MostraTransportadora"), QStringLiteral("EdPedidoCompra"),
    QStringLiteral("Observacao"),     QStringLiteral("EdtNotaComplemento"), QStringLiteral("btnSelNFEmitidas"),
    QStringLiteral("btnContraNotaProdRural"),
};
// Turned off as a block when the items open. abreItens then turns btPedVend and BtFatCab back on,
// and the shorter list below leaves both out so that its later pass does not close them again.
const QStringList kBotoesCabecalho = {
    QStringLiteral("btPedVend"), QStringLiteral("BtIncCab"),    QStringLiteral("BtAltCab"),
    QStringLiteral("BtExcCab"),  QStringLiteral("BtImp"),       QStringLiteral("BtOkCab"),
    QStringLiteral("BtCancelCab"), QStringLiteral("btnImportarDoc"), QStringLiteral("BtFatCab"),
    QStringLiteral("BtConsCab"), QStringLiteral("BtPesqCab"),   QStringLiteral("BtLeftCab"),
    QStringLiteral("BtRightCab"), QStringLiteral("BtEtqVol"),
};
// The header buttons disabled again once the item section is open.
const QStringList kBotoesCabecalhoNosItens = {
    QStringLiteral("BtIncCab"),  QStringLiteral("BtAltCab"),     QStringLiteral("BtExcCab"),
    QStringLiteral("BtImp"),     QStringLiteral("BtOkCab"),      QStringLiteral("BtCancelCab"),
    QStringLiteral("btnImportarDoc"), QStringLiteral("BtConsCab"), QStringLiteral("BtPesqCab"),
    QStringLiteral("BtLeftCab"), QStringLiteral("BtRightCab"),   QStringLiteral("btnContraNotaProdRural"),
};
// Turned on together when the item section opens; PExecutaOpcaoItem and BtPesqItemClick then close
// some of them while a mode or the search grid is active.
const QStringList kBotoesItem = {
    QStringLiteral("BtIncItem"), QStringLiteral("BtAltItem"),  QStringLiteral("BtExcItem"),
    QStringLiteral("BtPesqItem"), QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem"),
};
// Every field of the item; the section's buttons are set apart.
const QStringList kCamposItem = {
    QStringLiteral("CodProd"),      QStringLiteral("MostraProduto"),   QStringLiteral("btDescAvulsa"),
    QStringLiteral("CodProdAgrup"), QStringLiteral("MostraProdAgrup"), QStringLiteral("ComboGrade"),
    QStringLiteral("Quantidade"),   QStringLiteral("PrecoNf"),         QStringLiteral("DescVlr"),
    QStringLiteral("DescPerc"),     QStringLiteral("AliqIpi"),         QStringLiteral("ValorIPI"),
    QStringLiteral("edtCstIpi"),    QStringLiteral("AliqIcm"),         QStringLiteral("BaseIcm"),
    QStringLiteral("AliqISS"),      QStringLiteral("CT"),              QStringLiteral("btnICMSDiferim"),
    QStringLiteral("CFOPItens"),    QStringLiteral("EdLinhaPedidoCompra"), QStringLiteral("BtSerie"),
    QStringLiteral("btKit"),        QStringLiteral("Unidade"),         QStringLiteral("VlrIcmsST"),
    QStringLiteral("BaseST"),       QStringLiteral("AliqIcmsST"),      QStringLiteral("btLote"),
    QStringLiteral("CodCsosn"),     QStringLiteral("chkIcmsDesonerado"), QStringLiteral("edtPercMVA"),
    QStringLiteral("EdtCodFCI"),    QStringLiteral("edtBaseFCPST"),    QStringLiteral("edtaliqFCPST"),
    QStringLiteral("edtValorFCPST"), QStringLiteral("edtQtdAdic"),     QStringLiteral("CSTPis"),
    QStringLiteral("AliqPis"),      QStringLiteral("CSTCofins"),       QStringLiteral("AliqCofins"),
    QStringLiteral("btnDadosVeiculo"), QStringLiteral("SegundaDesc"),  QStringLiteral("EstoqueAtual"),
    QStringLiteral("edtPesoUnit"),  QStringLiteral("edtPesoTotal"),    QStringLiteral("chkIcmsStDifal"),
    QStringLiteral("BtIncluirProduto"), QStringLiteral("sbDocumentoOrigem"),
};
// The buttons of the item section that the return to the header turns off.
const QStringList kBotoesItemTodos = {
    QStringLiteral("BtIncItem"),  QStringLiteral("BtAltItem"),   QStringLiteral("BtExcItem"),
    QStringLiteral("BtPesqItem"), QStringLiteral("BtReservaSerie"), QStringLiteral("BtOkItem"),
    QStringLiteral("BtCancelItem"), QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem"),
    QStringLiteral("BtSerie"),
};
// PCamposEnabledItem sets these only for operations flagged for purchase returns or manual ST; for
// other operations it leaves their state as it finds it.
const QStringList kCamposST = {
    QStringLiteral("VlrIcmsST"), QStringLiteral("BaseST"), QStringLiteral("AliqIcmsST"), QStringLiteral("edtPercMVA"),
    QStringLiteral("edtBaseFCPST"), QStringLiteral("edtaliqFCPST"), QStringLiteral("edtValorFCPST"),
};
// Opened and closed as one group, so the rate, the value and the CST do not end up in different
// states after a pass.
const QStringList kCamposIPI = {QStringLiteral("AliqIpi"), QStringLiteral("ValorIPI"), QStringLiteral("edtCstIpi")};
// The fields an import may forbid altering on an item.
const QStringList kCamposImportados = {
    QStringLiteral("Quantidade"), QStringLiteral("PrecoNf"),      QStringLiteral("DescVlr"),
    QStringLiteral("DescPerc"),   QStringLiteral("btDescAvulsa"), QStringLiteral("sbDocumentoOrigem"),
};

// GBItems and GBCab swap these two colours on each change of section, so one group looks active
// and the other idle.
const QColor kCorAtiva = Qt::black;
const QColor kCorInativa = Qt::gray;

}  // namespace

namespace itensKitDetalhe {

// The kit runs write audit rows when the general parameters ask for them.
bool usaLog(TSQLConnection* Conexao)
{
    // Without a parameter record the answer is no, so a kit run then goes ahead without audit
    // rows.
    const auto paracad = TParametrosBO::get(Conexao)->RetornaParacad();
    return paracad && paracad->GetUsarlog().trimmed() == QLatin1String("S");
}

}  // namespace itensKitDetalhe

bool itensDigEmNf::existeEstoque(TSQLConnection* Conexao, const QString& CodProd, const QString& CodGrade)
{
    // Looks only at whether the query returns anything for the session's branch, product and
    // grade; the quantities in the result are not examined.
    return !TCompprodDaoImpl(Conexao).EstoquesDaGrade(sessaoAtual::codigoFilial(), CodProd, CodGrade).isEmpty();
}

QString itensDigEmNf::linhasSemBrancos(const QVariantHash& Linha, const QStringList& Colunas)
{
    // Keeps the order of Colunas and strips spaces at the end of each line only. A missing or
    // empty column still adds its line: values "AB  ", "" and " C" give "AB", an empty line and "
    // C".
    QStringList linhas;
    for (const QString& c : Colunas) {
        QString l = Linha.value(c).toString();
        while (l.endsWith(u' '))
            l.chop(1);
        linhas << l;
    }
    return linhas.join(u'\n');
}

TItensDigEmNf::Dados::Dados() = default;
TItensDigEmNf::Dados::~Dados() = default;

// Each lambda captures this and asks m_ for its room at the moment of the call, so construction
// touches none of them. The captured pointer also ties the operations to this object: a copy of
// them must not be used after it is destroyed.
TItensDigEmNf::TItensDigEmNf(TMotorDigEmNf& Motor) : m_(Motor), d_(std::make_unique<Dados>())
{
    // The item rules' operations; the engine makes its rooms before any
    // handler runs.
    dependencias_.FPrecoPadrao = [this](bool Converter, const QString& CodProd, const QString& CodGrade) {
        return m_.RegrasItem().FPrecoPadrao(Converter, CodProd, CodGrade);
    };
    dependencias_.FPrecoPadraoPorUnidade = [this](const TProdunid& Produnid) {
        return m_.RegrasItem().FPrecoPadraoPorUnidade(Produnid);
    };
    dependencias_.PCarregaOutrasUnidades = [this] { m_.RegrasItem().Precos().PCarregaOutrasUnidades(); };
    dependencias_.FEstoqueDisponivel = [this](bool IgnoraProdutoBaixa) {
        return m_.RegrasItem().FEstoqueDisponivel(IgnoraProdutoBaixa);
    };
    dependencias_.FQuantidadeJaBaixada = [this](const QString& CodProd, const QString& CodGrade) {
        return m_.RegrasItem().FQuantidadeJaBaixada(CodProd, CodGrade);
    };
    dependencias_.FQteProdAutorizada = [this](const QString& CodProd, const QString& CodGrade, double Quantidade) {
        return m_.RegrasItem().Liberacao().FQteProdAutorizada(CodProd, CodGrade, Quantidade);
    };
    // The frame's button set-ups.
    dependencias_.HabilitaOpcaoCab = [this] { m_.Quadro().HabilitaOpcaoCab(); };
    dependencias_.HabilitaOpcaoItem = [this](bool Focar) { m_.Quadro().HabilitaOpcaoItem(Focar); };
    // Deleting and abandoning an item.
    dependencias_.FExcluiItem = [this] { return m_.Exclusao().FExcluiItem(); };
    dependencias_.PCancelaItem = [this] { m_.GravacaoItem().PCancelaItem(); };
    dependencias_.PCalculaValorIPI = [this] { m_.Tributos().PCalculaValorIPI(); };
    // Kits sold as their components: inserted and deleted as a whole.
    dependencias_.FAlteraKit = [this] {
        // The kit's number comes from the saved row on show. For a new item, or when the cursor
        // row is not the one in the fields, itemAtual() is null and the call does nothing.
        const TPedidoi* item = itemAtual();
        if (item)
            m_.RegrasItem().KitsDocumento().FAlteraKit(item->GetIdSeqKit(), itensKitDetalhe::usaLog(m_.Conexao()));
    };
    dependencias_.FExcluiKit = [this] {
        // Same guard as for altering: with no saved row on show there is no kit number, so nothing
        // is deleted.
        const TPedidoi* item = itemAtual();
        if (item)
            m_.RegrasItem().KitsDocumento().FExcluiKit(item->GetIdSeqKit(), itensKitDetalhe::usaLog(m_.Conexao()));
    };
    dependencias_.FIncluiItensKit = [this](const QString& CodKit) {
        return m_.RegrasItem().KitsDocumento().FInsereItensKit(CodKit, itensKitDetalhe::usaLog(m_.Conexao()));
    };
    dependencias_.PMontaGrade = [this](const QString& CodProd, int TipoGrade) {
        m_.RegrasItem().Grades().PMontaGrade(CodProd, TipoGrade);
    };
}

// Defined here because d_ owns a Dados, and deleting it needs the complete type from
// itens_dig_em_nf_dados.h.
TItensDigEmNf::~TItensDigEmNf() = default;

// --- shared reads ------------------------------------------------------------

TParametrosBO& TItensDigEmNf::Dados::parametros(TSQLConnection* Conexao)
{
    // Created on the first call and reused afterwards, so the connection passed on later calls has
    // no effect. The reference stays good as long as this Dados keeps its instance.
    if (!bo)
        bo = TParametrosBO::NovaInstancia(Conexao);
    return *bo;
}

// Keeps the operation in m_.CdOperc() and reads the database only when the typed code differs from
// the cached one. The reference points into that cache, so do not hold it across a change of
// CodOper followed by another call.
const TCdoperc& TItensDigEmNf::Operacao()
{
    // CdOperc follows the code typed in the header.
    const QString codigo = m_.Visao().Texto(QStringLiteral("CodOper")).trimmed();
    if (!m_.CdOperc() || m_.CdOperc()->GetCodoper().trimmed() != codigo) {
        // Emptied before the search, so that an unknown or blank code does not leave the previous
        // operation in force. An unknown code keeps the cache empty, and the next call searches
        // for it again.
        m_.CdOperc().reset();
        if (!codigo.isEmpty())
            if (auto lida = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(codigo))
                m_.CdOperc() = *lida;
    }
    // A blank operation stands in when none is found, so callers can read its fields without a
    // null test.
    static const TCdoperc nenhuma;
    return m_.CdOperc() ? *m_.CdOperc() : nenhuma;
}

// The name is upper-cased before the lookup, so produto_ must have upper-case keys. A column that
// is absent reads as an empty string here and as 0 in NumeroProduto.
QString TItensDigEmNf::CampoProduto(const QString& Coluna) const { return produto_.value(Coluna.toUpper()).toString(); }

double TItensDigEmNf::NumeroProduto(const QString& Coluna) const { return produto_.value(Coluna.toUpper()).toDouble(); }

void TItensDigEmNf::abreProduto(const QString& CodProd)
{
    // Replaces the whole row, so no column of the previous product remains. The lot, IPI and
    // additional quantity rules read produto_, which means they judge the product opened last, not
    // the text now in CodProd.
    produto_ = TProdutoDaoImpl(m_.Conexao()).ColunasDoProduto(CodProd);
}

double TItensDigEmNf::numero(const QString& Controle) const
{
    // Text that cannot be read as a number counts as 0, so callers cannot tell a bad entry from a
    // typed zero.
    return formatoBR::lerNumero(m_.Visao().Texto(Controle)).value_or(0);
}

void TItensDigEmNf::defineNumero(const QString& Controle, double Valor, int Casas)
{
    m_.Visao().DefinirTexto(Controle, formatoBR::numero(Valor, Casas));
}

QString TItensDigEmNf::pedidoDigitado() const
{
    return m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
}

bool TItensDigEmNf::permiteAlterarImportado()
{
    // With no invoice parameter record the change is refused; only an explicit "S" allows it.
    auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
    return paranf && paranf->GetPermitealterarpdvimportado() == QLatin1String("S");
}

bool TItensDigEmNf::FRegraLote()
{
    // Four flags must all be "S": two in the billing parameters, one on the product and one on the
    // operation. A missing parameter record gives false. The product flag comes from produto_, so
    // abreProduto must have run for the item in question.
    auto parafat = d_->parametros(m_.Conexao()).RetornaParafat();
    return parafat && parafat->GetControlelote() == QLatin1String("S")
        && parafat->GetBaixarlotenavenda() == QLatin1String("S")
        && CampoProduto(QStringLiteral("CONTROLELOTE")) == QLatin1String("S")
        && Operacao().GetAtualest() == QLatin1String("S");
}

bool TItensDigEmNf::ipiPermitido()
{
    // One of four conditions is enough. Type "B" without the purchase return flag, for example,
    // still passes when the operation's own IPI flag is "S". An import passes only while the item
    // is outside the ISSQN base. The answer is not final: ipiFechadoPeloProduto is applied over it
    // by the callers.
    const TCdoperc& op = Operacao();
    const QString tp = m_.Cabecalho().TpOperacaoAtual();
    return tp == QLatin1String("2") || (tp == QLatin1String("B") && op.GetDevcmp() == QLatin1String("S")) ||
           op.GetIpi() == QLatin1String("S") || (m_.FOperacaoImportacao() && !itemNaBaseISSQN_);
}

// Services and returns of several orders take no IPI, whatever the
// operation says.
bool TItensDigEmNf::ipiFechadoPeloProduto()
{
    return CampoProduto(QStringLiteral("TIPOPROD")) == QLatin1String("S")
        || Operacao().GetDevolucaovariospedidos() == QLatin1String("S");
}

bool TItensDigEmNf::FSolicitaQuantidadeAdicional()
{
    // Being in the item section is part of the test, so the answer turns false as soon as
    // PVoltaCabecalho resets that flag. The type tested is the operation's own, not the header's
    // TpOperacaoAtual used by the IPI rule.
    return m_.Quadro().EmItens() && NumeroProduto(QStringLiteral("SOLICITA_QUANTIDADE_ADICIONAL")) == 1 &&
           QStringList{"2", "3", "4", "B"}.contains(Operacao().GetTpoperacao());
}

// The saved row the item fields show: the one at the cursor, while its id
// is the item's (a new item has an id of its own).
const TPedidoi* TItensDigEmNf::itemAtual() const
{
    // The bounds are checked before at() is reached, so an empty list is fine. Id 0 means nothing
    // saved is on show: after PCamposLimpaItem the cursor may still stand on a real row, yet the
    // result is null.
    if (posicaoItem_ < 0 || posicaoItem_ >= m_.PedidoI().size() ||
        m_.PedidoI().at(posicaoItem_).GetId_Item() != idItemAtual_ || idItemAtual_ == 0)
        return nullptr;
    // Points into m_.PedidoI(), so it must not be kept across leItens, which replaces the list.
    return &m_.PedidoI().at(posicaoItem_);
}

bool TItensDigEmNf::itemDeKit() const
{
    // Kit numbers start at 1; a row with 0 is an ordinary item.
    const TPedidoi* item = itemAtual();
    return item && item->GetIdSeqKit() >= 1;
}

// A kit component is never altered alone: the whole kit is, and the item
// is left in no mode.
void TItensDigEmNf::alteraKit()
{
    // Runs first because it finds the kit through itemAtual(), and cancelling the item may change
    // what is on show.
    if (dependencias_.FAlteraKit)
        dependencias_.FAlteraKit();
    // The mode is cleared before the cancel, so PCancelaItem already runs with no mode set.
    m_.Quadro().DefinirOpcaoItem({});
    if (dependencias_.PCancelaItem)
        dependencias_.PCancelaItem();
    // The arrows are turned on after the cancel, so its own button changes cannot leave the user
    // unable to move to another row.
    m_.Visao().Habilitar(QStringLiteral("BtLeftItem"), true);
    m_.Visao().Habilitar(QStringLiteral("BtRightItem"), true);
}

// --- the two sections -------------------------------------------------------

bool TItensDigEmNf::documentoSemItens()
{
    // The tests are independent and one match closes the items. A type "C" operation with a value
    // complement of 1 gets past the first test, but is still closed if its ICMS ST adjustment is
    // 3. A type "D" with import complement 1 gets past the third, but is closed by a nonzero
    // NFApuracaoICMSST.
    const TCdoperc& op = Operacao();
    const QString tipo = op.GetTpoperacao();
    if (tipo == QLatin1String("C") && op.GetNotacomplementovalor() == 0 && !op.GetNotaComplementoFCP())
        return true;
    if (tipo == QLatin1String("C") && op.GetNfajusteicmsst() == 3)
        return true;
    if (tipo == QLatin1String("D") && op.GetNotaComplementoImportacao() == 0)
        return true;
    if (tipo == QLatin1String("C") && op.GetNfeajuste() == QLatin1String("3"))
        return true;
    return (tipo == QLatin1String("C") || tipo == QLatin1String("D")) && op.GetNFApuracaoICMSST() != 0;
}

bool TItensDigEmNf::FMudaDeOpcao()
{
    // The order of the tests matters: documents without items are turned away first, then access
    // level "1" gets its reduced entry, then an open item section is closed. Only after these is
    // the header checked for opening the items.
    IVisaoDigEmNf& v = m_.Visao();
    if (documentoSemItens()) {
        m_.Quadro().DefinirEmItens(false);
        return false;
    }
    // Level "1" enters without abreItens: the header is not locked and no rows are read, so only
    // those already in m_.PedidoI() can be shown. On the next call EmItens() is true and the block
    // below takes the user back.
    if (m_.Quadro().NivelAcesso() == QLatin1String("1") && !m_.Quadro().EmItens()) {
        m_.Quadro().DefinirEmItens(true);
        v.Habilitar(QStringLiteral("BtLeftItem"), true);
        v.Habilitar(QStringLiteral("BtRightItem"), true);
        // VoltaConsItem shows the row at the cursor, so it is skipped when there is none.
        if (!m_.PedidoI().isEmpty())
            VoltaConsItem();
        const TCdoperc& op = Operacao();
        if (CampoProduto(QStringLiteral("CONTROLESERIE")) == QLatin1String("S") && op.GetTpoperacao() != QLatin1String("A")
            && op.GetFaturamentoEntregaFutura() == 0)
            v.Habilitar(QStringLiteral("BtReservaSerie"), true);
        return false;
    }
    if (m_.Quadro().EmItens()) {
        PVoltaCabecalho();
        // When the header grid is open the focus goes to it and the result is false; otherwise the
        // label is refreshed, which turns it off because the section flag has just been reset.
        if (!v.Visivel(QStringLiteral("GridPedidoC"))) {
            v.Habilitar(QStringLiteral("lblQtdAdic"), FSolicitaQuantidadeAdicional());
            return true;
        }
        v.Focar(QStringLiteral("GridPedidoC"));
        return false;
    }

    const TCdoperc& op = Operacao();
    // An import complement opens the items even when no saved header is found, so it is let
    // through beside the existence test below.
    const bool complementoImportacao =
        op.GetTpoperacao() == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1;
    const QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    // The client narrows the search only once it is typed: a header found
    // without one is told apart below.
    const bool existe = !pedidoDigitado().isEmpty()
        && TPedidocDaoImpl(m_.Conexao()).ExistePedidoNota(sessaoAtual::codigoFilial(), pedidoDigitado(), cliente);
    // A header found while the client field is blank does not open the items. Order 10 saved and
    // no client typed gives existe true, skips this return and both warnings below, and ends at
    // the last return; only header mode "I" shows a message on the way.
    if ((existe && !cliente.isEmpty()) || complementoImportacao)
        return abreItens();
    if (pedidoDigitado().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Nenhum pedido selecionado.\rNão é possível incluir ou alterar itens."));
        return false;
    }
    if (!existe) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não há nenhum cabeçalho cadastrado. Proibida a alteração de itens."));
        return false;
    }
    // Reached only for a header that exists but has no client on screen. The message does not stop
    // the flow: the label is still refreshed and true returned.
    if (m_.Quadro().OpcaoCab() == QLatin1String("I"))
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não se pode alterar os itens em um pedido que ainda não foi incluído."));
    v.Habilitar(QStringLiteral("lblQtdAdic"), FSolicitaQuantidadeAdicional());
    return true;
}

void TItensDigEmNf::habilitaCabecalho(bool Sim)
{
    for (const QString& c : kControlesCabecalho)
        m_.Visao().Habilitar(c, Sim);
}

bool TItensDigEmNf::abreItens()
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    const QString tp = m_.Cabecalho().TpOperacaoAtual();

    // Set before anything else because FSolicitaQuantidadeAdicional, used at the end, answers
    // false outside the item section.
    m_.Quadro().DefinirEmItens(true);
    v.DefinirPainel(0, QStringLiteral("Itens"));
    v.DefinirCor(QStringLiteral("GBItems"), kCorAtiva);
    v.DefinirCor(QStringLiteral("GBCab"), kCorInativa);
    habilitaCabecalho(false);
    for (const QString& b : kBotoesCabecalho)
        v.Habilitar(b, false);
    // Puts the header in mode "C", so that no inclusion or alteration of it stays pending while
    // its controls are locked.
    m_.Quadro().DefinirOpcaoCab(QStringLiteral("C"));

    TDocumentosOrigemDigEmNf(m_, &op).PHabilitaDocumentoOrigem();
    v.Habilitar(QStringLiteral("EdLinhaPedidoCompra"), true);
    // A first setting by operation only; the product rule further down can still close these
    // fields, so it has to come after this loop.
    for (const QString& c : kCamposIPI)
        v.Habilitar(c, ipiPermitido());
    // Closed on entry because they depend on the item; the mode handling reopens btLote, for
    // instance, when FRegraLote allows it.
    for (const QString& b : {QStringLiteral("BtSerie"), QStringLiteral("BtReservaSerie"), QStringLiteral("btLote"),
                             QStringLiteral("btKit")})
        v.Habilitar(b, false);

    // Must follow the loop over kBotoesCabecalho, which has just turned BtFatCab and btPedVend
    // off.
    if (!(op.GetTpoperacao() == QLatin1String("C") && op.GetNfajusteicmsst() == 3)) {
        for (const QString& b : kBotoesItem)
            v.Habilitar(b, true);
        v.Habilitar(QStringLiteral("BtFatCab"), true);
        v.Habilitar(QStringLiteral("btPedVend"), true);
    }
    Q_UNUSED(tp);

    // Resets the item fields only when the product code has at most one character, so a product
    // already on screen is kept.
    CodProdChange();
    v.Habilitar(QStringLiteral("BtOkItem"), true);
    v.Habilitar(QStringLiteral("BtCancelItem"), true);
    v.Mostrar(QStringLiteral("GridPedidoC"), false);
    // Overrides the earlier permission: a product of type "S", or a return of several orders,
    // closes IPI even when the operation flags it.
    if (ipiFechadoPeloProduto())
        for (const QString& c : kCamposIPI)
            v.Habilitar(c, false);
    for (const QString& b : kBotoesCabecalhoNosItens)
        v.Habilitar(b, false);

    // With the item grid already open the rows are not read again and the cursor stays where it
    // was; the grid just gets the focus.
    if (v.Visivel(QStringLiteral("GridPedidoI"))) {
        v.Focar(QStringLiteral("GridPedidoI"));
        return false;
    }
    leItens();
    // An empty document goes straight to inclusion by pressing the button for the user. For a type
    // "D" import complement with rows, the list is read but no row is put in the fields.
    if (m_.PedidoI().isEmpty()) {
        v.Clicar(QStringLiteral("BtIncItem"));
    } else if (!(op.GetTpoperacao() == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1)) {
        // The document's first item is shown on entry.
        posicaoItem_ = 0;
        VoltaConsItem();
    }
    v.Habilitar(QStringLiteral("lblQtdAdic"), FSolicitaQuantidadeAdicional());
    return true;
}

bool TItensDigEmNf::leItens()
{
    // Matches branch, order and client together. A row whose CANCELADO is null counts as not
    // cancelled, because COALESCE turns it into 'N'; a plain comparison would drop such rows.
    TCondicaoSQL onde(QStringLiteral("PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = '51'"
                                     " AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.CODCLIENTE = :CODCLIENTE"
                                     " AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
                      {{QStringLiteral("CODEMPRESA"), sessaoAtual::codigoFilial()},
                       {QStringLiteral("CODPEDIDO"), pedidoDigitado()},
                       {QStringLiteral("CODCLIENTE"), m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed()}});
    // The rows and their free descriptions: the list needs no product.
    m_.PedidoI() = TPedidoiDaoImpl(m_.Conexao()).RetornaLinhas(onde, QStringLiteral("PEDIDOI.ID_ITEM"));
    // The list has just been replaced, so an older index could lie past its end. Rows come ordered
    // by ID_ITEM, which makes position 0 the lowest item id.
    posicaoItem_ = 0;
    m_.Visao().AtualizarGrades();
    return !m_.PedidoI().isEmpty();
}

void TItensDigEmNf::PVoltaCabecalho()
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    // An imported DAV that may not be changed takes a short way out: the item is cleared and the
    // header set up, but the colours, panels and item controls handled below are not touched.
    if (m_.FImportadoDeDAV() && !permiteAlterarImportado()) {
        v.Habilitar(QStringLiteral("PedidoCliente"), false);
        m_.Quadro().DefinirEmItens(false);
        PCamposLimpaItem();
        if (dependencias_.HabilitaOpcaoCab)
            dependencias_.HabilitaOpcaoCab();
        m_.Quadro().DefinirOpcaoItem({});
        m_.Quadro().DefinirOpcaoCab(QStringLiteral("C"));
        // Checked after HabilitaOpcaoCab, since that set-up decides whether the button can take
        // the focus.
        if (v.Habilitado(QStringLiteral("BtFatCab")) && v.Visivel(QStringLiteral("BtFatCab")))
            v.Focar(QStringLiteral("BtFatCab"));
        return;
    }

    m_.Quadro().DefinirEmItens(false);
    v.DefinirPainel(1, QStringLiteral("Consulta"));
    if (v.Visivel(QStringLiteral("GridPedidoI")))
        v.Mostrar(QStringLiteral("GridPedidoI"), false);
    // Also sets idItemAtual_ to 0, so from here itemAtual() returns null and kit or lock tests no
    // longer see the item just left.
    PCamposLimpaItem();
    v.DefinirCor(QStringLiteral("GBItems"), kCorInativa);
    v.DefinirCor(QStringLiteral("GBCab"), kCorAtiva);
    // Comes before the explicit settings below, which would otherwise be at the mercy of the
    // general header set-up.
    if (dependencias_.HabilitaOpcaoCab)
        dependencias_.HabilitaOpcaoCab();
    v.DefinirPainel(0, QStringLiteral("Cabeçalho"));
    v.Habilitar(QStringLiteral("BtLeftCab"), true);
    v.Habilitar(QStringLiteral("BtRightCab"), true);
    v.Habilitar(QStringLiteral("BtEtqVol"), true);

    for (const QString& c : kCamposItem)
        v.Habilitar(c, false);
    for (const QString& b : kBotoesItemTodos)
        v.Habilitar(b, false);
    // Both flags belong to the item being left; if they stayed set, the next item would start with
    // the last one's typing order.
    m_.Tributos().DefinirValorIPIDigitadoPorUltimo(false);
    m_.RegrasItem().Descontos().DefinirDescPercDigitadoPorUltimo(false);
    m_.Quadro().DefinirOpcaoItem({});
    m_.Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    // Kept at the end so that the header set-up above cannot turn BtDown on again for this kind of
    // operation.
    if (op.GetTpoperacao() == QLatin1String("A") && op.GetNfajusteicmsst() == 8)
        v.Habilitar(QStringLiteral("BtDown"), false);
}

void TItensDigEmNf::PHabilitaCamposItemImportado()
{
    // Needs both a DAV link and the parameter's permission. It only opens fields and does not
    // close them, so callers close the list first and call this to lift the lock.
    if (!((m_.FImportadoDeDAV() || m_.FVerificaUtilizacaoDAV()) && permiteAlterarImportado()))
        return;
    for (const QString& c : kCamposImportados)
        m_.Visao().Habilitar(c, true);
}

// --- item modes ---------------------------------------------------------------

void TItensDigEmNf::PExecutaOpcaoItem()
{
    // Expects the mode in Quadro().OpcaoItem(). Every mode starts from the same closed set of
    // buttons and reopens what it needs; a mode other than I, C, A or E gets just that common
    // part.
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("BtCancelItem"), true);
    for (const QString& b : {QStringLiteral("BtAltItem"), QStringLiteral("BtExcItem"), QStringLiteral("BtPesqItem"),
                             QStringLiteral("BtIncItem"), QStringLiteral("BtIncluirProduto"),
                             QStringLiteral("btDescAvulsa"), QStringLiteral("BtSerie"), QStringLiteral("btLote"),
                             QStringLiteral("btKit"), QStringLiteral("btnICMSDiferim"),
                             QStringLiteral("btnDadosVeiculo")})
        v.Habilitar(b, false);
    v.Mostrar(QStringLiteral("btnDadosVeiculo"), false);

    if (m_.Quadro().OpcaoItem() == QLatin1String("I")) {
        v.DefinirPainel(1, QStringLiteral("Inclusão"));
        v.Habilitar(QStringLiteral("BtOkItem"), true);
        // Cleared before the fields open, so the tax rules see no previous item. CT is now blank,
        // so PAjustaIcmsDesonerado finds none of its endings and leaves chkIcmsDesonerado enabled.
        PCamposLimpaItem();
        PCamposEnabledItem();
        v.Habilitar(QStringLiteral("CodProd"), true);
        PAjustaIcmsDesonerado();
        m_.UtilitariosItem().PZeraDiferimento();
        v.Focar(QStringLiteral("CodProd"));
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("C")) {
        v.Habilitar(QStringLiteral("btLote"), FRegraLote());
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("A")) {
        v.DefinirPainel(1, QStringLiteral("Alteração \\ Tecle F11 para informar medidas."));
        // With no row chosen, altering begins by asking for the product: only the code and the
        // description open, and VoltaConsItem later uses the typed code to find the row.
        if (!m_.Quadro().ItemSelecionado()) {
            PCamposNaoEnabledItem();
            v.Habilitar(QStringLiteral("CodProd"), true);
            v.Habilitar(QStringLiteral("MostraProduto"), true);
            PAjustaIcmsDesonerado();
            v.Focar(QStringLiteral("CodProd"));
            return;
        }
        // Decided before any field opens, because a kit is altered as a whole by its own routine
        // and the rest of this branch must not run.
        if (itemDeKit()) {
            alteraKit();
            return;
        }
        // Opens everything the operation allows; the steps after it narrow that down, so it cannot
        // be moved below them.
        PCamposEnabledItem();
        v.Habilitar(QStringLiteral("btDescAvulsa"), true);
        // What came from another document keeps its values.
        const bool davUsado = m_.FVerificaUtilizacaoDAV();
        // These fields close for four kinds of origin, but PHabilitaCamposItemImportado below
        // reopens them for a DAV when the parameter allows it. Items from a cupom without a DAV
        // link stay closed, whatever the parameter says.
        if ((m_.FImportadoDeDAV() && !permiteAlterarImportado()) || davUsado || m_.FImportadoDeCupom() ||
            m_.GravacaoCab().ItensDaOrigem())
            for (const QString& c : kCamposImportados)
                v.Habilitar(c, false);
        PHabilitaCamposItemImportado();
        v.Habilitar(QStringLiteral("BtIncluirProduto"), false);
        v.Habilitar(QStringLiteral("BtOkItem"), true);
        v.Habilitar(QStringLiteral("btLote"), FRegraLote());
        // With a used DAV and permission given, the fields were closed, then reopened; this closes
        // the quantity and the lot again, leaving price and discounts open to change.
        if (davUsado && permiteAlterarImportado()) {
            v.Habilitar(QStringLiteral("Quantidade"), false);
            v.Habilitar(QStringLiteral("btLote"), false);
        }
        CodProdChange();
        // PCamposEnabledItem opened the code, but a saved item keeps its product, so it is closed
        // again here.
        v.Habilitar(QStringLiteral("CodProd"), false);
        v.Habilitar(QStringLiteral("MostraProduto"), false);
        const QString codigo = v.Texto(QStringLiteral("CodProd"));
        // Codes beginning with S or P do not get the focus on the quantity. Whatever the code, the
        // next test moves the focus to CodProdAgrup when that field is open, so the later call
        // wins over this one.
        if (!codigo.startsWith(u'S') && !codigo.startsWith(u'P'))
            v.Focar(QStringLiteral("Quantidade"));
        if (v.Habilitado(QStringLiteral("CodProdAgrup")))
            v.Focar(QStringLiteral("CodProdAgrup"));
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("E")) {
        v.DefinirPainel(1, QStringLiteral("Exclusão"));
        if (m_.Quadro().ItemSelecionado()) {
            // A component takes its whole kit with it; only an item outside a kit is deleted
            // alone. Both end here, without the field set-up below.
            if (itemDeKit()) {
                if (dependencias_.FExcluiKit)
                    dependencias_.FExcluiKit();
            } else if (dependencias_.FExcluiItem) {
                dependencias_.FExcluiItem();
            }
            return;
        }
        // With no row chosen the old values are wiped first, so the typed code cannot be mistaken
        // for the item shown before; altering in the same situation leaves them.
        PCamposLimpaItem();
        PCamposNaoEnabledItem();
        v.Habilitar(QStringLiteral("CodProd"), true);
        v.Habilitar(QStringLiteral("MostraProduto"), true);
        v.Focar(QStringLiteral("CodProd"));
    }
}

void TItensDigEmNf::PCamposEnabledItem()
{
    // Opens fields for typing by operation, parameters, client and product. It relies on produto_
    // and the header being current, and several fields it does not mention keep their earlier
    // state.
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    const QString tp = m_.Cabecalho().TpOperacaoAtual();
    // An order imported with type "66" opens the ICMS and CFOP fields whatever the operation says,
    // and the IPI fields too unless the product rule closes them.
    const bool autorizacaoSaida = m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado() == QLatin1String("66");

    // Client type "0" closes the ST fields and other types open them. A client that yields no type
    // reads as an empty string, which is not "0", so the fields open.
    if (op.GetDevcmp() == QLatin1String("S") || op.GetSubstribmanual() == QLatin1String("S")) {
        const QString tipoCliente =
            TClienteDao(m_.Conexao())
                .ColunasDoCliente(v.Texto(QStringLiteral("CodCliente")).trimmed())
                .value(QStringLiteral("TIPOCLIENTE"))
                .toString();
        for (const QString& c : kCamposST)
            v.Habilitar(c, tipoCliente != QLatin1String("0"));
    }

    // The closing rule is joined with "and", so it beats both the imported type and the
    // operation's permission.
    for (const QString& c : kCamposIPI)
        v.Habilitar(c, (autorizacaoSaida || ipiPermitido()) && !ipiFechadoPeloProduto());

    auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
    // AliqISS is touched only for types "1" and "4", and three things must hold: the operation is
    // not exempt, the parameters do not limit ISS to the withheld kind, and the company is not in
    // DF. A missing parameter record does not block it.
    if (tp == QLatin1String("1") || tp == QLatin1String("4"))
        v.Habilitar(QStringLiteral("AliqISS"),
                    op.GetIsencaoiss() != QLatin1String("S") &&
                        !(paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S")) &&
                        m_.GravacaoCab().UFEmpresa() != QLatin1String("DF"));

    const bool icms = autorizacaoSaida
        || (QStringList{"2", "3", "4", "A", "B"}.contains(tp) && op.GetIcms() == QLatin1String("S"));
    v.Habilitar(QStringLiteral("AliqIcm"), icms);
    v.Habilitar(QStringLiteral("BaseIcm"), icms);

    v.Habilitar(QStringLiteral("CT"), true);
    // Skips the first character and compares the next two: "051" gives "51" and opens the button,
    // while a bare "51" gives "1" and leaves it closed.
    v.Habilitar(QStringLiteral("btnICMSDiferim"), v.Texto(QStringLiteral("CT")).mid(1, 2) == QLatin1String("51"));
    for (const QString& c : {QStringLiteral("CodProd"), QStringLiteral("MostraProduto"),
                             QStringLiteral("btDescAvulsa"), QStringLiteral("BtIncluirProduto")})
        v.Habilitar(c, true);

    auto parafat = d_->parametros(m_.Conexao()).RetornaParafat();
    // The grouping fields open only when groups are configured; this is also what later sends the
    // focus to CodProdAgrup when an item is altered.
    if (parafat && !parafat->GetGruposagrupaveis().trimmed().isEmpty()) {
        v.Habilitar(QStringLiteral("CodProdAgrup"), true);
        v.Habilitar(QStringLiteral("MostraProdAgrup"), true);
    }
    v.Habilitar(QStringLiteral("Quantidade"), true);
    v.Habilitar(QStringLiteral("PrecoNf"), true);

    // Type "3" with a reduced ICMS base gives no discount, and without it the discount is open.
    // Types "C" and "D" have none either way, while "A" and "B" are not affected by the reduced
    // base.
    const bool desconto = (op.GetIcmsbasereduzida() == QLatin1String("S") && QStringList{"2", "3", "4"}.contains(tp))
        ? false
        : !(tp == QLatin1String("C") || tp == QLatin1String("D"));
    v.Habilitar(QStringLiteral("DescVlr"), desconto);
    v.Habilitar(QStringLiteral("DescPerc"), desconto);

    v.Habilitar(QStringLiteral("CFOPItens"), autorizacaoSaida || m_.Cabecalho().VariosCFOP());
    v.Habilitar(QStringLiteral("EdLinhaPedidoCompra"), true);
    // Both conditions are needed: the document goes out as NF-e and the company is under Simples
    // Nacional.
    v.Habilitar(QStringLiteral("CodCsosn"), m_.GravacaoCab().EmiteNFe() && m_.GravacaoCab().CRTSimplesNacional());
    for (const QString& c : {QStringLiteral("CSTPis"), QStringLiteral("AliqPis"), QStringLiteral("CSTCofins"),
                             QStringLiteral("AliqCofins")})
        v.Habilitar(c, true);
    if (v.Visivel(QStringLiteral("chkIcmsDesonerado")))
        PAjustaIcmsDesonerado();
    m_.Tributos().PHabilitaCFPS();
    m_.Tributos().PHabilitaIcmsStDifal(true);
    v.Habilitar(QStringLiteral("lblQtdAdic"), FSolicitaQuantidadeAdicional());
    v.Habilitar(QStringLiteral("edtQtdAdic"), FSolicitaQuantidadeAdicional());

    // Taxes fixed by the document the item came from stay as they are.
    const TPedidoi* item = itemAtual();
    // Has to stay last, since the blocks above have just opened some of these same fields. A new
    // item has no saved row, so nothing is locked for it.
    if (item && item->GetBloquearAlteracaoItemNF() == 1)
        for (const QString& c : {QStringLiteral("AliqIpi"), QStringLiteral("edtCstIpi"), QStringLiteral("AliqIcm"),
                                 QStringLiteral("BaseIcm"), QStringLiteral("BaseST"), QStringLiteral("AliqIcmsST"),
                                 QStringLiteral("edtBaseFCPST"), QStringLiteral("edtaliqFCPST"),
                                 QStringLiteral("edtValorFCPST")})
            v.Habilitar(c, false);
}

void TItensDigEmNf::PAjustaIcmsDesonerado()
{
    // A CST taxed in full, with ST or already charged has no relief.
    IVisaoDigEmNf& v = m_.Visao();
    // Takes the last two characters, so the origin digit does not matter: "010" and "10" both end
    // in "10" and rule the relief out, while "020" leaves it available.
    const QString final = v.Texto(QStringLiteral("CT")).trimmed().right(2);
    const bool semDesoneracao = final == QLatin1String("00") || final == QLatin1String("10")
        || final == QLatin1String("60");
    v.Habilitar(QStringLiteral("chkIcmsDesonerado"), !semDesoneracao);
    // The mark is removed when the relief does not apply, so a disabled box cannot keep an old
    // "S". When relief becomes possible again, the box is only enabled and not ticked.
    if (semDesoneracao)
        v.DefinirTexto(QStringLiteral("chkIcmsDesonerado"), QStringLiteral("N"));
}

void TItensDigEmNf::PCamposNaoEnabledItem()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Closes the fields without changing their values or the item ids, so the item on show stays
    // current for itemAtual().
    for (const QString& c : kCamposItem)
        v.Habilitar(c, false);
    v.Mostrar(QStringLiteral("PrimLinhaProdNaoCad"), false);
    m_.Tributos().PHabilitaServPrestadoItem(false);
    m_.Tributos().PHabilitaDadosVeiculo(false);
    m_.Tributos().PHabilitaIcmsStDifal(false);
    // Reset here as well as on the return to the header, because moving to another row also passes
    // through this method.
    m_.Tributos().DefinirValorIPIDigitadoPorUltimo(false);
    m_.RegrasItem().Descontos().DefinirDescPercDigitadoPorUltimo(false);
}

void TItensDigEmNf::PCamposLimpaItem()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Blanks these controls, where CodProdChange writes formatted zeros into its numeric ones. The
    // ST fields are not in this list and are zeroed by CodProdChange instead.
    for (const QString& c :
         {QStringLiteral("CodProd"), QStringLiteral("MostraProduto"), QStringLiteral("SegundaDesc"),
          QStringLiteral("DescLivre"), QStringLiteral("PrimLinhaProdNaoCad"), QStringLiteral("CodProdAgrup"),
          QStringLiteral("MostraProdAgrup"), QStringLiteral("Quantidade"), QStringLiteral("Unidade"),
          QStringLiteral("LbUnidade"), QStringLiteral("PrecoNf"), QStringLiteral("DescVlr"), QStringLiteral("DescPerc"),
          QStringLiteral("AliqIpi"), QStringLiteral("ValorIPI"), QStringLiteral("AliqIcm"), QStringLiteral("BaseIcm"),
          QStringLiteral("AliqISS"), QStringLiteral("CT"), QStringLiteral("CodCsosn"), QStringLiteral("edtPesoUnit"),
          QStringLiteral("edtPesoTotal"), QStringLiteral("CFOPItens"), QStringLiteral("EdLinhaPedidoCompra"),
          QStringLiteral("EstoqueAtual"), QStringLiteral("CSTPis"), QStringLiteral("AliqPis"),
          QStringLiteral("CSTCofins"), QStringLiteral("AliqCofins"), QStringLiteral("edtQtdAdic"),
          QStringLiteral("edtTotalItem"), QStringLiteral("ComboGrade")})
        v.DefinirTexto(c, {});
    // Id 0 is what marks the fields as showing no saved row, even though the cursor and the list
    // are left unchanged.
    idItemAtual_ = 0;
    idItemOrigem_ = 0;
    // Goes back to the starting grade together with the emptied combo, so a new product does not
    // inherit the previous one's grade.
    gradeAtual_ = QStringLiteral("0000");
    v.Habilitar(QStringLiteral("ComboGrade"), false);
    v.Mostrar(QStringLiteral("PrimLinhaProdNaoCad"), false);
    v.Mostrar(QStringLiteral("Promocao"), false);
    v.DefinirTexto(QStringLiteral("chkIcmsStDifal"), QStringLiteral("N"));
}

void TItensDigEmNf::CodProdChange()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The reset happens only once the code is down to one character or none: erasing "123" does
    // nothing at "12" and clears the rest at "1". That lets abreItens and VoltaConsItem call this
    // after filling the fields without losing a longer code's data.
    if (v.Texto(QStringLiteral("CodProd")).size() > 1)
        return;
    idItemAtual_ = 0;
    idItemOrigem_ = 0;
    for (const QString& c : {QStringLiteral("MostraProduto"), QStringLiteral("CodProdAgrup"),
                             QStringLiteral("MostraProdAgrup"), QStringLiteral("ComboGrade"),
                             QStringLiteral("Unidade")})
        v.DefinirTexto(c, {});
    for (const QString& c : {QStringLiteral("btKit"), QStringLiteral("btLote"), QStringLiteral("ComboGrade")})
        v.Habilitar(c, false);
    gradeAtual_ = QStringLiteral("0000");
    // These are set to zero with two decimals rather than left blank, so the controls show a
    // number while no product is chosen.
    for (const QString& c :
         {QStringLiteral("Quantidade"), QStringLiteral("EstoqueAtual"), QStringLiteral("PrecoNf"),
          QStringLiteral("DescVlr"), QStringLiteral("DescPerc"), QStringLiteral("AliqIpi"), QStringLiteral("ValorIPI"),
          QStringLiteral("AliqISS"), QStringLiteral("AliqIcm"), QStringLiteral("BaseIcm"), QStringLiteral("VlrIcmsST"),
          QStringLiteral("BaseST"), QStringLiteral("AliqIcmsST"), QStringLiteral("edtBaseFCPST"),
          QStringLiteral("edtaliqFCPST"), QStringLiteral("edtValorFCPST"), QStringLiteral("edtQtdAdic")})
        defineNumero(c, 0, 2);
}

void TItensDigEmNf::VoltaConsItem()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirPainel(1, QStringLiteral("Consulta"));
    // Closes the fields first; the button set-up and the search button below then build the
    // browsing state on top of it.
    PCamposNaoEnabledItem();
    // The button set-up ends the item mode; the mode chosen still tells
    // which row the typed product selected.
    const QString modo = m_.Quadro().OpcaoItem();
    if (dependencias_.HabilitaOpcaoItem)
        dependencias_.HabilitaOpcaoItem(false);
    const QString codigo = v.Texto(QStringLiteral("CodProd")).trimmed();
    // Looks for the row only when a mode was active and a code is typed. The first match wins, so
    // a product present in rows 2 and 5 selects row 2; with no match, or no mode, the cursor stays
    // as it was.
    if (!codigo.isEmpty() && !modo.isEmpty())
        for (int i = 0; i < m_.PedidoI().size(); ++i)
            if (m_.PedidoI().at(i).GetCodprod() == codigo) {
                posicaoItem_ = i;
                break;
            }
    v.Habilitar(QStringLiteral("BtPesqItem"), true);
    // Comes after the search because the cursor must already stand on the wanted row.
    PMostraDadosItem();
    // This flag makes modes "A" and "E" in PExecutaOpcaoItem work on the row directly instead of
    // asking for a product code.
    m_.Quadro().DefinirItemSelecionado(true);
    v.Habilitar(QStringLiteral("btDescAvulsa"), false);
    CodProdChange();
    const TCdoperc& op = Operacao();
    TDocumentosOrigemDigEmNf(m_, &op).PHabilitaDocumentoOrigem();
    v.Focar(QStringLiteral("BtIncItem"));
}

void TItensDigEmNf::BtPesqItemClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The first press only reads the rows; the grid opens on the next one.
    if (m_.PedidoI().isEmpty()) {
        // The mode is tested first, so during an inclusion the press neither reads rows nor warns.
        // In other modes the warning appears only if the reading finds nothing.
        if (m_.Quadro().OpcaoItem() != QLatin1String("I") && !leItens())
            TMessageUtil::MostrarAlerta(QStringLiteral("Não existem itens cadastrados para este pedido."));
        return;
    }
    v.DefinirPainel(1, QStringLiteral("Pesquisa - Clique duas vezes ou pressione ENTER para selecionar o "
                                      "registro a ser trabalhado."));
    // Closed while the grid is open, so no other item action can start before a row has been
    // picked.
    for (const QString& b : {QStringLiteral("BtIncItem"), QStringLiteral("BtAltItem"), QStringLiteral("BtExcItem"),
                             QStringLiteral("BtIncluirProduto"), QStringLiteral("btDescAvulsa"),
                             QStringLiteral("BtSerie"), QStringLiteral("btLote"), QStringLiteral("btKit")})
        v.Habilitar(b, false);
    v.AtualizarGrades();
    // Made visible before it is focused, since a hidden control cannot take the focus.
    v.Mostrar(QStringLiteral("GridPedidoI"), true);
    v.Focar(QStringLiteral("GridPedidoI"));
}
