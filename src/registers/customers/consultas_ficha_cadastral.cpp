/*
 * Looks up registration sheets by customer, CPF/CNPJ or name prefix, and answers two questions
 * about CLIENTE: which customer a sheet can import and whether a customer exists. The arguments
 * are bound exactly as received, without trimming, so callers must pass them in the stored form.
 */
#include "registers/customers/consultas_ficha_cadastral.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

TConsultasFichaCadastral::TConsultasFichaCadastral(TCustomConnection* Conexao) : conexao_(Conexao) {}

QList<QVariantHash> TConsultasFichaCadastral::FichasDoCliente(const QString& CodCliente)
{
    return db::TodasLinhas(conexao_, u"SELECT * FROM FICHACADASTRAL WHERE CODCLIENTE = :CODCLIENTE ORDER BY CODFICHA"_s,
                           {{u"CODCLIENTE"_s, CodCliente}});
}

QList<QVariantHash> TConsultasFichaCadastral::FichasDoCgcCpf(const QString& CgcCpf)
{
    return db::TodasLinhas(conexao_, u"SELECT * FROM FICHACADASTRAL WHERE CGCCPFCLI = :CGCCPF ORDER BY CODFICHA"_s,
                           {{u"CGCCPF"_s, CgcCpf}});
}

QList<QVariantHash> TConsultasFichaCadastral::Pesquisar(const QString& Prefixo)
{
    // The unfiltered query also lists sheets whose NOMECLI is NULL, which STARTING WITH would
    // never match.
    if (Prefixo.isEmpty())
        return db::TodasLinhas(conexao_, u"SELECT * FROM FICHACADASTRAL ORDER BY NOMECLI, CODFICHA"_s);
    return db::TodasLinhas(conexao_,
                           u"SELECT * FROM FICHACADASTRAL WHERE NOMECLI STARTING WITH :PREFIXO "
                           u"ORDER BY NOMECLI, CODFICHA"_s,
                           {{u"PREFIXO"_s, Prefixo}});
}

QVariantHash TConsultasFichaCadastral::ClienteParaImportar(const QString& CgcCpf)
{
    // The join gives one row per sheet, so ordering by CODFICHA decides which sheet's dates the
    // single row returned carries. A customer without sheets still comes, with NULL dates.
    return db::PrimeiraLinha(conexao_,
                             u"SELECT C.*, F.DTEXPDOCCLI, F.DTEXPRGCON, F.DTEXPDOCDEV FROM CLIENTE C "
                             u"LEFT JOIN FICHACADASTRAL F ON F.CODCLIENTE = C.CODCLIENTE "
                             u"WHERE C.CGCCPF = :CGCCPF ORDER BY F.CODFICHA"_s,
                             {{u"CGCCPF"_s, CgcCpf}});
}

bool TConsultasFichaCadastral::ClienteCadastrado(const QString& CodCliente, const QString& CgcCpf)
{
    // With neither argument the statement would match any customer that has a code and wrongly
    // answer true.
    if (CodCliente.isEmpty() && CgcCpf.isEmpty())
        return false;
    QString sql = u"SELECT FIRST 1 1 FROM CLIENTE WHERE CODCLIENTE IS NOT NULL AND CODCLIENTE <> ''"_s;
    db::ValoresSql valores;
    if (!CodCliente.isEmpty()) {
        sql += u" AND CODCLIENTE = :CODCLIENTE"_s;
        valores.append({u"CODCLIENTE"_s, CodCliente});
    }
    // Given both, the two must belong to the same customer: an existing code with another
    // customer's CGCCPF answers false.
    if (!CgcCpf.isEmpty()) {
        sql += u" AND CGCCPF = :CGCCPF"_s;
        valores.append({u"CGCCPF"_s, CgcCpf});
    }
    return db::ExisteLinha(conexao_, sql, valores);
}
