/*
 * Builds the list of a customer's bank deposits and digital-wallet payments as one SQL statement.
 * Four selects joined with "union all" cover order closings, settlements, wallet payments of
 * orders and wallet payments of settlements, and each yields the same eight columns in the same
 * order. The database does all the matching, and the rows come back as hashes keyed by the column
 * names of the first select. A new column must therefore be added to all four selects at the same
 * position and with the same cast.
 */
#include "finance/history/consultas_historico_depositos.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// A sale needs a bank movement to appear, because MOVIBAN is inner joined; one that matches two
// movements gives two rows. An order of type "51" and code "00001234" is found by "5100001234" in
// the first ten characters of NUMDOCORIG. The invoice is left joined, so without one its columns
// are null, the alternatives built from them cannot match and just the type and code test is left.
// A settlement stays listed without a bank movement: MB.NUMORD is then null, which switches bank,
// branch and account together to the columns of MOVIREC.
QList<QVariantHash> TConsultasHistoricoDepositos::Depositos(const QString& CodCliente)
{
    // Sales: the bank movement of the sale is found by the origin document
    // it was written with: the order's type and code, "VP" with the number
    // and series of its invoice or with the number alone, or the order's
    // type, the invoice's series and company and the start of the order code.
    static const QString sql =
        u"select cast(P.CODEMPRESA as varchar(20)) as EMPRESA, cast(P.TIPOPEDIDO as varchar(20)) as TIPODOC,\r"_s
        u"       cast(P.CODPEDIDO as varchar(20)) as NUMDOC, cast(P.DATAPEDIDO as date) as DATA,\r"_s
        u"       cast(EF.VLRBANCO as double precision) as DEPOSITO, cast(MB.CODBANCO as varchar(20)) as CODBANCO,\r"_s
        u"       cast(MB.CODAGEN as varchar(20)) as CODAGEN, cast(MB.CONTA as varchar(20)) as CONTA\r"_s
        u"from PEDIDOC P\r"_s
        u"join ENCEFAT EF on EF.CODEMPRESA = P.CODEMPRESA and EF.TIPOPEDIDO = P.TIPOPEDIDO\r"_s
        u"     and EF.CODPEDIDO = P.CODPEDIDO\r"_s
        u"left join NFEPEDI NP on NP.CODEMPRESA = P.CODEMPRESA and NP.TIPOPEDIDO = P.TIPOPEDIDO\r"_s
        u"     and NP.CODPEDIDO = P.CODPEDIDO\r"_s
        u"left join NFSAIDC NF on NF.NUMNF = NP.NUMNF and NF.CODEMPRESA = NP.CODEMPRESA and NF.SERIE = NP.SERIE\r"_s
        u"join MOVIBAN MB on MB.CODEMPRESAORIGEM = P.CODEMPRESA\r"_s
        u"     and (substring(MB.NUMDOCORIG from 1 for 10) = P.TIPOPEDIDO || P.CODPEDIDO\r"_s
        u"       or substring(MB.NUMDOCORIG from 1 for 12) = 'VP' || NF.NUMNF || NF.SERIE\r"_s
        u"       or substring(MB.NUMDOCORIG from 1 for 10) = 'VP' || NF.NUMNF\r"_s
        u"       or substring(MB.NUMDOCORIG from 1 for 12) =\r"_s
        u"          P.TIPOPEDIDO || NF.SERIE || NF.CODEMPRESA || substring(P.CODPEDIDO from 1 for 6))\r"_s
        u"where P.CODCLIENTE = :PCODCLIENTE\r"_s
        u"  and coalesce(P.FATURADO, 'N') <> 'X'\r"_s
        u"  and EF.VLRBANCO > 0\r"_s
        u"union all\r"_s
        // Settlements: the bank movement of the settlement's order number,
        // else the account the settlement's receivable movement names.
        u"select cast(E.CODEMPRESA as varchar(20)), cast(E.TIPODOCTO as varchar(20)),\r"_s
        u"       cast(E.DOCUMENTO as varchar(20)), cast(E.DATALIQ as date),\r"_s
        u"       cast(E.VLRDEPOSITO as double precision),\r"_s
        u"       cast(iif(MB.NUMORD is null, MR.CODBANCOPGTO, MB.CODBANCO) as varchar(20)),\r"_s
        u"       cast(iif(MB.NUMORD is null, MR.CODAGENPGTO, MB.CODAGEN) as varchar(20)),\r"_s
        u"       cast(iif(MB.NUMORD is null, MR.CONTAPGTO, MB.CONTA) as varchar(20))\r"_s
        u"from ENCELIQ E\r"_s
        u"left join MOVIBAN MB on MB.CODEMPRESAORIGEM = E.CODEMPRESA and MB.NUMORD like '%' || E.NUMORD\r"_s
        u"left join MOVIREC MR on MR.CODEMPRESA = E.CODEMPRESA and MR.TIPODOCTO = E.TIPODOCTO\r"_s
        u"     and MR.CODCLIENTE = E.CODPESSOA and MR.NUMORD = E.NUMORD and MR.SEQUENCIAENCELIQ = E.SEQUENCIA\r"_s
        u"where E.CODPESSOA = :PCODCLIENTE\r"_s
        u"  and E.VLRDEPOSITO > 0\r"_s
        u"union all\r"_s
        // Digital-wallet payments of the customer's orders ("CF" is the
        // counter sale, order type "56").
        u"select cast(P.CODEMPRESA as varchar(20)), cast(P.TIPOPEDIDO as varchar(20)),\r"_s
        u"       cast(P.CODPEDIDO as varchar(20)), cast(PD.DATA as date), cast(PD.VALOR as double precision),\r"_s
        u"       cast(CC.BANCO as varchar(20)), cast(CC.AGENCIA as varchar(20)), cast(CC.CONTA as varchar(20))\r"_s
        u"from PAGAMENTODIGITAL PD\r"_s
        u"join PEDIDOC P on P.CODEMPRESA = PD.CODEMPRESA and P.CODPEDIDO = PD.CODPEDIDO\r"_s
        u"     and P.TIPOPEDIDO = iif(PD.TIPOPEDIDO = 'CF', '56', PD.TIPOPEDIDO)\r"_s
        u"left join CONFIGCARTEIRADIGITAL CC on CC.ID = PD.IDCONFIGCARTEIRADIGITAL\r"_s
        u"     and CC.CODEMPRESA = PD.CODEMPRESA\r"_s
        u"where P.CODCLIENTE = :PCODCLIENTE\r"_s
        u"  and PD.STATUS = '2'\r"_s
        u"union all\r"_s
        // Digital-wallet payments of the customer's settlements.
        u"select cast(PD.CODEMPRESA as varchar(20)), cast('56' as varchar(20)),\r"_s
        u"       cast(PD.CODPEDIDO as varchar(20)), cast(PD.DATA as date), cast(PD.VALOR as double precision),\r"_s
        u"       cast(CC.BANCO as varchar(20)), cast(CC.AGENCIA as varchar(20)), cast(CC.CONTA as varchar(20))\r"_s
        u"from PAGAMENTODIGITAL PD\r"_s
        u"left join CONFIGCARTEIRADIGITAL CC on CC.IDCARTEIRADIGITAL = PD.IDCARTEIRADIGITAL\r"_s
        u"     and CC.CODEMPRESA = PD.CODEMPRESA\r"_s
        u"where PD.TIPOPEDIDO = 'VC'\r"_s
        u"  and exists (select 1 from ENCELIQ E where E.CODPESSOA = :PCODCLIENTE and E.TIPODOCTO = 'CF'\r"_s
        u"              and E.DOCUMENTO = PD.CODPEDIDO)"_s;
    // PCODCLIENTE occurs in each of the four selects while one value is passed for it, so renaming
    // it means changing all of them. The statement has no "order by", so the order of the rows is
    // not defined, and "union all" keeps rows that are equal in every column. The "\r" that ends
    // the pieces of text is the blank between them; without it the last word of one piece would
    // run into the first of the next.
    return db::TodasLinhas(conexao_, sql, {{u"PCODCLIENTE"_s, CodCliente}});
}
