/*
 * Runs the two reads behind the materials search: the list of active materials, and one material's
 * stock in one branch. Neither writes anything.
 */
#include "registers/sales/consultas_materiais.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<TMaterialPesquisado> TConsultasMateriais::Ativos(const QString& Padrao)
{
    QString sql = u"SELECT CODMAT, DESCRICAO, UNIDADESAIDA, ATIVO, REFERENCIA FROM MATERIAIS WHERE ATIVO = 'S'"_s;
    db::ValoresSql valores;
    if (!Padrao.isEmpty()) {
        // The condition and its bound value are added together, so the statement never names a
        // parameter that has no value. The wildcards must already be in Padrao: without any, LIKE
        // matches only a whole description.
        sql += u" AND DESCRICAO LIKE :PADRAO"_s;
        valores << qMakePair(u"PADRAO"_s, QVariant(Padrao));
    }
    sql += u" ORDER BY DESCRICAO"_s;
    QList<TMaterialPesquisado> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida linha(l);
        r << TMaterialPesquisado{linha.Texto("CODMAT"), linha.Texto("DESCRICAO"), linha.Texto("UNIDADESAIDA"),
                                 linha.Texto("ATIVO"), linha.Texto("REFERENCIA")};
    }
    return r;
}

double TConsultasMateriais::EstoqueNaFilial(const QString& CodMat, const QString& Filial)
{
    // A missing row and a stored stock of zero both give 0, so the caller cannot tell them apart.
    return db::PrimeiroValor(conexao_,
                             u"SELECT ESTOQUE FROM COMPMATERIAL WHERE CODEMPRESA = :CODEMPRESA AND CODMAT = :CODMAT"_s,
                             {{u"CODEMPRESA"_s, Filial}, {u"CODMAT"_s, CodMat}})
        .toDouble();
}
