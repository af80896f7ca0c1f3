// The legal tax texts of the invoice's additional information: ICMS paid in
// advance by substitution, the Simples Nacional statements and credit, the
// products' tax messages and the monophase PIS/COFINS statement.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/texts/consultas_textos_fatura.h"
#include "invoicing/issuing/texts/memo_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"



namespace textosLegais {

// The ICMS rate of the logged branch's state.
double aliquotaFilial(TMotorFatura& m)
{
    // A branch that is not found passes an empty state on to the rate lookup.
    const auto filial = TFiliaisDao(m.Conexao()).Busca(TMotorFatura::Filial());
    return configuracoesFiscais::FAliqIcmsEstado(filial ? filial->GetEstado() : QString(), m.Conexao());
}

// The order is the one shown on the screen, so the queries follow that field and not the document.
QString pedidoDosTextos(TMotorFatura& m) { return m.Visao().Texto(QStringLiteral("NumOrdem")); }

// A free field read as a number; 0 when it holds none.
double numeroLivre(const QString& Texto) { return formatoBR::lerNumero(Texto.trimmed()).value_or(0); }

}  // namespace textosLegais

using namespace textosLegais;

// --- ICMS paid in advance ---------------------------------------------------

void TTextosFatura::PAdicionaMensagemICMSAntecipado()
{
    // The mode picks the source of the figures: S works from the cost of the order's items, T from
    // each product's last entry. Any other value, or no parameters, writes nothing, and so does a
    // disabled Observacao field.
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    const QString modo = paratlm ? paratlm->GetCalcsubstcusto().trimmed() : QString();
    if ((modo != QLatin1String("S") && modo != QLatin1String("T")) || !m_.Visao().Habilitado(QStringLiteral("Observacao")))
        return;
    double base = 0, debito = 0, credito = 0;
    if (modo == QLatin1String("S"))
        PCalculaSTCustoPedido(base, debito, credito);
    else
        PCalculaSTUltimaEntrada(base, debito, credito);
    // The difference is rounded before the test, so 0.004 counts as nothing and no message with a
    // value of 0,00 goes out. A debit below the credit also ends here.
    if (!(FArredondaFormato(2, debito - credito) > 0))
        return;
    TMemoFatura obs(m_.Visao(), QStringLiteral("Observacao"));
    // The installation picks the legal wording; any value besides 1 and 2 gets the last one.
    switch (instalacao::TextoICMSAntecipado()) {
    case 1:
        obs.Adiciona(QStringLiteral("IMPOSTO RECOLHIDO POR SUBSTITUICAO TRIBUTARIA NOS"));
        obs.Adiciona(QStringLiteral("TERMOS DO ITEM 14 PARTE 2 DO ANEXO XV DO RCMS/02."));
        break;
    case 2:
        obs.Adiciona(QStringLiteral("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43080/02 ANEXO XV ART 37 DO RICMS."));
        break;
    default:
        obs.Adiciona(QStringLiteral("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS."));
    }
    // The value shown is the debit less the credit, the same difference that was tested above.
    obs.Adiciona(QStringLiteral("BASE S.T.: R$ ") + formatarMascara(QStringLiteral("#,##0.00"), base)
                 + QStringLiteral("   VALOR S.T.: R$ ") + formatarMascara(QStringLiteral("#,##0.00"), debito - credito));
    // The configured message follows the figures and is skipped when empty.
    if (const auto paranf = m_.Parametros()->RetornaParanf(); paranf && !paranf->GetMensagemnfst().isEmpty())
        obs.Adiciona(paranf->GetMensagemnfst());
}

void TTextosFatura::PCalculaSTCustoPedido(double& Base, double& Debito, double& Credito)
{
    Base = Debito = Credito = 0;
    TSQLQuery q(m_.Conexao());
    TConsultasTextosFatura(m_.Conexao())
        .AbreSTCustoPedido(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedidoDosTextos(m_));
    const double r = aliquotaFilial(m_);
    double base = 0, debito = 0, credito = 0;
    for (; !q.Eof(); q.Next()) {
        const double c = q.FieldByName(QStringLiteral("CUSTO")).AsFloat();
        const double comIpi = c * (1 + q.FieldByName(QStringLiteral("ALIQIPI")).AsFloat() / 100)
                              * (1 + q.FieldByName(QStringLiteral("LUCROSUBSTRIB")).AsFloat() / 100);
        base += comIpi;
        debito += comIpi * r / 100;
        // A supplier rate of 0 is taken as not filled in and replaced by 18. The credit is taken
        // on the bare cost, without IPI or margin.
        const double s = q.FieldByName(QStringLiteral("ALIQFORNEC")).AsFloat();
        credito += c * (s != 0 ? s : 18) / 100;
    }
    // The totals are gathered in locals and handed over only when there is a base; otherwise the
    // caller keeps the three zeros set at the start.
    if (base != 0) {
        Base = base;
        Debito = debito;
        Credito = credito;
    }
}

// Same idea as PCalculaSTCustoPedido, but priced from the last entry and multiplied by the
// quantity. A price of 20 for 10 units gives v = 200; IPI of 5 adds 10; a margin of 50 makes the
// base 315. At a state rate of 18 the debit is 56.70, and an entry rate of 12 gives a credit of
// 24, leaving 32.70.
void TTextosFatura::PCalculaSTUltimaEntrada(double& Base, double& Debito, double& Credito)
{
    Base = Debito = Credito = 0;
    TConsultasTextosFatura consultas(m_.Conexao());
    TSQLQuery q(m_.Conexao());
    consultas.AbreSTUltimaEntrada(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedidoDosTextos(m_));
    // One statement serves every product's last entry.
    TSQLQuery entrada(m_.Conexao());
    const double r = aliquotaFilial(m_);
    for (; !q.Eof(); q.Next()) {
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        const double lucro = q.FieldByName(QStringLiteral("LUCROSUBSTRIB")).AsFloat();
        // The limit is the last second of the movement date, so that entries made during that day
        // are within it.
        consultas.AbreUltimaEntradaDoProduto(entrada, q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                             q.FieldByName(QStringLiteral("CODGRADE")).AsString(),
                                             QDateTime(TMotorFatura::DataMovimento(), QTime(23, 59, 59)));
        // Left without values because both branches below set all three.
        double v, ipi, icms;
        if (!entrada.Eof()) {
            v = entrada.FieldByName(QStringLiteral("PRECONF")).AsFloat() * quantidade;
            ipi = entrada.FieldByName(QStringLiteral("ALIQIPI")).AsFloat() * v / 100;
            icms = v * entrada.FieldByName(QStringLiteral("ALIQICM")).AsFloat() / 100;
        } else {
            // With no entry to go by, the row's own price and rates stand in. Its rates are read
            // as text, and one that is not a number counts as 0.
            v = q.FieldByName(QStringLiteral("PRECONF")).AsFloat() * quantidade;
            ipi = numeroLivre(q.FieldByName(QStringLiteral("ALIQIPI")).AsString()) * v / 100;
            icms = v * numeroLivre(q.FieldByName(QStringLiteral("ALIQICM")).AsString()) / 100;
        }
        Base += (1 + lucro / 100) * (v + ipi);
        Debito += (v + ipi) * (1 + lucro / 100) * r / 100;
        Credito += icms;
    }
}

// --- Simples Nacional -----------------------------------------------------------

void TTextosFatura::PLeParametrosCreditoSimples(bool& SublimiteExcedido, bool& PermiteCredito, double& AliqCredito)
{
    // Without parameters for the branch the three results are false, false and 0, so the caller
    // goes on with the ordinary text and no credit sentence.
    const auto paranfe = m_.Parametros()->BuscaParanfe(TMotorFatura::Filial());
    SublimiteExcedido = paranfe && paranfe->GetCodregtribut() == QLatin1String("2");
    PermiteCredito = paranfe && paranfe->GetPermcredito() == QLatin1String("S");
    AliqCredito = paranfe ? paranfe->GetAliqcredito() : 0;
}

// The whole against which PAdicionaMensagemSimples measures each item's part of the header
// discount.
double TTextosFatura::FTotalItensPedido()
{
    return TPedidoiDaoImpl(m_.Conexao())
        .TotalItensDoCliente(m_.Visao().Texto(QStringLiteral("NumOrdem")), TMotorFatura::Filial(),
                             m_.Entrada().Campos().CodCliente);
}

// The first character is skipped and the next three are compared: "0102" gives "102" and no
// credit, "0101" gives "101" and credit.
bool TTextosFatura::FItemGeraCreditoSimples(const QString& CodCsosn)
{
    const QString c = CodCsosn.mid(1, 3);
    return c != QLatin1String("500") && c != QLatin1String("102") && c != QLatin1String("202");
}

void TTextosFatura::PAdicionaMensagemSimples()
{
    // Nothing is written when NF-e is not in use or the operation is marked as an adjustment. A
    // missing operation does not stop the message.
    const TCdoperc* operacao = m_.Entrada().CdOperc();
    if (!m_.FUsaNFe() || (operacao && operacao->GetNfeajuste() == QLatin1String("1")))
        return;
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    bool sublimite = false, permite = false;
    double aliquota = 0;
    PLeParametrosCreditoSimples(sublimite, permite, aliquota);
    // Tested before the Simples flag, so this text goes out whatever that flag says. It returns at
    // once because no credit sentence goes with it.
    if (sublimite) {
        dados.AdicionaSeAusente(QStringLiteral(
            "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL. ESTABELECIMENTO IMPEDIDO DE RECOLHER O "
            "ICMS/ISS PELO SIMPLES NACIONAL, NOS TERMOS DO § 1º DO ART. 20 DA LC 123/2006. NÃO GERA DIREITO A CRÉDITO "
            "FISCAL DE IPI."));
        return;
    }
    if (!m_.FSimplesNacional())
        return;
    QString texto = QStringLiteral(
        "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL. NÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.");
    const double total = FTotalItensPedido();
    const double descontoVlr = m_.Numero(QStringLiteral("DescontoVlr"));
    const double descontoPerc = m_.Numero(QStringLiteral("DescontoPerc"));
    const double frete = m_.Numero(QStringLiteral("Frete"));
    const double outras = m_.Numero(QStringLiteral("OutrasDespesas"));
    double base = 0;
    bool marca = false;
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        // An order whose items add up to nothing shares nothing of the
        // header discount.
        const double parte = total != 0 ? item.GetPrecounit() * item.GetQuantidade() / total : 0;
        // The header discount is shared by value: an item of 2 x 50 in an order of 200 has a part
        // of 0.5 and bears 15 of a discount of 30.
        const double d = descontoVlr * parte;
        const QString csosn = item.GetCodcsosn();
        // This only allows the credit sentence. The base is built from the narrower list of codes
        // below, so the flag has to be set before the loop moves on to the next item.
        if (FItemGeraCreditoSimples(csosn))
            marca = true;
        const QString c = csosn.mid(1, 3);
        if (c != QLatin1String("101") && c != QLatin1String("201") && c != QLatin1String("900"))
            continue;
        // Asks for the item's share of a header amount, rounded to cents. An amount of zero or
        // less, or a sharing function that was not set, gives 0.
        const auto rateio = [&](double Valor) {
            return Valor > 0 && vizinhos_.FRateioItemPedido
                       ? FArredonda(2, vizinhos_.FRateioItemPedido(TMotorFatura::Filial(), item.GetCodpedido(), false,
                                                                  Valor, item.GetCodgrade(), item.GetCodprod(),
                                                                  item.GetTipopedido()))
                       : 0.0;
        };
        // Quantity 2 at 50 with 5 off each unit gives 90. With a header discount share of 15, a
        // freight share of 5 and no percentage discount, the item adds 80 to the base.
        const double n = item.GetQuantidade() * (item.GetPrecounit() - item.GetDescontovlr());
        base += rateio(frete) + rateio(outras) + n - TFuncoes::CalcularPercentual(n, descontoPerc)
                - FArredondaFormato(2, d);
    }
    // The rate is a percentage, and the credit is rounded once, over the sum of all items: a base
    // of 80 at 2.5 gives 2.00.
    const double credito = FArredonda(2, aliquota / 100 * base);
    // Both are needed: an item that allows the credit and a branch permitted to pass it on. Both
    // values go into one arg call, so the text put in for %1 is not searched for %2, and the lone
    // percent sign after the rate stays as it is.
    if (marca && permite)
        texto += QStringLiteral("\nPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1 CORRESPONDENTE À "
                                "ALÍQUOTA DE %2 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")
                     .arg(formatarMascara(QStringLiteral("#,##0.00"), credito),
                          formatarMascara(QStringLiteral("#,##0.00"), aliquota));
    dados.AdicionaSeAusente(texto);
}

// --- the products' tax messages ---------------------------------------------------

void TTextosFatura::PCarregaMensagemTrib()
{
    // Export operations leave here with nothing written, the profit ICMS lines at the end
    // included.
    const TCdoperc* operacao = m_.Entrada().CdOperc();
    if (operacao && configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), operacao->GetCodoper()) > 0)
        return;
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    const auto parafat = m_.Parametros()->RetornaParafat();
    const QList<QStringList> grade = m_.Visao().Grade(QStringLiteral("GridMensagemTrib"));
    // With more than eight rows, none of the grid's messages is written and the memo is not laid
    // out again; the profit ICMS lines further down do not depend on this.
    if (grade.size() <= 8) {
        for (const QStringList& linha : grade) {
            const QString produtos = linha.value(1);
            const QString mensagem = linha.value(2);
            // A row needs both the products and the message, even when the products are not going
            // to be shown.
            if (produtos.isEmpty() || mensagem.isEmpty())
                continue;
            const QString citada = QLatin1Char('"') + mensagem + QLatin1Char('"');
            // Set to N, the parameter leaves the quoted message alone; otherwise the products come
            // first, as in 101 -> "message".
            const QString texto =
                parafat && parafat->GetMensprod() == QLatin1String("N") ? citada : produtos + QStringLiteral(" -> ") + citada;
            // During the billing itself the messages are not added again, but the memo is still
            // laid out below.
            if (!m_.Execucao().FFaturando())
                dados.AdicionaSeAusente(texto);
        }
        PFormataMemoDadosAdic(linhasDadosAdicionais_);
    }
    if (parafat && parafat->GetUsaricmlucroproduto() == QLatin1String("S"))
        for (const QString& linha : m_.Estoque().LinhasIcmsLucro())
            dados.Adiciona(linha);
}

// --- PIS/COFINS ---------------------------------------------------------------------

void TTextosFatura::PMensagemPisCofins(QString& Texto)
{
    // Emptied first, so that a caller whose settings turn the statement off gets an empty text and
    // not the one it passed in.
    Texto.clear();
    const auto paranf = m_.Parametros()->RetornaParanf();
    const QString calc = paranf ? paranf->GetCalctributpiscofins() : QString();
    if (m_.Preparacao().UsaLinhasAdicionais() && (calc == QLatin1String("S") || calc == QLatin1String("I")))
        PMontaMensagemPisCofins(Texto);
}

void TTextosFatura::PMontaMensagemPisCofins(QString& Texto)
{
    Texto.clear();
    if (m_.FSimplesNacional())
        return;
    TSQLQuery q(m_.Conexao());
    TConsultasTextosFatura(m_.Conexao())
        .AbrePisCofinsDoPedido(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedidoDosTextos(m_));
    // Nulls are noted apart because AsFloat gives a plain number and would hide them. They choose
    // the fixed zero wording below.
    const bool tributadoNulo = q.FieldByName(QStringLiteral("TRIBUTADO")).IsNull();
    const bool retencaoNula = q.FieldByName(QStringLiteral("RETENCAO")).IsNull();
    const QString mascara = QStringLiteral("#,##0.00");
    const QString tributado = formatarMascara(mascara, q.FieldByName(QStringLiteral("TRIBUTADO")).AsFloat());
    const QString retencao = formatarMascara(mascara, q.FieldByName(QStringLiteral("RETENCAO")).AsFloat());
    const bool zero = instalacao::PisCofinsAliquotaZero();
    // Carries its own leading " - " so that it can be joined straight to what comes before and
    // vanish without a trace when the rate is reduced to zero.
    const QString decreto = zero ? QString() : QStringLiteral(" - DECRETO 6.426/2008");
    const auto paranf = m_.Parametros()->RetornaParanf();
    // The exempt wording is complete in itself and returns before the retention part, so neither
    // the retention nor the operation is looked at.
    if (paranf && paranf->GetCalctributpiscofins() == QLatin1String("I")) {
        Texto = QStringLiteral("\"ISENTO DE: PIS/PASEP E COFINS CONF. LEI 10.147/2000") + decreto
                + QStringLiteral(".\" \"R$") + (tributadoNulo ? formatarMascara(mascara, 0) : tributado)
                + QStringLiteral("\".");
        return;
    }
    Texto = QStringLiteral("PIS/COFINS CONF. ART. 2° DA LEI 10.147/2000 ")
            + (tributadoNulo ? QStringLiteral("TRIBUTADO R$ 0,00") : QStringLiteral("TRIBUTADO R$ ") + tributado)
            + QLatin1Char('\n');
    // An operation that does not generate PIS/COFINS keeps just the first line, with its line
    // break at the end.
    const TCdoperc* operacao = m_.Entrada().CdOperc();
    if (operacao && operacao->GetNaogerapiscofins() == 1)
        return;
    Texto += zero ? QStringLiteral("ALÍQUOTA REDUZIDA A ZERO ") : QStringLiteral("RETENÇÃO PIS/COFINS ");
    // The decree has no leading blank here because the fixed "R$ 0,00 " already ends in one; both
    // branches come out spaced alike, as in "R$ 0,00 - DECRETO 6.426/2008."
    if (retencaoNula)
        Texto += QStringLiteral("R$ 0,00 ") + (zero ? QString() : QStringLiteral("- DECRETO 6.426/2008"))
                 + QLatin1Char('.');
    else
        Texto += QStringLiteral("R$ ") + retencao + decreto + QLatin1Char('.');
}
