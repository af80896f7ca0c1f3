#include "sales/exitauth/saida_pedidos_bo.h"
#include "core/funcoes/registro.h"
#include "sales/prints/impressao_saida_pedido.h"
#include "printing/impressao_desenhada.h"
#include "rotinas/configura_impressao.h"
#include "printing/print_fast.h"
#include "printing/motor_impressao_print_fast.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "access/sessao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "rotinas/rotinas_diarios.h"

#include <QRegularExpression>
#include <typeinfo>
#include <cmath>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace saida_detalhe {

const QString kVendido = u"55"_s;
const QString kAutorizacao = u"66"_s;
const QString kGrade = u"0000"_s;

QString s(TSQLQuery& q, const QString& Campo) { return q.FieldByName(Campo).AsString(); }
double f(TSQLQuery& q, const QString& Campo) { return q.FieldByName(Campo).AsFloat(); }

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

QString TPedidoSaida::TextoLista(bool ComAberto) const
{
    QString texto = CodPedido + FEspacos(3) + DataPedido.date().toString(u"dd/MM/yyyy"_s) + FEspacos(11) + CodEmpresa;
    if (ComAberto)
        texto += FEspacos(10) + (ReceberEmAberto ? u"S"_s : u"N"_s);
    return texto;
}

TSaidaPedidosBO::TSaidaPedidosBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TSaidaPedidosBO::filial() const { return ValoresLogin().FilialLogada; }

QString TSaidaPedidosBO::empresaDoPedido(const TPedidoSaida& Pedido) const
{
    return config_.AutorizaSaidaOutrasFiliais && !Pedido.CodEmpresa.isEmpty() ? Pedido.CodEmpresa : filial();
}

double TSaidaPedidosBO::arredondaQuant(double Valor) const { return arredonda(Valor, config_.CasasQuant); }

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
        config_.QtdeItensSaidasPed =
            parametros->ParapedTemColuna(u"QTDEITENSSAIDASPED"_s) ? paraped->GetQtdeitenssaidasped() : 8;
        config_.Formpreimpressosaidas = paraped->GetFormpreimpressosaidas();
        config_.MensPadrao = paraped->GetMenspadrao();
        config_.PermiteFazerSaidasDePdv = paraped->GetPermitefazersaidasdepdv();
        config_.CasasQuant = paraped->GetCasasdecimaisquant();
        config_.CasasValor = paraped->GetCasasdecimaisvalor();
    }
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
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT P.*, (SELECT COUNT(*) FROM DOCUREC D WHERE D.CODEMPRESA = P.CODEMPRESA "
               "AND D.CODCLIENTE = P.CODCLIENTE AND D.NUMDOCORIG = P.TIPOPEDIDO || P.CODPEDIDO "
               "AND D.SITUACAO IN ('1', '3')) AS PEDIDOEMABERTO FROM PEDIDOC P "
               "WHERE COALESCE(P.CODPEDIDOVENDA, '') = '' AND COALESCE(P.FATURADO, '') <> 'X'"_s;
    if (!CodEmpresa.trimmed().isEmpty()) {
        q.SQL() << u"AND P.CODEMPRESA = :CODEMPRESA"_s;
        q.ParamByName(u"CODEMPRESA"_s).SetAsString(FStrZero(CodEmpresa.trimmed(), 2));
    }
    if (!TipoPedido.trimmed().isEmpty()) {
        q.SQL() << u"AND P.TIPOPEDIDO = :TIPOPEDIDO"_s;
        q.ParamByName(u"TIPOPEDIDO"_s).SetAsString(TipoPedido.trimmed());
    }
    if (!CodPedido.trimmed().isEmpty()) {
        q.SQL() << u"AND P.CODPEDIDO = :CODPEDIDO"_s;
        q.ParamByName(u"CODPEDIDO"_s).SetAsString(CodPedido.trimmed());
    }
    if (!CodCliente.trimmed().isEmpty()) {
        q.SQL() << u"AND P.CODCLIENTE = :CODCLIENTE"_s;
        q.ParamByName(u"CODCLIENTE"_s).SetAsString(CodCliente.trimmed());
    }
    // A copy of an order (CODPEDIDOORIGINAL naming another order) is left
    // out: its goods are released through the order it copies, whose net
    // quantities discount what the copy billed.
    // With DAVs controlling exits, the DAV sales launched for exit come too.
    const QString empresaDav = CodEmpresa.trimmed().isEmpty() ? filial() : FStrZero(CodEmpresa.trimmed(), 2);
    auto* parametros = TParametrosBO::getInstancia(conexao_);
    const bool comDav = parametros->RetornaParaDivEmp(empresaDav, u"UTILIZADAV"_s)->GetCampoInteger() == 1 &&
                        lancaDavParaSaida(conexao_, empresaDav);
    q.SQL() << u"AND ((COALESCE(P.ID_DAVPV, '') = '' AND NOT EXISTS (SELECT 1 FROM PEDIDOC O "
               "WHERE O.CODEMPRESA = P.CODEMPRESA AND O.TIPOPEDIDO = P.TIPOPEDIDO "
               "AND O.CODPEDIDO = P.CODPEDIDOORIGINAL AND O.CODPEDIDO <> P.CODPEDIDO)) "
               "OR (:COMDAV = 1 AND COALESCE(P.ID_DAVPV, '') <> '' AND P.LANCAMENTO_SAIDA_DAVPV = 1))"_s;
    q.ParamByName(u"COMDAV"_s).SetAsInteger(comDav ? 1 : 0);
    q.SQL() << u"ORDER BY P.DATAPEDIDO, P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO"_s;
    q.Open();
    QList<TPedidoSaida> pedidos;
    for (; !q.Eof(); q.Next()) {
        TPedidoSaida p;
        p.CodEmpresa = s(q, u"CODEMPRESA"_s);
        p.CodPedido = s(q, u"CODPEDIDO"_s);
        p.CodPedidoOriginal = s(q, u"CODPEDIDOORIGINAL"_s);
        p.TipoPedido = s(q, u"TIPOPEDIDO"_s);
        p.CodCliente = s(q, u"CODCLIENTE"_s);
        p.Id_DavPv = s(q, u"ID_DAVPV"_s);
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

QString TSaidaPedidosBO::FNomeCliente(const QString& CodCliente, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    if (CodCliente == u"99999999"_s) {
        q.SQL() << u"SELECT NOME FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T"_s;
        q.ParamByName(u"E"_s).SetAsString(CodEmpresa.isEmpty() ? filial() : CodEmpresa);
        q.ParamByName(u"P"_s).SetAsString(CodPedido);
        q.ParamByName(u"T"_s).SetAsString(TipoPedido);
        q.Open();
        if (!q.IsEmpty())
            return s(q, u"NOME"_s);
        q.Close();
        q.SQL().clear();
    }
    q.SQL() << u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"_s;
    q.ParamByName(u"C"_s).SetAsString(CodCliente);
    q.Open();
    return q.IsEmpty() ? QString() : s(q, u"NOME"_s);
}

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

double TSaidaPedidosBO::FQtdeFaturadaCopia(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente, const QString& CodGrade,
                                           const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
               "AND CODPEDIDOORIGINAL = :P AND CODPEDIDO <> :P AND FATURADO = 'S'"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    if (q.IsEmpty())
        return 0;
    const QString copia = s(q, u"CODPEDIDO"_s);
    TSQLQuery i(conexao_);
    i.SQL() << u"SELECT QUANTIDADE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P "
               "AND CODGRADE = :G AND CODCLIENTE = :C AND CODPROD = :PR"_s;
    i.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    i.ParamByName(u"P"_s).SetAsString(copia);
    i.ParamByName(u"G"_s).SetAsString(CodGrade);
    i.ParamByName(u"C"_s).SetAsString(CodCliente);
    i.ParamByName(u"PR"_s).SetAsString(CodProd);
    i.Open();
    return i.IsEmpty() ? 0 : f(i, u"QUANTIDADE"_s);
}

bool TSaidaPedidosBO::fExisteProdutosPed(const TPedidoSaida& Pedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 1 FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P "
               "AND COALESCE(CANCELADO, 'N') = 'N' AND COALESCE(QUANTIDADE, 0) - COALESCE(QTDEENTREGUE, 0) > 0"_s;
    q.ParamByName(u"E"_s).SetAsString(Pedido.CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(Pedido.CodPedido);
    q.Open();
    return !q.IsEmpty();
}

bool TSaidaPedidosBO::FExisteSaldoLiquidoPed(const TPedidoSaida& Pedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODCLIENTE, CODGRADE, CODPROD, QUANTIDADE, QTDEENTREGUE FROM PEDIDOI "
               "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'"_s;
    q.ParamByName(u"E"_s).SetAsString(Pedido.CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(Pedido.CodPedido);
    q.Open();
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

QList<TPedidoSaida> TSaidaPedidosBO::FMostraPedidos(const QList<TPedidoSaida>& Cabecalhos)
{
    QList<TPedidoSaida> listados;
    for (const TPedidoSaida& p : Cabecalhos) {
        if (FPedidoEncerradoNoPDV(p) && config_.PermiteFazerSaidasDePdv == 0)
            continue;
        if ((config_.PermitirPedidoSaida == 0 && p.FaturadoTexto == u"N"_s) ||
            (config_.PermitirPedidoSaida == 1 && p.FaturadoTexto == u"S"_s))
            continue;
        if (fExisteProdutosPed(p) && FExisteSaldoLiquidoPed(p))
            listados << p;
    }
    return listados;
}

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
        q.SQL() << u"SELECT I.CODPEDIDO, I.CODPROD, I.CODGRADE, I.CODCLIENTE, I.PRECOUNIT, I.TOTALITEM, I.QUANTIDADE, "
                   "I.QTDEENTREGUE, PR.DESCRICAO, "
                   "(SELECT FIRST 1 CP.ESTOQUE FROM COMPPROD CP WHERE CP.CODEMPRESA = :LOGADA "
                   "AND CP.CODPROD = I.CODPROD AND CP.CODGRADE = I.CODGRADE) AS ESTOQUE, "
                   "(SELECT FIRST 1 COALESCE(N.LINHA1, '') || COALESCE(N.LINHA2, '') || COALESCE(N.LINHA3, '') "
                   "FROM PRDNCAD N WHERE N.CODEMPRESA = I.CODEMPRESA AND N.CODPEDIDO = I.CODPEDIDO "
                   "AND N.CODPROD = I.CODPROD) AS LIVRE "
                   "FROM PEDIDOI I JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO "
                   "AND C.CODPEDIDO = I.CODPEDIDO LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD "
                   "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '55' AND (I.CODPEDIDO = :P OR I.CODPEDIDO = :O) "
                   "AND COALESCE(I.CANCELADO, 'N') = 'N' AND COALESCE(C.CODPEDIDOVENDA, '') = '' "
                   "ORDER BY I.CODPEDIDO, I.SEQUENCIA, I.CODPROD"_s;
        q.ParamByName(u"LOGADA"_s).SetAsString(filial());
        q.ParamByName(u"E"_s).SetAsString(empresa);
        q.ParamByName(u"P"_s).SetAsString(pedido.CodPedido);
        q.ParamByName(u"O"_s).SetAsString(pedido.CodPedidoOriginal.isEmpty() ? pedido.CodPedido
                                                                           : pedido.CodPedidoOriginal);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString prod = s(q, u"CODPROD"_s);
            const double liquido =
                f(q, u"QUANTIDADE"_s) - FQtdeFaturadaCopia(empresa, pedido.CodPedido, s(q, u"CODCLIENTE"_s),
                                                            s(q, u"CODGRADE"_s), prod);
            const double saldo = liquido - f(q, u"QTDEENTREGUE"_s);
            if (saldo <= 0)
                continue;
            const bool kit = FProdutoKit(prod);
            if (kit)
                PCarregaKitPedido(prod, s(q, u"CODPEDIDO"_s), empresa);
            TItemSaida item;
            item.Pedido = s(q, u"CODPEDIDO"_s);
            item.CodProd = prod;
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

std::optional<double> TSaidaPedidosBO::FQuantidadeDigitada(const QString& Texto)
{
    QString limpo;
    for (const QChar c : Texto)
        if (c.isDigit() || c == u',')
            limpo += c;
    bool ok = false;
    const double valor = QString(limpo).replace(u',', u'.').toDouble(&ok);
    if (!ok || limpo.count(u',') > 1)
        return std::nullopt;
    return valor;
}

std::optional<TFalhaSaida> TSaidaPedidosBO::FValidaQuantidade(const QString& Texto, const TItemSaida& Item,
                                                               bool LinhaUnica) const
{
    const auto pedida = FQuantidadeDigitada(Texto);
    if (!pedida)
        return TFalhaSaida{u"Valor inválido para quantidade."_s, u"Informação"_s};
    const double q = arredonda(*pedida, config_.CasasQuant);
    if (q == 0)
        return LinhaUnica ? std::optional(TFalhaSaida{u"Quantidade a entregar não pode ser zero."_s, u"Alerta"_s})
                          : std::nullopt;
    if (q > arredonda(Item.Saldo, config_.CasasQuant))
        return TFalhaSaida{u"Quantidade solicitada é maior que o saldo a entregar."_s, u"Atenção"_s};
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

bool TSaidaPedidosBO::FPodeAlterarData(QString* Falha)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << u"SELECT PODEMEXERDATA FROM CADUSUA WHERE USUARIO = :U"_s;
        q.ParamByName(u"U"_s).SetAsString(ValoresLogin().UsuarioLogado);
        q.Open();
        return !q.IsEmpty() && s(q, u"PODEMEXERDATA"_s) == u"S"_s;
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
    const QString app = Aplicativo.trimmed();
    const QString nomeApp = app == u"CHECKOUT"_s         ? u"Movanta Checkout"_s
                            : app == u"PREVENDA"_s       ? u"Pré-Venda"_s
                            : app == u"SAIDADEPEDIDOS"_s ? u"Lançamento de Saídas de Pedidos"_s
                                                         : app;
    return u"O pedido não pode ser autorizado, pois está sendo utilizado pelo usuário "_s + u'"' +
           UsadoPor.toUpper() + u'"' + u" no "_s + nomeApp + u","_s + u"\r"_s + u"na máquina "_s + Maquina +
           u","_s + u"pelo "_s + u"usuário Windows "_s + UsuarioWindows + u"."_s;
}

std::optional<QString> TSaidaPedidosBO::FPedidoEmUso(const TPedidoSaida& Pedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT REGISTROEMUSO, USADOPOR, APLICATIVOUSANDOREGISTRO, NOMEMAQUINA, USUARIOWINDOWS FROM PEDIDOC "
               "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s;
    q.ParamByName(u"E"_s).SetAsString(Pedido.CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(Pedido.TipoPedido.isEmpty() ? kVendido : Pedido.TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(Pedido.CodPedido);
    q.Open();
    if (q.IsEmpty() || s(q, u"REGISTROEMUSO"_s) != u"S"_s)
        return std::nullopt;
    return FMensagemEmUso(s(q, u"USADOPOR"_s), s(q, u"APLICATIVOUSANDOREGISTRO"_s), s(q, u"NOMEMAQUINA"_s),
                          s(q, u"USUARIOWINDOWS"_s));
}

std::optional<QString> TSaidaPedidosBO::FMarcaEmUso(const TPedidoSaida& Pedido)
{
    int marcados = 0;
    // One conditional update: two stations ticking the same free order
    // cannot both take it.
    conexao_->ExecutarEmTransacaoPropria([&] {
        TSessao* sessao = TSessao::getInstancia();
        TSQLQuery q(conexao_);
        q.SQL() << u"UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = :U, APLICATIVOUSANDOREGISTRO = 'SAIDADEPEDIDOS', "
                   "NOMEMAQUINA = :M, USUARIOWINDOWS = :W WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                   "AND COALESCE(REGISTROEMUSO, 'N') <> 'S'"_s;
        q.ParamByName(u"U"_s).SetAsString(ValoresLogin().UsuarioLogado);
        q.ParamByName(u"M"_s).SetAsString(sessao->RetornaNomeComputador().toUpper());
        q.ParamByName(u"W"_s).SetAsString(sessao->RetornaUsuarioWindows().toUpper());
        q.ParamByName(u"E"_s).SetAsString(Pedido.CodEmpresa);
        q.ParamByName(u"T"_s).SetAsString(Pedido.TipoPedido.isEmpty() ? kVendido : Pedido.TipoPedido);
        q.ParamByName(u"P"_s).SetAsString(Pedido.CodPedido);
        q.ExecSQL();
        marcados = q.RowsAffected();
    });
    if (marcados > 0)
        return std::nullopt;
    return FPedidoEmUso(Pedido);
}

void TSaidaPedidosBO::PLiberaEmUso(const TPedidoSaida& Pedido)
{
    conexao_->ExecutarEmTransacaoPropria([&] {
        TSQLQuery q(conexao_);
        q.SQL() << u"UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = NULL, APLICATIVOUSANDOREGISTRO = NULL, "
                   "NOMEMAQUINA = NULL, USUARIOWINDOWS = NULL WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                   "AND CODPEDIDO = :P AND USADOPOR = :U"_s;
        q.ParamByName(u"E"_s).SetAsString(Pedido.CodEmpresa);
        q.ParamByName(u"T"_s).SetAsString(Pedido.TipoPedido.isEmpty() ? kVendido : Pedido.TipoPedido);
        q.ParamByName(u"P"_s).SetAsString(Pedido.CodPedido);
        q.ParamByName(u"U"_s).SetAsString(ValoresLogin().UsuarioLogado);
        q.ExecSQL();
    });
}

// --- kits

bool TSaidaPedidosBO::FProdutoKit(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :K"_s;
    q.ParamByName(u"K"_s).SetAsString(CodProd);
    q.Open();
    return !q.IsEmpty();
}

void TSaidaPedidosBO::PCarregaKitPedido(const QString& CodKit, const QString& CodPedido, const QString& CodEmpresa)
{
    if (colecaoKit_.contains(CodKit))
        return;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODPROD, QUANTIDADE FROM PEDIDOIKIT WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
               "AND CODPEDIDO = :P AND CODKIT = :K ORDER BY CODPROD"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.ParamByName(u"K"_s).SetAsString(CodKit);
    q.Open();
    if (q.IsEmpty())
        return;
    QList<QPair<QString, double>> componentes;
    for (; !q.Eof(); q.Next())
        componentes << qMakePair(s(q, u"CODPROD"_s), f(q, u"QUANTIDADE"_s));
    colecaoKit_.insert(CodKit, componentes);
    ordemKits_ << CodKit;
}

bool TSaidaPedidosBO::FProdutoServico(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :P"_s;
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.Open();
    return !q.IsEmpty() && s(q, u"TIPOPROD"_s) == u"S"_s;
}

double TSaidaPedidosBO::FEstoqueProduto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 ESTOQUE FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P"_s;
    q.ParamByName(u"E"_s).SetAsString(filial());
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.Open();
    return q.IsEmpty() ? 0 : f(q, u"ESTOQUE"_s);
}

double TSaidaPedidosBO::FEstoqueKit(const QString& CodKit)
{
    if (!colecaoKit_.contains(CodKit))
        return 0;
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
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODTRIBUT FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P "
               "AND CODCLIENTE = :C AND CODPROD = :PR AND CODGRADE = '0000' AND COALESCE(CANCELADO, 'N') = 'N'"_s;
    q.ParamByName(u"E"_s).SetAsString(filial());
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.ParamByName(u"C"_s).SetAsString(CodCliente);
    q.ParamByName(u"PR"_s).SetAsString(CodProd);
    q.Open();
    if (!q.IsEmpty() && !s(q, u"CODTRIBUT"_s).trimmed().isEmpty())
        return s(q, u"CODTRIBUT"_s);

    TSQLQuery p(conexao_);
    p.SQL() << u"SELECT CODTRIBUT00, CODTRIBUT01, CODTRIBUT02, CODTRIBUT03, CODTRIBUTDIVERSOS, TIPODIVERSOS "
               "FROM PRODUTO WHERE CODPROD = :P"_s;
    p.ParamByName(u"P"_s).SetAsString(CodProd);
    p.Open();
    if (p.IsEmpty())
        return {};
    const QString trib00 = s(p, u"CODTRIBUT00"_s);
    static const QStringList kComRegiao{u"2"_s, u"3"_s, u"4"_s, u"A"_s};
    if (!kComRegiao.contains(config_.TpOperacao))
        return trib00;

    TSQLQuery c(conexao_);
    c.SQL() << u"SELECT ESTADO, PESSOA_FJ, INSCEST, TIPOCLIENTE FROM CLIENTE WHERE CODCLIENTE = :C"_s;
    c.ParamByName(u"C"_s).SetAsString(CodCliente);
    c.Open();
    const QString estado = c.IsEmpty() ? QString() : s(c, u"ESTADO"_s);
    auto* parametros = TParametrosBO::getInstancia(conexao_);
    int regiao = -1;
    if (const auto parafat = parametros->BuscaParafat(); parafat && !estado.isEmpty()) {
        const QStringList regioes{parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                                  parafat->GetRegiao03()};
        for (int r = 0; r < regioes.size() && regiao < 0; ++r)
            if (regioes[r].contains(estado))
                regiao = r;
    }
    const auto paracad = parametros->BuscaParacad();
    if (paracad && paracad->GetIcmsporregiao() == u"N"_s)
        return trib00;
    if (!c.IsEmpty() && s(c, u"PESSOA_FJ"_s) == u"F"_s && !s(c, u"INSCEST"_s).startsWith(u"PR"_s))
        return s(p, u"CODTRIBUT03"_s);
    const QString tipoCliente = c.IsEmpty() ? QString() : s(c, u"TIPOCLIENTE"_s).trimmed();
    if (!tipoCliente.isEmpty() && s(p, u"TIPODIVERSOS"_s).contains(tipoCliente))
        return s(p, u"CODTRIBUTDIVERSOS"_s);
    if (regiao == 1)
        return s(p, u"CODTRIBUT01"_s);
    if (regiao == 2)
        return s(p, u"CODTRIBUT02"_s);
    return trib00;
}

// --- writing

void TSaidaPedidosBO::gravaLog(const QString& Tabela, const QString& Chave, const QString& Acao)
{
    if (!config_.UsarLog)
        return;
    TSQLQuery q(conexao_);
    PGravaMovLogDbx(Tabela, Chave, Acao, q, {});
}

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
    auto movimenta = [&](const QString& Produto, double Qtde) {
        TProceduresBD::get()->GravaMvGeral(filial(), Produto, kGrade, u"C"_s, CodCliente, kAutorizacao, Documento,
                                           Data, Qtde, 0, 0, 0, {}, {}, u"N"_s, u"S"_s, Operacao, conexao_);
        gravaLog(u"MVGERAL"_s,
                 filial() + Produto + kGrade + Data.date().toString(u"dd/MM/yyyy"_s) + u"C"_s + CodCliente +
                     kAutorizacao + Documento,
                 Operacao);
    };
    if (!FProdutoKit(CodProd)) {
        movimenta(CodProd, Quantidade);
        return;
    }
    if (!colecaoKit_.contains(CodProd))
        throw std::runtime_error(
            (u"Kit "_s + CodProd + u" não encontrado na coleção de kits do PDV."_s + u"\r"_s +
             u"É possível que este kit seja componente de outro kit."_s)
                .toStdString());
    for (const auto& [comp, qtde] : colecaoKit_.value(CodProd))
        if (!FProdutoServico(comp) && qtde > 0)
            movimenta(comp, arredonda(qtde * Quantidade, 2));
}

void TSaidaPedidosBO::PCopiaComplPedido(const TPedidoSaida& Vendido, const QString& CodAutorizacao)
{
    if (Vendido.CodCliente != u"99999999"_s)
        return;
    TSQLQuery existe(conexao_);
    existe.SQL() << u"SELECT 1 FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :P"_s;
    existe.ParamByName(u"E"_s).SetAsString(Vendido.CodEmpresa);
    existe.ParamByName(u"P"_s).SetAsString(CodAutorizacao);
    existe.Open();
    if (!existe.IsEmpty())
        return;
    TSQLQuery q(conexao_);
    q.SQL() << u"INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NOME, BAIRRO, ENDERECO, ESTADO, FONE, "
               "CODCIDADE, CGCCPF, INSCEST) SELECT CODEMPRESA, '66', :A, NOME, BAIRRO, ENDERECO, ESTADO, FONE, "
               "CODCIDADE, CGCCPF, INSCEST FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
               "AND CODPEDIDO = :P ROWS 1"_s;
    q.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
    q.ParamByName(u"E"_s).SetAsString(Vendido.CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(Vendido.CodPedido);
    q.ExecSQL();
}

void TSaidaPedidosBO::gravaItens(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                 const QList<TItemSaida>& Itens, bool Inclusao)
{
    const QString acao = Inclusao ? u"I"_s : u"A"_s;
    const QDateTime data(Cabecalho.DataSaida, QTime(0, 0));
    QString pedidosSaida;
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
            TSQLQuery u(conexao_);
            u.SQL() << u"UPDATE PEDIDOC SET FATURADO = 'S', DATAFATURA = COALESCE(DATAFATURA, :D) "
                       "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P"_s;
            u.ParamByName(u"D"_s).SetAsDateTime(data);
            u.ParamByName(u"E"_s).SetAsString(empresa);
            u.ParamByName(u"P"_s).SetAsString(marcado.CodPedido);
            u.ExecSQL();
            gravaLog(u"PEDIDOC"_s, empresa + kVendido + marcado.CodPedido + vendido->CodCliente, u"A"_s);
        }
        for (const TItemSaida& item : Itens) {
            if (item.Pedido.trimmed() != marcado.CodPedido || arredondaQuant(item.Quantidade) <= 0)
                continue;
            if (!(pedidosSaida + u", "_s).contains(marcado.CodPedido + u","_s))
                pedidosSaida += (pedidosSaida.isEmpty() ? QString() : u", "_s) + marcado.CodPedido;
            const double qtde = arredondaQuant(item.Quantidade);
            const QString prod = item.CodProd.left(6);

            TSQLQuery v(conexao_);
            v.SQL() << u"SELECT * FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P "
                       "AND CODGRADE = '0000' AND CODPROD = :PR"_s;
            v.ParamByName(u"E"_s).SetAsString(empresa);
            v.ParamByName(u"P"_s).SetAsString(marcado.CodPedido);
            v.ParamByName(u"PR"_s).SetAsString(prod);
            v.Open();
            const bool achou = !v.IsEmpty();
            if (achou) {
                TSQLQuery u(conexao_);
                u.SQL() << u"UPDATE PEDIDOI SET QTDEENTREGUE = COALESCE(QTDEENTREGUE, 0) + :Q, DATAENTREGA = :D "
                           "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P AND CODGRADE = '0000' "
                           "AND CODPROD = :PR"_s;
                u.ParamByName(u"Q"_s).SetAsFloat(qtde);
                u.ParamByName(u"D"_s).SetAsDateTime(data);
                u.ParamByName(u"E"_s).SetAsString(empresa);
                u.ParamByName(u"P"_s).SetAsString(marcado.CodPedido);
                u.ParamByName(u"PR"_s).SetAsString(prod);
                u.ExecSQL();
                gravaLog(u"PEDIDOI"_s,
                         empresa + kVendido + marcado.CodPedido + s(v, u"CODCLIENTE"_s) + prod + kGrade +
                             s(v, u"CODPEDIDOANT"_s),
                         u"A"_s);
            }
            const bool copia = Inclusao && achou;
            TSQLQuery i(conexao_);
            i.SQL() << u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "CODEMPRESAPEDIDOANT, CODPEDIDOANT, SEQUENCIA, QUANTIDADE, PRECOUNIT, TOTALITEM, DESCONTOVLR, "
                       "DATAENTREGA, CODTRIBUT, UNIDADESAIDA, ALIQIPI, ALIQICM, ALIQISS, BASEICM, QTDEUNIDPADRAO, "
                       "NUMPECAS, COMPRIMENTO, ESPESSURA, LARGURA, PRECOTABELA, QUANTORIG) VALUES (:E, '66', :A, :C, "
                       ":PR, '0000', :EA, :PA, :S, :Q, :PU, :T, 0, :D, :TR, :UN, :IPI, :ICM, :ISS, :BICM, :QUP, :NP, "
                       ":CO, :ES, :LA, :PT, :QO)"_s;
            i.ParamByName(u"E"_s).SetAsString(filial());
            i.ParamByName(u"A"_s).SetAsString(Cabecalho.CodAutorizacao);
            i.ParamByName(u"C"_s).SetAsString(Cabecalho.CodCliente);
            i.ParamByName(u"PR"_s).SetAsString(prod);
            i.ParamByName(u"EA"_s).SetAsString(empresa);
            i.ParamByName(u"PA"_s).SetAsString(marcado.CodPedido);
            i.ParamByName(u"S"_s).SetAsInteger(++sequencia);
            i.ParamByName(u"Q"_s).SetAsFloat(qtde);
            i.ParamByName(u"PU"_s).SetAsFloat(item.PrecoUnit);
            i.ParamByName(u"T"_s).SetAsFloat(qtde * item.PrecoUnit);
            i.ParamByName(u"D"_s).SetAsDateTime(data);
            i.ParamByName(u"TR"_s).SetAsString(FRetornaCodTribut(marcado.CodPedido, Cabecalho.CodCliente, prod));
            const QList<QPair<QString, QString>> copiadas{
                {u"UN"_s, u"UNIDADESAIDA"_s}, {u"IPI"_s, u"ALIQIPI"_s},     {u"ICM"_s, u"ALIQICM"_s},
                {u"ISS"_s, u"ALIQISS"_s},     {u"BICM"_s, u"BASEICM"_s},    {u"QUP"_s, u"QTDEUNIDPADRAO"_s},
                {u"NP"_s, u"NUMPECAS"_s},     {u"CO"_s, u"COMPRIMENTO"_s},  {u"ES"_s, u"ESPESSURA"_s},
                {u"LA"_s, u"LARGURA"_s},      {u"PT"_s, u"PRECOTABELA"_s},  {u"QO"_s, u"QUANTORIG"_s}};
            for (const auto& [param, coluna] : copiadas) {
                auto& p = i.ParamByName(param);
                if (!copia)
                    p.SetAsString({}), p.Clear();
                else if (coluna == u"UNIDADESAIDA"_s)
                    p.SetAsString(s(v, coluna));
                else if (v.FieldByName(coluna).IsNull())
                    p.SetAsFloat(0), p.Clear();
                else
                    p.SetAsFloat(f(v, coluna));
            }
            i.ExecSQL();
            if (config_.AtualEst)
                PGravaMVGeral(prod, Cabecalho.CodCliente, Cabecalho.CodAutorizacao, data, qtde, acao);
            gravaLog(u"PEDIDOI"_s,
                     filial() + kAutorizacao + Cabecalho.CodAutorizacao + Cabecalho.CodCliente + prod + kGrade +
                         marcado.CodPedido,
                     u"I"_s);
        }
    }
    TSQLQuery u(conexao_);
    u.SQL() << u"UPDATE PEDIDOC SET PEDIDOSSAIDA = :PS WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' "
               "AND CODPEDIDO = :A"_s;
    u.ParamByName(u"PS"_s).SetAsString(pedidosSaida);
    u.ParamByName(u"E"_s).SetAsString(filial());
    u.ParamByName(u"A"_s).SetAsString(Cabecalho.CodAutorizacao);
    u.ExecSQL();
    TSQLQuery t(conexao_);
    t.SQL() << u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(:E, '66', :A, :C)"_s;
    t.ParamByName(u"E"_s).SetAsString(filial());
    t.ParamByName(u"A"_s).SetAsString(Cabecalho.CodAutorizacao);
    t.ParamByName(u"C"_s).SetAsString(Cabecalho.CodCliente);
    t.ExecSQL();
    gravaLog(u"PEDIDOC"_s, filial() + kAutorizacao + Cabecalho.CodAutorizacao + Cabecalho.CodCliente, acao);
}

QString TSaidaPedidosBO::PIncluiSaidaProduto(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                             const QList<TItemSaida>& Itens)
{
    PCarregaParametros();
    TCabecalhoSaida cab = Cabecalho;
    conexao_->ExecutarEmTransacao([&] {
        TStoredProc proc(conexao_, true);
        proc.StoredProcName = u"PGERAAUTORIZACAO"_s;
        proc.ExecProc();
        cab.CodAutorizacao = FStrZero(QString::number(proc.ParamByName(u"NUM"_s)->Value.toLongLong()), 8);
        const QDateTime data(cab.DataSaida, QTime(0, 0));
        TSQLQuery c(conexao_);
        c.SQL() << u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPRAZO, FATURADO, CODOPER, "
                   "PLACATRANSP, CODTRANSPT, NOMETRANSP, DATAPEDIDO, DATAENTREGA, DATAFATURA, DESCONTOVLR, "
                   "DESCONTOPERC, VLRACRESCIMO, OBSERVACAO1, CODVENDEDOR, LANCAMENTO_SAIDA_DAVPV) VALUES (:E, '66', "
                   ":A, :C, '000', 'S', :OP, :PL, :TR, :NT, :D, :D, :D, 0, 0, 0, :OBS, :V, :LS)"_s;
        c.ParamByName(u"E"_s).SetAsString(filial());
        c.ParamByName(u"A"_s).SetAsString(cab.CodAutorizacao);
        c.ParamByName(u"C"_s).SetAsString(cab.CodCliente);
        c.ParamByName(u"OP"_s).SetAsString(config_.CodOperSai);
        c.ParamByName(u"PL"_s).SetAsString(cab.Placa);
        c.ParamByName(u"TR"_s).SetAsString(cab.CodTransp);
        c.ParamByName(u"NT"_s).SetAsString(cab.NomeTransp);
        c.ParamByName(u"D"_s).SetAsDateTime(data);
        c.ParamByName(u"OBS"_s).SetAsString(cab.Observacoes);
        c.ParamByName(u"V"_s).SetAsString(cab.CodVendedor);
        auto& ls = c.ParamByName(u"LS"_s);
        if (lancaDavParaSaida(conexao_, filial()))
            ls.SetAsInteger(1);
        else
            ls.SetAsInteger(0), ls.Clear();
        c.ExecSQL();
        gravaItens(cab, Pedidos, Itens, true);
    });
    return cab.CodAutorizacao;
}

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
            TSQLQuery u(conexao_);
            u.SQL() << u"UPDATE PEDIDOI SET QTDEENTREGUE = COALESCE(QTDEENTREGUE, 0) - :Q, DATAENTREGA = NULL "
                       "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P AND CODGRADE = '0000' "
                       "AND CODPROD = :PR"_s;
            u.ParamByName(u"Q"_s).SetAsFloat(item.QtdeAutorizacao);
            u.ParamByName(u"E"_s).SetAsString(empresa);
            u.ParamByName(u"P"_s).SetAsString(pedido.CodPedido);
            u.ParamByName(u"PR"_s).SetAsString(prod);
            u.ExecSQL();
            gravaLog(u"PEDIDOI"_s, empresa + kVendido + pedido.CodPedido + pedido.CodCliente + prod + kGrade, u"A"_s);

            TSQLQuery a(conexao_);
            a.SQL() << u"SELECT I.CODGRADE, P.GRADE, P.CODPRODBAIXA FROM PEDIDOI I LEFT JOIN PRODUTO P "
                       "ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '66' AND I.CODPEDIDO = :A "
                       "AND I.CODGRADE = '0000' AND I.CODPROD = :PR AND I.CODPEDIDOANT = :PA"_s;
            a.ParamByName(u"E"_s).SetAsString(filial());
            a.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
            a.ParamByName(u"PR"_s).SetAsString(prod);
            a.ParamByName(u"PA"_s).SetAsString(pedido.CodPedido);
            a.Open();
            if (a.IsEmpty())
                continue;
            const int gradeProd = a.FieldByName(u"GRADE"_s).AsInteger();
            const QString grade = (gradeProd == 1 || gradeProd == 3) ? s(a, u"CODGRADE"_s) : kGrade;
            const QString baixa = s(a, u"CODPRODBAIXA"_s).trimmed();
            const QString produtoEstoque = baixa.isEmpty() ? prod : baixa;
            QList<QPair<QString, QString>> movimentos;  // product, grade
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
                TSQLQuery m(conexao_);
                m.SQL() << u"SELECT QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G "
                           "AND DT_MOVIMENTO = :D AND TIPOAGENTE = 'C' AND CODIGOAGENTE = :C AND TIPOMOV = '66' "
                           "AND DOCUMENTO = :A"_s;
                m.ParamByName(u"E"_s).SetAsString(filial());
                m.ParamByName(u"P"_s).SetAsString(mprod);
                m.ParamByName(u"G"_s).SetAsString(mgrade);
                m.ParamByName(u"D"_s).SetAsDateTime(DataSaida);
                m.ParamByName(u"C"_s).SetAsString(CodCliente);
                m.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
                m.Open();
                if (m.IsEmpty())
                    continue;
                gravaLog(u"MVGERAL"_s,
                         filial() + mprod + mgrade + DataSaida.date().toString(u"dd/MM/yyyy"_s) + u"C"_s +
                             CodCliente + kAutorizacao + CodAutorizacao,
                         u"E"_s);
                TProceduresBD::get()->GravaMvGeral(filial(), mprod, mgrade, u"C"_s, CodCliente, kAutorizacao,
                                                   CodAutorizacao, DataSaida, f(m, u"QUANTIDADE"_s), 0, 0, 0, {},
                                                   {}, u"N"_s, u"N"_s, u"E"_s, conexao_);
            }
            gravaLog(u"PEDIDOI"_s,
                     filial() + kAutorizacao + CodAutorizacao + CodCliente + prod + kGrade + pedido.CodPedido,
                     u"E"_s);
            if (!config_.ControlaAlteracaoSaida) {
                TSQLQuery d(conexao_);
                d.SQL() << u"DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A "
                           "AND CODGRADE = '0000' AND CODPROD = :PR AND CODPEDIDOANT = :PA"_s;
                d.ParamByName(u"E"_s).SetAsString(filial());
                d.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
                d.ParamByName(u"PR"_s).SetAsString(prod);
                d.ParamByName(u"PA"_s).SetAsString(pedido.CodPedido);
                d.ExecSQL();
            }
        }
    }
}

void TSaidaPedidosBO::PAlteraSaidaProduto(const TCabecalhoSaida& Cabecalho, const QList<TPedidoSaida>& Pedidos,
                                          const QList<TItemSaida>& Itens)
{
    PCarregaParametros();
    conexao_->ExecutarEmTransacao([&] {
        TSQLQuery h(conexao_);
        h.SQL() << u"SELECT DATAPEDIDO, CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' "
                   "AND CODPEDIDO = :A"_s;
        h.ParamByName(u"E"_s).SetAsString(filial());
        h.ParamByName(u"A"_s).SetAsString(Cabecalho.CodAutorizacao);
        h.Open();
        if (h.IsEmpty())
            throw std::runtime_error((u"Erro ao localizar a autorização "_s + Cabecalho.CodAutorizacao).toStdString());
        PExcluiItens(Cabecalho.CodAutorizacao, s(h, u"CODCLIENTE"_s), h.FieldByName(u"DATAPEDIDO"_s).AsDateTime(),
                     Pedidos, Itens);
        // Rewritten items get their numbers afresh.
        if (config_.ControlaAlteracaoSaida) {
            TSQLQuery d(conexao_);
            d.SQL() << u"DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A"_s;
            d.ParamByName(u"E"_s).SetAsString(filial());
            d.ParamByName(u"A"_s).SetAsString(Cabecalho.CodAutorizacao);
            d.ExecSQL();
        }
        const QDateTime data(Cabecalho.DataSaida, QTime(0, 0));
        TSQLQuery u(conexao_);
        u.SQL() << u"UPDATE PEDIDOC SET CODOPER = :OP, PLACATRANSP = :PL, CODTRANSPT = :TR, NOMETRANSP = :NT, "
                   "DATAENTREGA = :D, DATAPEDIDO = :D, DATAFATURA = :D, OBSERVACAO1 = :OBS, CODVENDEDOR = :V, "
                   "FATURADO = 'S' WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A"_s;
        u.ParamByName(u"OP"_s).SetAsString(config_.CodOperSai);
        u.ParamByName(u"PL"_s).SetAsString(Cabecalho.Placa);
        u.ParamByName(u"TR"_s).SetAsString(Cabecalho.CodTransp);
        u.ParamByName(u"NT"_s).SetAsString(Cabecalho.NomeTransp);
        u.ParamByName(u"D"_s).SetAsDateTime(data);
        u.ParamByName(u"OBS"_s).SetAsString(Cabecalho.Observacoes);
        u.ParamByName(u"V"_s).SetAsString(Cabecalho.CodVendedor);
        u.ParamByName(u"E"_s).SetAsString(filial());
        u.ParamByName(u"A"_s).SetAsString(Cabecalho.CodAutorizacao);
        u.ExecSQL();
        TCabecalhoSaida cab = Cabecalho;
        cab.CodCliente = s(h, u"CODCLIENTE"_s);
        gravaItens(cab, Pedidos, Itens, false);
    });
}

bool TSaidaPedidosBO::PExcluiSaidaProduto(const QString& CodAutorizacao)
{
    const auto lida = FLeAutorizacao(CodAutorizacao, u"E"_s);
    if (!lida)
        return false;
    conexao_->ExecutarEmTransacao([&] {
        const QString cliente = lida->Cabecalho.CodCliente;
        PExcluiItens(CodAutorizacao, cliente, QDateTime(lida->Cabecalho.DataSaida, QTime(0, 0)), lida->Pedidos,
                     lida->Itens);
        TSQLQuery c(conexao_);
        c.SQL() << u"DELETE FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A"_s;
        c.ParamByName(u"E"_s).SetAsString(filial());
        c.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
        c.ExecSQL();
        gravaLog(u"PEDIDOC"_s, filial() + kAutorizacao + CodAutorizacao + cliente, u"E"_s);
        TSQLQuery h(conexao_);
        h.SQL() << (config_.ControlaAlteracaoSaida ? u"UPDATE PEDIDOC SET FATURADO = 'X'"_s
                                                    : u"DELETE FROM PEDIDOC"_s)
                << u"WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A"_s;
        h.ParamByName(u"E"_s).SetAsString(filial());
        h.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
        h.ExecSQL();
    });
    return true;
}

// --- reading back and searching

std::optional<TAutorizacaoLida> TSaidaPedidosBO::FLeAutorizacao(const QString& CodAutorizacao, const QString& Modo)
{
    PCarregaParametros();
    const QString codigo = FStrZero(CodAutorizacao.trimmed(), 8);
    const auto cabecalhos = FMontaSqlPedidoC(filial(), {}, codigo, kAutorizacao);
    if (cabecalhos.isEmpty())
        return std::nullopt;
    TSQLQuery h(conexao_);
    h.SQL() << u"SELECT * FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A"_s;
    h.ParamByName(u"E"_s).SetAsString(filial());
    h.ParamByName(u"A"_s).SetAsString(codigo);
    h.Open();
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

    TSQLQuery r(conexao_);
    r.SQL() << u"SELECT DISTINCT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDOANT, CODPEDIDOANT FROM PEDIDOI "
               "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A AND COALESCE(CANCELADO, 'N') = 'N' "
               "ORDER BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDOANT"_s;
    r.ParamByName(u"E"_s).SetAsString(filial());
    r.ParamByName(u"A"_s).SetAsString(codigo);
    r.Open();
    for (; !r.Eof(); r.Next()) {
        const auto vendido = cabecalhoVendido(s(r, u"CODEMPRESAPEDIDOANT"_s), s(r, u"CODPEDIDOANT"_s));
        lida.EmpresaPedidoAnterior = s(r, u"CODEMPRESAPEDIDOANT"_s);
        if (!vendido)
            continue;
        TPedidoSaida p = *vendido;
        p.Marcado = true;
        lida.Pedidos << p;
    }

    colecaoKit_.clear();
    ordemKits_.clear();
    const bool devolve = Modo == u"A"_s || Modo == u"E"_s;
    for (const TPedidoSaida& pedido : lida.Pedidos) {
        TSQLQuery q(conexao_);
        q.SQL() << u"SELECT I.CODPROD, I.CODGRADE, I.PRECOUNIT, I.TOTALITEM, I.QUANTIDADE, PR.DESCRICAO, "
                   "(SELECT FIRST 1 CP.ESTOQUE FROM COMPPROD CP WHERE CP.CODEMPRESA = I.CODEMPRESA "
                   "AND CP.CODPROD = I.CODPROD AND CP.CODGRADE = I.CODGRADE) AS ESTOQUE, "
                   "(SELECT FIRST 1 COALESCE(N.LINHA1, '') || COALESCE(N.LINHA2, '') || COALESCE(N.LINHA3, '') "
                   "FROM PRDNCAD N WHERE N.CODEMPRESA = I.CODEMPRESA AND N.CODPEDIDO = I.CODPEDIDOANT "
                   "AND N.CODPROD = I.CODPROD) AS LIVRE, "
                   "(SELECT FIRST 1 COALESCE(V.QUANTIDADE, 0) - COALESCE(V.QTDEENTREGUE, 0) FROM PEDIDOI V "
                   "WHERE V.CODEMPRESA = :EV AND V.TIPOPEDIDO = '55' AND V.CODPEDIDO = I.CODPEDIDOANT "
                   "AND V.CODGRADE = I.CODGRADE AND V.CODPROD = I.CODPROD) AS SALDO "
                   "FROM PEDIDOI I LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E "
                   "AND I.TIPOPEDIDO = '66' AND I.CODPEDIDO = :A AND I.CODPEDIDOANT = :PA "
                   "AND COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.SEQUENCIA"_s;
        q.ParamByName(u"EV"_s).SetAsString(pedido.CodEmpresa);
        q.ParamByName(u"E"_s).SetAsString(filial());
        q.ParamByName(u"A"_s).SetAsString(codigo);
        q.ParamByName(u"PA"_s).SetAsString(pedido.CodPedido);
        q.Open();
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
    q.SQL() << u"SELECT P.CODEMPRESA, P.CODPEDIDO, P.DATAPEDIDO, P.OBSERVACAO1, C.NOME FROM PEDIDOC P "
               "LEFT JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '66' "
               "AND P.DATAPEDIDO BETWEEN :I AND :F AND COALESCE(P.FATURADO, '') <> 'X' "
               "ORDER BY P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO"_s;
    q.ParamByName(u"E"_s).SetAsString(filial());
    q.ParamByName(u"I"_s).SetAsDateTime(QDateTime(Inicio, QTime(0, 0)));
    q.ParamByName(u"F"_s).SetAsDateTime(QDateTime(Fim, QTime(23, 59, 59)));
    q.Open();
    QList<TAutorizacaoPesquisada> achadas;
    for (; !q.Eof(); q.Next())
        achadas << TAutorizacaoPesquisada{s(q, u"CODEMPRESA"_s), s(q, u"CODPEDIDO"_s), s(q, u"NOME"_s),
                                          q.FieldByName(u"DATAPEDIDO"_s).AsDateTime(), s(q, u"OBSERVACAO1"_s)};
    return achadas;
}

QList<TAutorizacaoPesquisada> TSaidaPedidosBO::FAutorizacoesDoPedido(const QString& CodEmpresa,
                                                                     const QString& CodPedido, bool OutrasFiliais)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT I.CODPEDIDO, C.DATAPEDIDO, C.CODEMPRESA FROM PEDIDOI I LEFT JOIN PEDIDOC C "
               "ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO "
               "WHERE I.TIPOPEDIDO = '66' AND I.CODPEDIDOANT = :P AND COALESCE(C.FATURADO, 'N') <> 'X' "
               "AND COALESCE(I.CANCELADO, 'N') = 'N'"_s;
    if (!OutrasFiliais) {
        q.SQL() << u"AND I.CODEMPRESA = :E"_s;
        q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    }
    q.SQL() << u"GROUP BY I.CODPEDIDO, C.DATAPEDIDO, C.CODEMPRESA ORDER BY C.DATAPEDIDO"_s;
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    QList<TAutorizacaoPesquisada> achadas;
    for (; !q.Eof(); q.Next())
        achadas << TAutorizacaoPesquisada{s(q, u"CODEMPRESA"_s), s(q, u"CODPEDIDO"_s), {},
                                          q.FieldByName(u"DATAPEDIDO"_s).AsDateTime(), {}};
    return achadas;
}

namespace saidaPedidosConsultas {

// The first row of a statement with one bound code; none when it has none.
std::optional<QStringList> primeiraLinha(TSQLConnection* Conexao, const QString& Sql, const QString& Codigo,
                                         const QStringList& Campos)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("C")).SetAsString(Codigo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    QStringList valores;
    for (const QString& campo : Campos)
        valores << q.FieldByName(campo).AsString();
    return valores;
}

}  // namespace saidaPedidosConsultas

QList<QPair<QString, QString>> TSaidaPedidosBO::ListaVendedores()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> vendedores;
    for (; !q.Eof(); q.Next())
        vendedores << qMakePair(q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString(),
                                q.FieldByName(QStringLiteral("NOME")).AsString());
    return vendedores;
}

std::optional<QString> TSaidaPedidosBO::NomeClienteCadastrado(const QString& CodCliente)
{
    const auto linha = saidaPedidosConsultas::primeiraLinha(
        conexao_, QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"), CodCliente, {QStringLiteral("NOME")});
    return linha ? std::optional<QString>(linha->first()) : std::nullopt;
}

std::optional<QPair<QString, QString>> TSaidaPedidosBO::Transportadora(const QString& CodTranspt)
{
    const auto linha = saidaPedidosConsultas::primeiraLinha(
        conexao_, QStringLiteral("SELECT NOME, PLACA FROM TRANSPT WHERE CODTRANSPT = :C"), CodTranspt,
        {QStringLiteral("NOME"), QStringLiteral("PLACA")});
    return linha ? std::optional<QPair<QString, QString>>(qMakePair(linha->at(0), linha->at(1))) : std::nullopt;
}

std::optional<QString> TSaidaPedidosBO::NomeVendedor(const QString& CodVendedor)
{
    const auto linha = saidaPedidosConsultas::primeiraLinha(
        conexao_, QStringLiteral("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :C"), CodVendedor,
        {QStringLiteral("NOME")});
    return linha ? std::optional<QString>(linha->first()) : std::nullopt;
}

bool TSaidaPedidosBO::PImprimePedido(const QString& CodAutorizacao, const QString& PedidoVendido,
                                     const QString& CodPedidoTroca, const TPerguntasImpressao& Perguntas,
                                     const QString& EmpresaPedidoAnterior, const QString& FilialPedido)
{
    const QString filial = ValoresLogin().FilialLogada;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT VEZESIMPRESSO, CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND "
               "CODPEDIDO = :P"_s;
    q.ParamByName(u"E"_s).SetAsString(filial);
    q.ParamByName(u"P"_s).SetAsString(CodAutorizacao);
    q.Open();
    const int vezes = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    const QString cliente = q.IsEmpty() ? QString() : q.Fields(1).AsString();
    q.Close();
    const QString destino =
        TImpressaoLancamento::EscolheDestino(conexao_, vezes, config_.ReimprimePedido, config_.UtilizaImpressoraBandeja,
                                             Perguntas, u"Não é permitido reimprimir essa autorização."_s);
    if (destino == u"C"_s)
        return false;
    if (config_.UtilizaImpressoraBandeja) {
        // Without the desktop's drawn print nothing is counted.
        IImpressaoDesenhada& saida = Registro<IImpressaoDesenhada>::exigido();
        const bool grafico = config_.Formpreimpressosaidas != 1;
        const QString anterior = !EmpresaPedidoAnterior.trimmed().isEmpty() ? EmpresaPedidoAnterior.trimmed()
                                 : !FilialPedido.trimmed().isEmpty()         ? FilialPedido.trimmed()
                                                                             : filial;
        const TImpressaoSaidaPedido impressao(TImpressaoSaidaPedido::Carregar(conexao_, CodAutorizacao, anterior, grafico),
                                              config_.QtdeItensSaidasPed, grafico);
        TImpressaoSaidaPedido::PIncrementaVezesImpresso(conexao_, filial, CodAutorizacao, cliente);
        impressao.PImprimeAutorizacaoFR(saida, destino, config_.BandejaSaidaPedido);
        return true;
    }
    TImpressaoSaidaPedido::PIncrementaVezesImpresso(conexao_, filial, CodAutorizacao, cliente);
    TPrintFast motor;
    motor.Preview = destino == u"V"_s;
    TMotorImpressaoPrintFast adaptador(motor);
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
