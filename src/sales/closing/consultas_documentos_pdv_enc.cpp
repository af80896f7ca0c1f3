/*
 * Lists the settled receivables of one sale reference within a branch, with the subtraction of the
 * discount left to the database. The fixed order by document code makes repeated reads come out in
 * the same sequence.
 */
#include "sales/closing/consultas_documentos_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<TConsultasDocumentosPDVEnc::TDocumentoQuitado>
TConsultasDocumentosPDVEnc::DocumentosQuitados(const QString& CodEmpresa, const QString& NumDocOrig)
{
    QList<TDocumentoQuitado> l;
    // The alias reuses the column's name, so VALORDOCTO in the rows read below is already net:
    // 100.00 with a discount of 5.00 arrives as 95.00.
    const auto linhas = db::TodasLinhas(conexao_,
                                        u"SELECT (VALORDOCTO - VALORDESC) AS VALORDOCTO, CODDOCTO FROM DOCUREC "
                                        "WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG "
                                        "AND SITUACAO = '2' ORDER BY CODDOCTO"_s,
                                        {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PNUMDOCORIG"_s, NumDocOrig}});
    for (const QVariantHash& r : linhas)
        l.append({db::RealDaLinha(r, u"VALORDOCTO"_s), db::TextoDaLinha(r, u"CODDOCTO"_s).trimmed()});
    return l;
}
