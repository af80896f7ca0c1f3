/*
 * Drives the authorisation of goods leaving against sold orders: it lists orders with something
 * left to deliver, validates quantities, writes the authorisation and reads it back for change,
 * deletion or printing. Listing items or reading an authorisation fills config_ with the
 * parameters and colecaoKit_ with the kit components, and the stock steps of a save depend on
 * both, so one of the two must come first. Inclusion, change and deletion each run in a
 * transaction. A change first takes back the old deliveries and movements and then writes the
 * items again.
 */
#include "sales/exitauth/saida_pedidos_bo.h"
#include "core/funcoes/registro.h"
#include "sales/prints/impressao_saida_pedido.h"
#include "printing/impressao_desenhada.h"
#include "rotinas/impressao/configura_impressao.h"
#include "printing/print_fast.h"
#include "printing/motor_impressao_print_fast.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "access/sessao/sessao.h"
#include "access/usuarios/cadusua_dao.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "core/funcoes/message_util.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "sales/exitauth/consultas_saida_pedidos.h"
#include "sales/quickorder/complpedido_dao.h"
#include "model/pedidos/kits/kitpadrao_dao.h"

#include <QRegularExpression>
#include <typeinfo>
#include <cmath>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace saida_detalhe {

// Sold orders and exit authorisations go through the same order DAOs and are told apart by this
// type code, 55 for the first and 66 for the second. The code is also part of the keys written to
// the log.
const QString kVendido = u"55"_s;
const QString kAutorizacao = u"66"_s;
// Fills the grade part of a key where no specific grade is used.
const QString kGrade = u"0000"_s;

QString s(TSQLQuery& q, const QString& Campo) { return q.FieldByName(Campo).AsString(); }
double f(TSQLQuery& q, const QString& Campo) { return q.FieldByName(Campo).AsFloat(); }

// A company without a DAV parameter record answers false, so control of exits by DAV has to be
// switched on with the value 1.
bool lancaDavParaSaida(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const auto dav = TParametrosBO::getInstancia(Conexao)->BuscaParamdav(CodEmpresa);
    return dav && dav->GetControlaAutorizacaoSaida() == 1;
}

double arredonda(double Valor, int Casas)
{
    const double fator = std::pow(10.0, Casas);
    return std::round(Valor * fator) / fator;
}

}  // namespace saida_detalhe

using namespace saida_detalhe;

// The gaps between the parts are fixed counts, not column positions, so the columns line up only
// while order number and company keep a constant width.
QString TPedidoSaida::TextoLista(bool ComAberto) const
{
    QString texto = CodPedido + FEspacos(3) + DataPedido.date().toString(u"dd/MM/yyyy"_s) + FEspacos(11) + CodEmpresa;
    if (ComAberto)
        texto += FEspacos(10) + (ReceberEmAberto ? u"S"_s : u"N"_s);
    return texto;
}

TSaidaPedidosBO::TSaidaPedidosBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TSaidaPedidosBO::filial() const { return ValoresLogin().FilialLogada; }

// Company under which the sold order is read and written. The order's own company counts only when
// exits for other branches are permitted and it is filled in; otherwise the logged branch stands
// in.
QString TSaidaPedidosBO::empresaDoPedido(const TPedidoSaida& Pedido) const
{
    return config_.AutorizaSaidaOutrasFiliais && !Pedido.CodEmpresa.isEmpty() ? Pedido.CodEmpresa : filial();
}

double TSaidaPedidosBO::arredondaQuant(double Valor) const { return arredonda(Valor, config_.CasasQuant); }

// Rebuilds config_ from the parameter records. The struct is reset first so that a record which is
// not found leaves the defaults of TConfigSaida and not the values of an earlier load.
void TSaidaPedidosBO::PCarregaParametros()
{
    auto* parametros = TParametrosBO::getInstancia(conexao_);
    config_ = TConfigSaida{};
    if (const auto paraped = parametros->BuscaParaped()) {
        config_.CodOperSai = paraped->GetCodopersai();
        config_.CodOperLanc = paraped->GetCodoperlanc();
        config_.PermitirPedidoSaida = paraped->GetPermitirpedidosaida();
        config_.ReimprimePedido = paraped->GetReimprimepedido() == u"S"_s;
        config_.ControlaAlteracaoSaida = paraped->GetControlaalteracaosaida() == u"S"_s;
        config_.AutorizaSaidaOutrasFiliais = paraped->GetAutorizasaidaoutrasfiliais() == u"S"_s;
        config_.UtilizaImpressoraBandeja = paraped->GetUtilizaimpressorabandeja() == u"S"_s;
        config_.BandejaSaidaPedido = paraped->GetBandejasaidapedido();
        // A database may lack this column, so its presence is asked before the value is used, and
        // 8 items stand in without it.
        config_.QtdeItensSaidasPed =
            parametros->ParapedTemColuna(u"QTDEITENSSAIDASPED"_s) ? paraped->GetQtdeitenssaidasped() : 8;
        config_.Formpreimpressosaidas = paraped->GetFormpreimpressosaidas();
        config_.MensPadrao = paraped->GetMenspadrao();
        config_.PermiteFazerSaidasDePdv = paraped->GetPermitefazersaidasdepdv();
        config_.CasasQuant = paraped->GetCasasdecimaisquant();
        config_.CasasValor = paraped->GetCasasdecimaisvalor();
    }
    // Both operation codes come from the parameter record read above, so these look-ups have to
    // follow it.
    TCdopercDaoImpl cdoperc(conexao_);
    if (const auto sai = cdoperc.BuscaPorCodigo(config_.CodOperSai)) {
        config_.AtualEst = sai->GetAtualest() == u"S"_s;
        config_.TpOperacao = sai->GetTpoperacao();
    }
    if (const auto lanc = cdoperc.BuscaPorCodigo(config_.CodOperLanc))
        config_.AtualEstLanc = lanc->GetAtualest() == u"S"_s;
    if (const auto paracad = parametros->BuscaParacad())
        config_.UsarLog = paracad->GetUsarlog() == u"S"_s;
    if (const auto parafat = parametros->BuscaParafat())
        config_.ValidarEstoque = parafat->GetValidarestoque() == u"S"_s;
}

// --- orders and their pending items

QList<TPedidoSaida> TSaidaPedidosBO::FMontaSqlPedidoC(const QString& CodEmpresa, const QString& CodCliente,
                                                      const QString& CodPedido, const QString& TipoPedido)
{
    // With DAVs controlling exits, the DAV sales launched for exit come too.
    const QString empresaDav = CodEmpresa.trimmed().isEmpty() ? filial() : FStrZero(CodEmpresa.trimmed(), 2);
    // The DAV switches are read for the company asked for, or for the logged branch when none is
    // given. The query below still receives an empty company in that second case, not the branch.
    auto* parametros = TParametrosBO::getInstancia(conexao_);
    // Both switches must be on: the company uses DAVs and lets them control its exits. The second
    // look-up is skipped when the first already says no.
    const bool comDav = parametros->RetornaParaDivEmp(empresaDav, u"UTILIZADAV"_s)->GetCampoInteger() == 1 &&
                        lancaDavParaSaida(conexao_, empresaDav);
    TSQLQuery q(conexao_);
    TConsultasSaidaPedidos(conexao_).AbrePedidos(
        q, CodEmpresa.trimmed().isEmpty() ? QString() : FStrZero(CodEmpresa.trimmed(), 2), TipoPedido.trimmed(),
        CodPedido.trimmed(), CodCliente.trimmed(), comDav);
    QList<TPedidoSaida> pedidos;
    for (; !q.Eof(); q.Next()) {
        TPedidoSaida p;
        p.CodEmpresa = s(q, u"CODEMPRESA"_s);
        p.CodPedido = s(q, u"CODPEDIDO"_s);
        p.CodPedidoOriginal = s(q, u"CODPEDIDOORIGINAL"_s);
        p.TipoPedido = s(q, u"TIPOPEDIDO"_s);
        p.CodCliente = s(q, u"CODCLIENTE"_s);
        p.Id_DavPv = s(q, u"ID_DAVPV"_s);
        // The raw letter is kept beside the flag because FMostraPedidos and FPedidoEncerradoNoPDV
        // test for N itself, and a blank is neither S nor N.
        p.FaturadoTexto = s(q, u"FATURADO"_s);
        p.Faturado = p.FaturadoTexto == u"S"_s;
        p.TotalPedido = f(q, u"TOTALPEDIDO"_s);
        p.DataPedido = q.FieldByName(u"DATAPEDIDO"_s).AsDateTime();
        p.TipoEncerramento = s(q, u"TIPOENCERRAMENTO"_s);
        p.LancamentoSaidaDavPv = s(q, u"LANCAMENTO_SAIDA_DAVPV"_s);
        p.ReceberEmAberto = q.FieldByName(u"PEDIDOEMABERTO"_s).AsInteger() > 0;
        pedidos << p;
    }
    return pedidos;
}

// Orders of customer 99999999 can carry a name of their own in the order's complement, so that is
// asked first, with the logged branch standing in for an empty company. Without a complement, and
// for the other customers, the register answers, and a name that is not found becomes an empty
// string.
QString TSaidaPedidosBO::FNomeCliente(const QString& CodCliente, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodEmpresa)
{
    if (CodCliente == u"99999999"_s)
        if (const auto nome = TComplpedidoDao(conexao_).NomeComplemento(CodEmpresa.isEmpty() ? filial() : CodEmpresa,
                                                                        CodPedido, TipoPedido))
            return *nome;
    return TClienteDao(conexao_).NomeCliente(CodCliente).toString();
}

// The tests run in order and the first that applies decides. A closing type other than 0, even a
// blank one, counts as closed, and so does an order marked N. Of the rest, an order without a DAV
// number is not closed, and one with a number is closed only when its exit launch holds 1.
bool TSaidaPedidosBO::FPedidoEncerradoNoPDV(const TPedidoSaida& Pedido)
{
    if (Pedido.TipoEncerramento != u"0"_s)
        return true;
    if (Pedido.FaturadoTexto == u"N"_s)
        return true;
    if (Pedido.Id_DavPv.isEmpty())
        return false;
    return Pedido.LancamentoSaidaDavPv == u"1"_s;
}

// Gives the quantity of the same item in the order's invoiced copy, which callers subtract from
// the quantity sold. An order without such a copy has nothing to subtract, hence 0.
double TSaidaPedidosBO::FQtdeFaturadaCopia(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& CodGrade,
                                           const QString& CodProd)
{
    const std::optional<QString> copia = TPedidocDaoImpl(conexao_).CopiaFaturada(CodEmpresa, CodPedido);
    if (!copia)
        return 0;
    return TPedidoiDaoImpl(conexao_).QuantidadeDoItemVendido(CodEmpresa, *copia, CodGrade, CodCliente, CodProd);
}

bool TSaidaPedidosBO::fExisteProdutosPed(const TPedidoSaida& Pedido)
{
    return TPedidoiDaoImpl(conexao_).TemSaldoAEntregar(Pedido.CodEmpresa, Pedido.CodPedido);
}

// Walks the sold items and stops at the first one with something left once the invoiced copy and
// the deliveries are taken off. With 10 sold, 4 in the copy and 6 delivered, an item gives 0 and
// does not count; with 5 delivered it gives 1 and the order qualifies.
bool TSaidaPedidosBO::FExisteSaldoLiquidoPed(const TPedidoSaida& Pedido)
{
    TSQLQuery q(conexao_);
    TPedidoiDaoImpl(conexao_).AbreItensVendidos(q, Pedido.CodEmpresa, Pedido.CodPedido);
    for (; !q.Eof(); q.Next()) {
        const double liquido = f(q, u"QUANTIDADE"_s) -
                               FQtdeFaturadaCopia(Pedido.CodEmpresa, Pedido.CodPedido, s(q, u"CODCLIENTE"_s),
                                                  s(q, u"CODGRADE"_s), s(q, u"CODPROD"_s)) -
                               f(q, u"QTDEENTREGUE"_s);
        if (liquido > 0)
            return true;
    }
    return false;
}

// Reads config_ as it stands and does not load it, so PCarregaParametros has to have run before.
// The parameter tests come first, which spares the item queries for orders that they already drop.
QList<TPedidoSaida> TSaidaPedidosBO::FMostraPedidos(const QList<TPedidoSaida>& Cabecalhos)
{
    QList<TPedidoSaida> listados;
    for (const TPedidoSaida& p : Cabecalhos) {
        if (FPedidoEncerradoNoPDV(p) && config_.PermiteFazerSaidasDePdv == 0)
            continue;
        // PermitirPedidoSaida works as a choice: 0 drops orders marked N, 1 drops orders marked S,
        // and another value lets both through.
        if ((config_.PermitirPedidoSaida == 0 && p.FaturadoTexto == u"N"_s) ||
            (config_.PermitirPedidoSaida == 1 && p.FaturadoTexto == u"S"_s))
            continue;
        // The walk through the items, with its look-ups of the invoiced copy, runs only for orders
        // where the plain balance query has already said yes.
        if (fExisteProdutosPed(p) && FExisteSaldoLiquidoPed(p))
            listados << p;
    }
    return listados;
}

// Gathers the pending items of the ticked orders and refills the kit collection that later stock
// figures and movements read. Lembradas carries quantities by order and product, so an amount
// remembered from before survives when the list is built again.
QList<TItemSaida> TSaidaPedidosBO::PMostraProdutosPed(const QList<TPedidoSaida>& Pedidos,
                                                      const QHash<QString, double>& Lembradas)
{
    PCarregaParametros();
    colecaoKit_.clear();
    ordemKits_.clear();
    QList<TItemSaida> itens;
    for (const TPedidoSaida& pedido : Pedidos) {
        if (!pedido.Marcado)
            continue;
        const QString empresa = empresaDoPedido(pedido);
        TSQLQuery q(conexao_);
        // An order without a CodPedidoOriginal passes its own number in that place, so the query
        // receives a number in both cases.
        TConsultasSaidaPedidos(conexao_).AbreItensPendentes(
            q, filial(), empresa, pedido.CodPedido,
            pedido.CodPedidoOriginal.isEmpty() ? pedido.CodPedido : pedido.CodPedidoOriginal);
        for (; !q.Eof(); q.Next()) {
            const QString prod = s(q, u"CODPROD"_s);
            // The invoiced copy comes off first and the deliveries after it: 12 sold, 2 in the
            // copy and 7 delivered leave a balance of 3. Items at zero or below are left out of
            // the list.
            const double liquido =
                f(q, u"QUANTIDADE"_s) - FQtdeFaturadaCopia(empresa, pedido.CodPedido, s(q, u"CODCLIENTE"_s),
                                                            s(q, u"CODGRADE"_s), prod);
            const double saldo = liquido - f(q, u"QTDEENTREGUE"_s);
            if (saldo <= 0)
                continue;
            // The components have to be in colecaoKit_ before FEstoqueKit runs further down, or
            // the kit's stock comes out as 0.
            const bool kit = FProdutoKit(prod);
            if (kit)
                PCarregaKitPedido(prod, s(q, u"CODPEDIDO"_s), empresa);
            TItemSaida item;
            item.Pedido = s(q, u"CODPEDIDO"_s);
            item.CodProd = prod;
            // A text in LIVRE takes precedence over the product's registered description.
            const QString livre = s(q, u"LIVRE"_s);
            item.Descricao = livre.isEmpty() ? s(q, u"DESCRICAO"_s) : livre;
            item.PrecoUnit = f(q, u"PRECOUNIT"_s);
            item.TotalItem = f(q, u"TOTALITEM"_s);
            item.Quantidade = Lembradas.value(ChaveMemoria(item.Pedido, prod), liquido);
            item.Saldo = saldo;
            item.Estoque = kit ? FEstoqueKit(prod) : f(q, u"ESTOQUE"_s);
            itens << item;
        }
    }
    return itens;
}

// Keeps only digits and commas, so points used for thousands and blanks fall away: 1.234,5 becomes
// 1234,5 and gives 1234.5. A minus sign falls away too, so the result is not negative. Text
// without a digit does not convert and gives nothing.
std::optional<double> TSaidaPedidosBO::FQuantidadeDigitada(const QString& Texto)
{
    QString limpo;
    for (const QChar c : Texto)
        if (c.isDigit() || c == u',')
            limpo += c;
    bool ok = false;
    const double valor = QString(limpo).replace(u',', u'.').toDouble(&ok);
    // The replacement above works on a copy, so limpo still has its commas to count here; 1,2,3 is
    // refused.
    if (!ok || limpo.count(u',') > 1)
        return std::nullopt;
    return valor;
}

// Tests in order for a readable number, zero, the balance and the stock, and answers the first
// failure. Both sides of each comparison are rounded to the configured places, so a tiny binary
// remainder does not refuse a quantity equal to the balance.
std::optional<TFalhaSaida> TSaidaPedidosBO::FValidaQuantidade(const QString& Texto, const TItemSaida& Item,
                                                               bool LinhaUnica) const
{
    const auto pedida = FQuantidadeDigitada(Texto);
    if (!pedida)
        return TFalhaSaida{u"Valor inválido para quantidade."_s, u"Informação"_s};
    const double q = arredonda(*pedida, config_.CasasQuant);
    // Zero means that nothing of this item goes out, and gravaItens skips such items. It is
    // refused only when this is the single line, because the authorisation would then have nothing
    // to deliver.
    if (q == 0)
        return LinhaUnica ? std::optional(TFalhaSaida{u"Quantidade a entregar não pode ser zero."_s, u"Alerta"_s})
                          : std::nullopt;
    if (q > arredonda(Item.Saldo, config_.CasasQuant))
        return TFalhaSaida{u"Quantidade solicitada é maior que o saldo a entregar."_s, u"Atenção"_s};
    // Stock limits the quantity only when the invoicing parameters ask for it; the balance above
    // limits it in both cases.
    if (config_.ValidarEstoque && q > arredonda(Item.Estoque, config_.CasasQuant))
        return TFalhaSaida{u"Quantidade solicitada é maior que o estoque disponível."_s, u"Atenção"_s};
    return std::nullopt;
}

double TSaidaPedidosBO::FTotalPagamentos(const TPedidoSaida& Pedido)
{
    try {
        return TVendaBO::getInstancia()
            ->RetornaPagamentosDAV(conexao_, Pedido.CodEmpresa, Pedido.Id_DavPv, Pedido.DataPedido, {}, {})
            ->Total();
    } catch (const std::exception& e) {
        // Rethrown with the type name of the caught exception behind its message, after a carriage
        // return. Handlers further up see a runtime_error whatever was thrown, so they can rely
        // only on the text.
        throw std::runtime_error((MensagemDe(e) + u"\r"_s + QString::fromLatin1(typeid(e).name())).toStdString());
    }
}

std::optional<QString> TSaidaPedidosBO::FPagamentosDivergem(const TPedidoSaida& Pedido)
{
    if (Pedido.Faturado)
        return std::nullopt;
    if (std::abs(Pedido.TotalPedido - FTotalPagamentos(Pedido)) <= 0.0001)
        return std::nullopt;
    return u"O pedido não pode ser autorizado, pois o total das formas de pagamento não é igual ao total do "
           "documento."_s;
}

// Only a stored answer of S permits the change; a user without an answer and a failing query both
// give false. Falha is filled only on an exception, so false with Falha untouched is a plain
// refusal.
bool TSaidaPedidosBO::FPodeAlterarData(QString* Falha)
{
    try {
        const std::optional<QString> pode = TCadusuaDao(conexao_).PodeMexerData(ValoresLogin().UsuarioLogado);
        return pode && *pode == u"S"_s;
    } catch (const std::exception& e) {
        if (Falha)
            *Falha = u"Consultar se o usuário pode alterar a data"_s + QString::fromUtf8(e.what());
        return false;
    }
}

// --- in-use marks

QString TSaidaPedidosBO::FMensagemEmUso(const QString& UsadoPor, const QString& Aplicativo, const QString& Maquina,
                                        const QString& UsuarioWindows)
{
    // Known application codes are shown by a readable name, and an unknown one appears as it was
    // stored, without surrounding blanks.
    const QString app = Aplicativo.trimmed();
    const QString nomeApp = app == u"CHECKOUT"_s         ? u"Movanta Checkout"_s
                            : app == u"PREVENDA"_s       ? u"Pré-Venda"_s
                            : app == u"SAIDADEPEDIDOS"_s ? u"Lançamento de Saídas de Pedidos"_s
                                                         : app;
    return u"O pedido não pode ser autorizado, pois está sendo utilizado pelo usuário "_s + u'"' +
           UsadoPor.toUpper() + u'"' + u" no "_s + nomeApp + u","_s + u"\r"_s + u"na máquina "_s + Maquina +
           u","_s + u"pelo "_s + u"usuário Windows "_s + UsuarioWindows + u"."_s;
}

// A blank order type is looked up as a sold order. Marking and releasing fall back the same way,
// so all three address the same record. A record that is not found counts as not in use.
std::optional<QString> TSaidaPedidosBO::FPedidoEmUso(const TPedidoSaida& Pedido)
{
    const auto uso = TPedidocDaoImpl(conexao_).UsoDoRegistro(
        Pedido.CodEmpresa, Pedido.TipoPedido.isEmpty() ? kVendido : Pedido.TipoPedido, Pedido.CodPedido);
    if (!uso || uso->RegistroEmUso != u"S"_s)
        return std::nullopt;
    return FMensagemEmUso(uso->UsadoPor, uso->Aplicativo, uso->NomeMaquina, uso->UsuarioWindows);
}

// The number of rows changed tells the outcome: one or more means that this user now holds the
// order. With none, the stored mark is read to build the message about who is using it, so the
// holder is looked up only after a failed attempt.
std::optional<QString> TSaidaPedidosBO::FMarcaEmUso(const TPedidoSaida& Pedido)
{
    int marcados = 0;
    // One conditional update: two stations ticking the same free order
    // cannot both take it.
    conexao_->ExecutarEmTransacaoPropria([&] {
        TSessao* sessao = TSessao::getInstancia();
        marcados = TPedidocDaoImpl(conexao_).MarcaEmUsoSaida(
            Pedido.CodEmpresa, Pedido.TipoPedido.isEmpty() ? kVendido : Pedido.TipoPedido, Pedido.CodPedido,
            ValoresLogin().UsuarioLogado, sessao->RetornaNomeComputador().toUpper(),
            sessao->RetornaUsuarioWindows().toUpper());
    });
    if (marcados > 0)
        return std::nullopt;
    return FPedidoEmUso(Pedido);
}

// Uses the same key as the marking, and a transaction of its own as well, apart from the one in
// which an authorisation is saved.
void TSaidaPedidosBO::PLiberaEmUso(const TPedidoSaida& Pedido)
{
    conexao_->ExecutarEmTransacaoPropria([&] {
        TPedidocDaoImpl(conexao_).LiberaEmUsoSaida(Pedido.CodEmpresa,
                                                   Pedido.TipoPedido.isEmpty() ? kVendido : Pedido.TipoPedido,
                                                   Pedido.CodPedido, ValoresLogin().UsuarioLogado);
    });
}

// --- kits

bool TSaidaPedidosBO::FProdutoKit(const QString& CodProd)
{
    return TKitpadraoDao(conexao_).EhKit(CodProd);
}

// Loads the components as recorded for the sold order. The collection is keyed by the kit's code
// alone, so a kit already held is not read again. A kit without recorded components is not stored,
// and that absence is what FEstoqueKit and the movement steps test for.
void TSaidaPedidosBO::PCarregaKitPedido(const QString& CodKit, const QString& CodPedido, const QString& CodEmpresa)
{
    if (colecaoKit_.contains(CodKit))
        return;
    const QList<TPedidoikit> guardados = TPedidoikitDao(conexao_).ComponentesDoVendido(CodEmpresa, CodPedido, CodKit);
    if (guardados.isEmpty())
        return;
    QList<QPair<QString, double>> componentes;
    for (const TPedidoikit& c : guardados)
        componentes << qMakePair(c.GetCodprod(), c.GetQuantidade());
    colecaoKit_.insert(CodKit, componentes);
    ordemKits_ << CodKit;
}

// A product whose type is not found counts as goods. The kit loops use this to leave out
// components that move no stock.
bool TSaidaPedidosBO::FProdutoServico(const QString& CodProd)
{
    const std::optional<QString> tipo = TProdutoDaoImpl(conexao_).TipoProduto(CodProd);
    return tipo && *tipo == u"S"_s;
}

// Stock is that of the logged branch, where the goods leave, even when another branch sold the
// order.
double TSaidaPedidosBO::FEstoqueProduto(const QString& CodProd)
{
    return TCompprodDaoImpl(conexao_).EstoqueDoProduto(filial(), CodProd);
}

// The scarcest component sets how many kits can go out: 10 in stock at 2 per kit allows 5, and 9
// in stock at 3 per kit allows 3, so the answer is 3. The ratio is not cut to whole kits. A kit
// that is not loaded gives 0.
double TSaidaPedidosBO::FEstoqueKit(const QString& CodKit)
{
    if (!colecaoKit_.contains(CodKit))
        return 0;
    // Starts far above real stock so that the first component counted replaces it. Services, codes
    // beginning with P and components without a quantity are passed over, and a kit made only of
    // these keeps this figure, so stock does not limit it.
    double menor = 9.9e100;
    for (const auto& [comp, qtde] : colecaoKit_.value(CodKit)) {
        // A component without a quantity cannot limit the kit.
        if (FProdutoServico(comp) || comp.startsWith(u'P') || qtde <= 0)
            continue;
        menor = std::min(menor, FEstoqueProduto(comp) / qtde);
    }
    return menor;
}

// --- tax code

QString TSaidaPedidosBO::FRetornaCodTribut(const QString& CodPedido, const QString& CodCliente,
                                           const QString& CodProd)
{
    // The tax code of the sold item comes first, so the exit follows the sale. The product's
    // register is consulted only when the item has none.
    const std::optional<QString> doItem =
        TPedidoiDaoImpl(conexao_).CodTributDoItemVendido(filial(), CodPedido, CodCliente, CodProd);
    if (doItem && !doItem->trimmed().isEmpty())
        return *doItem;

    const std::unique_ptr<TProduto> p = TProdutoDaoImpl(conexao_).CodigosTributarios(CodProd);
    if (!p)
        return {};
    const QString trib00 = p->GetCodtribut00();
    // Only these operation types make the code depend on the customer. The others take the general
    // code 00 before the customer is read.
    static const QStringList kComRegiao{u"2"_s, u"3"_s, u"4"_s, u"A"_s};
    if (!kComRegiao.contains(config_.TpOperacao))
        return trib00;

    const std::unique_ptr<TCliente> c = TClienteDao(conexao_).DadosTributacao(CodCliente);
    const QString estado = !c ? QString() : c->GetEstado();
    auto* parametros = TParametrosBO::getInstancia(conexao_);
    // Becomes the position, 0 to 3, of the first region parameter whose text contains the
    // customer's state. It stays -1 for a customer without a state, for missing parameters or when
    // no region lists the state.
    int regiao = -1;
    if (const auto parafat = parametros->BuscaParafat(); parafat && !estado.isEmpty()) {
        const QStringList regioes{parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                                  parafat->GetRegiao03()};
        for (int r = 0; r < regioes.size() && regiao < 0; ++r)
            if (regioes[r].contains(estado))
                regiao = r;
    }
    const auto paracad = parametros->BuscaParacad();
    // From here the rules stand in order of precedence and each returns at once: regional taxation
    // switched off, then the kind of person, then the customer's type, then the region. Changing
    // the order changes the code chosen for customers who meet more than one of them.
    if (paracad && paracad->GetIcmsporregiao() == u"N"_s)
        return trib00;
    if (c && c->GetPessoa_fj() == u"F"_s && !c->GetInscest().startsWith(u"PR"_s))
        return p->GetCodtribut03();
    const QString tipoCliente = !c ? QString() : c->GetTipocliente().trimmed();
    // The test for an empty type is needed because every text contains the empty one, which would
    // send customers without a type to this code.
    if (!tipoCliente.isEmpty() && p->GetTipodiversos().contains(tipoCliente))
        return p->GetCodtributdiversos();
    if (regiao == 1)
        return p->GetCodtribut01();
    // Regions 0 and 3 and a state that was not found fall through to the general code below.
    if (regiao == 2)
        return p->GetCodtribut02();
    return trib00;
}

// --- writing

void TSaidaPedidosBO::gravaLog(const QString& Tabela, const QString& Chave, const QString& Acao)
{
    // Callers log without asking, and this switch decides. Chave arrives as the key fields of the
    // record joined without separators, so each caller has to keep their order and widths.
    if (!config_.UsarLog)
        return;
    TSQLQuery q(conexao_);
    PGravaMovLogDbx(Tabela, Chave, Acao, q, {});
}

// Reads the sold order again through the same query as the listing, restricted to type 55. Callers
// skip an order that is not found.
std::optional<TPedidoSaida> TSaidaPedidosBO::cabecalhoVendido(const QString& CodEmpresa, const QString& CodPedido)
{
    const auto achados = FMontaSqlPedidoC(CodEmpresa, {}, CodPedido, kVendido);
    if (achados.isEmpty())
        return std::nullopt;
    return achados.first();
}

void TSaidaPedidosBO::PGravaMVGeral(const QString& CodProd, const QString& CodCliente, const QString& Documento,
                                    const QDateTime& Data, double Quantidade, const QString& Operacao)
{
    // The procedure runs before the log entry, so only a movement that was accepted gets logged.
    auto movimenta = [&](const QString& Produto, double Qtde) {
        // A movement the procedure refuses is told, naming the product, and
        // stops the save, which the caller's transaction undoes.
        try {
            TProceduresBD::get()->GravaMvGeral(filial(), Produto, kGrade, u"C"_s, CodCliente, kAutorizacao, Documento,
                                               Data, Qtde, 0, 0, 0, {}, {}, u"N"_s, u"S"_s, Operacao, conexao_);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarInformacao(u"Não gravou o item \""_s + Produto
                                            + u"\" no arquivo MvGeral, devido a ocorrência do seguinte erro:\r"_s
                                            + QString::fromUtf8(e.what()));
            throw;
        }
        gravaLog(u"MVGERAL"_s,
                 filial() + Produto + kGrade + Data.date().toString(u"dd/MM/yyyy"_s) + u"C"_s + CodCliente +
                     kAutorizacao + Documento,
                 Operacao);
    };
    // A plain product moves under its own code. A kit is broken into its components below, and no
    // movement is written for the kit itself.
    if (!FProdutoKit(CodProd)) {
        movimenta(CodProd, Quantidade);
        return;
    }
    // A kit missing from the collection stops the save, because its components are unknown and it
    // would go out without any movement. The collection comes from the latest PMostraProdutosPed
    // or FLeAutorizacao, not from here.
    if (!colecaoKit_.contains(CodProd))
        throw std::runtime_error(
            (u"Kit "_s + CodProd + u" não encontrado na coleção de kits do PDV."_s + u"\r"_s +
             u"É possível que este kit seja componente de outro kit."_s)
                .toStdString());
    // Component quantities are per kit, so 3 kits with 0.333 of a component move 0.999, rounded to
    // 1.00. The 2 places are fixed here and do not follow config_.CasasQuant. Services and
    // components without a quantity move nothing.
    for (const auto& [comp, qtde] : colecaoKit_.value(CodProd))
        if (!FProdutoServico(comp) && qtde > 0)
            movimenta(comp, arredonda(qtde * Quantidade, 2));
}

// Concerns only customer 99999999, whose name FNomeCliente takes from the complement. The test for
// an existing one keeps a second order of the same authorisation, or a later change of it, from
// copying again.
void TSaidaPedidosBO::PCopiaComplPedido(const TPedidoSaida& Vendido, const QString& CodAutorizacao)
{
    if (Vendido.CodCliente != u"99999999"_s)
        return;
    TComplpedidoDao complementos(conexao_);
    if (complementos.ExisteComplementoAutorizacao(Vendido.CodEmpresa, CodAutorizacao))
        return;
    complementos.CopiaComplementoVendido(Vendido.CodEmpresa, Vendido.CodPedido, CodAutorizacao);
}

// Writes the items for both inclusion and change; the caller must have written the header and
// opened the transaction. For each ticked order that is found it marks the order as invoiced, adds
// the deliveries, inserts the authorisation's items and, if the operation updates stock, records
// the movements. Orders that are not found are passed over without an error.
void TSaidaPedidosBO::gravaItens(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                 const QList<TItemSaida>& Itens, bool Inclusao)
{
    const QString acao = Inclusao ? u"I"_s : u"A"_s;
    // Stored at midnight because deletion also looks for the movements with a midnight date.
    const QDateTime data(Cabecalho.DataSaida, QTime(0, 0));
    QString pedidosSaida;
    // Runs on across the orders, so two orders with 2 and 3 items are numbered 1 to 5 and the
    // count does not restart.
    int sequencia = 0;
    for (const TPedidoSaida& marcado : Pedidos) {
        if (!marcado.Marcado)
            continue;
        const QString empresa = empresaDoPedido(marcado);
        const auto vendido = cabecalhoVendido(empresa, marcado.CodPedido);
        if (!vendido)
            continue;
        PCopiaComplPedido(*vendido, Cabecalho.CodAutorizacao);
        {
            TPedidocDaoImpl(conexao_).MarcaVendidoFaturado(empresa, marcado.CodPedido, data);
            gravaLog(u"PEDIDOC"_s, empresa + kVendido + marcado.CodPedido + vendido->CodCliente, u"A"_s);
        }
        for (const TItemSaida& item : Itens) {
            // The items of all orders arrive in one list and are matched to the order in turn. The
            // quantity is tested after rounding, so 0.004 with 2 places is skipped and does not
            // become an item of zero.
            if (item.Pedido.trimmed() != marcado.CodPedido || arredondaQuant(item.Quantidade) <= 0)
                continue;
            // Lists an order once, however many items it has. The comma closes the number on both
            // sides of the test, so 123 is not taken as present because 1234 is.
            if (!(pedidosSaida + u", "_s).contains(marcado.CodPedido + u","_s))
                pedidosSaida += (pedidosSaida.isEmpty() ? QString() : u", "_s) + marcado.CodPedido;
            const double qtde = arredondaQuant(item.Quantidade);
            // The first six characters form the product's key. PExcluiItens cuts the code the same
            // way, so taking an item back addresses the same records.
            const QString prod = item.CodProd.left(6);

            TPedidoiDaoImpl itens(conexao_);
            TSQLQuery v(conexao_);
            // Opened before the delivered quantity is changed, and v must stay open until the
            // insert below, which may receive it as its source.
            itens.AbreItemVendido(v, empresa, marcado.CodPedido, prod);
            const bool achou = !v.IsEmpty();
            if (achou) {
                itens.SomaEntregue(empresa, marcado.CodPedido, prod, qtde, data);
                gravaLog(u"PEDIDOI"_s,
                         empresa + kVendido + marcado.CodPedido + s(v, u"CODCLIENTE"_s) + prod + kGrade +
                             s(v, u"CODPEDIDOANT"_s),
                         u"A"_s);
            }
            // An inclusion hands the open row of the sold item to the insert. A change, or a sold
            // item that was not found, leaves the insert with only what novo holds.
            const bool copia = Inclusao && achou;
            TPedidoiDaoImpl::TItemAutorizacao novo;
            novo.Codempresa = filial();
            novo.Codautorizacao = Cabecalho.CodAutorizacao;
            novo.Codcliente = Cabecalho.CodCliente;
            novo.Codprod = prod;
            // Company and number of the sold order tie the item back to it. Codempresa above is
            // the branch that authorises, and the two companies differ when another branch made
            // the sale.
            novo.Codempresapedidoant = empresa;
            novo.Codpedidoant = marcado.CodPedido;
            novo.Sequencia = ++sequencia;
            novo.Quantidade = qtde;
            novo.Precounit = item.PrecoUnit;
            // Worked out from the quantity going out, since item.TotalItem was read with the item
            // and need not match it: 3 units at 2.50 give 7.50.
            novo.Totalitem = qtde * item.PrecoUnit;
            novo.Dataentrega = data;
            novo.Codtribut = FRetornaCodTribut(marcado.CodPedido, Cabecalho.CodCliente, prod);
            itens.InsereItemAutorizacao(novo, copia ? &v : nullptr);
            // AtualEst comes from the record of the exit operation. When it is off, the deliveries
            // are still counted on the sold items but no movement is written.
            if (config_.AtualEst)
                PGravaMVGeral(prod, Cabecalho.CodCliente, Cabecalho.CodAutorizacao, data, qtde, acao);
            gravaLog(u"PEDIDOI"_s,
                     filial() + kAutorizacao + Cabecalho.CodAutorizacao + Cabecalho.CodCliente + prod + kGrade +
                         marcado.CodPedido,
                     u"I"_s);
        }
    }
    // Runs after the loop because the list of orders and the totals depend on the items just
    // written.
    TPedidocDaoImpl cabecalhos(conexao_);
    cabecalhos.AtualizaPedidosSaida(filial(), Cabecalho.CodAutorizacao, pedidosSaida);
    cabecalhos.TotalizaAutorizacao(filial(), Cabecalho.CodAutorizacao, Cabecalho.CodCliente);
    gravaLog(u"PEDIDOC"_s, filial() + kAutorizacao + Cabecalho.CodAutorizacao + Cabecalho.CodCliente, acao);
}

// Creates the authorisation and answers its number. It works on a copy of the header because the
// number is drawn only inside the transaction. Parameters are loaded afresh but the kits are not,
// so colecaoKit_ must still hold those of the items being saved.
QString TSaidaPedidosBO::PIncluiSaidaProduto(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                             const QList<TItemSaida>& Itens)
{
    PCarregaParametros();
    TCabecalhoSaida cab = Cabecalho;
    conexao_->ExecutarEmTransacao([&] {
        TStoredProc proc(conexao_, true);
        proc.StoredProcName = u"PGERAAUTORIZACAO"_s;
        proc.ExecProc();
        // Padded to 8 digits, so 1234 becomes 00001234, the same form to which FLeAutorizacao
        // brings a number before it searches.
        cab.CodAutorizacao = FStrZero(QString::number(proc.ParamByName(u"NUM"_s)->Value.toLongLong()), 8);
        const QDateTime data(cab.DataSaida, QTime(0, 0));
        TPedidocDaoImpl::TCabecalhoAutorizacao novo;
        novo.Codempresa = filial();
        novo.Codautorizacao = cab.CodAutorizacao;
        novo.Codcliente = cab.CodCliente;
        novo.Codoper = config_.CodOperSai;
        novo.Placatransp = cab.Placa;
        novo.Codtranspt = cab.CodTransp;
        novo.Nometransp = cab.NomeTransp;
        novo.Data = data;
        novo.Observacao1 = cab.Observacoes;
        novo.Codvendedor = cab.CodVendedor;
        novo.LancamentoSaidaDav = lancaDavParaSaida(conexao_, filial());
        // The header goes in before the items, because the last steps of gravaItens update and
        // total it.
        TPedidocDaoImpl(conexao_).InsereAutorizacao(novo);
        gravaItens(cab, Pedidos, Itens, true);
    });
    return cab.CodAutorizacao;
}

// Takes an authorisation back item by item: lowers what counts as delivered on the sold order,
// reverses the stock movements and removes the item itself unless changes are controlled. Change
// and deletion both call it inside their transaction. Unlike gravaItens it does not look at
// Marcado, so an order unticked during a change is still taken back and is then not written again.
void TSaidaPedidosBO::PExcluiItens(const QString& CodAutorizacao, const QString& CodCliente,
                                   const QDateTime& DataSaida, const QList<TPedidoSaida>& Pedidos,
                                   const QList<TItemSaida>& Itens)
{
    for (const TPedidoSaida& pedido : Pedidos) {
        const QString empresa = empresaDoPedido(pedido);
        if (!cabecalhoVendido(empresa, pedido.CodPedido))
            continue;
        for (const TItemSaida& item : Itens) {
            if (item.Pedido.trimmed() != pedido.CodPedido)
                continue;
            const QString prod = item.CodProd.left(6);
            // QtdeAutorizacao is the quantity read with the authorisation, while Quantidade may
            // have been edited since. An item authorised with 5 and changed to 3 gives back 5 here
            // and takes 3 in gravaItens.
            TPedidoiDaoImpl(conexao_).DescontaEntregue(empresa, pedido.CodPedido, prod, item.QtdeAutorizacao);
            gravaLog(u"PEDIDOI"_s, empresa + kVendido + pedido.CodPedido + pedido.CodCliente + prod + kGrade, u"A"_s);

            const auto a =
                TConsultasSaidaPedidos(conexao_).BaixaDoItem(filial(), CodAutorizacao, prod, pedido.CodPedido);
            // With nothing read for the item there is no movement to look for and no item to
            // remove, so only the delivered quantity has been corrected.
            if (!a)
                continue;
            const int gradeProd = a->Grade;
            const QString grade = (gradeProd == 1 || gradeProd == 3) ? a->CodGrade : kGrade;
            const QString baixa = a->CodProdBaixa.trimmed();
            // When CodProdBaixa is filled, the movement is looked for under that product and not
            // under the one on the order.
            const QString produtoEstoque = baixa.isEmpty() ? prod : baixa;
            QList<QPair<QString, QString>> movimentos;  // product, grade
            // Inclusion moved a kit through its components, so they are what has to be reversed,
            // under grade 0000. A kit that is not loaded stops the deletion, as its components
            // cannot be known.
            if (FProdutoKit(produtoEstoque)) {
                if (!colecaoKit_.contains(produtoEstoque))
                    throw std::runtime_error((u"Kit "_s + produtoEstoque + u" não encontrado na coleção de kits."_s +
                                              u"\r"_s + u"É possível que este kit seja componente de outro kit."_s)
                                                 .toStdString());
                for (const auto& comp : colecaoKit_.value(produtoEstoque))
                    if (!FProdutoServico(comp.first))
                        movimentos << qMakePair(comp.first, kGrade);
            } else {
                movimentos << qMakePair(produtoEstoque, grade);
            }
            for (const auto& [mprod, mgrade] : movimentos) {
                // The quantity to reverse is read from the recorded movement and not worked out
                // again. A product without one, for example because the operation did not update
                // stock, is passed over.
                const std::optional<double> autorizada = TMvgeralDao(conexao_).QuantidadeAutorizada(
                    filial(), mprod, mgrade, DataSaida, CodCliente, CodAutorizacao);
                if (!autorizada)
                    continue;
                gravaLog(u"MVGERAL"_s,
                         filial() + mprod + mgrade + DataSaida.date().toString(u"dd/MM/yyyy"_s) + u"C"_s +
                             CodCliente + kAutorizacao + CodAutorizacao,
                         u"E"_s);
                try {
                    TProceduresBD::get()->GravaMvGeral(filial(), mprod, mgrade, u"C"_s, CodCliente, kAutorizacao,
                                                       CodAutorizacao, DataSaida, *autorizada, 0, 0, 0, {}, {},
                                                       u"N"_s, u"N"_s, u"E"_s, conexao_);
                } catch (const std::exception&) {
                    // The movement stays: the deletion does not go on.
                    TMessageUtil::MostrarInformacao(u"A última exclusão na MvGeral foi cancelada."_s, nullptr,
                                                    u"Informação"_s);
                    throw;
                }
            }
            gravaLog(u"PEDIDOI"_s,
                     filial() + kAutorizacao + CodAutorizacao + CodCliente + prod + kGrade + pedido.CodPedido,
                     u"E"_s);
            // With changes controlled the items stay for now. PAlteraSaidaProduto then removes
            // them all in one step, while PExcluiSaidaProduto leaves them under a header that is
            // only marked as deleted.
            if (!config_.ControlaAlteracaoSaida) {
                TPedidoiDaoImpl(conexao_).ExcluiItemAutorizacao(filial(), CodAutorizacao, prod, pedido.CodPedido);
            }
        }
    }
}

// Changes an authorisation by taking it back and writing it again under the same number. Both
// halves share one transaction, so a failure in the second does not leave the deliveries and stock
// of the first half taken back.
void TSaidaPedidosBO::PAlteraSaidaProduto(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                          const QList<TItemSaida>& Itens)
{
    PCarregaParametros();
    conexao_->ExecutarEmTransacao([&] {
        TPedidocDaoImpl cabecalhos(conexao_);
        // The stored date and customer are needed because the old movements were written under
        // them, and the date in Cabecalho may already be the new one. The pair holds the date
        // first and the customer second.
        const auto h = cabecalhos.DataEClienteAutorizacao(filial(), Cabecalho.CodAutorizacao);
        if (!h)
            throw std::runtime_error((u"Erro ao localizar a autorização "_s + Cabecalho.CodAutorizacao).toStdString());
        PExcluiItens(Cabecalho.CodAutorizacao, h->second, h->first, Pedidos, Itens);
        // Rewritten items get their numbers afresh.
        if (config_.ControlaAlteracaoSaida) {
            TPedidoiDaoImpl(conexao_).ExcluiItensAutorizacao(filial(), Cabecalho.CodAutorizacao);
        }
        const QDateTime data(Cabecalho.DataSaida, QTime(0, 0));
        TPedidocDaoImpl::TCabecalhoAutorizacao alterado;
        alterado.Codoper = config_.CodOperSai;
        alterado.Placatransp = Cabecalho.Placa;
        alterado.Codtranspt = Cabecalho.CodTransp;
        alterado.Nometransp = Cabecalho.NomeTransp;
        alterado.Data = data;
        alterado.Observacao1 = Cabecalho.Observacoes;
        alterado.Codvendedor = Cabecalho.CodVendedor;
        alterado.Codempresa = filial();
        alterado.Codautorizacao = Cabecalho.CodAutorizacao;
        cabecalhos.AtualizaAutorizacao(alterado);
        TCabecalhoSaida cab = Cabecalho;
        // A change cannot move the authorisation to another customer. The stored one replaces what
        // the caller sent, so items, movements and totals keep the customer of the existing
        // header.
        cab.CodCliente = h->second;
        // The false makes the movements and the header's log entry carry A for a change, and keeps
        // the insert from receiving the sold item's row.
        gravaItens(cab, Pedidos, Itens, false);
    });
}

// Reading the authorisation first does more than test that it exists: it also loads the
// parameters, the kits and the quantities that PExcluiItens works with. False means that it was
// not found and nothing was touched.
bool TSaidaPedidosBO::PExcluiSaidaProduto(const QString& CodAutorizacao)
{
    const auto lida = FLeAutorizacao(CodAutorizacao, u"E"_s);
    if (!lida)
        return false;
    conexao_->ExecutarEmTransacao([&] {
        const QString cliente = lida->Cabecalho.CodCliente;
        PExcluiItens(CodAutorizacao, cliente, QDateTime(lida->Cabecalho.DataSaida, QTime(0, 0)), lida->Pedidos,
                     lida->Itens);
        TComplpedidoDao(conexao_).ExcluiComplementoAutorizacao(filial(), CodAutorizacao);
        gravaLog(u"PEDIDOC"_s, filial() + kAutorizacao + CodAutorizacao + cliente, u"E"_s);
        // Follows the rule applied to the items: with changes controlled the records stay and the
        // header is only marked, otherwise the header goes as the items did.
        if (config_.ControlaAlteracaoSaida)
            TPedidocDaoImpl(conexao_).MarcaAutorizacaoExcluida(filial(), CodAutorizacao);
        else
            TPedidocDaoImpl(conexao_).ExcluiAutorizacao(filial(), CodAutorizacao);
    });
    return true;
}

// --- reading back and searching

std::optional<TAutorizacaoLida> TSaidaPedidosBO::FLeAutorizacao(const QString& CodAutorizacao, const QString& Modo)
{
    // Must come first for the callers too, since PExcluiSaidaProduto goes on with the config_
    // loaded here.
    PCarregaParametros();
    const QString codigo = FStrZero(CodAutorizacao.trimmed(), 8);
    // The order query, limited to type 66 and the logged branch, decides whether the authorisation
    // exists. The second query then brings fields that the order listing does not carry, such as
    // the carrier and the notes.
    const auto cabecalhos = FMontaSqlPedidoC(filial(), {}, codigo, kAutorizacao);
    if (cabecalhos.isEmpty())
        return std::nullopt;
    TSQLQuery h(conexao_);
    TPedidocDaoImpl(conexao_).AbreAutorizacao(h, filial(), codigo);
    TAutorizacaoLida lida;
    TCabecalhoSaida& cab = lida.Cabecalho;
    cab.CodAutorizacao = codigo;
    cab.CodEmpresa = filial();
    cab.CodCliente = s(h, u"CODCLIENTE"_s);
    cab.NomeCliente = FNomeCliente(cab.CodCliente, kAutorizacao, codigo);
    cab.CodTransp = s(h, u"CODTRANSPT"_s);
    cab.NomeTransp = s(h, u"NOMETRANSP"_s);
    cab.Placa = s(h, u"PLACATRANSP"_s);
    cab.DataSaida = h.FieldByName(u"DATAPEDIDO"_s).AsDateTime().date();
    cab.Observacoes = s(h, u"OBSERVACAO1"_s);
    cab.CodVendedor = s(h, u"CODVENDEDOR"_s);

    // One authorisation can cover several sold orders, each with its own company, so every pair is
    // looked up separately.
    const QList<QPair<QString, QString>> anteriores = TPedidoiDaoImpl(conexao_).PedidosDaAutorizacao(filial(), codigo);
    for (const auto& [empresaAnterior, pedidoAnterior] : anteriores) {
        const auto vendido = cabecalhoVendido(empresaAnterior, pedidoAnterior);
        // Set before the test for a missing order, so the company is known even when the order
        // itself is not found. With several orders the last one's company remains.
        lida.EmpresaPedidoAnterior = empresaAnterior;
        if (!vendido)
            continue;
        TPedidoSaida p = *vendido;
        // Ticked from the start because gravaItens writes only ticked orders; without this, a
        // change would take the items back and write none of them.
        p.Marcado = true;
        lida.Pedidos << p;
    }

    colecaoKit_.clear();
    ordemKits_.clear();
    // Change and deletion give the authorised quantity back, so it counts as available beforehand.
    // With 4 authorised, 6 left to deliver and 10 in stock, the item shows a balance of 10 and a
    // stock of 14. Other modes show the figures as read.
    const bool devolve = Modo == u"A"_s || Modo == u"E"_s;
    for (const TPedidoSaida& pedido : lida.Pedidos) {
        TSQLQuery q(conexao_);
        TConsultasSaidaPedidos(conexao_).AbreItensDaAutorizacao(q, pedido.CodEmpresa, filial(), codigo,
                                                                pedido.CodPedido);
        for (; !q.Eof(); q.Next()) {
            const QString prod = s(q, u"CODPROD"_s);
            const bool kit = FProdutoKit(prod);
            if (kit)
                PCarregaKitPedido(prod, pedido.CodPedido, pedido.CodEmpresa);
            TItemSaida item;
            item.Pedido = pedido.CodPedido;
            item.CodProd = prod;
            const QString livre = s(q, u"LIVRE"_s);
            item.Descricao = livre.isEmpty() ? s(q, u"DESCRICAO"_s) : livre;
            item.PrecoUnit = f(q, u"PRECOUNIT"_s);
            item.TotalItem = f(q, u"TOTALITEM"_s);
            item.Quantidade = f(q, u"QUANTIDADE"_s);
            // Kept apart from Quantidade, which may be edited, so that PExcluiItens can give back
            // exactly what was authorised.
            item.QtdeAutorizacao = item.Quantidade;
            item.Saldo = f(q, u"SALDO"_s);
            item.Estoque = kit ? FEstoqueKit(prod) : f(q, u"ESTOQUE"_s);
            if (devolve) {
                item.Saldo += item.Quantidade;
                item.Estoque += item.Quantidade;
            }
            lida.Itens << item;
        }
    }
    return lida;
}

QList<TAutorizacaoPesquisada> TSaidaPedidosBO::FMontaSqlAutorizacaoC(const QDate& Inicio, const QDate& Fim)
{
    TSQLQuery q(conexao_);
    TConsultasSaidaPedidos(conexao_).AbreAutorizacoesPeriodo(q, filial(), Inicio, Fim);
    QList<TAutorizacaoPesquisada> achadas;
    for (; !q.Eof(); q.Next())
        achadas << TAutorizacaoPesquisada{s(q, u"CODEMPRESA"_s), s(q, u"CODPEDIDO"_s), s(q, u"NOME"_s),
                                          q.FieldByName(u"DATAPEDIDO"_s).AsDateTime(), s(q, u"OBSERVACAO1"_s)};
    return achadas;
}

// Answers the authorisations that cover one sold order. Name and notes stay blank in these rows,
// as only company, number and date are filled from the query.
QList<TAutorizacaoPesquisada> TSaidaPedidosBO::FAutorizacoesDoPedido(const QString& CodEmpresa,
                                                                     const QString& CodPedido, bool OutrasFiliais)
{
    TSQLQuery q(conexao_);
    TConsultasSaidaPedidos(conexao_).AbreAutorizacoesDoPedido(q, CodPedido, CodEmpresa, OutrasFiliais);
    QList<TAutorizacaoPesquisada> achadas;
    for (; !q.Eof(); q.Next())
        achadas << TAutorizacaoPesquisada{s(q, u"CODEMPRESA"_s), s(q, u"CODPEDIDO"_s), {},
                                          q.FieldByName(u"DATAPEDIDO"_s).AsDateTime(), {}};
    return achadas;
}

QList<QPair<QString, QString>> TSaidaPedidosBO::ListaVendedores()
{
    return TVendedorDaoImpl(conexao_).ListaPorNome();
}

// An invalid QVariant means that no name was found, which stays distinct here from a name that is
// empty. FNomeCliente turns both into an empty string.
std::optional<QString> TSaidaPedidosBO::NomeClienteCadastrado(const QString& CodCliente)
{
    const QVariant nome = TClienteDao(conexao_).NomeCliente(CodCliente);
    return nome.isValid() ? std::optional<QString>(nome.toString()) : std::nullopt;
}

std::optional<QPair<QString, QString>> TSaidaPedidosBO::Transportadora(const QString& CodTranspt)
{
    return TTransptDao(conexao_).NomeEPlaca(CodTranspt);
}

// Nothing is answered for a seller who is not found, by the same test as for the customer's name.
std::optional<QString> TSaidaPedidosBO::NomeVendedor(const QString& CodVendedor)
{
    const QVariant nome = TVendedorDaoImpl(conexao_).NomeVendedor(CodVendedor);
    return nome.isValid() ? std::optional<QString>(nome.toString()) : std::nullopt;
}

// Prints by one of two ways, drawn to a tray or through the PrintFast engine, chosen by the
// parameters last loaded into config_. False comes back only when the destination is C. True does
// not prove that something was printed, since giving up the printer set-up also answers it.
bool TSaidaPedidosBO::PImprimePedido(const QString& CodAutorizacao, const QString& PedidoVendido,
                                     const QString& CodPedidoTroca, const TPerguntasImpressao& Perguntas,
                                     const QString& EmpresaPedidoAnterior, const QString& FilialPedido)
{
    const QString filial = ValoresLogin().FilialLogada;
    const auto impressoes = TPedidocDaoImpl(conexao_).ImpressoesAutorizacao(filial, CodAutorizacao);
    // An authorisation without a print record counts as not yet printed. The count goes into the
    // choice of destination together with the parameter on reprinting.
    const int vezes = impressoes ? impressoes->first : 0;
    const QString cliente = impressoes ? impressoes->second : QString();
    const QString destino =
        TImpressaoLancamento::EscolheDestino(conexao_, vezes, config_.ReimprimePedido, config_.UtilizaImpressoraBandeja,
                                             Perguntas, u"Não é permitido reimprimir essa autorização."_s);
    // Leaves before the counter is raised, so a print that ends here is not counted.
    if (destino == u"C"_s)
        return false;
    if (config_.UtilizaImpressoraBandeja) {
        // Without the desktop's drawn print nothing is counted.
        IImpressaoDesenhada& saida = Registro<IImpressaoDesenhada>::exigido();
        // The value 1 turns the graphic layout off. The same flag goes to loading and to drawing,
        // so both work for one layout.
        const bool grafico = config_.Formpreimpressosaidas != 1;
        // Takes the first company that is filled in: the one of the previous order, the order's
        // branch, then the logged branch. Blanks alone count as missing.
        const QString anterior = !EmpresaPedidoAnterior.trimmed().isEmpty() ? EmpresaPedidoAnterior.trimmed()
                                 : !FilialPedido.trimmed().isEmpty()         ? FilialPedido.trimmed()
                                                                             : filial;
        const TImpressaoSaidaPedido impressao(TImpressaoSaidaPedido::Carregar(conexao_, CodAutorizacao, anterior, grafico),
                                              config_.QtdeItensSaidasPed, grafico);
        // Raised after the data has been loaded, so an exception while loading leaves the count as
        // it was, but before the drawing, whose failure no longer changes it.
        TImpressaoSaidaPedido::PIncrementaVezesImpresso(conexao_, filial, CodAutorizacao, cliente);
        impressao.PImprimeAutorizacaoFR(saida, destino, config_.BandejaSaidaPedido);
        return true;
    }
    // Raised before the printer is set up, so on this path the count tells how often printing was
    // started and not how often it was finished.
    TImpressaoSaidaPedido::PIncrementaVezesImpresso(conexao_, filial, CodAutorizacao, cliente);
    TPrintFast motor;
    motor.Preview = destino == u"V"_s;
    TMotorImpressaoPrintFast adaptador(motor);
    // The engine is started only after the set-up was accepted, so FinalizaImpressao below closes
    // only a print that did start.
    if (!FConfiguraImpressaoSimples(adaptador, u"FSaidaPr"_s, conexao_) || !motor.IniciaImpressao())
        return true;
    TTelaImpressaoLancamento tela;
    tela.CodPedido = CodAutorizacao;
    tela.PedidoVendido = PedidoVendido;
    tela.CodPedidoTroca = CodPedidoTroca;
    TImpressaoLancamento(conexao_, motor, tela, TImpressaoLancamento::TDocumento::Saida).PImprimePedido();
    motor.FinalizaImpressao();
    return true;
}
