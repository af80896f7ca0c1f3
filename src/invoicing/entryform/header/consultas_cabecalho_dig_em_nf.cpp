// The header's reads that are no one table's DAO's.

#include "invoicing/entryform/header/consultas_cabecalho_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"

#include <QVariantHash>

namespace digEmNf {

// Both number and branch must match, so a project of another branch gives nullopt just like a
// missing one, and CodProjExit2 shows the same message for both.
std::optional<TProjetoCabecalho> ProjetoDaFilial(TSQLConnection* Conexao, int CodProj, const QString& CodEmpresa)
{
    const QVariantHash l = db::PrimeiraLinha(Conexao,
                                             QStringLiteral("SELECT PROJETOC.* FROM PROJETOC WHERE PROJETOC.CODPROJ = "
                                                            ":PCODPROJ AND PROJETOC.CODEMPRESA = :PCODEMPRESA"),
                                             {{QStringLiteral("PCODPROJ"), CodProj},
                                              {QStringLiteral("PCODEMPRESA"), CodEmpresa}});
    // PrimeiraLinha hands back an empty hash when no row matches, so this is the not-found test.
    if (l.isEmpty())
        return std::nullopt;
    // Concluded is not a stored flag: it is true as soon as DATACONCLUSAO holds a date. The values
    // are given by position and must follow the order of the struct's fields.
    return TProjetoCabecalho{!l.value(QStringLiteral("DATACONCLUSAO")).isNull(), db::TextoDaLinha(l, QStringLiteral("CODCLIENTE")),
                             db::TextoDaLinha(l, QStringLiteral("NOME"))};
}

std::optional<QString> NomeProjeto(TSQLConnection* Conexao, int CodProj)
{
    // The branch is not in the filter, unlike ProjetoDaFilial, so a number that check would refuse
    // can still give a name here.
    const QVariantHash projeto =
        db::PrimeiraLinha(Conexao, QStringLiteral("SELECT NOME FROM PROJETOC WHERE CODPROJ = :CODPROJ"),
                          {{QStringLiteral("CODPROJ"), CodProj}});
    if (projeto.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(projeto, QStringLiteral("NOME"));
}

std::optional<TCTeAnulacao> CTeAnulacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNF,
                                        const QString& Serie)
{
    // The LEFT JOINs keep the invoice when its supplier is not registered or is linked to no
    // customer; CodCliente and ContribuinteIcms then come back empty instead of the whole result
    // being none. ESPECIENF = 'CTE' keeps out other kinds of invoice with the same number and
    // series.
    const QVariantHash l = db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT N.NUMERONF, N.SERIE, N.DT_EMISSAO, N.CODFORNEC, COALESCE(F.CODCLIENTE, '') AS "
                       "CODCLIENTE, N.NOP, N.CHAVENFE, N.TOTALNF, N.TOTALICM, N.BASEICM, C.CONTRIBUINTEICMS FROM "
                       "NFENTRCMAT N LEFT JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC LEFT JOIN CLIENTE C ON "
                       "C.CODCLIENTE = F.CODCLIENTE WHERE N.CODEMPRESA = :PCODEMPRESA AND N.NUMERONF = :PNUMERONF AND "
                       "N.SERIE = :PSERIE AND N.ESPECIENF = 'CTE'"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMERONF"), NumeroNF},
         {QStringLiteral("PSERIE"), Serie}});
    if (l.isEmpty())
        return std::nullopt;
    // Trimming in one place keeps column padding out of the texts, so callers can compare them
    // directly.
    const auto aparado = [&l](const char* Campo) { return db::TextoDaLinha(l, QLatin1String(Campo)).trimmed(); };
    TCTeAnulacao nota;
    nota.Numero = aparado("NUMERONF");
    nota.Serie = aparado("SERIE");
    nota.DataEmissao = db::comoDataHora(l.value(QStringLiteral("DT_EMISSAO")));
    nota.CodFornec = aparado("CODFORNEC");
    nota.CodCliente = aparado("CODCLIENTE");
    nota.Nop = aparado("NOP");
    nota.Chave = aparado("CHAVENFE");
    nota.Valor = db::RealDaLinha(l, QStringLiteral("TOTALNF"));
    nota.TotalIcm = db::RealDaLinha(l, QStringLiteral("TOTALICM"));
    nota.BaseIcm = db::RealDaLinha(l, QStringLiteral("BASEICM"));
    nota.ContribuinteIcms = aparado("CONTRIBUINTEICMS");
    return nota;
}

int TiposProdutoPedido(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                       const QString& CodPedido)
{
    // The CASE folds product types into two before DISTINCT: items of types 'S', 'P' and null
    // become 'S', 'M', 'M', which makes 2 rows. The answer is therefore 0, 1 or 2, and 2 means
    // goods and services are mixed. The inner join on PRODUTO leaves out items whose product is
    // not registered, so 0 does not prove that the order has no items.
    return db::TodasLinhas(Conexao,
                           QStringLiteral("SELECT DISTINCT CASE WHEN P.TIPOPROD = 'S' THEN 'S' ELSE 'M' END AS TIPO "
                                          "FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
                                          "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO JOIN PRODUTO P ON "
                                          "P.CODPROD = I.CODPROD WHERE C.CODEMPRESA = :PCODEMPRESA AND C.TIPOPEDIDO = "
                                          ":PTIPOPEDIDO AND C.CODPEDIDO = :PCODPEDIDO"),
                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                            {QStringLiteral("PCODPEDIDO"), CodPedido}})
        .size();
}

TCreditoCliente CreditoDoCliente(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente)
{
    // Trimmed before padding, or blanks would count towards the 8 places: " 123 " becomes
    // "00000123". A code longer than 8 is not cut.
    const db::TLinhaLida l = db::PrimeiraLinha(
        Conexao, QStringLiteral("SELECT PLIMITE, PDEBITO, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodCliente.trimmed().rightJustified(8, u'0')}});
    // Filled by position: limit, debit, credit, as the struct declares them.
    return TCreditoCliente{l.Real("PLIMITE"), l.Real("PDEBITO"), l.Real("PCREDITO")};
}

}  // namespace digEmNf
