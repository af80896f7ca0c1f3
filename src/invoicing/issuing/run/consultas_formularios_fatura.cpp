/*
 * Builds the SQL of the run's joined reads and binds their keys. The reads that return rows go
 * through consultaFatura::reabre and leave the result in the TSQLQuery the caller passed in, while
 * the two sums go through db::PrimeiroValor on conexao_ and come back as a plain double. Details
 * that may be missing are joined with LEFT JOIN, so a row still arrives with NULL in those columns
 * and the reader has to allow for it. No result is kept between calls, so the methods need no
 * order among themselves.
 */
#include "invoicing/issuing/run/consultas_formularios_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

// A NULL in CANCELADO counts as "N", so an item that never had the flag set is included. The test
// is for equality with "N", which is narrower than the "not S" used for order items elsewhere in
// these reads.
void TConsultasFormulariosFatura::AbrePontosBonusDoPedido(TSQLQuery& Query, const QString& CodPedido,
                                                          const QString& CodEmpresa, const QString& CodCliente)
{
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT PD.PONTOBONUS, I.QUANTIDADE FROM PEDIDOI I LEFT JOIN PRODUTODETALHE PD ON "
        "PD.CODPROD = I.CODPROD WHERE I.CODPEDIDO = :CODPEDIDO AND I.TIPOPEDIDO = '51' AND "
        "I.CODEMPRESA = :CODEMPRESA AND I.CODCLIENTE = :CODCLIENTE AND "
        "COALESCE(I.CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODCLIENTE"), CodCliente}});
}

// The match is on CODPRODNOVO, the product being sold, so a product that takes two used goods in
// exchange gives two rows, each with its own VALORUSADO.
void TConsultasFormulariosFatura::AbrePermutasDoProduto(TSQLQuery& Query, const QString& CodEmpresa,
                                                        const QString& CodPedido, const QString& CodProd)
{
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT C.NUMSERIE, C.VALORUSADO, P.DESCRICAO FROM CTPERMU C LEFT JOIN PRODUTO P ON "
        "P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = '51' "
        "AND C.CODPEDIDO = :CODPEDIDO AND C.CODPRODNOVO = :CODPROD"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("CODPROD"), CodProd}});
}

void TConsultasFormulariosFatura::AbreServicosDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf,
                                                     const QString& Serie)
{
    // The cancelled test on PEDIDOI sits in the ON clause: in the WHERE it would let an invoice
    // line without an order item through but drop one whose order item was cancelled, whereas here
    // that line stays with a NULL CODCFPS. The columns taken from C repeat on each item row, so
    // they are to be read once and not summed. VALORDESCONTOAUX for a price of 10, quantity 3 and
    // item discount 5 is 25.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT C.TOTALNF, C.VALORISSRETIDO, C.IRRF, C.TOTALISS, C.BASEISS, C.VLRRETPISCOFINS, C.INSSRETIDO, "
        "C.CODCNAE, P.CODPROD, P.DESCRICAO, N.DESCLIVRE, I.QUANTIDADE, I.TOTALRATEADO, I.ALIQISS, I.VLRPIS, "
        "I.VLRCOFINS, PI.CODCFPS, I.PRECOUNIT, I.UNIDADESAIDA, "
        "(COALESCE(I.PRECOUNIT, 0) * COALESCE(I.QUANTIDADE, 0) - COALESCE(I.TOTDESCITEM, 0)) AS VALORDESCONTOAUX "
        "FROM NFSAIDC C "
        "JOIN NFSAIDI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF AND I.SERIE = C.SERIE "
        "JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "LEFT JOIN PRDNCAD N ON N.CODEMPRESA = I.CODEMPRESA AND N.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND N.CODPEDIDO = I.CODPEDIDO AND N.CODPROD = I.CODPROD "
        "LEFT JOIN PEDIDOI PI ON PI.CODEMPRESA = I.CODEMPRESA AND PI.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND PI.CODPEDIDO = I.CODPEDIDO AND PI.ID_ITEM = I.ID_ITEM AND COALESCE(PI.CANCELADO, 'N') <> 'S' "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE ORDER BY I.ID_ITEM"),
        consultaFatura::chaveNotaP(CodEmpresa, NumNf, Serie));
}

void TConsultasFormulariosFatura::AbreTomadorDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf,
                                                    const QString& Serie)
{
    // The street comes back under the name ENDERECONFE, the same column name AbreContatoDoCliente
    // gives, so a reader can take either result by one name.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT C.NOME, C.INSCMUNICIPAL, C.CGCCPF, C.PESSOA_FJ, C.BAIRRO, C.CODCIDADE, C.ESTADO, C.CEP, "
        "C.ENDERECO AS ENDERECONFE, C.NUMERONFE, C.COMPLEMENTONFE, CI.CODMUNICIPIO, CI.CODSIAFI, "
        "CI.CIDADE FROM COMPLNF C LEFT JOIN CIDADES CI ON CI.CODCIDADE = C.CODCIDADE "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE"),
        consultaFatura::chaveNotaP(CodEmpresa, NumNf, Serie));
}

void TConsultasFormulariosFatura::AbreContatoDoCliente(TSQLQuery& Query, const QString& CodCliente)
{
    // A customer without a COMPCLIE row still returns its phone, fax and e-mail, with the three
    // address columns NULL.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT CL.FONE, CL.FAX, CL.EMAIL, CI.CODMUNICIPIO, CI.CODSIAFI, CI.CIDADE, CC.ENDERECONFE, "
        "CC.NUMERONFE, CC.COMPLEMENTONFE FROM CLIENTE CL LEFT JOIN CIDADES CI ON "
        "CI.CODCIDADE = CL.CODCIDADE LEFT JOIN COMPCLIE CC ON CC.CODCLIENTE = CL.CODCLIENTE "
        "WHERE CL.CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODCLIENTE"), CodCliente}});
}

void TConsultasFormulariosFatura::AbrePrestador(TSQLQuery& Query, const QString& CodEmpresa)
{
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT F.CGC, F.INSCMUNICIPAL, F.RAZAOSOCIAL, F.TELEFONE, F.CEP, F.BAIRRO, F.COMPLEMENTO, "
        "F.ENDERECO, F.NUMERO, F.ESTADO, CI.CODMUNICIPIO, CI.CODSIAFI, CI.CIDADE FROM FILIAIS F "
        "LEFT JOIN CIDADES CI ON CI.CODCIDADE = F.CODCIDADE WHERE F.CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}});
}

double TConsultasFormulariosFatura::ValorSemReceberDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                          const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SUM((COALESCE(I.PRECOUNIT, 0) - COALESCE(I.DESCONTOVLR, 0)) * "
                                            "COALESCE(I.QUANTIDADE, 0) + COALESCE(I.PRECOUNIT, 0) * "
                                            "COALESCE(I.QUANTIDADE, 0) * COALESCE(I.ALIQIPI, 0) / 100) FROM NFSAIDI I "
                                            "JOIN CFOP C ON C.CFOP = I.CFOP WHERE I.CODEMPRESA = :PCODEMPRESA AND "
                                            "I.NUMNF = :PNUMNF AND I.SERIE = :PSERIE AND C.GERARECEBERCFOP = 'N'"),
                             consultaFatura::chaveNotaP(CodEmpresa, NumNf, Serie))
        .toDouble();
}

double TConsultasFormulariosFatura::ValorSemReceberDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                            const QString& CodPedido)
{
    // Both %1 markers receive the same CASE, so the net value and the IPI use one quantity. An
    // item with QUANTIDADE 0 or NULL and 3 in QTAUXRECPORCFOP is valued at 3, and at 0 when that
    // column is NULL too.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SUM((COALESCE(I.PRECOUNIT, 0) - COALESCE(I.DESCONTOVLR, 0)) * "
                                            "%1 + COALESCE(I.PRECOUNIT, 0) * %1 * COALESCE(I.ALIQIPI, 0) / 100) "
                                            "FROM PEDIDOI I JOIN CFOP C ON C.CFOP = I.CFOP "
                                            "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.TIPOPEDIDO = :PTIPOPEDIDO AND "
                                            "I.CODPEDIDO = :PCODPEDIDO AND COALESCE(I.CANCELADO, 'N') <> 'S' AND "
                                            "C.GERARECEBERCFOP = 'N'")
                                 .arg(QStringLiteral("CASE WHEN COALESCE(I.QUANTIDADE, 0) = 0 THEN "
                                                     "COALESCE(I.QTAUXRECPORCFOP, 0) ELSE I.QUANTIDADE END")),
                             consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido))
        .toDouble();
}
