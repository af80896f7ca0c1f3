/*
 * Reads a customer's credits from CREDITOS, where type 'C' is credit generated and 'M' is credit
 * used. Totais sums both at once, ConsultaCreditos builds the statement of the movements, and the
 * item functions turn a branch into a list entry and back into the code that Totais filters by.
 */
#include "finance/history/consultas_historico_creditos.h"

#include "core/db/sql_direto.h"
#include "core/texto/rotinas_numero.h"

using namespace Qt::Literals::StringLiterals;

QList<QPair<QString, QString>> TConsultasHistoricoCreditos::Filiais()
{
    QList<QPair<QString, QString>> filiais;
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_, u"select CODEMPRESA, NOMEEMPRESA from FILIAIS order by CODEMPRESA"_s))
        filiais.append({db::TextoDaLinha(linha, u"CODEMPRESA"_s), db::TextoDaLinha(linha, u"NOMEEMPRESA"_s)});
    return filiais;
}

TTotaisCredito TConsultasHistoricoCreditos::Totais(const QString& CodCliente, const QString& Filial)
{
    db::ValoresSql valores = {{u"PCODCLIENTE"_s, CodCliente}};
    QString filtro;
    if (!Filial.isEmpty()) {
        filtro = u"  and CODEMPRESA = :PCODEMPRESA\r"_s;
        valores.append({u"PCODEMPRESA"_s, Filial});
    }
    // One pass gives both sums, each row adding its value to one and 0 to the other: 'C' rows of
    // 100 and 50 with an 'M' row of 30 give 150 and 30.
    const db::TLinhaLida linha(db::PrimeiraLinha(
        conexao_,
        u"select sum(iif(TIPOREGISTRO = 'C', VALORMOVIMENTO, 0)) as GERADO,\r"_s
        u"       sum(iif(TIPOREGISTRO = 'M', VALORMOVIMENTO, 0)) as APROVEITADO\r"_s
        u"from CREDITOS\r"_s
        u"where CODCLIENTE = :PCODCLIENTE\r"_s
        u"  and TIPOREGISTRO in ('C', 'M')\r"_s + filtro,
        valores));
    return {linha.Real("GERADO"), linha.Real("APROVEITADO")};
}

// Each half fills one value column and casts a null for the other, so the column types agree.
// "union all" keeps identical movements that a plain union would merge, and "order by 2" sorts the
// joined result by DATAMOVIMENTO. There is no branch condition here.
TCondicaoSQL TConsultasHistoricoCreditos::ConsultaCreditos(const QString& CodCliente)
{
    return TCondicaoSQL(
        u"select CODEMPRESA, DATAMOVIMENTO, TIPODOCUMENTO, DOCUMENTO, TIPOREGISTRO, DOCUMENTOBAIXA,\r"_s
        u"       cast(VALORMOVIMENTO as double precision) as VALORGERADO,\r"_s
        u"       cast(null as double precision) as VALORAPROVEITADO, CODEMPRESAORIGEM\r"_s
        u"from CREDITOS\r"_s
        u"where CODCLIENTE = :PCODCLIENTE and TIPOREGISTRO = 'C' and VALORMOVIMENTO <> 0\r"_s
        u"union all\r"_s
        u"select CODEMPRESA, DATAMOVIMENTO, TIPODOCUMENTO, DOCUMENTO, TIPOREGISTRO, DOCUMENTOBAIXA,\r"_s
        u"       cast(null as double precision),\r"_s
        u"       cast(VALORMOVIMENTO as double precision), CODEMPRESAORIGEM\r"_s
        u"from CREDITOS\r"_s
        u"where CODCLIENTE = :PCODCLIENTE and TIPOREGISTRO = 'M' and VALORMOVIMENTO <> 0\r"_s
        u"order by 2"_s,
        {{u"PCODCLIENTE"_s, CodCliente}});
}

QString TodasAsFiliais()
{
    return u"Todas as filiais"_s;
}

QString ItemFilialCredito(const QString& CodEmpresa, const QString& Nome)
{
    return CodEmpresa + u"-"_s + Nome;
}

// Undoes ItemFilialCredito by taking two characters, so it relies on two-character branch codes:
// "01-Centro" gives "01". The entry for all branches gives an empty text, which Totais takes as no
// branch filter.
QString FilialDoItemCredito(const QString& Item)
{
    if (Item == TodasAsFiliais())
        return {};
    return Item.left(2);
}

QString TextoValorCredito(double Valor)
{
    return formatarMascara(u"#,##0.00"_s, Valor);
}
