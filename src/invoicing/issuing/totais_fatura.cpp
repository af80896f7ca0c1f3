#include "invoicing/issuing/totais_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais_dao.h"
#include "rotinas/consultas_tributarias.h"

using namespace Qt::Literals::StringLiterals;
using consultaFatura::primeiroValor;

// --- added by checks and numbering ---
bool TTotaisFatura::FClienteForaDoEstado()
{
    const TCliente* cliente = m_.Entrada().Cliente();
    QString estado;
    TFiliaisDao(m_.Conexao()).RetornaEstado(TMotorFatura::Filial(), estado);
    return cliente && cliente->GetEstado() != estado;
}

bool TTotaisFatura::FReduzBaseICMSFreteTodos()
{
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (primeiroValor(m_.Conexao(), u"SELECT REDUZBCICMSFRETE FROM PRODUTODETALHE WHERE CODPROD = :PCodProd"_s,
                          {{u"PCodProd"_s, item.GetCodprod()}})
                .toString()
            == u"N"_s)
            return false;
    return true;
}

bool TTotaisFatura::FComplementoImpostosInformados()
{
    const QString letra = m_.Entrada().TpOperacao();
    if (letra != u"C"_s && letra != u"D"_s)
        return false;
    if (!m_.FUsaNFe)
        return true;
    const TCdoperc* op = m_.Entrada().CdOperc();
    const QString ajuste = op ? op->GetNfeajuste() : QString();
    return ajuste != u"1"_s && ajuste != u"2"_s;
}

int TTotaisFatura::FTipoItensPedido()
{
    int tipo = 0;
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        QString t;
        consultasTributarias::FTipoProduto(item.GetCodprod(), m_.Conexao(), t);
        const int parte = t.trimmed() == u"S"_s ? 2 : 1;
        tipo |= parte;
        if (tipo == 3)
            break;
    }
    return tipo;
}

double TTotaisFatura::FTotalPedido()
{
    const consultaFatura::Parametros chave{{u"CODEMPRESA"_s, TMotorFatura::Filial()},
                                           {u"CODPEDIDO"_s, m_.Visao().Texto(u"NumOrdem"_s)}};
    const QVariant total = primeiroValor(m_.Conexao(),
                                         u"SELECT TOTALPEDIDO AS TOTAL FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
                                         "TIPOPEDIDO = '51' AND CODPEDIDO = :CODPEDIDO"_s,
                                         chave);
    if (!total.isNull() && total.toDouble() > 0.001)
        return total.toDouble();
    // A cancelled item is no part of the order's value.
    TSQLQuery q(m_.Conexao());
    q.SQL() << u"SELECT I.PRECOUNIT, I.DESCONTOVLR, I.QUANTIDADE, C.TRUNCAVALOR FROM PEDIDOI I INNER JOIN PEDIDOC C "
               "ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO WHERE "
               "I.CODEMPRESA = :CODEMPRESA AND I.TIPOPEDIDO = '51' AND I.CODPEDIDO = :CODPEDIDO AND "
               "COALESCE(I.CANCELADO, 'N') = 'N'"_s;
    consultaFatura::vincula(q, chave);
    q.Open();
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const double linha = soma
                             + (q.FieldByName(u"PRECOUNIT"_s).AsFloat() - q.FieldByName(u"DESCONTOVLR"_s).AsFloat())
                                   * q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        soma = q.FieldByName(u"TRUNCAVALOR"_s).AsInteger() == 1 ? FArredonda(2, FTruncaDecimais(2, linha))
                                                                : FArredonda(2, linha);
    }
    q.Close();
    return soma;
}

void TTotaisFatura::PGravaDescontoPedido()
{
    if (m_.FFaturando)
        throw EMovanta(u"O faturamento está em andamento."_s);
    IVisaoFatura& v = m_.Visao();
    const double perc = formatoBR::lerNumero(v.Texto(u"DescontoPerc"_s).trimmed()).value_or(0);
    const double valor = formatoBR::lerNumero(v.Texto(u"DescontoVlr"_s).trimmed()).value_or(0);
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            consultaFatura::executa(m_.Conexao(),
                                    u"UPDATE PEDIDOC SET DESCONTOVLR = :PDescontoVlr, DESCONTOPERC = :PDescontoPerc "
                                    "WHERE CODEMPRESA = :PCodEmpresa AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = "
                                    ":PCodPedido"_s,
                                    {{u"PDescontoVlr"_s, valor},
                                     {u"PDescontoPerc"_s, perc},
                                     {u"PCodEmpresa"_s, TMotorFatura::Filial()},
                                     {u"PTipoPedido"_s, TMotorFatura::TipoPedidoNota},
                                     {u"PCodPedido"_s, v.Texto(u"NumOrdem"_s)}});
        });
    } catch (const std::exception&) {
        TMessageUtil::MostrarInformacao(u"Erro ao recalcular o rateio"_s);
        return;
    }
    m_.Entrada().DefinirDesconto(perc, valor);
}
