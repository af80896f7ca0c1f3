// The checks the billing-cancellation screen runs before it hands the
// document to the billing cancellation.
#include "sales/cancelform/motor_canc_fat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

using entregas::FCancelaEntrega;
using entregas::FEntregaEmAndamento;
using entregas::PApagaEntrega;
using consultaFatura::executa;
using consultaFatura::primeiroValor;
using namespace Qt::Literals::StringLiterals;

bool TMotorCancFat::FPedidoEmUso(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    const auto pedido = TPedidoBO::getInstancia()->RetornaPedido(CodEmpresa, TipoPedido, CodPedido, {}, 0);
    if (!pedido || pedido->GetRegistroemuso() != u"S"_s)
        return false;
    TMessageUtil::MostrarAlerta(u"O pedido em questão está sendo usado pelo usuário: "_s + pedido->GetUsadopor()
                                + u".\rO pedido não pode ser cancelado."_s);
    return true;
}

bool TMotorCancFat::FFaturamentoDeOS()
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT P.CODCLIENTE,"_s
            << u"  (SELECT COUNT(*) FROM OS_OSENCERRAMENTO E"_s
            << u"   JOIN OS_OSCABECALHO H ON H.IDOS_OSCABECALHO = E.IDOS_OSCABECALHO"_s
            << u"   WHERE E.CODPEDIDO = P.CODPEDIDO AND H.TIPOPEDIDO = P.TIPOPEDIDO"_s
            << u"   AND H.CODCLIENTE = P.CODCLIENTE AND H.CODEMPRESA = P.CODEMPRESA) AS ENCERRAMENTOS"_s
            << u"FROM PEDIDOC P WHERE P.CODPEDIDO = :C AND P.TIPOPEDIDO = :T AND P.CODEMPRESA = :E"_s;
    consultaFatura::vincula(q, {{u"C"_s, texto(u"CodPedido"_s)}, {u"T"_s, texto(u"TipoPedido"_s)}, {u"E"_s, filial()}});
    q.Open();
    if (q.IsEmpty())
        return false;
    bool algum = false, todos = true;
    for (; !q.Eof(); q.Next()) {
        const bool tem = q.FieldByName(u"ENCERRAMENTOS"_s).AsInteger() > 0;
        algum = algum || tem;
        todos = todos && tem;
    }
    if (!(algum && todos))
        return false;
    TMessageUtil::MostrarAlerta(u"Faturamento tem que ser cancelado pelo módulo OS."_s);
    return true;
}

bool TMotorCancFat::FImportadoECF()
{
    if (texto(u"TipoPedido"_s).trimmed().isEmpty())
        return false;
    const int n = primeiroValor(conexao_,
                                u"SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :C "
                                "AND CODEMPRESAIMPORTADO = :E AND TIPOPEDIDO = '56' AND FATURADO = 'S'"_s,
                                {{u"T"_s, texto(u"TipoPedido"_s)}, {u"C"_s, texto(u"CodPedido"_s)}, {u"E"_s, filial()}})
                      .toInt();
    if (n <= 0)
        return false;
    TMessageUtil::MostrarAlerta(u"Não é permitido cancelar faturamento de pedido já importado no ECF/NFC-e."_s);
    return true;
}

bool TMotorCancFat::FValidaNumerosSerie(const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente)
{
    TSQLQuery itens(conexao_);
    if (TipoPedido == u"55"_s) {
        itens.SQL() << u"SELECT CODPROD FROM PEDIDOI WHERE CODPEDIDO = :C AND TIPOPEDIDO = :T AND CODEMPRESA = :E "
                       "AND CODCLIENTE = :CLI"_s;
        consultaFatura::vincula(itens, {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, filial()},
                                        {u"CLI"_s, CodCliente}});
    } else if (TipoPedido == u"51"_s) {
        itens.SQL() << u"SELECT CODPROD FROM NFSAIDI WHERE CODPEDIDO = :C AND TIPOPEDIDO = :T AND CODEMPRESA = :E"_s;
        consultaFatura::vincula(itens, {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, filial()}});
    } else {
        return false;
    }
    try {
        itens.Open();
        for (; !itens.Eof(); itens.Next()) {
            const QString prod = itens.FieldByName(u"CODPROD"_s).AsString();
            TSQLQuery series(conexao_);
            series.SQL() << u"SELECT NUMSERIE FROM CONTSER WHERE CODPROD = :P AND DOCUMENTO = :D AND CODEMPRESA = :E "
                            "ORDER BY DT_MOVIMENTO"_s;
            consultaFatura::vincula(series, {{u"P"_s, prod}, {u"D"_s, CodPedido}, {u"E"_s, filial()}});
            series.Open();
            if (series.IsEmpty())
                continue;
            const QString n = series.FieldByName(u"NUMSERIE"_s).AsString();
            TSQLQuery atual(conexao_);
            atual.SQL() << u"SELECT DOCUMENTO FROM CONTSER WHERE CODPROD = :P AND NUMSERIE = :N AND CODEMPRESA = :E "
                           "AND MOVATUAL = 'S'"_s;
            consultaFatura::vincula(atual, {{u"P"_s, prod}, {u"N"_s, n}, {u"E"_s, filial()}});
            atual.Open();
            if (atual.IsEmpty())
                continue;
            const QString d = atual.FieldByName(u"DOCUMENTO"_s).AsString();
            if (CodPedido.trimmed() != d.trimmed()) {
                TMessageUtil::MostrarAlerta(u"Não é possivel cancelar porque ocorreram novos movimentos no produto "
                                            "codigo: "_s
                                            + prod + u" com o mesmo número de série: "_s + n + u" no documento: "_s + d);
                return true;
            }
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro: "_s + MensagemDe(e));
    }
    return false;
}

bool TMotorCancFat::FPossuiPedidoDevolucao(const QString& TipoPedido, const QString& CodPedido,
                                           const QString& CodCliente)
{
    if (TipoPedido != u"51"_s)
        return false;
    if (primeiroValor(conexao_,
                      u"SELECT 1 FROM PEDIDOC WHERE CODPEDIDODEVOLUCAO = :C AND TIPOPEDIDODEVOLUCAO = :T "
                      "AND CODEMPRESA = :E AND CODCLIENTE = :CLI ROWS 1"_s,
                      {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, filial()}, {u"CLI"_s, CodCliente}})
            .isNull())
        return false;
    TMessageUtil::MostrarAlerta(u"Não é permitido cancelamento de pedido com emissão de pedido de devolução para o "
                                "mesmo. Somente o pedido de devolução poderá ser cancelado."_s);
    return true;
}

bool TMotorCancFat::FValidaEntregaOrcamento(const QString& CodPedido, const QString& TipoPedido,
                                            const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT N.CODEMPRESA, EC.IDENTREGAC, P.CODORC FROM NFSAIDC N"_s
            << u"LEFT JOIN PEDIDOC P ON P.CODPEDIDO = N.CODPEDIDO AND P.TIPOPEDIDO = N.TIPOPEDIDO"_s
            << u"  AND P.CODEMPRESA = N.CODEMPRESA"_s
            << u"LEFT JOIN ENTREGAC EC ON EC.CODEMPRESA = P.CODEMPRESA AND EC.DOCUMENTO = P.CODPEDIDOIMPORTADO"_s
            << u"WHERE N.CODPEDIDO = :C AND N.TIPOPEDIDO = :T AND N.CODEMPRESA = :E"_s;
    consultaFatura::vincula(q, {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, CodEmpresa}});
    q.Open();
    if (q.IsEmpty() || q.FieldByName(u"IDENTREGAC"_s).AsString().trimmed().isEmpty())
        return true;
    const int id = q.FieldByName(u"IDENTREGAC"_s).AsInteger();
    const QString empresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
    const QString orc = q.FieldByName(u"CODORC"_s).AsString();
    q.Close();
    if (primeiroValor(conexao_, u"SELECT 1 FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"_s,
                      {{u"E"_s, empresa}, {u"O"_s, orc}})
            .isNull())
        return true;
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || parafat->GetUtilizacontroleentrega() != u"S"_s)
        return true;
    if (FEntregaEmAndamento(id, empresa, conexao_)) {
        TMessageUtil::MostrarAlerta(
            u"Não é possível efetuar o cancelamento, pois um ou mais itens do pedido já foram entregues."_s);
        return false;
    }
    // The delivery is freed for redoing inside the cancellation's run.
    adiaEscrita([this, id, empresa] { FCancelaEntrega(id, empresa, conexao_); });
    return true;
}

bool TMotorCancFat::FConfirmaDevolucaoCompra()
{
    if (!cancela_ || cancela_->GetNFGeradas().isEmpty())
        return true;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT P.CODOPER, P.CODPEDIDODEVOLUCAO FROM PEDIDOC P"_s
            << u"WHERE P.CODPEDIDO = :C AND P.TIPOPEDIDO = :T AND P.CODCLIENTE = :CLI AND P.CODEMPRESA = :E"_s;
    consultaFatura::vincula(q, {{u"C"_s, texto(u"CodPedido"_s)}, {u"T"_s, texto(u"TipoPedido"_s)},
                                {u"CLI"_s, texto(u"CodCliente"_s)}, {u"E"_s, filial()}});
    q.Open();
    if (q.IsEmpty())
        return true;
    const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(q.FieldByName(u"CODOPER"_s).AsString());
    if (!operacao || operacao->GetDevcmp() != u"S"_s)
        return true;
    const QString devolucao = q.FieldByName(u"CODPEDIDODEVOLUCAO"_s).AsString();
    q.Close();
    if (devolucao.trimmed().isEmpty())
        return true;
    TSQLQuery n(conexao_);
    n.SQL() << u"SELECT N.CODOPER, N.DESCBOLETA FROM NFENTRC N"_s
            << u"JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC"_s
            << u"WHERE N.NUMERONF = :NF AND N.CODEMPRESA = :E AND F.CODCLIENTE = :CLI"_s;
    consultaFatura::vincula(n, {{u"NF"_s, devolucao}, {u"E"_s, filial()}, {u"CLI"_s, texto(u"CodCliente"_s)}});
    n.Open();
    if (n.IsEmpty() || n.FieldByName(u"DESCBOLETA"_s).AsFloat() <= 0)
        return true;
    const auto operacaoEntrada = TCdopercDaoImpl(conexao_).BuscaPorCodigo(n.FieldByName(u"CODOPER"_s).AsString());
    if (!operacaoEntrada || operacaoEntrada->GetGerapagar() != u"S"_s)
        return true;
    return TMessageUtil::PerguntarPadraoNao(
        u"O documento cujo faturamento será cancelado é uma devolução de compra da nota de entrada \"%1\" que possui "
        "desconto fora da nota. \rAo cancelar o faturamento da nota de saída o movimento de contas a pagar pertinente "
        "à nota de entrada \"%1\" poderá não ser restaurado, sendo necessário ajustá-lo manualmente. \rDeseja "
        "realmente cancelar o faturamento?"_s.arg(devolucao),
        u"Confirmação"_s);
}

bool TMotorCancFat::FValidaEntrega(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                                   bool Validar)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT EC.IDENTREGAC FROM NFSAIDC NFC"_s
            << u"JOIN ENTREGAC EC ON EC.DOCUMENTO = NFC.NUMNF AND EC.CODEMPRESA = NFC.CODEMPRESA"_s
            << u"  AND EC.TIPO = NFC.TIPOPEDIDO"_s
            << u"WHERE NFC.CODPEDIDO = :C AND NFC.TIPOPEDIDO = :T AND NFC.CODEMPRESA = :E"_s;
    consultaFatura::vincula(q, {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, CodEmpresa}});
    q.Open();
    if (q.IsEmpty())
        return true;
    const int id = q.FieldByName(u"IDENTREGAC"_s).AsInteger();
    q.Close();
    if (!Validar) {
        PApagaEntrega(id, CodEmpresa, conexao_);
        return true;
    }
    if (!FEntregaEmAndamento(id, CodEmpresa, conexao_))
        return true;
    TMessageUtil::MostrarAlerta(
        u"Alguns produtos da nota estão com os seguintes status no módulo Controle de Entregas:         \r\r"
        "03 - Aguardando liberação de veículo           \r04 - Mercadoria em trânsito                    \r"
        "05 - Mercadoria retirada pelo cliente          \r06 - Mercadoria entregue                       \r"
        "07 - Mercadoria entregue parcialmente          \r08 - Mercadoria não entregue                   \r\r"
        "Portanto esta nota não poderá ser cancelada."_s);
    return false;
}

void TMotorCancFat::PAvisaCheques(const QString& NumDocOrig)
{
    const int n = primeiroValor(conexao_,
                                u"SELECT COUNT(*) FROM PRETERC WHERE NUMDOCORIG = :D AND CODEMPRESA = :E "
                                "AND COALESCE(LANCADO, 'N') = 'N'"_s,
                                {{u"D"_s, NumDocOrig}, {u"E"_s, filial()}})
                      .toInt();
    if (n > 0)
        TMessageUtil::MostrarInformacao(u"Existe(m) lançamento(s) de cheque(s) referente a este pedido."_s);
}

bool TMotorCancFat::PVerificaBonusProfissional(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido, const QString& CodCliente)
{
    const QVariant flag = primeiroValor(conexao_,
                                        u"SELECT FLAG FROM COMPPEDIDOC WHERE CODPEDIDO = :C AND TIPOPEDIDO = :T "
                                        "AND CODEMPRESA = :E AND CODCLIENTE = :CLI"_s,
                                        {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, CodEmpresa},
                                         {u"CLI"_s, CodCliente}});
    if (flag.isNull())
        return true;
    if (flag.toString() == u"S"_s) {
        if (TMessageUtil::Perguntar(u"Crédito gerado, ao cancelar o faturamento o valor do bônus do profissional não "
                                    "sofrerá alteração. Deseja continuar?"_s))
            return true;
        PCamposLimpa();
        return false;
    }
    if (flag.toString() == u"N"_s) {
        // The bonus points go with the cancellation's run.
        const QString c = FStrZero(CodPedido, 8), cli = FStrZero(CodCliente, 8);
        adiaEscrita([this, c, TipoPedido, CodEmpresa, cli] {
            executa(conexao_,
                    u"UPDATE COMPPEDIDOC SET PONTOBONUS = 0 WHERE CODPEDIDO = :C AND TIPOPEDIDO = :T "
                    "AND CODEMPRESA = :E AND CODCLIENTE = :CLI"_s,
                    {{u"C"_s, c}, {u"T"_s, TipoPedido}, {u"E"_s, CodEmpresa}, {u"CLI"_s, cli}});
        });
    }
    return true;
}

bool TMotorCancFat::FPossuiNotaComplementar(const QString& NumNf)
{
    const QVariant complemento =
        primeiroValor(conexao_,
                      u"SELECT CODPEDIDO FROM PEDIDOC WHERE NUMNFORIGCOMPL = :N AND TIPOPEDIDO = '51' "
                      "AND CODEMPRESA = :E AND FATURADO = 'S'"_s,
                      {{u"N"_s, NumNf}, {u"E"_s, filial()}});
    if (complemento.isNull())
        return false;
    // The complement order is a type "51" order: its invoice is looked up
    // under that type, whatever the screen's mode.
    const QVariant nota =
        primeiroValor(conexao_,
                      u"SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :E AND CODPEDIDO = :C AND TIPOPEDIDO = '51' "
                      "AND CANCELADO = 'N'"_s,
                      {{u"E"_s, filial()}, {u"C"_s, complemento.toString()}});
    if (nota.isNull())
        return false;
    TMessageUtil::MostrarAlerta(u"A nota "_s + NumNf + u"  não poderá ser cancelada, pois existe um vínculo com a nota "_s
                                + nota.toString() + u". Cancele o vínculo primeiro"_s);
    return true;
}

bool TMotorCancFat::FSemPedidinhos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    PedidosVinculados.clear();
    try {
        TSQLQuery q(conexao_);
        q.SQL() << u"SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                   "AND PEDIDOCLIENTE = :C AND FATURADO IS NOT NULL"_s;
        consultaFatura::vincula(q, {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"C"_s, CodPedido}});
        q.Open();
        QStringList codigos;
        for (; !q.Eof(); q.Next())
            codigos << q.FieldByName(u"CODPEDIDO"_s).AsString();
        PedidosVinculados = codigos.join(u", "_s);
        return codigos.isEmpty();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao buscar informações de pedidinhos: "_s + MensagemDe(e));
        return false;
    }
}

bool TMotorCancFat::FGerouComissao(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    return primeiroValor(conexao_,
                         u"SELECT COUNT(*) FROM COMPPEDIDOC WHERE CODEMPRESA = :E AND CODPEDIDO = :C "
                         "AND TIPOPEDIDO = :T AND CODDOCTO IS NOT NULL"_s,
                         {{u"E"_s, CodEmpresa}, {u"C"_s, CodPedido}, {u"T"_s, TipoPedido}})
               .toInt()
           > 0;
}

bool TMotorCancFat::FValidaPrazoCancelamento()
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    const int dias = parafat ? parafat->GetDiasBloqueioCancelamento() : 0;
    if (dias < 1 || usuarioCampo(u"CANCELAFATURAMENTOAPOSPRAZO"_s).toInt() == 1)
        return true;
    const QString f = filial();
    const bool porPedido = !texto(u"CodPedido"_s).isEmpty();
    QVariant faturamento;
    if (porPedido)
        faturamento = primeiroValor(conexao_,
                                    u"SELECT DATAFATURA FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                    "AND CODPEDIDO = :C"_s,
                                    {{u"E"_s, f}, {u"T"_s, texto(u"TipoPedido"_s)}, {u"C"_s, texto(u"CodPedido"_s)}});
    else if (!texto(u"NumNf"_s).isEmpty())
        faturamento = primeiroValor(conexao_,
                                    u"SELECT DT_EMISSAO FROM NFSAIDC WHERE CODEMPRESA = :E AND SERIE = :S "
                                    "AND NUMNF = :N"_s,
                                    {{u"E"_s, f}, {u"S"_s, texto(u"Serie"_s)}, {u"N"_s, texto(u"NumNf"_s)}});
    const QDate data = faturamento.toDateTime().date();
    if (!data.isValid() || dataMovimento() < data.addDays(dias))
        return true;
    if (!porPedido && texto(u"NumNf"_s).isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(
        porPedido ? u"Atenção!\rO prazo máximo para cancelamento do faturamento deste pedido já foi ultrapassado.\r"
                    "Para prosseguir é necessário informar a senha alçada."_s
                  : u"Atenção!\rO prazo máximo para cancelamento do faturamento desta nota já foi ultrapassado.\r"
                    "Para prosseguir é necessária a liberação de um usuário autorizado."_s);
    QString usuario;
    if (!Registro<IDialogosCancFat>::exigido().SolicitaLiberacao(u"CANCELAFATURAMENTOAPOSPRAZO"_s, usuario))
        return false;
    const QString observacao = u"Usuário "_s + usuario + u" liberou o cancelamento."_s;
    if (porPedido)
        gravaLog(u"PEDIDOC"_s, f + texto(u"TipoPedido"_s) + texto(u"CodPedido"_s), observacao);
    else
        gravaLog(u"NFSAIDC"_s, f + texto(u"Serie"_s) + texto(u"NumNf"_s), observacao);
    return true;
}

bool TMotorCancFat::FLiberaCaixaFechado()
{
    try {
        if (!TMessageUtil::Perguntar(u"O caixa desta venda está fechado. Cancelá-la afetará\ros valores do fechamento "
                                     "de caixa financeiro.       \rRecomenda-se realizar uma devolução dessa venda.    "
                                     "\r\rDeseja informar a senha alçada para prosseguir com o\rcancelamento?"_s))
            return false;
        QString usuario;
        if (!Registro<IDialogosCancFat>::exigido().SolicitaLiberacao({}, usuario))
            return false;
        gravaLog(u"PEDIDOC"_s,
                 filial() + texto(u"CodPedido"_s) + texto(u"TipoPedido"_s) + texto(u"NumNf"_s) + texto(u"Serie"_s),
                 u"Usuário "_s + usuario + u" liberou o cancelamento da venda proveniente de caixa fechado."_s);
        return true;
    } catch (const EMovanta& e) {
        throw Exception(u"Houve um erro ao acionar liberação de\rcancelamento de pedido de caixa fechado."_s
                        + e.Message() + u"\r"_s + QString::fromLatin1(e.ClassName()));
    }
}
