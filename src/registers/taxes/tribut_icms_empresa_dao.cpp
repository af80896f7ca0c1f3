/*
 * Reads, deletes and rewrites the per-branch ICMS rows of one product. Reading joins each row to
 * its branch and fiscal classification, while saving deletes the product's rows and inserts the
 * list's again, one statement per entry. Because these are separate statements, the caller needs
 * an open transaction around Gravar if a failure midway must not leave the product with only part
 * of its rows.
 */
#include "registers/taxes/tribut_icms_empresa_dao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

TTributIcmsEmpresaDao::TTributIcmsEmpresaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColTributIcmsEmpresa> TTributIcmsEmpresaDao::RetornarLista(const QString& CodProd)
{
    auto lista = std::make_unique<TColTributIcmsEmpresa>();
    // The inner join leaves out a row whose branch is not in FILIAIS; the left join keeps a row
    // whose classification is missing, with CODNBM null.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        u"SELECT T.CODEMPRESA, T.CODPROD, T.ALIQICMS, T.BASEICMS, T.ALIQICMSECF, T.SUBSTRIB, T.CODCLASFIS, "
        u"F.NOMEEMPRESA, C.CODNBM FROM TRIBUTACAOICMSEMPRESA T "
        u"INNER JOIN FILIAIS F ON F.CODEMPRESA = T.CODEMPRESA "
        u"LEFT JOIN CLASFISC C ON C.CODCLASFIS = T.CODCLASFIS "
        u"WHERE T.CODPROD = :CODPROD"_s,
        {{u"CODPROD"_s, CodProd}});
    for (const QVariantHash& l : linhas) {
        auto* item = new TIcmsPorEmpresa;
        item->SetCodEmpresa(db::TextoDaLinha(l, u"CODEMPRESA"_s));
        item->SetCodProd(CodProd);
        item->SetAliqIcms(db::RealDaLinha(l, u"ALIQICMS"_s));
        item->SetBaseIcms(db::RealDaLinha(l, u"BASEICMS"_s));
        item->SetAliqIcmsEcf(db::RealDaLinha(l, u"ALIQICMSECF"_s));
        item->SetSubstrib(db::TextoDaLinha(l, u"SUBSTRIB"_s));
        item->SetCodClasFis(db::TextoDaLinha(l, u"CODCLASFIS"_s));
        item->SetNomeEmpresa(db::TextoDaLinha(l, u"NOMEEMPRESA"_s));
        item->SetCodNbm(db::TextoDaLinha(l, u"CODNBM"_s));
        lista->Adicionar(item);
    }
    return lista;
}

void TTributIcmsEmpresaDao::Excluir(const QString& CodProd)
{
    db::ExecutarSql(conexao_, u"DELETE FROM TRIBUTACAOICMSEMPRESA WHERE CODPROD = :CODPROD"_s,
                    {{u"CODPROD"_s, CodProd}});
}

void TTributIcmsEmpresaDao::Gravar(const TColTributIcmsEmpresa& Lista, const QString& CodProd)
{
    // The delete comes first so that entries taken off the list disappear and the others do not
    // meet their old rows; an empty list leaves the product without rows.
    Excluir(CodProd);
    for (int i = 0; i < Lista.Count(); ++i) {
        const TIcmsPorEmpresa& item = Lista[i];
        // The branch name and NBM code filled in by RetornarLista are not written: they belong to
        // the joined tables.
        db::ExecutarSql(conexao_,
                        u"INSERT INTO TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD, ALIQICMS, BASEICMS, ALIQICMSECF, "
                        u"SUBSTRIB, CODCLASFIS) VALUES (:CODEMPRESA, :CODPROD, :ALIQICMS, :BASEICMS, :ALIQICMSECF, "
                        u":SUBSTRIB, :CODCLASFIS)"_s,
                        {{u"CODEMPRESA"_s, item.CodEmpresa()},
                         {u"CODPROD"_s, CodProd},
                         {u"ALIQICMS"_s, item.AliqIcms()},
                         {u"BASEICMS"_s, item.BaseIcms()},
                         {u"ALIQICMSECF"_s, item.AliqIcmsEcf()},
                         {u"SUBSTRIB"_s, item.Substrib()},
                         {u"CODCLASFIS"_s, item.CodClasFis()}});
    }
}
