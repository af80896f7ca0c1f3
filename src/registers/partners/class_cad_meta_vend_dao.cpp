/*
 * Each method turns its arguments into one parameterised statement on METAPORVALOR and runs it on
 * the connection held by the object. Executar picks the delete or the insert from a letter, while
 * the delete of a single month, the existence test and the reading are called directly. Inserir
 * doesn't look for a row already stored, so a caller replacing a seller's goals has to delete
 * before inserting.
 */
#include "registers/partners/class_cad_meta_vend_dao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

void TClassCadMetaVendDao::Executar(const TClassCadMetaVend& Modelo, const QString& Operacao)
{
    // The comparison is exact, so a lower-case "d" matches neither branch and raises no error. "D"
    // takes only the seller from the model; its month is ignored.
    if (Operacao == u"D"_s)
        ExcluirVendedor(Modelo.GetCodVendedor());
    else if (Operacao == u"I"_s)
        Inserir(Modelo);
}

void TClassCadMetaVendDao::ExcluirVendedor(const QString& CodVendedor)
{
    db::ExecutarSql(conexao_, u"DELETE FROM METAPORVALOR WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                    {{u"PCODVENDEDOR"_s, CodVendedor}});
}

void TClassCadMetaVendDao::ExcluirMesAno(const TClassCadMetaVend& Modelo)
{
    db::ExecutarSql(conexao_, u"DELETE FROM METAPORVALOR WHERE CODVENDEDOR = :PCODVENDEDOR AND MESANO = :PMESANO"_s,
                    {{u"PCODVENDEDOR"_s, Modelo.GetCodVendedor()}, {u"PMESANO"_s, Modelo.GetMesAno()}});
}

bool TClassCadMetaVendDao::Existe(const QString& CodVendedor, const QString& MesAno)
{
    // The answer rests on the text of the code found, not on a row count, so a row whose seller
    // code is blank counts as absent.
    return !db::PrimeiroValor(conexao_,
                              u"SELECT CODVENDEDOR FROM METAPORVALOR "
                              "WHERE CODVENDEDOR = :PCODVEND AND MESANO = :PMESANO"_s,
                              {{u"PCODVEND"_s, CodVendedor}, {u"PMESANO"_s, MesAno}})
                .toString()
                .trimmed()
                .isEmpty();
}

void TClassCadMetaVendDao::Inserir(const TClassCadMetaVend& Modelo)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO METAPORVALOR (CODVENDEDOR, MESANO, META, BASE) VALUES (:PCODVENDEDOR, :PMESANO, "
                    ":PMETA, :PBASE)"_s,
                    {{u"PCODVENDEDOR"_s, Modelo.GetCodVendedor()},
                     {u"PMESANO"_s, Modelo.GetMesAno()},
                     {u"PMETA"_s, Modelo.GetMeta()},
                     {u"PBASE"_s, Modelo.GetBase()}});
}

QList<TClassCadMetaVend> TClassCadMetaVendDao::MetasDoVendedor(const QString& CodVendedor)
{
    QList<TClassCadMetaVend> r;
    // The order is that of the text: "01/2025" comes before "12/2024", so a caller needing
    // calendar order must sort by year and month itself.
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CODVENDEDOR, MESANO, META, BASE FROM METAPORVALOR WHERE CODVENDEDOR = :PCODVENDEDOR "
                         "ORDER BY MESANO"_s,
                         {{u"PCODVENDEDOR"_s, CodVendedor}})) {
        const db::TLinhaLida linha(l);
        TClassCadMetaVend m;
        m.SetCodVendedor(linha.Texto("CODVENDEDOR").trimmed());
        m.SetMesAno(linha.Texto("MESANO").trimmed());
        m.SetMeta(linha.Real("META"));
        m.SetBase(linha.Real("BASE"));
        r << m;
    }
    return r;
}
