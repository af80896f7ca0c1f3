// Which freight enters the invoice total, and the IPI the freight bears.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/arredondamento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

using namespace Qt::StringLiterals;


// Without the parameter record, the answer is no.
bool TTotaisFatura::somaFreteCif() const
{
    auto paranf = m_.Parametros()->RetornaParanf();
    return paranf && paranf->GetSomarfreteciftotalnf() == u"S"_s;
}

// The tests run from the strongest exclusion down: operation letters C and D, then freight type 2,
// give 0 whatever the parameters say.
double TTotaisFatura::FValorFreteTotalNota()
{
    const QString letra = letraOperacao();
    if (letra == u"C"_s || letra == u"D"_s)
        return 0;
    const int tipo = tipoFrete();
    if (tipo == 2)
        return 0;
    // Without NF-e, types 0 and 3 count regardless of the CIF switch. The types left over need the
    // switch, so type 1 with the switch off ends at 0.
    if ((tipo == 0 || tipo == 3) && !m_.FUsaNFe())
        return valor(u"Frete"_s);
    if (somaFreteCif())
        return valor(u"Frete"_s);
    // With NF-e and the switch off, the freight counts only on a form that issues an NF.
    if (m_.FUsaNFe())
        return emiteNF() ? valor(u"Frete"_s) : 0;
    return 0;
}

bool TTotaisFatura::FFreteCompoeBaseIPI()
{
    const int tipo = tipoFrete();
    // These types bear IPI regardless of the switch, type 2 included, although its freight stays
    // out of the invoice total.
    if (tipo == 1 || tipo == 2 || tipo == 4)
        return true;
    return somaFreteCif();
}

QList<TTotaisFatura::TGrupoIPI> TTotaisFatura::gruposIPI()
{
    // The header percentage comes off each row's value truncated to cents.
    const double perc = valor(u"DescontoPerc"_s);
    TSQLQuery q(m_.Conexao());
    TPedidoiDaoImpl(m_.Conexao())
        .AbreItensPorAliquotaIpi(q, numOrdem(), m_.Entrada().Campos().CodCliente, TMotorFatura::Filial());
    QList<TGrupoIPI> grupos;
    for (; !q.Eof(); q.Next()) {
        const double aliq = q.FieldByName(u"ALIQIPI"_s).AsFloat();
        // Only neighbouring rows are merged, so the grouping relies on the query returning the
        // rows ordered by rate.
        if (grupos.isEmpty() || grupos.last().AliqIPI != aliq)
            grupos.append(TGrupoIPI{aliq, 0, 0});
        TGrupoIPI& g = grupos.last();
        const double linha = q.FieldByName(u"QUANTIDADE"_s).AsFloat() *
                             (q.FieldByName(u"PRECOUNIT"_s).AsFloat() - q.FieldByName(u"DESCONTOVLR"_s).AsFloat());
        // A row of 33.35 with 10% off loses 3.33, not 3.335, and adds 30.02.
        g.TotalItens += linha - FTruncaDecimais(2, linha * perc / 100);
        // The IPI base is the query's apportioned total, not the discounted value computed above.
        g.TotalIPIItens += q.FieldByName(u"TOTALRATEADO"_s).AsFloat() * aliq / 100;
    }
    return grupos;
}

double TTotaisFatura::FTotalItensDescontado()
{
    double total = 0;
    for (const TGrupoIPI& g : gruposIPI())
        total += g.TotalItens;
    return total;
}

double TTotaisFatura::ipiFreteGrupo(const TGrupoIPI& Grupo, double TotalDescontado)
{
    if (!FFreteCompoeBaseIPI())
        return 0;
    const double parte = TotalDescontado > 0 ? FArredonda(2, Grupo.TotalItens) / TotalDescontado : 1;
    return FArredonda(2, Grupo.AliqIPI / 100 * (valor(u"Frete"_s) * parte));
}

// The groups are walked twice because each freight share needs the total of all groups first.
// Every part is rounded to cents before it is added.
double TTotaisFatura::somaIPI(bool DosItens, bool DoFrete)
{
    const QList<TGrupoIPI> grupos = gruposIPI();
    double t = 0;
    for (const TGrupoIPI& g : grupos)
        t += g.TotalItens;
    t = FArredonda(2, t);
    double total = 0;
    for (const TGrupoIPI& g : grupos) {
        if (DosItens)
            total += FArredonda(2, g.TotalIPIItens);
        if (DoFrete)
            total += ipiFreteGrupo(g, t);
    }
    return total;
}

bool TTotaisFatura::ipiIncideFrete() const
{
    const TCdoperc* op = operacao();
    return op && op->GetIpiincidefrete() == u"S"_s;
}

double TTotaisFatura::FValorIPIFrete() { return ipiIncideFrete() ? somaIPI(false, true) : 0; }

double TTotaisFatura::FValorTotalIPI() { return somaIPI(true, ipiIncideFrete()); }

void TTotaisFatura::PAdicionaMensagemIPI()
{
    // The flag lets the line in once. It stays unset while the IPI is zero, so a later call with a
    // value can still add it.
    if (!m_.FUsaNFe() || !FIPINaoDestacado() || mensagemIpiExibida_)
        return;
    const double v = FValorTotalIPI();
    if (v == 0)
        return;
    const QString linha = u"Valor do IPI: "_s + formatarMascara(u"###,###,##0.00"_s, v);
    if (!m_.Visao().Linhas(u"DadosAdic"_s).join(u"\n"_s).contains(linha))
        adicionaLinha(linha);
    mensagemIpiExibida_ = true;
}

bool TTotaisFatura::FIPINaoDestacado()
{
    const TCdoperc* op = operacao();
    return op && op->GetIpinfnaodestaca().toUpper() == u"S"_s;
}
