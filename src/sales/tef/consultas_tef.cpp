#include "sales/tef/consultas_tef.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/texto/preenchimento.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds 1, 2, 3 and 9 are fixed numbers: nothing typed reaches the text.
QString condicaoBandeira(const TConsultasTef::TFiltro& Filtro)
{
    if (Filtro.TodasBandeiras)
        return QString();
    QString kinds = u"9"_s;
    if (Filtro.Discado)
        kinds += u", 1"_s;
    if (Filtro.Discado2)
        kinds += u", 2"_s;
    if (Filtro.Hiper)
        kinds += u", 3"_s;
    return u" AND BANDEIRA IN (%1)"_s.arg(kinds);
}

}  // namespace

TConsultasTef::TLista TConsultasTef::Administradoras(const TFiltro& Filtro)
{
    TLista l;
    const QString sql = u"SELECT CODIGO, NOME FROM CARTCON WHERE TIPO = 1 AND "
                        "(DESATIVADO <> 'S' OR DESATIVADO IS NULL)%1 ORDER BY NOME"_s.arg(condicaoBandeira(Filtro));
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql))
        l.append({db::TextoDaLinha(linha, u"CODIGO"_s).trimmed(), db::TextoDaLinha(linha, u"NOME"_s).trimmed()});
    return l;
}

std::optional<TCartao> TConsultasTef::Administradora(const QString& Codigo, const TFiltro& Filtro)
{
    const QString sql = u"SELECT CODIGO, NOME, PERCDESC, CODCLIENTE, CODPRAZO, DIAVENCIMENTO, BANDEIRA, "
                        "NUMEROPARCELAS, INDICE, CONTACXA, CARTAODEBITO FROM CARTCON "
                        "WHERE (DESATIVADO <> 'S' OR DESATIVADO IS NULL) AND CODIGO = :CODIGO%1"_s
                            .arg(condicaoBandeira(Filtro));
    const QVariantHash l = db::PrimeiraLinha(conexao_, sql, {{u"CODIGO"_s, FStrZero(Codigo.trimmed(), 4)}});
    if (l.isEmpty())
        return std::nullopt;
    TCartao c;
    c.Codigo = db::TextoDaLinha(l, u"CODIGO"_s).trimmed();
    c.Nome = db::TextoDaLinha(l, u"NOME"_s).trimmed();
    c.CodCliente = db::TextoDaLinha(l, u"CODCLIENTE"_s).trimmed();
    c.PercDesc = l.value(u"PERCDESC"_s).toDouble();
    c.ContaCxa = db::TextoDaLinha(l, u"CONTACXA"_s).trimmed();
    c.NumeroParcelas = l.value(u"NUMEROPARCELAS"_s).toInt();
    c.Indice = l.value(u"INDICE"_s).toDouble();
    c.CartaoDebito = db::TextoDaLinha(l, u"CARTAODEBITO"_s).trimmed() == u"S"_s;
    if (!db::TextoDaLinha(l, u"DIAVENCIMENTO"_s).trimmed().isEmpty())
        c.DiaVencimento = l.value(u"DIAVENCIMENTO"_s).toInt();
    if (!db::TextoDaLinha(l, u"BANDEIRA"_s).trimmed().isEmpty())
        c.Bandeira = l.value(u"BANDEIRA"_s).toInt();
    return c;
}

QString TConsultasTef::ProximaIdentificacao()
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT GEN_ID(G_NUMIDENTTEF, 1) AS NUMIDENTTEF FROM RDB$DATABASE"_s);
    return FStrZero(db::TextoDaLinha(l, u"NUMIDENTTEF"_s).trimmed(), 10);
}
